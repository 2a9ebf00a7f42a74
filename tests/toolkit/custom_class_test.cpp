/*
 * Exercises classes made at run time on top of built-in toolkit classes. createCustomClass takes a
 * built-in class name or a parent custom class, an instance size and a dispatcher. Each dispatcher
 * handles some methods itself and passes the rest on with doSuperMethodA, while instance<T>(cls,
 * obj) returns the data block that belongs to that class level of the object. The tests cover
 * private attributes and methods, tags rewritten on the way to the superclass, creation failure
 * and its cleanup, paired life methods, redirected notifications and keyboard focus taken from the
 * built-in ancestor. Objects are disposed and subclasses deleted before a class is deleted.
 */
#include "fixture.h"

#include <cctype>
#include <string>

namespace tk::test {
namespace {

constexpr Word kPrivateLevel = 0x8FF00001;  // ISG, notifies
constexpr Word kPrivateDouble = 0x8FF00010; // method: level * 2
// Read only at creation; when nonzero, New disposes the half-made object and reports failure.
constexpr Word kFailNew = 0x8FF00002;       // I: make creation fail after the superclass succeeded

// Instance data that each counterDispatch class level gets; sets counts the Set messages reaching
// that level.
struct Counter {
    Word level;
    int sets;
    int disposed;
};
// Counts Dispose messages reaching counterDispatch at any class level.
int g_disposed = 0;

// A Text subclass: a private attribute and method, and texts forced to
// upper case on the way to the superclass.
Word counterDispatch(Class *cls, Object *obj, const Word *msg)
{
    switch (msg[0]) {
    case method::New: {
        // The superclass builds the object first, so the instance data exists only once that
        // succeeds; its failure is passed on as 0.
        if (!doSuperMethodA(cls, obj, msg)) return 0;
        Counter *c = instance<Counter>(cls, obj);
        const TagItem *tags = reinterpret_cast<const TagItem *>(msg[1]);
        c->level = tagData(tags, kPrivateLevel, 0);
        // The object already exists at this point, so failing means disposing it through the
        // superclass, which also takes any children handed in with the tags, as
        // FailedCreationUndoesTheSuperclass checks.
        if (tagData(tags, kFailNew, 0)) {
            doSuperMethod(cls, obj, method::Dispose);
            return 0;
        }
        return reinterpret_cast<Word>(obj);
    }
    // Counts, then leaves the switch so the superclass still frees its own part.
    case method::Dispose: ++g_disposed; break;
    // Builds a new tag list for the superclass: the private level is handled here, and each text
    // is upper-cased into a string of its own.
    case method::Set: {
        Counter *c = instance<Counter>(cls, obj);
        ++c->sets;
        std::vector<TagItem> copy;
        std::vector<std::string> upper;
        // copy holds pointers to these strings' characters, which must stay in place until the
        // superclass Set returns; the reserve keeps them from moving for up to eight texts.
        upper.reserve(8);
        for (TagWalker walk(reinterpret_cast<const TagItem *>(msg[1])); walk.next();) {
            if (walk.tag() == kPrivateLevel) {
                // Only a real change notifies, so setting 3 twice gives one notification;
                // walk.quiet() is passed on so that NoNotify in the same list silences it.
                if (c->level != walk.data()) {
                    c->level = walk.data();
                    changed(obj, kPrivateLevel, c->level, walk.quiet());
                }
                // The private tag never reaches the superclass, so an outer level's value does not
                // reach inner levels.
                continue;
            }
            TagItem item{walk.tag(), walk.data()};
            if (walk.tag() == attr::TextContents && walk.data()) {
                std::string s = reinterpret_cast<const char *>(walk.data());
                for (char &ch : s) ch = char(toupper(static_cast<unsigned char>(ch)));
                upper.push_back(s);
                item.data = reinterpret_cast<Word>(upper.back().c_str());
            }
            copy.push_back(item);
        }
        // The superclass gets a terminated list.
        copy.push_back(TagItem{kTagDone, 0});
        const Word superMsg[] = {method::Set, reinterpret_cast<Word>(copy.data())};
        return doSuperMethodA(cls, obj, superMsg);
    }
    case method::Get:
        // Get carries the attribute in msg[1] and the place to store it in msg[2]; returning 1
        // means it was answered, and any other attribute goes to the superclass.
        if (msg[1] == kPrivateLevel) {
            *reinterpret_cast<Word *>(msg[2]) = instance<Counter>(cls, obj)->level;
            return 1;
        }
        break;
    // With level 7 this returns 14.
    case kPrivateDouble: return instance<Counter>(cls, obj)->level * 2;
    }
    // Every method not answered above, unknown ones included, reaches the superclass; an unknown
    // method then yields 0.
    return doSuperMethodA(cls, obj, msg);
}

using CustomClasses = World;

TEST_F(CustomClasses, ReachTheirInstanceAndTheirSuperclass)
{
    Class *cls = createCustomClass("Text.mui", nullptr, sizeof(Counter), counterDispatch);
    ASSERT_NE(cls, nullptr);
    Object *o = newObject(cls, TagList{{kPrivateLevel, 7}, {attr::TextContents, w("start")}}.data());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(getOr(o, kPrivateLevel, 0), 7u);
    EXPECT_EQ(doMethod(o, kPrivateDouble), 14u);
    // New forwards the creation tags untouched, so only later Sets are upper-cased.
    EXPECT_STREQ(reinterpret_cast<const char *>(getOr(o, attr::TextContents, 0)), "start")
        << "creation tags reach the superclass unchanged";
    set(o, attr::TextContents, w("loud"));
    EXPECT_STREQ(reinterpret_cast<const char *>(getOr(o, attr::TextContents, 0)), "LOUD");
    // Creation does not go through the Set case, so the one set() leaves sets at 1.
    EXPECT_EQ(instance<Counter>(cls, o)->sets, 1);
    EXPECT_EQ(doMethod(o, 0x8FF0FFFF), 0u) << "unknown methods answer 0";
    disposeObject(o);
    EXPECT_EQ(deleteCustomClass(cls), kOk);
}

TEST_F(CustomClasses, PrivateAttributesNotify)
{
    Class *cls = createCustomClass("Text.mui", nullptr, sizeof(Counter), counterDispatch);
    App a = makeApp({newObject(cls, nullptr)});
    Object *o = a.root->children[0];
    // Id 1 on every change of the level: 0 to 3 notifies, the second 3 is no change, and 4 comes
    // with NoNotify, so the pump returns just {1}.
    notifyId(o, kPrivateLevel, kEveryTime, 1);
    set(o, kPrivateLevel, 3);
    set(o, kPrivateLevel, 3);
    setAttrs(o, TagList{{attr::NoNotify, 1}, {kPrivateLevel, 4}}.data());
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1}));
    disposeObject(a.app);
    deleteCustomClass(cls);
}

