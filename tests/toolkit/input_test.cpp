/*
 * Builds small windows and feeds them simulated input, such as clicks, typed text, keys, drags,
 * menu picks, dropped files and raw events, aimed at widgets found by name or by window title and
 * label. Return IDs registered with notifyId or with a Notify to AppReturnID come back from
 * pumpAll in the order they fired. An input that cannot be delivered produces no ID but a line in
 * inputLog naming its target and reason. Each test disposes its application at the end, and one
 * test also disposes a custom class.
 */
#include "fixture.h"

#include <cstring>

namespace tk::test {
namespace {

using Input = World;

// Reads a string attribute through getOr. The default of 0 gives a null pointer when the attribute
// cannot be read.
const char *text(Object *o, Word attribute) { return reinterpret_cast<const char *>(getOr(o, attribute, 0)); }

TEST_F(Input, ClickPressesAndReleasesAButtonAndTogglesAToggle)
{
    Object *ok = make("Text.mui", {{attr::TextContents, w("_Ok")}, {attr::InputMode, attr::InputModeRelVerify}});
    Object *check = make("Image.mui", {{attr::InputMode, attr::InputModeToggle}, {attr::Name, w("check")}});
    App a = makeApp({ok, check});
    // The button reports 10 when it is pressed and 11 when it is released. A single click yields
    // both IDs in that order.
    notifyId(ok, attr::Pressed, 1, 10);
    notifyId(ok, attr::Pressed, 0, 11);
    // kEveryTime makes each toggle report 20, so two toggles give two 20s even though the value
    // ends where it started.
    notifyId(check, attr::Selected, kEveryTime, 20);
    click(Target::labelled("Main", "Ok"));
    toggle(Target::named("check"));
    toggle(Target::named("check"));
    toggle(Target::labelled("Main", "Ok")); // a button is no toggle
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{10, 11, 20, 20}));
    // The default of 1 ensures the check passes only if Selected really reads 0 after the two
    // toggles.
    EXPECT_EQ(getOr(check, attr::Selected, 1), 0u);
    EXPECT_EQ(inputLog().back(), "Main/Ok: not a toggle");
    disposeObject(a.app);
}

TEST_F(Input, TypingRespectsAcceptRejectAndLength)
{
    struct Case {
        std::vector<TagItem> tags;
        const char *typed;
        const char *expected;
    };
    // Accept keeps only the listed characters, so "a1b2c3" gives "123", and Reject drops them.
    // With a maximum length of 5, only four typed characters survive.
    const Case cases[] = {
        {{{attr::StringAccept, w("0123456789")}}, "a1b2c3", "123"},
        {{{attr::StringReject, w(" ")}}, "no spaces here", "nospaceshere"},
        {{{attr::StringMaxLen, 5}}, "abcdefgh", "abcd"},
        {{}, "plain", "plain"},
    };
    for (const Case &c : cases) {
        // The case's tags are copied so that a name can be added for Target::named. kTagDone ends
        // the raw array that newObject takes.
        std::vector<TagItem> tags = c.tags;
        tags.push_back({attr::Name, w("field")});
        tags.push_back({kTagDone, 0});
        Object *field = newObject("String.mui", tags.data());
        App a = makeApp({field});
        typeText(Target::named("field"), c.typed);
        pumpAll(a.app);
        EXPECT_STREQ(text(field, attr::StringContents), c.expected) << c.typed;
        // The field starts inactive, and typing into it by name makes it the window's active
        // object.
        EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(field)) << "typing activates the field";
        disposeObject(a.app);
    }
}

