/*
 * Exercises widget classes through the test world: objects are made from tag lists, changed with
 * set, setAttrs and doMethod, and read back with getOr. Tests that need layout, input or
 * notifications put their objects in an application window with makeApp, send clicks, keys and
 * popups to named targets and run queued work with pumpAll. Hook structs count what lists
 * construct and destroy, so a test can check that each entry made is freed.
 */
#include "fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace tk::test {
namespace {

using Widgets = World;

// Reads a string attribute, or null when getOr answers its default 0.
const char *text(Object *o, Word attribute) { return reinterpret_cast<const char *>(getOr(o, attribute, 0)); }

TEST_F(Widgets, CycleActiveTakesNextAndPreviousWithWrapping)
{
    static const char *entries[] = {"a", "b", "c", nullptr};
    Object *cycle = make("Cycle.mui", {{attr::CycleEntries, w(entries)}});
    struct Case {
        SWord set;
        Word expected;
    };
    // From active 0, Next steps to 1 and 2 and wraps to 0, and Prev wraps back to 2; plain numbers
    // are clamped, 7 to the last index 2 and -9 to 0.
    const Case cases[] = {{attr::CycleNext, 1},
                          {attr::CycleNext, 2},
                          {attr::CycleNext, 0},
                          {attr::CyclePrev, 2},
                          {1, 1},
                          {7, 2},
                          {-9, 0}};
    for (const Case &c : cases) {
        set(cycle, attr::CycleActive, Word(c.set));
        EXPECT_EQ(getOr(cycle, attr::CycleActive, 99), c.expected) << c.set;
    }
    disposeObject(cycle);
}

// Entries inserted and removed one at a time: the order, the active entry
// kept in range, and the width that of the widest entry still there, as a
// cycle given the same entries at once measures it.
TEST_F(Widgets, CycleInsertAndRemoveKeepOrderActiveAndWidth)
{
    static const char *start[] = {"one", "two", nullptr};
    Object *cycle = make("Cycle.mui", {{attr::CycleEntries, w(start)}, {attr::CycleActive, 1}});
    // The width is only measured once the cycle sits in an open window.
    makeApp({cycle}); // measured in a window, as shown
    struct Case {
        Word method;
        SWord at;
        const char *text;
        Word done;
        const char *entries; // joined by spaces
        Word active;
    };
    // Positions -1 and 99 append; removals at 7 and -1 are out of range and answer 0 with nothing
    // changed. The active index stays 1 while two or more entries remain, drops to 0 when one is
    // left and stays 0 when none is.
    const Case cases[] = {
        {method::CycleInsert, -1, "a much wider entry", 1, "one two a much wider entry", 1},
        {method::CycleInsert, 0, "zero", 1, "zero one two a much wider entry", 1},
        {method::CycleRemove, 3, nullptr, 1, "zero one two", 1},
        {method::CycleRemove, 7, nullptr, 0, "zero one two", 1},
        {method::CycleRemove, -1, nullptr, 0, "zero one two", 1},
        {method::CycleInsert, 99, "three", 1, "zero one two three", 1},
        {method::CycleRemove, 0, nullptr, 1, "one two three", 1},
        {method::CycleRemove, 2, nullptr, 1, "one two", 1},
        {method::CycleRemove, 1, nullptr, 1, "one", 0},
        {method::CycleRemove, 0, nullptr, 1, "", 0},
    };
    for (const Case &c : cases) {
        // Insertions take a position and a text, removals only a position.
        const Word done = c.text ? doMethod(cycle, c.method, Word(c.at), reinterpret_cast<Word>(c.text))
                                 : doMethod(cycle, c.method, Word(c.at));
        EXPECT_EQ(done, c.done) << c.entries;
        std::string joined;
        std::vector<std::string> kept;
        // The entries read back are a null-ended array; the loop also copes with a null array for
        // an empty cycle.
        const char *const *now = reinterpret_cast<const char *const *>(getOr(cycle, attr::CycleEntries, 0));
        for (size_t i = 0; now && now[i]; ++i) {
            joined += (i ? " " : "") + std::string(now[i]);
            kept.push_back(now[i]);
        }
        EXPECT_EQ(joined, c.entries);
        EXPECT_EQ(getOr(cycle, attr::CycleActive, 99), c.active) << c.entries;
        // The width after one change must equal the width a fresh setting of the same entries, all
        // at once, gives, so inserting a wide entry grows it and removing that entry shrinks it
        // back.
        const long width = queryMinMax(cycle).minWidth;
        std::vector<const char *> again;
        for (const std::string &t : kept) again.push_back(t.c_str());
        again.push_back(nullptr);
        setAttrs(cycle, TagList{{attr::CycleEntries, w(again.data())}}.data());
        EXPECT_EQ(width, queryMinMax(cycle).minWidth) << c.entries;
    }
}

TEST_F(Widgets, StringEditingWithClipboardUndoAndRedo)
{
    Object *field = make("String.mui", {{attr::StringContents, w("hello world")}});
    Object *other = make("String.mui");
    // The marking from 6 to 11 covers "world".
    setAttrs(field, TagList{{attr::StringMarkStart, 6}, {attr::StringMarkEnd, 11}}.data());
    doMethod(field, method::StringCut);
    EXPECT_STREQ(text(field, attr::StringContents), "hello ");
    // Paste puts the text cut from field into the empty other field.
    doMethod(other, method::StringPaste);
    EXPECT_STREQ(text(other, attr::StringContents), "world");
    doMethod(field, method::StringUndo);
    EXPECT_STREQ(text(field, attr::StringContents), "hello world");
    doMethod(field, method::StringRedo);
    EXPECT_STREQ(text(field, attr::StringContents), "hello ");
    // Mode 1 puts the text at the start with the cursor after it, at 3; mode 2 below appends.
    doMethod(field, method::StringInsert, w(">> "), 1);
    EXPECT_STREQ(text(field, attr::StringContents), ">> hello ");
    EXPECT_EQ(getOr(field, attr::StringCursorPos, 0), 3u);
    setAttrs(field, TagList{{attr::StringMarkStart, 0}, {attr::StringMarkEnd, 2}}.data());
    // The clipboard now holds ">>", the first two characters; the insertion after it leaves the
    // clipboard alone, so pasting into other adds it after "world".
    doMethod(field, method::StringCopy);
    doMethod(field, method::StringInsert, w("!"), 2);
    EXPECT_STREQ(text(field, attr::StringContents), ">> hello !");
    EXPECT_EQ(SWord(getOr(field, attr::StringMarkStart, 0)), -1) << "an edit ends the marking";
    doMethod(other, method::StringPaste);
    EXPECT_STREQ(text(other, attr::StringContents), "world>>");
    disposeObject(field);
    disposeObject(other);
}

TEST_F(Widgets, StringLimitsApplyToSetTextsToo)
{
    Object *field = make("String.mui", {{attr::StringMaxLen, 4}, {attr::StringContents, w("abcdef")}});
    // A maximum length of 4 keeps three characters, both at creation and on set.
    EXPECT_STREQ(text(field, attr::StringContents), "abc");
    set(field, attr::StringContents, w("wxyz"));
    EXPECT_STREQ(text(field, attr::StringContents), "wxy");
    set(field, attr::StringContents, 0);
    // Setting a null contents pointer reads back as an empty string, not a null one.
    EXPECT_STREQ(text(field, attr::StringContents), "");
    set(field, attr::StringInteger, Word(SWord(-42)));
    // The integer passes as a signed word, so a negative value comes back intact.
    EXPECT_EQ(SWord(getOr(field, attr::StringInteger, 0)), -42);
    disposeObject(field);
}

// A tab is measured once for its title: a new title measures it again, and the tabs after it move.
// A page added in an open window lays the window out at the application's next pass.
TEST_F(Widgets, RegisterTabsFollowTheirTitlesAndPagesAddedLayOutAtThePass)
{
    static const char *titles[] = {"One", "Two", nullptr};
    Object *reg = make("Register.mui", {{attr::RegisterTitles, w(titles)},
                                        {attr::GroupChild, w(make("Text.mui"))},
                                        {attr::GroupChild, w(make("Text.mui"))}});
    App a = makeApp({reg});
    // Part 0 answers a tab's left edge and part 2 its width, as the checks below bear out.
    auto tab = [&](long i, Word part) { return SWord(doMethod(reg, method::RegisterTabBox, Word(i), part)); };
    const SWord width = tab(0, 2), second = tab(1, 0);
    doMethod(reg, method::RegisterSetTitle, 0, w("A much longer title"));
    EXPECT_GT(tab(0, 2), width);
    // Tab 1 moves right by exactly the growth of tab 0.
    EXPECT_EQ(tab(1, 0) - second, tab(0, 2) - width);

    const Word wide = getOr(a.window, attr::WinBoxWidth, 0);
    // Each page is added between InitChange and ExitChange and titled at its new index,
    // children.size() - 1, which runs from 2 to 7.
    for (const char *title : {"Three", "Four", "Five", "Six", "Seven", "Eight"}) {
        doMethod(reg, method::GroupInitChange);
        doMethod(reg, method::FamilyAddTail, make("Text.mui"));
        doMethod(reg, method::RegisterSetTitle, Word(reg->children.size() - 1), w(title));
        doMethod(reg, method::GroupExitChange);
    }
    EXPECT_EQ(getOr(a.window, attr::WinBoxWidth, 0), wide) << "laid out at the pass, not at each page";
    // Tabs are placed at once: tab 7 begins where tab 6 ends.
    EXPECT_EQ(tab(7, 0), tab(6, 0) + tab(6, 2)) << "the tabs follow at once";
    pumpAll(a.app);
    EXPECT_GT(getOr(a.window, attr::WinBoxWidth, 0), wide);
    // Adding pages leaves page 0 shown.
    EXPECT_EQ(Word(getOr(reg, attr::GroupActivePage, 9)), 0u);
    disposeObject(a.app);
}

// A bar measures its buttons once: a label that grows measures it again and moves the buttons after it.
TEST_F(Widgets, BarButtonsMoveAlongWhenALabelBeforeThemGrows)
{
    Object *first = make("Toolbarbutton.mui", {{attr::TheButtonLabel, w("Cut")}});
    Object *bar =
        make("TheBar.mcc", {{attr::TheBarViewMode, 2},
                            {attr::FamilyChild, w(first)},
                            {attr::FamilyChild, w(make("Toolbarbutton.mui", {{attr::TheButtonLabel, w("Copy")}}))},
                            {attr::FamilyChild, w(make("Toolbarbutton.mui", {{attr::TheButtonLabel, w("Paste")}}))}});
    App a = makeApp({bar});
    // Part 0 answers a button's left edge and part 2 its width.
    auto box = [&](long i, Word part) { return SWord(doMethod(bar, method::TheBarButtonBox, Word(i), part)); };
    const SWord width = box(0, 2), second = box(1, 0), third = box(2, 0);
    set(first, attr::TheButtonLabel, w("Cut out the marked part"));
    EXPECT_GT(box(0, 2), width);
    // Both buttons after the first shift by the growth of the first.
    EXPECT_EQ(box(1, 0) - second, box(0, 2) - width);
    EXPECT_EQ(box(2, 0) - third, box(0, 2) - width);
    doMethod(bar, method::FamilyAddTail, make("Toolbarbutton.mui", {{attr::TheButtonLabel, w("Undo")}}));
    // The new fourth button follows the third with the same gap as lies between the second and the
    // third.
    EXPECT_EQ(box(3, 0), box(2, 0) + box(2, 2) + (box(2, 0) - box(1, 0) - box(1, 2)));
    disposeObject(a.app);
}

TEST_F(Widgets, PageGroupsShowOnePageAndResolveSpecialPages)
{
    static const char *titles[] = {"One", "Two", "Three", nullptr};
    Object *reg = make("Register.mui", {{attr::RegisterTitles, w(titles)},
                                        {attr::GroupChild, w(make("Text.mui"))},
                                        {attr::GroupChild, w(make("Text.mui"))},
                                        {attr::GroupChild, w(make("Text.mui"))}});
    App a = makeApp({reg});
    struct Case {
        SWord set;
        Word expected;
    };
    // PageLast goes to 2, PageNext at the last page stays at 2 and PagePrev at 0 stays at 0, so
    // neither wraps; PageAdvance from 0 gives 1, and 5 is clamped to the last page, 2.
    const Case cases[] = {{attr::PageLast, 2},
                          {attr::PageNext, 2},
                          {attr::PagePrev, 1},
                          {attr::PageFirst, 0},
                          {attr::PagePrev, 0},
                          {attr::PageAdvance, 1},
                          {5, 2}};
    for (const Case &c : cases) {
        set(reg, attr::GroupActivePage, Word(c.set));
        EXPECT_EQ(getOr(reg, attr::GroupActivePage, 9), c.expected) << c.set;
    }
    // The titles read back keep their order and their null end after the three titles.
    const char *const *kept = reinterpret_cast<const char *const *>(getOr(reg, attr::RegisterTitles, 0));
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept[1], "Two");
    EXPECT_EQ(kept[3], nullptr);
    EXPECT_EQ(getOr(reg, attr::GroupPageMode, 0), 1u);
    disposeObject(a.app);
}