TEST_F(CustomClasses, SubclassesOfSubclassesKeepTheirOwnData)
{
    Class *base = createCustomClass("Text.mui", nullptr, sizeof(Counter), counterDispatch);
    // A null name with base as parent makes a subclass of the custom class, with a Counter block
    // of its own.
    Class *derived = createCustomClass(nullptr, base, sizeof(Counter), counterDispatch);
    ASSERT_NE(derived, nullptr);
    Object *o = newObject(derived, TagList{{kPrivateLevel, 5}}.data());
    // Both levels read the creation tag into their own data; a Set then goes
    // to the outer level, which keeps the private attribute to itself.
    set(o, kPrivateLevel, 9);
    // derived's New runs first and its super call runs base's New on the same tags, so both start
    // at 5; the Set stops at derived.
    EXPECT_EQ(instance<Counter>(derived, o)->level, 9u);
    EXPECT_EQ(instance<Counter>(base, o)->level, 5u);
    EXPECT_EQ(deleteCustomClass(base), kErrClassInUse) << "a subclass still depends on it";
    disposeObject(o);
    // Subclass first, then its base.
    EXPECT_EQ(deleteCustomClass(derived), kOk);
    EXPECT_EQ(deleteCustomClass(base), kOk);
}

TEST_F(CustomClasses, FailedCreationUndoesTheSuperclass)
{
    Class *cls = createCustomClass("Group.mui", nullptr, sizeof(Counter), counterDispatch);
    Object *child = make("Text.mui");
    // kFailNew makes New dispose the group after the superclass has already accepted the child.
    Object *o = newObject(cls, TagList{{attr::GroupChild, w(child)}, {kFailNew, 1}}.data());
    EXPECT_EQ(o, nullptr);
    EXPECT_FALSE(isAlive(child)) << "children handed to a failed creation are disposed with it";
    EXPECT_EQ(deleteCustomClass(cls), kOk) << "no object of the class is left";
}