TEST_F(Input, ReturnAcknowledgesAndAdvancesTabCycles)
{
    Object *first = make("String.mui", {{attr::CycleChain, 1}, {attr::StringAdvanceOnCR, 1}, {attr::Name, w("first")}});
    Object *second = make("String.mui", {{attr::CycleChain, 1}, {attr::Name, w("second")}});
    Object *third = make("String.mui", {{attr::CycleChain, 1}});
    App a = makeApp({first, second, third});
    // Only the first field acknowledges, and each acknowledgement returns 7 to the application.
    doMethod(first, method::Notify, attr::StringAcknowledge, kEveryTime, kNotifyApplication, 2, method::AppReturnID, 7);
    typeText(Target::named("first"), "hi");
    pressKey(Target::named("first"), "return");
    pressKey(Target::named("first"), "return");
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{7, 7})) << "each return is an acknowledgement";
    EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(third));
    // Tab from the last field in the cycle chain wraps to the first. It produces no
    // acknowledgement, so the pump returns nothing.
    pressKey(Target::named("main"), "tab");
    EXPECT_TRUE(pumpAll(a.app).empty());
    EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(first)) << "tab wraps around";
    // Shift+Tab from the first field goes backwards and wraps to the third.
    pressKey(Target::named("main"), "tab", kQualLShift);
    pumpAll(a.app);
    EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(third));
    // Keys aimed at the window go to its active field. The backspace removes the "x", and the
    // shifted "y" arrives as an upper-case "Y".
    pressKey(Target::named("main"), "x"); // typed into the active field
    pressKey(Target::named("main"), "backspace");
    pressKey(Target::named("main"), "y", kQualLShift);
    pumpAll(a.app);
    EXPECT_STREQ(text(third, attr::StringContents), "Y");
    disposeObject(a.app);
}

TEST_F(Input, KeyBindingsOfAWindowMatchTheirQualifiersExactly)
{
    App a = makeApp({make("Text.mui")});
    // Binds a key description on the window to a return ID. The qualifiers in the description must
    // match the pressed ones as the cases below show.
    auto bind = [&](const char *keys, Word id) {
        doMethod(a.window, method::Notify, attr::WinInputEvent, w(keys), kNotifyApplication, 2, method::AppReturnID,
                 id);
    };
    bind("-repeat control shift a", 1);
    bind("-repeat lcommand x", 2);
    bind("-repeat numpad enter", 3);
    bind("-repeat alt f5", 4);
    // A generic "shift" accepts the right shift key, and "alt" later accepts the right alt.
    // "lcommand" refuses the right command key, and "numpad enter" refuses the main return key, so
    // only IDs 1, 2 and 4 arrive.
    pressKey(Target::named("main"), "a", kQualControl | kQualRShift);
    pressKey(Target::named("main"), "a", kQualControl);  // shift missing
    pressKey(Target::named("main"), "x", kQualRCommand); // the other command key
    pressKey(Target::named("main"), "x", kQualLCommand);
    pressKey(Target::named("main"), "return"); // not the number pad's enter
    pressKey(Target::named("main"), "f5", kQualRAlt);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1, 2, 4}));
    disposeObject(a.app);
}