TEST_F(Widgets, RemovingPagesKeepsTheShownPageInFront)
{
    Object *pages[4];
    for (Object *&p : pages) p = make("Text.mui");
    Object *group = make("Group.mui", {{attr::GroupPageMode, 1},
                                       {attr::GroupChild, w(pages[0])},
                                       {attr::GroupChild, w(pages[1])},
                                       {attr::GroupChild, w(pages[2])},
                                       {attr::GroupChild, w(pages[3])}});
    set(group, attr::GroupActivePage, 2);
    // Page 2 shows pages[2]; removing pages[0] before it lowers the index to 1, so pages[2] still
    // shows.
    doMethod(group, method::RemMember, w(pages[0]));
    EXPECT_EQ(getOr(group, attr::GroupActivePage, 9), 1u);
    EXPECT_EQ(group->children[1], pages[2]);
    doMethod(group, method::RemMember, w(pages[3]));
    // Removing the shown page while it is last shows the new last page, index 0, with only
    // pages[1] left.
    doMethod(group, method::RemMember, w(pages[2]));
    EXPECT_EQ(getOr(group, attr::GroupActivePage, 9), 0u) << "the last page went: the new last shows";
    // The removed pages are no longer children of the group and are disposed one by one.
    for (Object *p : {pages[0], pages[2], pages[3]}) disposeObject(p);
    disposeObject(group);
}