TEST_F(CustomClasses, CreationCanBeMadeToFail)
{
    // Arms one failure: the first call succeeds, the second fails and the third succeeds again.
    failCustomClassAfter(1);
    Class *first = createCustomClass("Area.mui", nullptr, 8, counterDispatch);
    Class *second = createCustomClass("Area.mui", nullptr, 8, counterDispatch);
    Class *third = createCustomClass("Area.mui", nullptr, 8, counterDispatch);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr) << "one failure, then back to normal";
    // A superclass name with no built-in class behind it also gives nullptr.
    EXPECT_EQ(createCustomClass("NoSuch.mui", nullptr, 8, counterDispatch), nullptr);
    deleteCustomClass(first);
    deleteCustomClass(third);
}

TEST_F(CustomClasses, ObjectCreationCanBeMadeToFail)
{
    // With count 0, the very next Text.mui creation fails; a later one succeeds again.
    failNewObjectAfter("Text.mui", 0);
    Object *child = make("Rectangle.mui");
    Object *failed = make("Text.mui");
    EXPECT_EQ(failed, nullptr);
    // make returned null for the failed text; passing that as a child fails the group and disposes
    // the child that was handed in.
    Object *group = make("Group.mui", {{attr::GroupChild, w(child)}, {attr::GroupChild, w(failed)}});
    EXPECT_EQ(group, nullptr) << "a null child fails its parent";
    EXPECT_FALSE(isAlive(child));
    Object *later = make("Text.mui");
    EXPECT_NE(later, nullptr);
    disposeObject(later);
}

// Counts the drawing life methods that reach the class.
struct Life {
    int setups, cleanups, shows, hides;
};
// Counts each life method at this level and always forwards it, so the built-in drawing still
// happens.
Word lifeDispatch(Class *cls, Object *obj, const Word *msg)
{
    Life *l = instance<Life>(cls, obj);
    switch (msg[0]) {
    case method::Setup: ++l->setups; break;
    case method::Cleanup: ++l->cleanups; break;
    case method::Show: ++l->shows; break;
    case method::Hide: ++l->hides; break;
    }
    return doSuperMethodA(cls, obj, msg);
}