TEST_F(Input, MenusPickByPathOrNameWithChecksExcludesAndShortcuts)
{
    Object *open = make("Menuitem.mui", {{attr::ItemTitle, w("_Open")}, {attr::ItemShortcut, w("O")}});
    Object *gone =
        make("Menuitem.mui", {{attr::ItemTitle, w("Gone")}, {attr::ItemEnabled, 0}, {attr::Name, w("gone")}});
    // Small and Large exclude each other through their exclude masks, so checking Large clears
    // Small. Small starts checked.
    Object *small =
        make("Menuitem.mui",
             {{attr::ItemTitle, w("Small")}, {attr::ItemCheckit, 1}, {attr::ItemChecked, 1}, {attr::ItemExclude, 2}});
    Object *large =
        make("Menuitem.mui",
             {{attr::ItemTitle, w("Large")}, {attr::ItemCheckit, 1}, {attr::ItemExclude, 1}, {attr::Name, w("large")}});
    // Wrap starts unchecked and flips on each pick, so the two picks below leave it unchecked
    // again.
    Object *wrap =
        make("Menuitem.mui",
             {{attr::ItemTitle, w("Wrap")}, {attr::ItemCheckit, 1}, {attr::ItemToggle, 1}, {attr::Name, w("wrap")}});
    Object *project =
        make("Menu.mui", {{attr::MenuTitle, w("Project")}, {attr::FamilyChild, w(open)}, {attr::FamilyChild, w(gone)}});
    Object *view = make("Menu.mui", {{attr::MenuTitle, w("View")},
                                     {attr::FamilyChild, w(small)},
                                     {attr::FamilyChild, w(large)},
                                     {attr::FamilyChild, w(wrap)}});
    Object *strip = make("Menustrip.mui", {{attr::FamilyChild, w(project)}, {attr::FamilyChild, w(view)}});
    Object *root = make("Group.mui", {{attr::GroupChild, w(make("Text.mui"))}});
    Object *window = make("Window.mui",
                          {{attr::WinRootObject, w(root)}, {attr::WinMenustrip, w(strip)}, {attr::WinTitle, w("Doc")}});
    Object *app = make("Application.mui", {{attr::AppWindow, w(window)}});
    set(window, attr::WinOpen, 1);
    // Each item returns its own pointer as the ID, which is how the expected list names the items
    // that fired.
    for (Object *item : {open, gone, small, large, wrap})
        doMethod(item, method::Notify, attr::ItemTrigger, kEveryTime, kNotifyApplication, 2, method::AppReturnID,
                 w(item));
    pickMenu(Target::labelled("Doc", "Project/Open"));
    // The disabled item fires nothing and leaves "gone: menu item disabled" in the log.
    pickMenu(Target::named("gone"));
    pickMenu(Target::named("large"));
    pickMenu(Target::named("wrap"));
    pickMenu(Target::named("wrap"));
    // The right command key with "o" reaches Open through its shortcut "O", giving the second
    // w(open).
    pressKey(Target::windowNamed("Doc"), "o", kQualRCommand);
    // A path with no matching item is logged against the window title as "Doc: no such menu item".
    pickMenu(Target::labelled("Doc", "Project/Missing"));
    EXPECT_EQ(pumpAll(app), (std::vector<Word>{w(open), w(large), w(wrap), w(wrap), w(open)}));
    EXPECT_EQ(getOr(small, attr::ItemChecked, 1), 0u) << "excluded by Large";
    EXPECT_EQ(getOr(large, attr::ItemChecked, 0), 1u);
    EXPECT_EQ(getOr(wrap, attr::ItemChecked, 1), 0u) << "a toggle item flips";
    EXPECT_EQ(inputLog(), (std::vector<std::string>{"gone: menu item disabled", "Doc: no such menu item"}));
    disposeObject(app);
}

TEST_F(Input, ContextMenuPicksReachTheWidget)
{
    Object *copy = make("Menuitem.mui", {{attr::ItemTitle, w("Copy")}});
    Object *off = make("Menuitem.mui", {{attr::ItemTitle, w("Off")}, {attr::ItemEnabled, 0}});
    Object *menu =
        make("Menu.mui", {{attr::MenuTitle, w("Edit")}, {attr::FamilyChild, w(copy)}, {attr::FamilyChild, w(off)}});
    Object *strip = make("Menustrip.mui", {{attr::FamilyChild, w(menu)}});
    Object *field = make("Text.mui", {{attr::ContextMenu, w(strip)}, {attr::Name, w("t")}});
    App a = makeApp({field, make("Text.mui", {{attr::Name, w("plain")}})});
    // kTriggerValue makes the picked item itself the return ID, so the Copy pick arrives as
    // w(copy).
    doMethod(field, method::Notify, attr::ContextMenuTrigger, kEveryTime, kNotifyApplication, 2, method::AppReturnID,
             kTriggerValue);
    pickContextMenu(Target::named("t"), "Edit/Copy");
    pickContextMenu(Target::named("t"), "Edit/Off");
    // A widget without a context menu rejects the pick and logs "plain: no context menu".
    pickContextMenu(Target::named("plain"), "Edit/Copy");
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{w(copy)}));
    EXPECT_EQ(inputLog(), (std::vector<std::string>{"t: menu item disabled", "plain: no context menu"}));
    disposeObject(a.app);
    disposeObject(strip);
}

TEST_F(Input, CloseGadgetRequestsClosingOnce)
{
    App a = makeApp({make("Text.mui")});
    // Each close gadget press sets WinCloseRequest to 1 and returns 99. One window is reached both
    // by its title "Main" and by its name "main".
    notifyId(a.window, attr::WinCloseRequest, 1, 99);
    closeWindow(Target::windowNamed("Main"));
    closeWindow(Target::named("main"));
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{99, 99}));
    EXPECT_EQ(getOr(a.window, attr::WinOpen, 0), 1u) << "closing is the owner's decision";
    set(a.window, attr::WinOpen, 0);
    // Once the window is closed, the close is refused and only logged.
    closeWindow(Target::named("main"));
    EXPECT_TRUE(pumpAll(a.app).empty());
    EXPECT_EQ(inputLog().back(), "main: window not open");
    disposeObject(a.app);
}

