// Input at a place, as a real pointer gives it: which widget is under the
// pointer (inside virtual groups, only what shows), the press that one
// widget keeps until the release, knobs following the pointer, list rows
// under it, wheel turns and files dropped at a place; all headless, through
// the same queue the desktop's input takes.
#include "fixture.h"

namespace tk::test {
namespace {

using Pointer = World;

// The middle of a widget, in window coordinates.
void middle(Object *o, int *x, int *y)
{
    const Rect box = objectBox(o);
    *x = box.x + box.width / 2;
    *y = box.y + box.height / 2;
}

InputEvent at(InputEvent::Kind kind, uint32_t code, int x, int y)
{
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.x = x;
    e.y = y;
    e.timeMs = 1000;
    return e;
}

void clickAt(Object *window, int x, int y)
{
    pointerEvent(window, at(InputEvent::Button, kSelectDown, x, y));
    pointerEvent(window, at(InputEvent::Button, kSelectUp, x, y));
}

TEST_F(Pointer, TheWidgetUnderThePointerInsideAScrolledVirtualGroup)
{
    std::vector<TagItem> tags;
    for (int i = 0; i < 30; ++i)
        tags.push_back(TagItem{attr::GroupChild, w(make("Text.mui", {{attr::TextContents, w("row")},
                                                                     {attr::InputMode, attr::InputModeRelVerify}}))});
    tags.push_back(TagItem{kTagDone, 0});
    Object *virt = newObject("Virtgroup.mui", tags.data());
    Object *scroll = make("Scrollgroup.mui", {{attr::ScrollContents, w(virt)}});
    Object *below = make("Text.mui", {{attr::TextContents, w("below")}});
    App a = makeApp({scroll, below});
    resizeWindow(a.window, 200, 160);
    const Rect inside = innerBox(virt);
    int x = 0, y = 0;
    middle(virt->children[0], &x, &y);
    EXPECT_EQ(objectAt(a.window, x, y), virt->children[0]);
    set(virt, attr::VirtTop, objectBox(virt->children[3]).y - objectBox(virt->children[0]).y);
    EXPECT_EQ(objectAt(a.window, x, y), virt->children[3]) << "scrolled by three rows";
    // A row laid out below the visible part is not under the pointer there: what shows there is.
    Object *hidden = virt->children[29];
    middle(hidden, &x, &y);
    EXPECT_FALSE(inside.contains(x, y));
    EXPECT_NE(objectAt(a.window, x, y), hidden);
    middle(below, &x, &y);
    EXPECT_EQ(objectAt(a.window, x, y), below);
    EXPECT_EQ(objectAt(a.window, 1, 1), nullptr) << "on the window's border";
    disposeObject(a.app);
}

TEST_F(Pointer, APressIsKeptByItsWidgetUntilTheRelease)
{
    Object *ok = make("Text.mui", {{attr::TextContents, w("Ok")}, {attr::InputMode, attr::InputModeRelVerify}});
    Object *label = make("Text.mui", {{attr::TextContents, w("just text")}});
    Object *slider = make("Slider.mui", {{attr::NumericMin, 0}, {attr::NumericMax, 100}, {attr::NumericValue, 50}});
    App a = makeApp({ok, label, slider});
    notifyId(ok, attr::Pressed, 1, 10);
    notifyId(ok, attr::Pressed, 0, 11);
    int x = 0, y = 0;
    middle(ok, &x, &y);
    clickAt(a.window, x, y);
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{10, 11}));
    // The knob follows the pointer past both ends, even outside the window.
    const Rect track = innerBox(slider);
    middle(slider, &x, &y);
    pointerEvent(a.window, at(InputEvent::Button, kSelectDown, x, y));
    pointerEvent(a.window, at(InputEvent::Move, 0, track.x - 500, y));
    pumpAll(a.app);
    EXPECT_EQ(getOr(slider, attr::NumericValue, 7), 0u);
    pointerEvent(a.window, at(InputEvent::Move, 0, track.x + track.width + 500, y + 300));
    pointerEvent(a.window, at(InputEvent::Button, kSelectUp, track.x + track.width + 500, y + 300));
    pumpAll(a.app);
    EXPECT_EQ(getOr(slider, attr::NumericValue, 7), 100u);
    // After the release moves go to whatever is under the pointer: the slider stays.
    pointerEvent(a.window, at(InputEvent::Move, 0, track.x, y));
    pumpAll(a.app);
    EXPECT_EQ(getOr(slider, attr::NumericValue, 7), 100u);
    // A press on a label that takes no input goes nowhere; its release neither.
    middle(label, &x, &y);
    clickAt(a.window, x, y);
    EXPECT_TRUE(pumpAll(a.app).empty());
    disposeObject(a.app);
}

TEST_F(Pointer, ListRowsWheelAndDropsAtThePointer)
{
    Object *list = make("List.mui", {{attr::Frame, kFrameInputList}});
    for (const char *row : {"a", "b", "c", "d"})
        doMethod(list, method::ListInsertSingle, w(row), method::ListInsertBottom);
    Object *view = make("Listview.mui", {{attr::ListviewList, w(list)}, {attr::Dropable, 1}});
    Object *slider = make("Slider.mui", {{attr::NumericMin, 0}, {attr::NumericMax, 10}, {attr::NumericValue, 5}});
    App a = makeApp({view, slider});
    notifyId(view, attr::ListviewDoubleClick, kEveryTime, 30);
    Recorder drops;
    drops.watch(view, attr::AppMessage, kEveryTime);
    const Rect rows = innerBox(list);
    const int x = rows.x + 10, rowHeight = fontHeight(kFontNormal) + 2;
    auto rowY = [&](int n) { return rows.y + n * rowHeight + rowHeight / 2; };
    clickAt(a.window, x, rowY(2));
    pumpAll(a.app);
    EXPECT_EQ(long(SWord(getOr(view, attr::ListActive, 0))), 2);
    // Twice on a row within the double-click time, by the events' own clock.
    InputEvent e = at(InputEvent::Button, kSelectDown, x, rowY(1));
    for (uint64_t t : {5000, 5200, 9000, 9600}) {
        e.timeMs = t;
        e.code = kSelectDown;
        pointerEvent(a.window, e);
        e.code = kSelectUp;
        pointerEvent(a.window, e);
    }
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{30})) << "one double click: 200 ms apart, not 600";
    int sx = 0, sy = 0;
    middle(slider, &sx, &sy);
    for (uint32_t code : {kWheelDown, kWheelDown, kWheelUp})
        pointerEvent(a.window, at(InputEvent::Wheel, code, sx, sy));
    pumpAll(a.app);
    EXPECT_EQ(getOr(slider, attr::NumericValue, 0), 6u);
    EXPECT_EQ(objectAt(a.window, x, rowY(0)), list) << "the list inside the view is under the pointer";
    dropFilesAt(a.window, x, rowY(0), {"/tmp/a.txt", "/tmp/b.txt"});
    pumpAll(a.app);
    ASSERT_EQ(drops.values.size(), 1u) << "the view listens for drops: it gets the message";
    disposeObject(a.app);
}

} // namespace
} // namespace tk::test