TEST_F(Widgets, GroupsInsertRemoveAndSortChildren)
{
    Object *a = make("Text.mui"), *b = make("Text.mui"), *c = make("Text.mui");
    Object *group = make("Group.mui", {{attr::GroupChild, w(a)}});
    // AddHead gives [b a]; Insert then puts c after b, giving [b c a].
    doMethod(group, method::FamilyAddHead, w(b));
    doMethod(group, method::FamilyInsert, w(c), w(b));
    EXPECT_EQ(group->children, (std::vector<Object *>{b, c, a}));
    // GroupSort takes the children in their new order, ended by 0, and answers 1 when it reorders.
    EXPECT_EQ(doMethod(group, method::GroupSort, w(a), w(b), w(c), 0), 1u);
    EXPECT_EQ(group->children, (std::vector<Object *>{a, b, c}));
    // Leaving c out makes the sort answer 0 with the order kept.
    EXPECT_EQ(doMethod(group, method::GroupSort, w(a), w(b), 0), 0u) << "a sort must name every child";
    EXPECT_EQ(doMethod(group, method::AddMember, w(group)), 0u) << "a group cannot hold itself";
    Object *outer = make("Group.mui", {{attr::GroupChild, w(group)}});
    EXPECT_EQ(doMethod(group, method::AddMember, w(outer)), 0u) << "nor its own ancestor";
    disposeObject(outer);
}

