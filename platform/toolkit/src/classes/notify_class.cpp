// Notify.mui: the root of every class. Keeps the children, the owner's name
// and user data, runs the family methods and the notification methods.
#include "base/children.h"
#include "base/class_support.h"
#include "base/notify.h"
#include "toolkit/find.h"
#include "toolkit/versions.h"

namespace tk {

// notifyDispose hands each detached child to this to tear the child down.
void destroyTree(Object *object); // object.cpp

namespace {

// The root's per-object data. Both words stay zero until a New or Set tag gives them.
struct NotifyData {
    Word userData = 0;
    Word objectId = 0;
};

// Returns 1 when canAdopt lets the child in and it has been adopted at `index`, else 0 with
// nothing changed. AddTail passes -1 and AddHead passes 0.
Word familyInsert(Object *parent, Object *child, long index)
{
    if (!canAdopt(parent, child)) return 0;
    adopt(parent, child, index);
    return 1;
}

// New of the root: no superclass to run first.
Word notifyNew(Class *cls, Object *object, NotifyData *, const Word *msg)
{
    // Constructs the data in place in the object's instance memory. Its destructor is therefore
    // run by hand, on failure here and in notifyDispose, never through delete.
    NotifyData *d = new (instance<NotifyData>(cls, object)) NotifyData();
    // Tags are applied in list order, so when a tag appears twice the later value wins.
    for (TagWalker w(msgTags(msg)); w.next();) {
        switch (w.tag()) {
        case attr::UserData: d->userData = w.data(); break;
        case attr::ObjectID: d->objectId = w.data(); break;
        case attr::Name: setName(object, reinterpret_cast<const char *>(w.data())); break;
        }
    }
    // When the FamilyChild tags cannot be adopted, the data is destroyed and 0 makes creation
    // fail.
    if (!adoptChildren(object, msgTags(msg), attr::FamilyChild)) {
        d->~NotifyData();
        return 0;
    }
    return reinterpret_cast<Word>(object);
}

// Children go with their parent, last first.
Word notifyDispose(Class *, Object *object, NotifyData *d, const Word *)
{
    // Popping from the back disposes children last-first. Each child is unlinked and marked dead
    // before destroyTree, so the loop never meets it again and it no longer points at this object.
    while (!object->children.empty()) {
        Object *child = object->children.back();
        object->children.pop_back();
        child->parent = nullptr;
        child->dead = true;
        destroyTree(child);
    }
    // The object owns its notification records. They are deleted, then the list is emptied so no
    // stale pointers stay behind.
    for (NotifyRecord *r : object->notifications) delete r;
    object->notifications.clear();
    // Pairs with the placement new in notifyNew.
    d->~NotifyData();
    return 0;
}

// UserData goes through setField with the tag's quiet flag, so its change can be reported.
// ObjectID is stored without any report, and Name is applied at once.
Word notifySet(Class *, Object *object, NotifyData *d, const Word *msg)
{
    for (TagWalker w(msgTags(msg)); w.next();) {
        switch (w.tag()) {
        case attr::UserData: setField(object, d->userData, attr::UserData, w.data(), w.quiet()); break;
        case attr::ObjectID: d->objectId = w.data(); break;
        case attr::Name: setName(object, reinterpret_cast<const char *>(w.data())); break;
        }
    }
    return 0;
}

Word notifyGet(Class *, Object *object, NotifyData *d, const Word *msg)
{
    // Attributes not listed here answer nothing and return 0. The class definition below gives no
    // superclass to pass them on to.
    switch (msgGetAttr(msg)) {
    case attr::UserData: return answer(msg, d->userData);
    case attr::ObjectID: return answer(msg, d->objectId);
    // Answers a pointer into the object's own name string, valid only while that name is
    // unchanged.
    case attr::Name: return answer(msg, reinterpret_cast<Word>(object->name.c_str()));
    case attr::Parent: return answer(msg, reinterpret_cast<Word>(object->parent));
    case attr::ApplicationObject: return answer(msg, reinterpret_cast<Word>(applicationOf(object)));
    case attr::WindowObject: return answer(msg, reinterpret_cast<Word>(windowOf(object)));
    case attr::Version: return answer(msg, Word(version()));
    case attr::Revision: return answer(msg, Word(revision()));
    case attr::ClassName: {
        // Walks from the object's class up the super chain and answers the first non-empty name.
        // For example, an unnamed subclass reports its nearest named ancestor. If no class has a
        // name, the call returns 0 without answering.
        for (Class *c = object->cls; c; c = c->super)
            if (!c->name.empty()) return answer(msg, reinterpret_cast<Word>(c->name.c_str()));
        return false;
    }
    }
    return 0;
}

Word notifyAddTail(Class *, Object *object, NotifyData *, const Word *msg)
{
    // msg[1] is the child to append.
    return familyInsert(object, reinterpret_cast<Object *>(msg[1]), -1);
}

Word notifyAddHead(Class *, Object *object, NotifyData *, const Word *msg)
{
    return familyInsert(object, reinterpret_cast<Object *>(msg[1]), 0);
}

// (child, after): after `after`, or first when it is null.
Word notifyInsert(Class *, Object *object, NotifyData *, const Word *msg)
{
    // msg[1] is the child and msg[2] the sibling to follow. If that sibling sits at index 2, the
    // child goes in at 3; a null sibling puts it at 0. A sibling that is not a child of this
    // object gives 0.
    Object *after = reinterpret_cast<Object *>(msg[2]);
    long at = after ? childIndex(object, after) : -1;
    if (after && at < 0) return 0;
    return familyInsert(object, reinterpret_cast<Object *>(msg[1]), after ? at + 1 : 0);
}

Word notifyRemove(Class *, Object *object, NotifyData *, const Word *msg)
{
    // Release's result is folded to 1 or 0.
    return release(object, reinterpret_cast<Object *>(msg[1])) ? 1 : 0;
}

// msg[1] is the attribute and msg[2] the value. The method returns 1 whatever set does.
Word notifySetAttr(Class *, Object *object, NotifyData *, const Word *msg)
{
    set(object, msg[1], msg[2]);
    return 1;
}

Word notifyNoNotifySet(Class *, Object *object, NotifyData *, const Word *msg)
{
    // Same as SetAttr, but goes through setQuiet instead of set.
    setQuiet(object, msg[1], msg[2]);
    return 1;
}

// (attribute, value, object, object, ..., null)
Word notifyMultiSet(Class *, Object *, NotifyData *, const Word *msg)
{
    // Targets start at msg[3] and run until a null word. The receiving object is set only if it is
    // listed. An empty list sets nothing and still returns 1.
    for (size_t i = 3; msg[i]; ++i) set(reinterpret_cast<Object *>(msg[i]), msg[1], msg[2]);
    return 1;
}

// (attribute, trigger, destination, count, method, args...)
Word notifyNotify(Class *, Object *object, NotifyData *, const Word *msg)
{
    // msg[4] counts the argument words from msg[5] on. A count of 0 or above 64 is refused with 0
    // before anything is registered.
    size_t count = msg[4];
    if (count == 0 || count > 64) return 0;
    return addNotification(object, msg[1], msg[2], msg[3], msg + 5, count);
}

// Kill passes 0 where KillObj passes msg[2].
Word notifyKill(Class *, Object *object, NotifyData *, const Word *msg) { return killNotifications(object, msg[1], 0); }

Word notifyKillObj(Class *, Object *object, NotifyData *, const Word *msg)
{
    return killNotifications(object, msg[1], msg[2]);
}

Word notifyCallHook(Class *, Object *object, NotifyData *, const Word *msg)
{
    // A null hook, or a hook without an entry, gives 0. Otherwise the entry gets the hook, this
    // object and the words from msg[2] on, and its result is returned.
    Hook *hook = reinterpret_cast<Hook *>(msg[1]);
    if (!hook || !hook->entry) return 0;
    return hook->entry(hook, object, const_cast<Word *>(msg + 2));
}

Word notifyRetire(Class *, Object *object, NotifyData *, const Word *)
{
    // Retire is sent to each child in index order. The children's results are ignored.
    for (size_t i = 0; i < object->children.size(); ++i) doMethod(object->children[i], kMethodRetire);
    return 0;
}

// The root has nothing to set up or show, and lets its subclasses go on.
Word notifyAgree(Class *, Object *, NotifyData *, const Word *) { return 1; }

// AddMember and RemMember share their handlers with the Family methods.
constexpr MethodRow<NotifyData> kMethods[] = {
    {method::New, notifyNew},
    {method::Dispose, notifyDispose},
    {method::Set, notifySet},
    {method::Get, notifyGet},
    {method::AddMember, notifyAddTail},
    {method::FamilyAddTail, notifyAddTail},
    {method::FamilyAddHead, notifyAddHead},
    {method::FamilyInsert, notifyInsert},
    {method::RemMember, notifyRemove},
    {method::FamilyRemove, notifyRemove},
    {method::SetAttr, notifySetAttr},
    {method::NoNotifySet, notifyNoNotifySet},
    {method::MultiSet, notifyMultiSet},
    {method::Notify, notifyNotify},
    {method::KillNotify, notifyKill},
    {method::KillNotifyObj, notifyKillObj},
    {method::CallHook, notifyCallHook},
    {kMethodRetire, notifyRetire},
    {method::Setup, notifyAgree},
    {method::Show, notifyAgree},
};

constexpr Dispatcher dispatch = dispatchByTable<NotifyData, kMethods>;

} // namespace

// No superclass; the instance size is that of NotifyData.
extern const ClassDef kNotifyClass = {"Notify.mui", nullptr, sizeof(NotifyData), dispatch, false, 0};

} // namespace tk
