/*
 * Checks what disposing does to the object tree, to stale pointers and to everything that refers
 * to the disposed object. isAlive and each object's serial tell a freed pointer from a live one,
 * and freed memory is not handed out again for objectQuarantineSlots further allocations. Disposal
 * during a dispatch on the object is deferred: the object is gone to callers at once, but its
 * memory stays until the methods on the stack return. Disposing also clears window references,
 * notifications and pushed methods aimed at the object, and closes an open window first.
 */
#include "fixture.h"

#include <algorithm>

namespace tk::test {
namespace {

using Disposal = World;

TEST_F(Disposal, TakesTheWholeTree)
{
    Object *text = make("Text.mui");
    Object *inner = make("Group.mui", {{attr::GroupChild, w(text)}});
    App a = makeApp({inner, make("String.mui")});
    std::vector<Object *> all;
    walkTree(a.app, [&](Object *o) { all.push_back(o); });
    // Application, window, root group, inner group, text and string make 6.
    EXPECT_EQ(all.size(), 6u);
    disposeObject(a.app);
    for (Object *o : all) EXPECT_FALSE(isAlive(o));
    EXPECT_EQ(liveObjectCount(), 0u);
}

TEST_F(Disposal, AStalePointerReadsDeadUntilItsMemoryHoldsANewObject)
{
    int onStack = 0;
    std::vector<unsigned char> onHeap(512);
    // isAlive must reject addresses that never held an object, whether on the stack or on the
    // heap.
    EXPECT_FALSE(isAlive(reinterpret_cast<Object *>(&onStack))) << "memory that never held an object";
    EXPECT_FALSE(isAlive(reinterpret_cast<Object *>(onHeap.data())));

    Object *gone = make("Text.mui", {{attr::TextContents, w("old")}});
    // Kept to tell this object from a later one placed at the same address.
    const uint64_t serial = gone->serial;
    EXPECT_FALSE(isAlive(reinterpret_cast<Object *>(reinterpret_cast<unsigned char *>(gone) + 8)))
        << "a pointer into an object is no object";
    disposeObject(gone);
    EXPECT_FALSE(isAlive(gone));
    // A failed get must not write through its pointer, so 7 stays.
    Word value = 7;
    EXPECT_FALSE(get(gone, attr::TextContents, &value)) << "a freed object answers no method";
    EXPECT_EQ(value, 7u);
    disposeObject(gone); // disposing it again does nothing

    // Objects made before enough others were freed never take its memory.
    const size_t quarantine = objectQuarantineSlots();
    std::vector<Object *> others;
    // quarantine allocations made after the free may not land on the freed address.
    for (size_t i = 0; i < quarantine; ++i) others.push_back(make("Rectangle.mui"));
    EXPECT_EQ(std::count(others.begin(), others.end(), gone), 0);
    EXPECT_FALSE(isAlive(gone));
    for (Object *o : others) disposeObject(o);
    EXPECT_FALSE(isAlive(gone));

    // Once they are, its memory is used again: the old pointer then reaches
    // the new object, which its serial tells apart.
    std::vector<Object *> made;
    while (made.size() < 1000000 && (made.empty() || made.back() != gone)) made.push_back(make("Rectangle.mui"));
    // The loop ends at reuse or after a million objects; this assert catches the second case.
    ASSERT_EQ(made.back(), gone);
    EXPECT_TRUE(isAlive(gone));
    // Same address, new object: only the serial tells them apart.
    EXPECT_NE(gone->serial, serial);
    // gone is the last entry of made, so every made object is alive.
    EXPECT_EQ(liveObjectCount(), made.size());
    for (Object *o : made) disposeObject(o);
    EXPECT_FALSE(isAlive(gone));
    EXPECT_EQ(liveObjectCount(), 0u);
}

TEST_F(Disposal, ARemovedChildStaysAndCanMove)
{
    Object *text = make("Text.mui", {{attr::TextContents, w("keep")}});
    App a = makeApp({text, make("Rectangle.mui")});
    // The RemMember call sits between InitChange and ExitChange on the group.
    doMethod(a.root, method::GroupInitChange);
    EXPECT_EQ(doMethod(a.root, method::RemMember, w(text)), 1u);
    doMethod(a.root, method::GroupExitChange);
    EXPECT_EQ(text->parent, nullptr);
    // A removed child is outside the tree, so disposing the application leaves it alive.
    disposeObject(a.app);
    ASSERT_TRUE(isAlive(text));
    Object *group = make("Group.mui");
    EXPECT_EQ(doMethod(group, method::AddMember, w(text)), 1u);
    EXPECT_EQ(text->parent, group);
    // Adding made the new group its owner, so disposing the group takes it too.
    disposeObject(group);
    EXPECT_FALSE(isAlive(text));
}

TEST_F(Disposal, DisposingAChildTakesItOutOfItsParent)
{
    Object *a = make("Text.mui"), *b = make("Text.mui");
    Object *group = make("Group.mui", {{attr::GroupChild, w(a)}, {attr::GroupChild, w(b)}});
    // Disposing a member directly must also drop it from its parent's children.
    disposeObject(a);
    ASSERT_EQ(group->children.size(), 1u);
    EXPECT_EQ(group->children[0], b);
    disposeObject(group);
}

// A hook that disposes the object given to it and then keeps using it.
struct Disposer {
    // The hook carries this, so a Disposer must stay at its address while the hook is in use.
    Hook hook{&Disposer::entry, this};
    Object *victim = nullptr;
    Word afterwards = 99;
    static Word entry(Hook *h, Object *, void *)
    {
        Disposer *d = static_cast<Disposer *>(h->data);
        disposeObject(d->victim);
        // Gone for everyone, but its memory stays until the methods on the
        // stack have returned.
        d->afterwards = getOr(d->victim, attr::GaugeCurrent, 77);
        return 0;
    }
};

TEST_F(Disposal, IsDeferredWhileTheObjectIsBeingDispatched)
{
    Object *gauge = make("Gauge.mui");
    Disposer d;
    d.victim = gauge;
    // Calls the hook on the gauge itself, with two arguments (CallHook and the hook), whenever
    // GaugeCurrent changes.
    doMethod(gauge, method::Notify, attr::GaugeCurrent, kEveryTime, kNotifySelf, 2, method::CallHook, w(&d.hook));
    set(gauge, attr::GaugeCurrent, 5);
    EXPECT_EQ(d.afterwards, 77u) << "a disposed object answers nothing";
    EXPECT_FALSE(isAlive(gauge));
    // The deferred free happens once the Set that started the hook has returned.
    EXPECT_EQ(zombieCount(), 0u) << "freed once the Set returned";
    EXPECT_EQ(liveObjectCount(), 0u);
}

TEST_F(Disposal, OfAnApplicationFromInsideAChildsNotification)
{
    Object *slider = make("Slider.mui");
    App a = makeApp({slider, make("Gauge.mui")});
    Object *gauge = a.root->children[1];
    Disposer d;
    d.victim = a.app;
    // The first notification disposes everything; the second must not run
    // on freed objects.
    doMethod(slider, method::Notify, attr::NumericValue, kEveryTime, kNotifySelf, 2, method::CallHook, w(&d.hook));
    // Queued second, this would set the gauge after the first notification has freed it.
    doMethod(slider, method::Notify, attr::NumericValue, kEveryTime, w(gauge), 3, method::SetAttr, attr::GaugeCurrent,
             kTriggerValue);
    // Queued input reaches the window by its name.
    drag(Target::named("main"), 0); // queued for an application that will be gone
    set(slider, attr::NumericValue, 30);
    EXPECT_EQ(liveObjectCount(), 0u);
    // The one queued action runs and finds the window gone.
    EXPECT_EQ(processNextAction(), 1);
    EXPECT_EQ(inputLog().back(), "main: no such object");
}

TEST_F(Disposal, ClearsReferencesToTheObject)
{
    Object *field = make("String.mui", {{attr::CycleChain, 1}});
    Object *button = make("Text.mui", {{attr::InputMode, attr::InputModeRelVerify}});
    App a = makeApp({field, button});
    set(a.window, attr::WinActiveObject, w(field));
    set(a.window, attr::WinDefaultObject, w(button));
    ASSERT_EQ(getOr(a.window, attr::WinActiveObject, 0), w(field));
    disposeObject(field);
    disposeObject(button);
    // Default 1 tells a failed get apart from a cleared 0.
    EXPECT_EQ(getOr(a.window, attr::WinActiveObject, 1), 0u);
    EXPECT_EQ(getOr(a.window, attr::WinDefaultObject, 1), 0u);
    disposeObject(a.app);
}

TEST_F(Disposal, DropsNotificationsAndPushedMethodsAimedAtIt)
{
    App a = makeApp({make("Gauge.mui"), make("Gauge.mui")});
    Object *source = a.root->children[0];
    Object *target = a.root->children[1];
    doMethod(source, method::Notify, attr::GaugeCurrent, kEveryTime, w(target), 3, method::SetAttr, attr::GaugeMax,
             kTriggerValue);
    doMethod(a.app, method::AppPushMethod, w(target), 3, method::SetAttr, attr::GaugeMax, 1);
    disposeObject(target);
    // Disposing target removed both the notification stored on source and the pushed method.
    EXPECT_TRUE(source->notifications.empty());
    EXPECT_EQ(pushedMethodCount(), 0u);
    set(source, attr::GaugeCurrent, 4);
    // The GaugeCurrent change then has nothing left to deliver.
    EXPECT_TRUE(pumpAll(a.app).empty());
    disposeObject(a.app);
}

TEST_F(Disposal, OfAnOpenWindowClosesItFirst)
{
    App a = makeApp({make("Text.mui")});
    Recorder opens;
    opens.watch(a.window, attr::WinOpen, kEveryTime);
    disposeObject(a.window);
    // The Recorder sees WinOpen go to 0 once, so the window was closed before it was freed, and
    // the application no longer has it as a child.
    EXPECT_EQ(opens.values, (std::vector<Word>{0}));
    EXPECT_TRUE(a.app->children.empty());
    disposeObject(a.app);
}

} // namespace
} // namespace tk::test