TEST_F(Widgets, SliderAndScrollbarKeepTheirValueInRange)
{
    Object *slider = make("Slider.mui", {{attr::NumericValue, 50}, {attr::NumericMin, 0}, {attr::NumericMax, 100}});
    Recorder rec;
    rec.watch(slider, attr::NumericValue, kEveryTime);
    set(slider, attr::NumericMax, 30);
    // Lowering the maximum to 30 pulled the value down from 50.
    EXPECT_EQ(getOr(slider, attr::NumericValue, 0), 30u);
    set(slider, attr::NumericMin, 20);
    set(slider, attr::NumericValue, 5);
    // 5 is below the new minimum 20 and becomes 20.
    EXPECT_EQ(getOr(slider, attr::NumericValue, 0), 20u);
    // Raising the minimum to 20 left 30 in range, so the recorder holds only the two clamped
    // changes.
    EXPECT_EQ(rec.values, (std::vector<Word>{30, 20}));
    Object *bar = make("Scrollbar.mui", {{attr::PropEntries, 50}, {attr::PropVisible, 10}, {attr::PropFirst, 45}});
    // First 45 with 10 of 50 visible is clamped to 40, that is 50 - 10, the greatest first that
    // still fills the view.
    EXPECT_EQ(getOr(bar, attr::PropFirst, 0), 40u);
    set(bar, attr::PropVisible, 20);
    // With 20 visible the greatest first is 30.
    EXPECT_EQ(getOr(bar, attr::PropFirst, 0), 30u);
    set(bar, attr::PropEntries, 5);
    // With 5 entries everything fits, so first is 0.
    EXPECT_EQ(getOr(bar, attr::PropFirst, 1), 0u);
    disposeObject(slider);
    disposeObject(bar);
}