TEST_F(Input, DragsMoveSlidersAndScrollbarsWithinTheirRange)
{
    Object *slider = make("Slider.mui", {{attr::NumericMin, 10}, {attr::NumericMax, 20}, {attr::Name, w("s")}});
    Object *bar = make("Scrollbar.mui", {{attr::PropEntries, 100}, {attr::PropVisible, 30}, {attr::Name, w("b")}});
    App a = makeApp({slider, bar});
    notifyId(slider, attr::NumericValue, kEveryTime, 1);
    // The slider's range is 10 to 20, so the drag to 99 stops at 20. Both drags change the value
    // and report 1.
    drag(Target::named("s"), 15);
    drag(Target::named("s"), 99);
    // With 100 entries and 30 visible, the first entry can reach at most 70. The wheel then moves
    // five notches of three entries up: 70 - 15 = 55.
    drag(Target::named("b"), 90);
    wheel(Target::named("b"), -5);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1, 1}));
    EXPECT_EQ(getOr(slider, attr::NumericValue, 0), 20u);
    EXPECT_EQ(getOr(bar, attr::PropFirst, 0), 55u) << "70 at most, then five notches up of three steps";
    disposeObject(a.app);
}

// A slider subclass that reports the knob's release only when the level
// moved, through the pressed state.
Word releaseDispatch(Class *cls, Object *obj, const Word *msg)
{
    // Per-object state lives in the 16 bytes of instance data requested when the class is created.
    struct Data {
        bool pressed;
        Word level;
    };
    // For HandleEvent, msg[1] carries the input event. Every other method goes straight to the
    // superclass.
    if (msg[0] == method::HandleEvent) {
        const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
        Data *d = instance<Data>(cls, obj);
        // The starting level is remembered and Pressed is set before the superclass handles the
        // press, so the knob's movement is measured from before it.
        if (e->kind == InputEvent::Button && e->code == kSelectDown) {
            d->pressed = true;
            d->level = getOr(obj, attr::NumericValue, 0);
            set(obj, attr::Pressed, 1);
        }
        // The superclass moves the knob in between the two checks, so the release check sees the
        // final level.
        Word result = doSuperMethodA(cls, obj, msg);
        // Pressed drops to 0 only for a release that follows a press seen here, and only if the
        // level changed. A release at the starting level leaves Pressed at 1.
        if (e->kind == InputEvent::Button && e->code == kSelectUp && d->pressed) {
            d->pressed = false;
            if (getOr(obj, attr::NumericValue, 0) != d->level) set(obj, attr::Pressed, 0);
        }
        return result;
    }
    return doSuperMethodA(cls, obj, msg);
}

TEST_F(Input, AreaSubclassesGetTheRawEvents)
{
    // The class is deleted only after the app, and with it the slider, has been disposed.
    Class *cls = createCustomClass("Slider.mui", nullptr, 16, releaseDispatch);
    Object *slider = newObject(cls, TagList{{attr::Name, w("s")}, {attr::NumericValue, 5}}.data());
    App a = makeApp({slider});
    notifyId(slider, attr::Pressed, 0, 1);
    // The slider starts at 5, so this release changes nothing and fires no ID. The drag to 8 gives
    // the single 1.
    drag(Target::named("s"), 5); // let go at the starting level
    drag(Target::named("s"), 8);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1}));
    disposeObject(a.app);
    deleteCustomClass(cls);
}

