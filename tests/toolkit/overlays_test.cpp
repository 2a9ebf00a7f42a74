// Requesters and opened menus drawn over the windows: where they stand, what
// they show, and when they leave the screen.
#include "fixture.h"
#include "toolkit/faults.h"

#include <algorithm>

namespace tk::test {
namespace {

using Overlays = World;

// Scans every pixel of area, in the picture's own coordinates, for an exact match with rgb. An
// area of zero width or height answers false.
bool pictureHas(const BitMap *picture, const Rect &area, uint32_t rgb)
{
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (readRgb(picture, x, y) == rgb) return true;
    return false;
}

// A window "Main" whose strip has Project (Open, a separator, a disabled
// Print, a ticked check item) and Help.
struct MenuApp {
    // The objects the tests inspect. The menus, the strip and the root group are reached only
    // through the window.
    Object *app, *window, *open, *bar, *print, *check;
};
// The window is opened before returning, so menus can be opened on it at once.
MenuApp makeMenuApp()
{
    MenuApp m;
    m.open = make("Menuitem.mui", {{attr::ItemTitle, w("Open")}, {attr::ItemShortcut, w("O")}});
    // kMenuBarLabel as the title makes this item the separator.
    m.bar = make("Menuitem.mui", {{attr::ItemTitle, attr::kMenuBarLabel}});
    m.print = make("Menuitem.mui", {{attr::ItemTitle, w("Print")}, {attr::ItemEnabled, 0}});
    m.check = make("Menuitem.mui", {{attr::ItemTitle, w("Backup")}, {attr::ItemCheckit, 1}, {attr::ItemChecked, 1}});
    Object *project = make("Menu.mui", {{attr::MenuTitle, w("Project")},
                                        {attr::FamilyChild, w(m.open)},
                                        {attr::FamilyChild, w(m.bar)},
                                        {attr::FamilyChild, w(m.print)},
                                        {attr::FamilyChild, w(m.check)}});
    Object *help = make("Menu.mui", {{attr::MenuTitle, w("Help")},
                                     {attr::FamilyChild, w(make("Menuitem.mui", {{attr::ItemTitle, w("About")}}))}});
    Object *strip = make("Menustrip.mui", {{attr::FamilyChild, w(project)}, {attr::FamilyChild, w(help)}});
    Object *root = make("Group.mui", {{attr::GroupChild, w(make("Text.mui", {{attr::TextContents, w("Hello")}}))}});
    m.window = make("Window.mui", {{attr::WinTitle, w("Main")},
                                   {attr::WinRootObject, w(root)},
                                   {attr::WinMenustrip, w(strip)},
                                   {attr::Name, w("main")}});
    m.app = make("Application.mui", {{attr::AppWindow, w(m.window)}});
    set(m.window, attr::WinOpen, 1);
    return m;
}

// Opening a menu is queued as an action, so actions are processed until none remain before the
// screen is checked.
void openAndRun(const Target &target, const char *path)
{
    openMenu(target, path);
    while (processNextAction()) {}
}

TEST_F(Overlays, MessageRequesterStandsOverItsWindowUntilTheNextAction)
{
    App a = makeApp({make("Text.mui", {{attr::TextContents, w("Body")}})});
    queueButton(1);
    // queueButton(1) supplies the answer, so messageRequest returns 1 without waiting.
    // "_Yes|*_No|Maybe" yields three buttons, and the "*" marks No as the default.
    EXPECT_EQ(messageRequest(a.app, a.window, "Quit", "_Yes|*_No|Maybe", 2, "Really %s?", nullptr, 0), 1);
    const Screen &s = screen();
    ASSERT_TRUE(s.requester.shown);
    ASSERT_NE(s.lastRequester, nullptr);
    const Rect win = windowBox(a.window), box = s.requester.box;
    // Centres are compared within one pixel because halving an odd width rounds down.
    EXPECT_NEAR(box.x + box.width / 2, win.x + win.width / 2, 1);
    EXPECT_NEAR(box.y + box.height / 2, win.y + win.height / 2, 1);
    ASSERT_EQ(s.requester.parts.size(), 3u);
    EXPECT_LT(s.requester.parts[0].x, s.requester.parts[1].x);
    // Only the "*" button is outlined as the default.
    const Rect &no = s.requester.parts[1], &yes = s.requester.parts[0];
    // Two pixels left of each button: the default has an outline in kColText, and the other has
    // none.
    EXPECT_EQ(readRgb(s.lastRequester, no.x - 2, no.y + no.height / 2), kColText);
    EXPECT_NE(readRgb(s.lastRequester, yes.x - 2, yes.y + yes.height / 2), kColText);
    EXPECT_EQ(screenPixel(box.x + box.width / 2, box.y + 2), kColFill) << "its title bar is on the screen";

    // A click on nothing is the next action, and it takes the requester off the screen while
    // lastRequester keeps its picture.
    click(Target::named("nothing"));
    processNextAction();
    EXPECT_FALSE(s.requester.shown);
    EXPECT_NE(s.lastRequester, nullptr) << "the picture stays readable";
    // Near the requester's bottom edge the screen no longer matches the picture, showing it was
    // removed.
    EXPECT_NE(screenPixel(box.x + box.width / 2, box.y + box.height - 2),
              readRgb(s.lastRequester, box.width / 2, box.height - 2));
}

TEST_F(Overlays, PopUpRequestersAreDrawnAsWindowsToo)
{
    std::string text;
    uint32_t rgb = 0;
    struct Case {
        const char *what;
        bool (*show)(std::string *, uint32_t *);
    };
    const Case cases[] = {
        {"file", [](std::string *t,
                    uint32_t *) { return textRequest(RequestKind::File, "Load", "/tmp/a.txt", "#?.txt", false, t); }},
        {"font",
         [](std::string *t, uint32_t *) { return textRequest(RequestKind::Font, "Font", "Sans/12", "", false, t); }},
        {"colour", [](std::string *, uint32_t *c) { return colourRequest("Colour", 0x123456, c); }},
    };
    for (const Case &c : cases) {
        // With no button queued, each requester returns false as a cancel. Having no window, each
        // is centred on the screen instead.
        EXPECT_FALSE(c.show(&text, &rgb)) << c.what << ": nothing queued is a cancel";
        const Screen &s = screen();
        EXPECT_TRUE(s.requester.shown) << c.what;
        EXPECT_EQ(s.requester.parts.size(), 2u) << c.what << ": OK and Cancel";
        EXPECT_NEAR(s.requester.box.x + s.requester.box.width / 2, s.width / 2, 1)
            << c.what << ": centred on the screen";
    }
    // lastRequester now holds the colour requester's picture, since it was the last case.
    const BitMap *colour = screen().lastRequester;
    EXPECT_TRUE(pictureHas(colour, Rect{0, 0, colour->width, colour->height}, 0x123456)) << "a sample of the colour";
}

TEST_F(Overlays, StripMenuOpensBelowItsTitleAndShowsItsItems)
{
    MenuApp m = makeMenuApp();
    openAndRun(Target::windowNamed("main"), "Project");
    const Screen &s = screen();
    // On failure, the last input log line says why the menu did not open.
    ASSERT_TRUE(s.menu.shown) << (inputLog().empty() ? "" : inputLog().back());
    // The window's menu bar stands inside its top border; the menu hangs under its lit title there.
    const Rect win = windowBox(m.window);
    const int left = int(getOr(m.window, attr::WinBorderLeft, 0)), top = int(getOr(m.window, attr::WinBorderTop, 0));
    // Four pixels into the bar from the window's left and top borders.
    EXPECT_EQ(windowPixel(m.window, left + 4, top + 4), kColFill) << "the open menu's title is lit in the bar";
    // The Project menu hangs within 8 pixels of the bar's left edge and between 10 and 40 pixels
    // below its top.
    EXPECT_GE(s.menu.box.x, win.x + left);
    EXPECT_LT(s.menu.box.x, win.x + left + 8);
    EXPECT_GT(s.menu.box.y, win.y + top + 10) << "below the bar";
    EXPECT_LT(s.menu.box.y, win.y + top + 40);
    // Four parts in order: Open, the separator, the disabled Print and the ticked Backup.
    ASSERT_EQ(s.menu.parts.size(), 4u);
    EXPECT_LT(s.menu.parts[1].height, s.menu.parts[0].height) << "the separator is a thin line";
    const BitMap *p = s.menu.picture;
    const Rect &bar = s.menu.parts[1];
    EXPECT_TRUE(pictureHas(p, bar, kColShadow)) << "separator line";
    EXPECT_TRUE(pictureHas(p, s.menu.parts[0], kColText)) << "enabled text is black";
    EXPECT_FALSE(pictureHas(p, s.menu.parts[2], kColText)) << "disabled text is greyed";
    // The 16 pixels at an item's left are where a check mark is drawn: Backup has one and Open has
    // none.
    const Rect checkColumn{s.menu.parts[3].x, s.menu.parts[3].y, 16, s.menu.parts[3].height};
    const Rect uncheckedColumn{s.menu.parts[0].x, s.menu.parts[0].y, 16, s.menu.parts[0].height};
    EXPECT_TRUE(pictureHas(p, checkColumn, kColText)) << "the ticked item has its check mark";
    EXPECT_FALSE(pictureHas(p, uncheckedColumn, kColText)) << "the plain item has none";

    // The second menu opens further right; a pick closes it.
    const int projectX = s.menu.box.x;
    openAndRun(Target::windowNamed("main"), "Help");
    ASSERT_TRUE(s.menu.shown);
    // Help is the second title, so its menu starts more than 30 pixels further right.
    EXPECT_GT(s.menu.box.x, projectX + 30);
    // Picking Help/About closes the menu and frees its picture.
    pickMenu(Target::labelled("main", "Help/About"));
    processNextAction();
    EXPECT_FALSE(s.menu.shown);
    EXPECT_EQ(s.menu.picture, nullptr);
}

TEST_F(Overlays, MenusThatCannotOpenAreDroppedWithAReason)
{
    MenuApp m = makeMenuApp();
    struct Case {
        Target target;
        const char *path;
        const char *reason;
    };
    // A missing title, an item with no submenu, and a text with no context menu. Each attempt must
    // log exactly one line holding its reason.
    const Case cases[] = {
        {Target::windowNamed("main"), "Nothing", "no such menu"},
        {Target::windowNamed("main"), "Project/Open", "not a menu"},
        {Target::labelled("main", "Hello"), "", "no context menu"},
    };
    for (const Case &c : cases) {
        // clearInput empties the log so each case is counted alone.
        clearInput();
        openAndRun(c.target, c.path);
        EXPECT_FALSE(screen().menu.shown) << c.path;
        ASSERT_EQ(inputLog().size(), 1u) << c.path;
        EXPECT_NE(inputLog()[0].find(c.reason), std::string::npos) << inputLog()[0];
    }
    (void)m;
}

// The layer's edit menu of a text field: when one of its objects cannot be
// made, nothing opens and nothing is left behind; a reset frees it, and it
// is made again afterwards.
TEST_F(Overlays, EditMenuThatCannotBeMadeOpensNothingAndResetFreesIt)
{
    // Makes an application with one string field and opens the field's context menu, which the
    // layer builds as an edit menu.
    const auto openField = [] {
        makeApp({make("String.mui", {{attr::StringContents, w("text")}, {attr::Name, w("field")}})});
        clearInput();
        openAndRun(Target::named("field"), "");
    };
    openField();
    // withMenu counts the objects of a working opening, the menu's own objects included.
    const size_t withMenu = liveObjectCount(); // its eight items, the menu and the strip among them
    struct Case {
        const char *cls;
        long successes;
    };
    // failNewObjectAfter lets the named class be made successes times, then fails, hitting the
    // fourth item, the menu or the strip. -1 turns the failure off again.
    for (const Case &c : {Case{"Menuitem.mui", 3}, Case{"Menu.mui", 0}, Case{"Menustrip.mui", 0}}) {
        resetWorld();
        failNewObjectAfter(c.cls, c.successes);
        openField();
        failNewObjectAfter(c.cls, -1);
        EXPECT_FALSE(screen().menu.shown) << c.cls;
        ASSERT_EQ(inputLog().size(), 1u) << c.cls;
        EXPECT_NE(inputLog()[0].find("no context menu"), std::string::npos) << inputLog()[0];
        // Ten fewer objects than withMenu: the eight items, the menu and the strip are all gone
        // after a failed build, while the application and field remain.
        EXPECT_EQ(liveObjectCount(), withMenu - 10) << c.cls;
    }
    // With failure off, the same field's menu now opens, as the Edit menu.
    openAndRun(Target::named("field"), "");
    ASSERT_TRUE(screen().menu.shown);
    EXPECT_STREQ(reinterpret_cast<const char *>(getOr(screen().menu.menu, attr::MenuTitle, 0)), "Edit");
    resetWorld();
    // resetWorld frees the edit menu along with everything else, leaving no live objects.
    EXPECT_EQ(liveObjectCount(), 0u);
}

TEST_F(Overlays, SeparatorIsNeitherPickableNorATextAndTheMenuGoesWithItsWindow)
{
    MenuApp m = makeMenuApp();
    // The separator keeps kMenuBarLabel as its title but answers an empty label.
    EXPECT_EQ(getOr(m.bar, attr::ItemTitle, 0), attr::kMenuBarLabel);
    EXPECT_STREQ(reinterpret_cast<const char *>(getOr(m.bar, attr::Label, 0)), "");
    Recorder picks;
    picks.watch(m.bar, attr::ItemTrigger, kEveryTime);
    clearInput();
    // Picking the separator must trigger nothing and log a reason instead.
    pickMenu(Target::labelled("main", "Project/")); // the empty title after Project is the separator's
    processNextAction();
    EXPECT_TRUE(picks.values.empty());
    EXPECT_NE(inputLog().back().find("a separator cannot be picked"), std::string::npos) << inputLog().back();

    openAndRun(Target::windowNamed("main"), "Project");
    ASSERT_TRUE(screen().menu.shown);
    set(m.window, attr::WinOpen, 0);
    EXPECT_FALSE(screen().menu.shown) << "a closed window takes its menu with it";
}

TEST_F(Overlays, PaletteScreensShowMenusAndRequestersInTheirPens)
{
    // An 8-bit palette screen of 640 by 480. A return of 0 means it was set up.
    ASSERT_EQ(configureScreen(640, 480, 8, kPixLut8), 0);
    MenuApp m = makeMenuApp();
    openAndRun(Target::windowNamed("main"), "Project");
    ASSERT_TRUE(screen().menu.shown);
    EXPECT_EQ(screen().menu.picture->format, kPixLut8);
    // The first item lit by the keyboard.
    pressKey(Target::windowNamed("main"), "down");
    while (processNextAction()) {}
    const Rect box = screen().menu.box;
    const Rect row = screen().menu.parts[0];
    EXPECT_EQ(screenPixel(box.x + row.x + 2, box.y + row.y + 2), kColFill) << "theme colours have pens of their own";
    // Requesters on this screen are drawn in the palette format too.
    messageRequest(m.app, m.window, "T", "OK", 1, "Body", nullptr, 0);
    EXPECT_EQ(screen().lastRequester->format, kPixLut8);
}

} // namespace
} // namespace tk::test