// Entries copied by the construct hook and freed by the destruct hook.
struct Owned {
    Hook construct{&Owned::make, this};
    Hook destruct{&Owned::free, this};
    int alive = 0;
    // Copies the entry text with strdup so the list holds its own string; alive counts the copies.
    static Word make(Hook *h, Object *, void *entry)
    {
        ++static_cast<Owned *>(h->data)->alive;
        return reinterpret_cast<Word>(strdup(static_cast<const char *>(entry)));
    }
    // Frees a copy that make made.
    static Word free(Hook *h, Object *, void *entry)
    {
        --static_cast<Owned *>(h->data)->alive;
        ::free(entry);
        return 0;
    }
};

TEST_F(Widgets, ListsOwnTheirEntriesThroughHooks)
{
    Owned owned;
    Object *list = make("List.mui",
                        {{attr::ListConstructHook, w(&owned.construct)}, {attr::ListDestructHook, w(&owned.destruct)}});
    // Added at the bottom in the order pear, apple, fig.
    for (const char *s : {"pear", "apple", "fig"})
        doMethod(list, method::ListInsertSingle, w(s), Word(method::ListInsertBottom));
    // A sorted insertion into an unsorted list sorts it first.
    doMethod(list, method::ListInsertSingle, w("banana"), Word(method::ListInsertSorted));
    // Four copies exist, one for each insertion.
    EXPECT_EQ(owned.alive, 4);
    Word entry = 0;
    std::string order;
    for (Word i = 0; i < 4; ++i) {
        // ListGetEntry fills entry with the pointer held at position i.
        doMethod(list, method::ListGetEntry, i, &entry);
        order += std::string(reinterpret_cast<const char *>(entry)) + " ";
    }
    EXPECT_EQ(order, "apple banana fig pear ");
    // kiwi goes to the top, index 0, and is made active just below.
    doMethod(list, method::ListInsertSingle, w("kiwi"), Word(method::ListInsertTop));
    set(list, attr::ListActive, 0);
    doMethod(list, method::ListSort);
    // Position -1 reads the active entry.
    doMethod(list, method::ListGetEntry, Word(-1), &entry);
    EXPECT_STREQ(reinterpret_cast<const char *>(entry), "kiwi") << "the active entry follows the sort";
    // After the sort kiwi sits at index 3, before pear.
    EXPECT_EQ(SWord(getOr(list, attr::ListActive, 0)), 3);
    // Removing the active kiwi frees its copy, so after five insertions alive is back at 4.
    doMethod(list, method::ListRemove, Word(-1));
    EXPECT_EQ(owned.alive, 4);
    doMethod(list, method::ListGetEntry, Word(-1), &entry);
    EXPECT_STREQ(reinterpret_cast<const char *>(entry), "pear") << "the next entry becomes active";
    doMethod(list, method::ListSelect, 0, 1, 0);
    doMethod(list, method::ListSelect, 2, 1, 0);
    std::vector<SWord> selected;
    // NextSelected starts from -1 and moves pos to each selected position in turn, making it
    // negative when none is left.
    for (SWord pos = -1;;) {
        doMethod(list, method::ListNextSelected, &pos);
        if (pos < 0) break;
        selected.push_back(pos);
    }
    EXPECT_EQ(selected, (std::vector<SWord>{0, 2}));
    disposeObject(list);
    EXPECT_EQ(owned.alive, 0);
}