TEST_F(Input, RowClicksAndDoubleClicksFollowTheSimulatedClock)
{
    static const char *rows[] = {"a", "b", "c", nullptr};
    Object *list = make("Listview.mui", {{attr::Name, w("list")}});
    doMethod(list, method::ListInsert, w(rows), Word(-1), Word(method::ListInsertBottom));
    App a = makeApp({list});
    notifyId(list, attr::ListActive, kEveryTime, 1);
    notifyId(list, attr::ListviewDoubleClick, kEveryTime, 2);
    // Clicking row 1 makes it active, which reports 1.
    clickRow(Target::named("list"), 1);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1}));
    advanceClock(200);
    // The same row clicked 200 ms later is a double click (2). The active row does not change, so
    // no 1 arrives.
    clickRow(Target::named("list"), 1);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{2})) << "same row within the double-click time";
    advanceClock(200);
    // The next click does not pair with the double click before it. The one 600 ms later is too
    // slow, and both are timed by the simulated clock, not by when the pump runs.
    clickRow(Target::named("list"), 1);
    advanceClock(600);
    clickRow(Target::named("list"), 1);
    EXPECT_TRUE(pumpAll(a.app).empty()) << "too slow for a double click, though the pump saw both at once";
    // Here the fourth argument asks for a double click on row 2, which both changes the active row
    // (1) and reports the double click (2).
    clickRow(Target::named("list"), 2, 0, true);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1, 2}));
    // A row past the end is ignored, and row 2 stays active.
    clickRow(Target::named("list"), 9);
    EXPECT_TRUE(pumpAll(a.app).empty());
    EXPECT_EQ(getOr(list, attr::ListActive, 0), 2u);
    disposeObject(a.app);
}

// A click, the rows changed, then a Shift-click marks from the clicked entry
// wherever it went (its entry removed: as a plain click), and a second click
// at once on the same row number is a double click only if the same entry
// is still there.
TEST_F(Input, ClickedRowsFollowTheirEntriesWhenTheRowsChange)
{
    static const char *rows[] = {"a", "b", "c", "d", "e", nullptr};
    static const char *z = "z";
    struct Case {
        Word method;
        Word a, b;          // the method's words
        long shiftRow;      // the row Shift-clicked after clicking row 2
        const char *marked; // the marked entries afterwards
        bool doubleClick;   // a click on row 2 right after the change is a double click
    };
    // Rows start as "abcde" and row 2 (c) is clicked. After an exchange of rows 2 and 4, c sits at
    // row 4, so a Shift-click on row 0 marks "abedc". Appending z leaves c at row 2, so the second
    // click is a double click. Removing row 2 deletes c, so the Shift-click on row 3 acts as a
    // plain click and only e is selected.
    const Case cases[] = {
        {method::ListExchange, 2, 4, 0, "abedc", false},
        {method::ListMove, 2, 0, 4, "cabde", false},
        {method::ListSort, 0, 0, 0, "abcde", false}, // from a b e d c: the clicked e goes to row 4
        {method::ListInsertSingle, w(z), 0, 0, "zabc", false},
        {method::ListInsertSingle, w(z), Word(method::ListInsertBottom), 4, "cde", true},
        {method::ListRemove, 0, 0, 3, "cde", false},
        {method::ListRemove, 2, 0, 3, "e", false},
    };
    Object *list = make("Listview.mui", {{attr::Name, w("list")}, {attr::ListviewMultiSelect, 1}});
    App a = makeApp({list});
    notifyId(list, attr::ListviewDoubleClick, kEveryTime, 2);
    auto clickChangeClick = [&](const Case &c, bool shift) {
        doMethod(list, method::ListClear);
        doMethod(list, method::ListInsert, w(rows), Word(-1), Word(method::ListInsertBottom));
        if (c.method == method::ListSort) doMethod(list, method::ListExchange, 2, 4);
        // The second of advance keeps each run's first click from pairing with a click from the
        // previous run. The change and the second click come with no time between them.
        advanceClock(1000);
        clickRow(Target::named("list"), 2);
        pumpAll(a.app);
        doMethod(list, c.method, c.a, c.b);
        clickRow(Target::named("list"), shift ? c.shiftRow : 2, 0, false, shift ? kQualShift : 0);
        return pumpAll(a.app);
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        clickChangeClick(c, true);
        std::string marked;
        for (long r = 0; r < long(getOr(list, attr::ListEntries, 0)); ++r) {
            Word on = 0;
            // Each row's mark is read through ListSelect into `on`, and the marked entries are
            // concatenated in row order.
            doMethod(list, method::ListSelect, Word(r), 3, w(&on));
            if (on) marked += reinterpret_cast<const char *>(doMethod(list, method::ListGetEntry, Word(r), 0));
        }
        if (marked.empty()) // without marked rows the active row is the selection
            marked = reinterpret_cast<const char *>(doMethod(list, method::ListGetEntry, Word(-1), 0));
        EXPECT_EQ(marked, c.marked) << "case " << i;
        EXPECT_EQ(clickChangeClick(c, false), c.doubleClick ? std::vector<Word>{2} : std::vector<Word>{})
            << "case " << i;
    }
    disposeObject(a.app);
}

