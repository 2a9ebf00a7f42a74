// The layer's process-wide state: classes, live objects, signals, versions,
// the clipboard, the simulated clock, requester answers and the input queue.
// Private to the layer: every module of the process (the GUI plugin, the
// robot, a test program) links the one shared library and so sees one world.
#pragma once

#include "object_store.h"
#include "toolkit/charset.h"
#include "toolkit/object.h"
#include "toolkit/signals.h"
#include "toolkit/versions.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tk {

struct InputAction;
struct RequestRecord;
struct RequestAnswer;
struct Screen;
struct InlineImage;
struct Presenter;

struct PushedMethod {
    Object *destination;
    std::vector<Word> message;
};

struct World {
    std::vector<Class *> classes; // built-in classes, in table order
    std::vector<Class *> customClasses;
    ObjectStore live;                        // every object not yet freed, in creation order
    std::vector<Object *> zombies;           // disposed, waiting until they are idle
    std::unordered_set<Object **> weakSlots; // references cleared when their object goes
    // For each object that notifications are sent to, the objects whose records name it, so
    // that disposing of it visits those objects only (an object may be listed more than once).
    std::unordered_map<Object *, std::vector<Object *>> notifySources;
    uint64_t nextSerial = 1;
    int notifyDepth = 0;

    // Signals: bits handed out to applications and bits now set.
    uint32_t allocatedSignals = 0;
    uint32_t pendingSignals = 0;
    const SignalBackend *signalBackend = nullptr; // null: pendingSignals holds them

    // Versions (versions.h).
    int version = 21;
    int revision = 1;
    std::vector<AddOnClass> addOns;

    // Fault injection (faults.h).
    long customClassFailCountdown = -1;
    std::map<std::string, long> newObjectFailCountdown;

    Charset charset = Charset::Utf8; // charset.h: the system character set of every text

    std::string clipboard;
    std::string primary;     // the text last marked (desktop/clipboard.h)
    std::string programName; // desktop.h: names the desktop windows' class
    uint64_t clockMs = 0;    // simulated clock for double clicks
    uint64_t doubleClickMs = 500;

    std::deque<RequestAnswer *> answers; // requester.h
    std::vector<RequestRecord *> requestLog;

    std::deque<InputAction *> input;   // input.h
    std::vector<std::string> inputLog; // actions that could not be delivered, and why
    std::deque<PushedMethod> pushed;   // deferred methods of every application
    Object *pointerGrab = nullptr;     // the widget that took a pointer press, until the release
    uint64_t pointerGrabSerial = 0;
    bool linkPointer = false; // the pointer is over a link: the desktop shows the hand
    // Focus, hover and the tooltip (focus.cpp, hover.cpp, tooltip.cpp).
    bool focusVisible = false; // the keyboard moved the focus: focused widgets show their ring
    Object *hover = nullptr;   // the widget under the pointer that lights up (serial below)
    uint64_t hoverSerial = 0;
    int hoverX = 0, hoverY = 0; // the pointer in the hovered widget's window
    Object *tipOwner = nullptr; // the widget with help the pointer rests on (serial below)
    uint64_t tipOwnerSerial = 0;
    SWord tipPart = -1; // which part of it (a button bar's button), -1: the whole widget
    uint64_t restSinceMs = 0;    // when the pointer came to rest on it
    Object *tipWindow = nullptr; // the window the shown tooltip is drawn into; null: none shown
    uint64_t tipWindowSerial = 0;
    std::string tipText;
    int tipX = 0, tipY = 0; // where the pointer rests, window coordinates

    Screen *screen = nullptr;                 // screen.h, made on first use
    Presenter *presenter = nullptr;           // desktop.h: the windows shown on the desktop, when there is one
    int desktopMode = -1;                     // -1 not decided yet, 0 headless, 1 windows on the desktop
    std::map<uint32_t, InlineImage *> images; // images.h
    uint32_t nextImageKey = 1;
};

// The world, created on first use.
World &world();

} // namespace tk
