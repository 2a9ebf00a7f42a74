/*
 * Checks the application's input pump. Ids queued by AppReturnID, or by notifications on clicks,
 * come out of AppNewInput one per call in queue order, then 0, and the application's signal stays
 * raised while ids remain. Each application takes its own signal bit, never the break bit, from a
 * limited pool that disposing an application refills. Further cases cover pushed methods that wait
 * for the pump, counted sleep, iconifying, and windows that open only inside an application.
 */
#include "fixture.h"

namespace tk::test {
namespace {

using Pump = World;

// A clickable text widget: release-verify input mode turns a press and release into a click, and
// its name equals its label so Target::named can find it.
Object *button(const char *label)
{
    return make("Text.mui",
                {{attr::TextContents, w(label)}, {attr::InputMode, attr::InputModeRelVerify}, {attr::Name, w(label)}});
}

TEST_F(Pump, HandsOutQueuedIdsInOrderWithItsSignalSetMeanwhile)
{
    App a = makeApp({make("Text.mui")});
    const uint32_t mask = uint32_t(getOr(a.app, attr::AppSignal, 0));
    ASSERT_NE(mask, 0u);
    EXPECT_EQ(mask & kBreakSignal, 0u);
    for (Word id : {11, 12, 13}) doMethod(a.app, method::AppReturnID, id);
    std::vector<Word> ids;
    std::vector<bool> signalled;
    // Four calls for three queued ids, so the last one shows the empty queue returning 0. signals
    // starts as all ones to show that each call writes the mask back.
    for (int i = 0; i < 4; ++i) {
        Word signals = Word(-1);
        ids.push_back(doMethod(a.app, method::AppNewInput, &signals));
        EXPECT_EQ(signals, mask);
        // The signal reflects what is left after the call: it is still raised after 11 and 12 are
        // taken, and cleared once 13 empties the queue.
        signalled.push_back(peekSignals(mask) != 0);
    }
    EXPECT_EQ(ids, (std::vector<Word>{11, 12, 13, 0}));
    EXPECT_EQ(signalled, (std::vector<bool>{true, true, false, false}));
    disposeObject(a.app);
}

TEST_F(Pump, SignalsOfApplicationsDifferAndNeverUseTheBreakBit)
{
    uint32_t all = 0;
    std::vector<Object *> apps;
    // Fifteen applications use up the pool of signal bits, so a sixteenth make returns null. Each
    // new mask must miss the union of the earlier ones, and disposing one frees its bit for the
    // next make.
    for (int i = 0; i < 15; ++i) {
        Object *app = make("Application.mui");
        ASSERT_NE(app, nullptr);
        const uint32_t mask = uint32_t(getOr(app, attr::AppSignal, 0));
        EXPECT_EQ(all & mask, 0u);
        all |= mask;
        apps.push_back(app);
    }
    EXPECT_EQ(all & kBreakSignal, 0u);
    EXPECT_EQ(make("Application.mui"), nullptr) << "no signal left";
    disposeObject(apps[3]);
    Object *again = make("Application.mui");
    EXPECT_NE(again, nullptr) << "a freed signal is handed out again";
    apps.push_back(again);
    for (Object *app : apps) disposeObject(app);
}

TEST_F(Pump, TurnsActionsIntoIdsOneAtATime)
{
    App a = makeApp({button("One"), button("Two")});
    notifyId(a.root->children[0], attr::Pressed, 0, 1);
    notifyId(a.root->children[1], attr::Pressed, 0, 2);
    click(Target::named("One"));
    click(Target::labelled("Main", "Two"));
    EXPECT_NE(peekSignals(uint32_t(getOr(a.app, attr::AppSignal, 0))), 0u) << "queued input wakes the pump";
    Word signals = 0;
    // Both clicks were queued as actions, and each AppNewInput call handles one action and returns
    // the id it produced.
    EXPECT_EQ(doMethod(a.app, method::AppNewInput, &signals), 1u);
    EXPECT_EQ(queuedActions(), 1u) << "the second click waits for the next call";
    EXPECT_EQ(doMethod(a.app, method::AppNewInput, &signals), 2u);
    EXPECT_EQ(doMethod(a.app, method::AppNewInput, &signals), 0u);
    disposeObject(a.app);
}

TEST_F(Pump, RunsPushedMethodsLater)
{
    App a = makeApp({make("Gauge.mui")});
    Object *gauge = a.root->children[0];
    // After the target come a count of 3, then SetAttr with its attribute and value. The call
    // returns 1 once queued, and the gauge keeps 0 until pumpAll runs it.
    EXPECT_EQ(doMethod(a.app, method::AppPushMethod, w(gauge), 3, method::SetAttr, attr::GaugeCurrent, 8), 1u);
    EXPECT_EQ(getOr(gauge, attr::GaugeCurrent, 0), 0u);
    pumpAll(a.app);
    EXPECT_EQ(getOr(gauge, attr::GaugeCurrent, 0), 8u);
    disposeObject(a.app);
}

TEST_F(Pump, SleepNestsAndSleepingWindowsDropInput)
{
    App a = makeApp({button("Go")});
    notifyId(a.root->children[0], attr::Pressed, 0, 1);
    struct Case {
        Object *object;
        Word attribute;
        const char *reason;
    };
    // Both kinds of sleep act alike. Two requests and one release leave the object asleep, a click
    // is dropped and logged with a reason naming the widget and the sleeper, and the second
    // release lets the next click through as id 1.
    for (const Case &c :
         {Case{a.app, attr::AppSleep, "Go: application asleep"}, Case{a.window, attr::WinSleep, "Go: window asleep"}}) {
        set(c.object, c.attribute, 1);
        set(c.object, c.attribute, 1);
        set(c.object, c.attribute, 0);
        EXPECT_EQ(getOr(c.object, c.attribute, 0), 1u) << "two requests need two releases";
        click(Target::named("Go"));
        EXPECT_TRUE(pumpAll(a.app).empty());
        EXPECT_EQ(inputLog().back(), c.reason);
        set(c.object, c.attribute, 0);
        click(Target::named("Go"));
        EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1}));
    }
    disposeObject(a.app);
}