TEST_F(Input, DroppedFilesReachTheObjectWithTheirPosition)
{
    Object *area = make("Rectangle.mui", {{attr::Name, w("drop")}});
    App a = makeApp({area});
    struct Catch {
        // The hook carries the Catch object as its data, so the static entry function can reach
        // the fields.
        Hook hook{&Catch::entry, this};
        int x = 0, y = 0;
        std::vector<std::string> files;
        static Word entry(Hook *h, Object *, void *m)
        {
            // The first word of the hook message is the trigger value, which for AppMessage points
            // to the drop message with the position and file names.
            const DropMessage *d = reinterpret_cast<const DropMessage *>(static_cast<Word *>(m)[0]);
            Catch *c = static_cast<Catch *>(h->data);
            c->x = d->x;
            c->y = d->y;
            c->files = d->files;
            return 0;
        }
    } got;
    doMethod(area, method::Notify, attr::AppMessage, kEveryTime, kNotifySelf, 3, method::CallHook, w(&got.hook),
             kTriggerValue);
    dropFiles(Target::named("drop"), 12, 34, {"/tmp/a.txt", "/tmp/b.txt"});
    pumpAll(a.app);
    EXPECT_EQ(got.x, 12);
    EXPECT_EQ(got.y, 34);
    EXPECT_EQ(got.files, (std::vector<std::string>{"/tmp/a.txt", "/tmp/b.txt"}));
    disposeObject(a.app);
}

TEST_F(Input, DisabledWidgetsAndUnknownTargetsAreDropped)
{
    Object *button = make("Text.mui", {{attr::InputMode, attr::InputModeRelVerify}, {attr::Name, w("b")}});
    Object *group = make("Group.mui", {{attr::GroupChild, w(button)}, {attr::Disabled, 1}});
    App a = makeApp({group});
    notifyId(button, attr::Pressed, 0, 1);
    // The button is disabled through its group and is logged as "b: disabled". Unknown names and
    // labels are logged as "no such object", and nothing fires.
    click(Target::named("b"));
    click(Target::named("nobody"));
    click(Target::labelled("Main", "nothing"));
    EXPECT_TRUE(pumpAll(a.app).empty());
    EXPECT_EQ(inputLog(),
              (std::vector<std::string>{"b: disabled", "nobody: no such object", "Main/nothing: no such object"}));
    disposeObject(a.app);
}

TEST_F(Input, CyclesAndRadiosMoveOnClick)
{
    static const char *colours[] = {"Red", "Green", "Blue", nullptr};
    Object *cycle = make("Cycle.mui", {{attr::CycleEntries, w(colours)}, {attr::Name, w("c")}});
    Object *radio = make("Radio.mui", {{attr::RadioEntries, w(colours)}, {attr::Name, w("r")}});
    App a = makeApp({cycle, radio});
    // Each click moves the cycle on by one entry: Red, then Green, then Blue, then back to Red.
    click(Target::named("c"));
    click(Target::named("c"));
    click(Target::named("c"));
    InputEvent pick;
    pick.kind = InputEvent::Button;
    pick.code = kSelectDown;
    // The raw select event carries the entry number 2 directly, picking Blue on the radio.
    pick.value = 2;
    pick.hasValue = true;
    rawEvent(Target::named("r"), pick);
    pumpAll(a.app);
    EXPECT_EQ(getOr(cycle, attr::CycleActive, 9), 0u) << "three clicks wrap to the first entry";
    EXPECT_EQ(getOr(radio, attr::RadioActive, 9), 2u);
    // The test expects the cycle, which shows Red again, rather than the radio, which also lists
    // Red.
    EXPECT_EQ(findByLabel(a.window, "Red"), cycle);
    disposeObject(a.app);
}

} // namespace
} // namespace tk::test
