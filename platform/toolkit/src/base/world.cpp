/*
 * Makes the layer's single World on first use, with its built-in classes and the default add-on
 * list, and puts its state back in place with resetWorld. It also answers the counts asked about
 * the world, hands out and tracks signal bits, runs the simulated clock, and stores the version,
 * add-on answers and failure countdowns for class and object creation. Signals go to an installed
 * backend when one is set; otherwise they collect in the pending mask.
 */
#include "world.h"

#include "base/signal_bits.h"
#include "class_support.h"
#include "toolkit/faults.h"
#include "toolkit/input.h"
#include "toolkit/testing.h"
#include "toolkit/versions.h"
#include "upcalls.h"

#include <cstdio>

namespace tk {

void createBuiltInClasses(ClassesState &c); // object.cpp
void deleteCustomClasses(ClassesState &c);  // object.cpp

namespace {

// Replaces the whole list, so a reset also drops every add-on added or changed through setAddOn.
void defaultAddOns(ClassesState &c)
{
    c.addOns = {
        {"TheBar.mcc", true, 26, 22},   {"TextEditor.mcc", true, 15, 56}, {"HTMLview.mcc", true, 13, 4},
        {"Listtree.mcc", true, 18, 29}, {"Busy.mcc", true, 20, 2},
    };
}

World *makeWorld()
{
    World *w = new World;
    defaultAddOns(w->classes);
    // Built-in classes are made only here, once per process; ClassesState::reset deletes only the
    // custom ones.
    createBuiltInClasses(w->classes);
    return w;
}

} // namespace

void ClassesState::reset()
{
    deleteCustomClasses(*this);
    version = 21;
    revision = 1;
    defaultAddOns(*this);
    // Back to -1, the value the state starts with.
    customClassFailCountdown = -1;
    newObjectFailCountdown.clear();
}

World &world()
{
    // One per process: every module links this one library. Made on first
    // use and kept until the process ends.
    static World *w = makeWorld();
    return *w;
}

void resetWorld()
{
    World &w = world();
    // The objects first, while the classes and every state they use still answer.
    w.objects.reset();
    w.notify.reset();
    w.classes.reset();
    w.signals.reset();
    w.text.reset();
    w.clock.reset();
    w.clipboard.reset();
    // The layers above are reached only through the upcall table; their resets are interleaved
    // with the base states in this fixed order.
    kBaseUpcalls.resetRequesters();
    kBaseUpcalls.resetInput();
    w.keyboard.reset();
    w.pointer.reset();
    w.tooltip.reset();
    kBaseUpcalls.resetScreen();
    kBaseUpcalls.resetImages();
    kBaseUpcalls.resetDesktop();
}

size_t liveObjectCount() { return world().objects.live.size(); }
size_t zombieCount() { return world().objects.zombies.size(); }
size_t pushedMethodCount() { return world().input.pushed.size(); }
size_t customClassCount() { return world().classes.custom.size(); }
size_t objectQuarantineSlots() { return ObjectStore::kQuarantineSlots; }

// ------------------------------------------------------------- signals

uint32_t allocSignal()
{
    SignalsState &s = world().signals;
    // Bits 16 to 30 are the layer's; bit 12 (break) and the low bits stay free
    // for the host.
    for (int bit = 16; bit <= 30; ++bit) {
        // With nothing allocated the first call answers 1u << 16 (0x10000); once all 15 bits are
        // taken the loop ends and 0 comes back.
        uint32_t mask = 1u << bit;
        if (!(s.allocated & mask)) {
            s.allocated |= mask;
            // Clears any stale set state of the bit so its new owner does not start out signalled.
            takeSignals(mask);
            return mask;
        }
    }
    return 0;
}

void freeSignal(uint32_t bit)
{
    // Clears the pending state too, so a later owner of the same bit starts clear.
    world().signals.allocated &= ~bit;
    takeSignals(bit);
}

void raiseSignals(uint32_t bits)
{
    SignalsState &s = world().signals;
    // With no backend the bits accumulate in `pending` until takeSignals collects them.
    if (s.backend)
        s.backend->raise(bits);
    else
        s.pending |= bits;
}

uint32_t takeSignals(uint32_t mask)
{
    SignalsState &s = world().signals;
    if (s.backend) return s.backend->take(mask);
    uint32_t got = s.pending & mask;
    s.pending &= ~got;
    return got;
}

uint32_t peekSignals(uint32_t mask)
{
    const SignalsState &s = world().signals;
    return s.backend ? s.backend->peek(mask) : s.pending & mask;
}

void setSignalBackend(const SignalBackend *backend)
{
    SignalsState &s = world().signals;
    // Moves the set allocated bits from the old source (the pending mask or the old backend) onto
    // the new one. Set bits outside `allocated` stay behind with the old source.
    const uint32_t pending = takeSignals(s.allocated);
    s.backend = backend;
    if (pending) raiseSignals(pending);
}

uint64_t clockMs() { return world().clock.nowMs; }
void advanceClock(uint64_t ms) { world().clock.nowMs += ms; }

// ------------------------------------------------------------- versions

void setVersion(int version, int revision)
{
    world().classes.version = version;
    world().classes.revision = revision;
}
int version() { return world().classes.version; }
int revision() { return world().classes.revision; }
bool isVersion4()
{
    const ClassesState &c = world().classes;
    // For example 20.5501 and any 21.x count as version 4, while 20.5500 does not.
    return c.version > 20 || (c.version == 20 && c.revision > 5500);
}

void setAddOn(const char *name, bool present, int version, int revision)
{
    if (!name) return;
    for (AddOnClass &a : world().classes.addOns)
        if (a.name == name) {
            a.present = present;
            a.version = version;
            a.revision = revision;
            return;
        }
    world().classes.addOns.push_back(AddOnClass{name, present, version, revision});
}

const AddOnClass *addOn(const char *name)
{
    if (!name) return nullptr;
    for (const AddOnClass &a : world().classes.addOns)
        if (a.name == name) return &a;
    return nullptr;
}

std::string addOnVersionString(const char *name)
{
    const AddOnClass *a = addOn(name);
    // An unknown add-on or one marked absent answers an empty text.
    if (!a || !a->present) return "";
    char text[160];
    // snprintf cuts the text at 159 characters, so a very long name is truncated.
    snprintf(text, sizeof text, "$VER: %s %d.%d (01.06.2021)", a->name.c_str(), a->version, a->revision);
    return text;
}

// ------------------------------------------------------------- faults

void failCustomClassAfter(long successes) { world().classes.customClassFailCountdown = successes; }

void failNewObjectAfter(const char *className, long successes)
{
    if (!className) return;
    // A negative count removes the class's countdown entry; otherwise it is set or replaced.
    if (successes < 0)
        world().classes.newObjectFailCountdown.erase(className);
    else
        world().classes.newObjectFailCountdown[className] = successes;
}

} // namespace tk