TEST_F(Pump, IconifyHidesWindowsAndDropsTheirInput)
{
    App a = makeApp({button("Go")});
    notifyId(a.root->children[0], attr::Pressed, 0, 1);
    set(a.app, attr::AppIconified, 1);
    // Iconifying leaves the window open and its objects set up but not shown, and drops clicks
    // until it is undone.
    EXPECT_EQ(getOr(a.window, attr::WinOpen, 0), 1u) << "still open, only off the screen";
    EXPECT_FALSE(a.root->shown);
    EXPECT_TRUE(a.root->setUp);
    click(Target::named("Go"));
    EXPECT_TRUE(pumpAll(a.app).empty());
    set(a.app, attr::AppIconified, 0);
    EXPECT_TRUE(a.root->children[0]->shown);
    click(Target::named("Go"));
    EXPECT_EQ(pumpAll(a.app), (std::vector<Word>{1}));
    disposeObject(a.app);
}

TEST_F(Pump, WindowsOpenOnlyInsideAnApplication)
{
    // Opening a window that belongs to no application is refused and WinOpen reads 0, yet the
    // request is kept: adding the window to an application opens and activates it, and removing it
    // closes it.
    Object *window =
        make("Window.mui", {{attr::WinRootObject, w(make("Group.mui", {{attr::GroupChild, w(make("Text.mui"))}}))}});
    set(window, attr::WinOpen, 1);
    EXPECT_EQ(getOr(window, attr::WinOpen, 1), 0u);
    Object *app = make("Application.mui");
    doMethod(app, method::AddMember, w(window));
    EXPECT_EQ(getOr(window, attr::WinOpen, 0), 1u) << "the earlier request takes effect";
    EXPECT_EQ(getOr(window, attr::WinActivate, 0), 1u);
    doMethod(app, method::RemMember, w(window));
    EXPECT_EQ(getOr(window, attr::WinOpen, 1), 0u);
    disposeObject(window);
    disposeObject(app);
}

TEST_F(Pump, SignalsCanBeTakenAndTheBreakBitIsLeftToTheHost)
{
    // takeSignals returns and clears only the bits asked for, so a second take finds nothing,
    // while peekSignals reads 0x4 without clearing it.
    raiseSignals(kBreakSignal | 0x4);
    EXPECT_EQ(takeSignals(kBreakSignal), kBreakSignal);
    EXPECT_EQ(takeSignals(kBreakSignal), 0u);
    EXPECT_EQ(peekSignals(0x4), 0x4u);
}

} // namespace
} // namespace tk::test