TEST_F(Widgets, PopobjectRunsItsHooksOnOpenAndClose)
{
    struct Hooks {
        Hook strObj{&Hooks::open, this};
        Hook objStr{&Hooks::close, this};
        int opened = 0;
        // Counts each opening and answers 1.
        static Word open(Hook *h, Object *, void *) { return ++static_cast<Hooks *>(h->data)->opened, 1; }
        // Writes "chosen" into the field it is handed.
        static Word close(Hook *, Object *, void *field)
        {
            set(static_cast<Object *>(field), attr::StringContents, w("chosen"));
            return 0;
        }
    } hooks;
    Object *pop = make("Popobject.mui", {{attr::PopobjectObject, w(make("List.mui"))},
                                         {attr::PopobjectStrObjHook, w(&hooks.strObj)},
                                         {attr::PopobjectObjStrHook, w(&hooks.objStr)},
                                         {attr::Name, w("combo")}});
    App a = makeApp({pop});
    // Every change of the contents queues id 4, which pumpAll returns.
    notifyId(pop, attr::StringContents, kEveryTime, 4);
    popup(Target::named("combo"));
    closePopup(Target::named("combo"), false);
    popup(Target::named("combo"));
    closePopup(Target::named("combo"), true);
    // pumpAll yields id 4 once: only the closing passed true sets the contents, while both popups
    // ran the open hook.
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{4}));
    EXPECT_EQ(hooks.opened, 2);
    EXPECT_STREQ(text(pop, attr::StringContents), "chosen");
    disposeObject(a.app);
}

TEST_F(Widgets, WindowKeepsSpecialSizesAndPositionsAsGiven)
{
    App a = makeApp({make("Text.mui")});
    // A negative width, the default height, the moused left edge and a negative top edge are all
    // kept as given rather than resolved.
    setAttrs(a.window, TagList{{attr::WinWidth, Word(SWord(-250))},
                               {attr::WinHeight, Word(attr::WinSizeDefault)},
                               {attr::WinLeftEdge, Word(attr::WinPosMoused)},
                               {attr::WinTopEdge, Word(SWord(-13))}}
                           .data());
    EXPECT_EQ(SWord(getOr(a.window, attr::WinWidth, 0)), -250);
    EXPECT_EQ(SWord(getOr(a.window, attr::WinHeight, 0)), attr::WinSizeDefault);
    EXPECT_EQ(SWord(getOr(a.window, attr::WinLeftEdge, 0)), attr::WinPosMoused);
    EXPECT_EQ(SWord(getOr(a.window, attr::WinTopEdge, 0)), -13);
    disposeObject(a.app);
}

TEST_F(Widgets, ActivatingAWindowDeactivatesTheOthers)
{
    App a = makeApp({make("Text.mui")});
    Object *second =
        make("Window.mui", {{attr::WinRootObject, w(make("Group.mui", {{attr::GroupChild, w(make("Text.mui"))}}))},
                            {attr::Name, w("second")}});
    doMethod(a.app, method::AddMember, w(second));
    set(second, attr::WinOpen, 1);
    // Opening the second window activates it and deactivates the main one.
    EXPECT_EQ(getOr(second, attr::WinActivate, 0), 1u);
    EXPECT_EQ(getOr(a.window, attr::WinActivate, 1), 0u);
    // Activating main and running the queue switches the two back.
    activate(Target::named("main"));
    pumpAll(a.app);
    EXPECT_EQ(getOr(a.window, attr::WinActivate, 0), 1u);
    EXPECT_EQ(getOr(second, attr::WinActivate, 1), 0u);
    disposeObject(a.app);
}

TEST_F(Widgets, BusyBarMoves)
{
    Object *busy = make("Busy.mcc", {{attr::BusySpeed, 20}});
    doMethod(busy, method::BusyMove);
    doMethod(busy, method::BusyMove);
    // With speed 20, two moves put the position at 2, and the speed stays as set.
    EXPECT_EQ(getOr(busy, attr::BusyPosition, 0), 2u);
    EXPECT_EQ(getOr(busy, attr::BusySpeed, 0), 20u);
    disposeObject(busy);
}

} // namespace
} // namespace tk::test