TEST_F(CustomClasses, DrawingLifeComesInPairs)
{
    Class *cls = createCustomClass("Rectangle.mui", nullptr, sizeof(Life), lifeDispatch);
    Object *page1 = newObject(cls, nullptr), *page2 = newObject(cls, nullptr);
    Object *pages =
        make("Group.mui", {{attr::GroupPageMode, 1}, {attr::GroupChild, w(page1)}, {attr::GroupChild, w(page2)}});
    // Made closed so that the first open below is what starts the life methods.
    App a = makeApp({pages}, false);
    Life *l1 = instance<Life>(cls, page1), *l2 = instance<Life>(cls, page2);
    set(a.window, attr::WinOpen, 1);
    set(a.window, attr::WinOpen, 1);
    set(pages, attr::GroupActivePage, 1);
    set(a.app, attr::AppIconified, 1);
    set(a.window, attr::WinOpen, 0); // closed while iconified
    set(a.app, attr::AppIconified, 0);
    // After all the steps above, each page must end with exactly one Setup, Show, Hide and
    // Cleanup: a second open, a page switch, iconifying, closing while iconified and this Hide may
    // add no unpaired calls.
    doMethod(pages, method::Hide); // a stray Hide of a hidden group
    EXPECT_EQ((std::vector<int>{l1->setups, l1->shows, l1->hides, l1->cleanups}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ((std::vector<int>{l2->setups, l2->shows, l2->hides, l2->cleanups}), (std::vector<int>{1, 1, 1, 1}));
    disposeObject(a.app);
    deleteCustomClass(cls);
}

// Redirects notifications on Selected to an inner check mark, as a check
// box made of a mark and a label does.
Word redirectDispatch(Class *cls, Object *obj, const Word *msg)
{
    // This class's instance data is a single pointer to the inner mark.
    Object **inner = instance<Object *>(cls, obj);
    switch (msg[0]) {
    // The caller's creation tags are replaced: the group always gets exactly one child, a toggle
    // image.
    case method::New: {
        Object *mark = make("Image.mui", {{attr::InputMode, attr::InputModeToggle}});
        if (!mark) return 0;
        TagItem tags[] = {{attr::GroupChild, w(mark)}, {kTagDone, 0}};
        const Word superMsg[] = {method::New, w(tags)};
        // If the superclass fails, no group is made and 0 reports it.
        if (!doSuperMethodA(cls, obj, superMsg)) return 0;
        *instance<Object *>(cls, obj) = mark;
        return reinterpret_cast<Word>(obj);
    }
    case method::Notify:
        // A Notify on Selected goes to the mark instead, so the notification is stored on the mark
        // and fires when the mark changes.
        if (msg[1] == attr::Selected) return doMethodA(*inner, msg);
        break;
    }
    return doSuperMethodA(cls, obj, msg);
}

TEST_F(CustomClasses, NotificationsGoThroughTheClassDispatcher)
{
    Class *cls = createCustomClass("Group.mui", nullptr, sizeof(Object *), redirectDispatch);
    App a = makeApp({newObject(cls, nullptr)});
    Object *box = a.root->children[0];
    Object *mark = box->children[0];
    // This goes through redirectDispatch, so the box itself keeps no notification.
    notifyId(box, attr::Selected, kEveryTime, 5);
    EXPECT_TRUE(box->notifications.empty());
    EXPECT_EQ(mark->notifications.size(), 1u);
    set(mark, attr::Selected, 1);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{5}));
    disposeObject(a.app);
    deleteCustomClass(cls);
}

// A script-made class, and a class made from it, are what their built-in
// ancestor is: Tab stops at subclasses of the kinds worked with the keyboard
// (a cycle, a string field), and passes a plain label's.
TEST_F(CustomClasses, AreWhatTheirBuiltInAncestorIs)
{
    std::vector<Class *> classes;
    // Makes a custom class on builtIn and a subclass of that, and returns an object of the
    // subclass.
    auto subclassOf = [&](const char *builtIn) {
        classes.push_back(createCustomClass(builtIn, nullptr, sizeof(Counter), counterDispatch));
        classes.push_back(createCustomClass(nullptr, classes.back(), sizeof(Counter), counterDispatch));
        return newObject(classes.back(), nullptr);
    };
    Object *label = subclassOf("Text.mui");
    Object *cycle = subclassOf("Cycle.mui");
    Object *field = subclassOf("String.mui");
    App a = makeApp({label, cycle, field});
    // Focus starts at the cycle rather than the first widget, because a plain label is not a
    // keyboard kind.
    EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(cycle)) << "the window opens with the focus there";
    // Tab moves from the cycle to the field, then wraps past the label back to the cycle.
    for (Object *expected : {field, cycle}) {
        set(a.window, attr::WinActiveObject, attr::ActiveObjectNext);
        EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(expected));
    }
    disposeObject(a.app);
    // Reverse order deletes each subclass before its base, which is refused while a subclass
    // exists.
    for (auto c = classes.rbegin(); c != classes.rend(); ++c) EXPECT_EQ(deleteCustomClass(*c), kOk);
}

} // namespace
} // namespace tk::test
