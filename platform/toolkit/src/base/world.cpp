#include "world.h"

#include "class_support.h"
#include "toolkit/faults.h"
#include "toolkit/input.h"
#include "toolkit/requester.h"
#include "toolkit/screen.h"
#include "toolkit/testing.h"
#include "toolkit/versions.h"
#include "upcalls.h"

#include <cstdio>

namespace tk {

void createBuiltInClasses(World &w); // object.cpp
void destroyAllObjects(World &w);    // object.cpp
void deleteAllClasses(World &w);     // object.cpp

namespace {

void defaultAddOns(World &w)
{
    w.addOns = {
        {"TheBar.mcc", true, 26, 22},   {"TextEditor.mcc", true, 15, 56}, {"HTMLview.mcc", true, 13, 4},
        {"Listtree.mcc", true, 18, 29}, {"Busy.mcc", true, 20, 2},
    };
}

World *makeWorld()
{
    World *w = new World;
    defaultAddOns(*w);
    createBuiltInClasses(*w);
    return w;
}

} // namespace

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
    destroyAllObjects(w);
    deleteAllClasses(w);
    kBaseUpcalls.resetScreen();
    kBaseUpcalls.clearInput();
    kBaseUpcalls.clearAnswers();
    kBaseUpcalls.clearRequestLog();
    w.pushed.clear();
    w.allocatedSignals = 0;
    w.pendingSignals = 0;
    w.signalBackend = nullptr;
    w.version = 21;
    w.revision = 1;
    defaultAddOns(w);
    w.customClassFailCountdown = -1;
    w.newObjectFailCountdown.clear();
    w.clipboard.clear();
    w.primary.clear();
    w.clockMs = 0;
    w.focusVisible = false;
    w.hover = w.tipOwner = w.tipWindow = nullptr;
    w.tipText.clear();
    w.doubleClickMs = 500;
    w.notifyDepth = 0;
    w.nextSerial = 1;
}

size_t liveObjectCount() { return world().live.size(); }
size_t zombieCount() { return world().zombies.size(); }
size_t pushedMethodCount() { return world().pushed.size(); }
size_t customClassCount() { return world().customClasses.size(); }
size_t objectQuarantineSlots() { return ObjectStore::kQuarantineSlots; }

// ------------------------------------------------------------- signals

uint32_t allocSignal()
{
    World &w = world();
    // Bits 16 to 30 are the layer's; bit 12 (break) and the low bits stay free
    // for the host.
    for (int bit = 16; bit <= 30; ++bit) {
        uint32_t mask = 1u << bit;
        if (!(w.allocatedSignals & mask)) {
            w.allocatedSignals |= mask;
            takeSignals(mask);
            return mask;
        }
    }
    return 0;
}

void freeSignal(uint32_t bit)
{
    World &w = world();
    w.allocatedSignals &= ~bit;
    takeSignals(bit);
}

void raiseSignals(uint32_t bits)
{
    World &w = world();
    if (w.signalBackend)
        w.signalBackend->raise(bits);
    else
        w.pendingSignals |= bits;
}

uint32_t takeSignals(uint32_t mask)
{
    World &w = world();
    if (w.signalBackend) return w.signalBackend->take(mask);
    uint32_t got = w.pendingSignals & mask;
    w.pendingSignals &= ~got;
    return got;
}

uint32_t peekSignals(uint32_t mask)
{
    const World &w = world();
    return w.signalBackend ? w.signalBackend->peek(mask) : w.pendingSignals & mask;
}

void setSignalBackend(const SignalBackend *backend)
{
    World &w = world();
    const uint32_t pending = takeSignals(w.allocatedSignals);
    w.signalBackend = backend;
    if (pending) raiseSignals(pending);
}

uint64_t clockMs() { return world().clockMs; }
void advanceClock(uint64_t ms) { world().clockMs += ms; }

// ------------------------------------------------------------- versions

void setVersion(int version, int revision)
{
    world().version = version;
    world().revision = revision;
}
int version() { return world().version; }
int revision() { return world().revision; }
bool isVersion4()
{
    const World &w = world();
    return w.version > 20 || (w.version == 20 && w.revision > 5500);
}

void setAddOn(const char *name, bool present, int version, int revision)
{
    if (!name) return;
    for (AddOnClass &a : world().addOns)
        if (a.name == name) {
            a.present = present;
            a.version = version;
            a.revision = revision;
            return;
        }
    world().addOns.push_back(AddOnClass{name, present, version, revision});
}

const AddOnClass *addOn(const char *name)
{
    if (!name) return nullptr;
    for (const AddOnClass &a : world().addOns)
        if (a.name == name) return &a;
    return nullptr;
}

std::string addOnVersionString(const char *name)
{
    const AddOnClass *a = addOn(name);
    if (!a || !a->present) return "";
    char text[160];
    snprintf(text, sizeof text, "$VER: %s %d.%d (01.06.2021)", a->name.c_str(), a->version, a->revision);
    return text;
}

// ------------------------------------------------------------- faults

void failCustomClassAfter(long successes) { world().customClassFailCountdown = successes; }

void failNewObjectAfter(const char *className, long successes)
{
    if (!className) return;
    if (successes < 0)
        world().newObjectFailCountdown.erase(className);
    else
        world().newObjectFailCountdown[className] = successes;
}

} // namespace tk
