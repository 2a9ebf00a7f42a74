// The layer's process-wide state, one structure per module: objects,
// notifications, classes, signals, the text settings, the simulated clock,
// the clipboard, requesters, input, the keyboard, the pointer, tooltips, the
// screen, images and the desktop. Each module's file reaches its own state
// through world(); each state starts over with its reset(), and resetWorld()
// resets them all. Private to the layer: every module of the process (the
// GUI plugin, the robot, a test program) links the one shared library and so
// sees one world.
#pragma once

#include "base/object_ref.h"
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
#include <vector>

namespace tk {

struct InputAction;
struct RequestRecord;
struct RequestAnswer;
struct Screen;
struct InlineImage;
struct Presenter;

// Objects (object.cpp): reset disposes of every object and frees them all.
struct ObjectsState {
    ObjectStore live;              // every object not yet freed, in creation order
    std::vector<Object *> zombies; // disposed, waiting until they are idle
    uint64_t nextSerial = 1;
    void reset();
};

// Notifications (notify.cpp).
struct NotifyState {
    // For each object that notifications are sent to, the objects whose records name it, so
    // that disposing of it visits those objects only (an object may be listed more than once).
    std::unordered_map<Object *, std::vector<Object *>> sources;
    int depth = 0; // notifications being sent, one inside another
    void reset() { *this = {}; }
};

// Classes (object.cpp), the versions the layer tells (versions.h) and the
// failures injected into making them (faults.h). Reset deletes the custom
// classes; the built-in ones stay for the life of the process.
struct ClassesState {
    std::vector<Class *> builtIn; // in table order
    std::vector<Class *> custom;
    int version = 21;
    int revision = 1;
    std::vector<AddOnClass> addOns;
    long customClassFailCountdown = -1;
    std::map<std::string, long> newObjectFailCountdown;
    void reset();
};

// Signals (signals.h): bits handed out to applications and bits now set.
struct SignalsState {
    uint32_t allocated = 0;
    uint32_t pending = 0;
    const SignalBackend *backend = nullptr; // null: `pending` holds them
    void reset() { *this = {}; }
};

// Texts (charset.h): the system character set of every text.
struct TextState {
    Charset charset = Charset::Utf8;
    void reset() { *this = {}; }
};

// The simulated clock, for double clicks.
struct ClockState {
    uint64_t nowMs = 0;
    uint64_t doubleClickMs = 500;
    void reset() { *this = {}; }
};

// The layer's own selections (desktop/clipboard.h).
struct ClipboardState {
    std::string clipboard;
    std::string primary; // the text last marked
    void reset() { *this = {}; }
};

// Requesters (requester.h): answers queued for them and what they asked.
struct RequestersState {
    std::deque<RequestAnswer *> answers;
    std::vector<RequestRecord *> log;
    // Requests being answered now (a requester's loop may run callbacks that
    // ask again): their records stay in the log until the outermost one is done.
    int open = 0;
    void reset();
};

struct PushedMethod {
    Object *destination;
    std::vector<Word> message;
};

// Input (input.h): the queue of actions and deferred methods.
struct InputState {
    std::deque<InputAction *> queue;
    std::vector<std::string> log;    // actions that could not be delivered, and why
    std::deque<PushedMethod> pushed; // deferred methods of every application
    // The time of the action being handled: events happen when the person
    // acted, not when the pump gets round to them.
    uint64_t actionTimeMs = 0;
    ObjectRef editMenu; // the edit menu of text widgets (edit_menu.cpp), parentless: a reset frees it
    void reset();
};

// The keyboard (focus.cpp, menu_navigation.cpp).
struct KeyboardState {
    bool focusVisible = false; // the keyboard moved the focus: focused widgets show their ring
    ObjectRef altAlone;        // the window where Alt went down with no other key since
    void reset() { *this = {}; }
};

// The pointer (pointer.cpp, hover.cpp, the scrollers).
struct PointerState {
    ObjectRef grab;             // the widget that took a pointer press, until the release
    uint32_t grabRelease = 0;   // the release of the button whose press it took
    ObjectRef hover;            // the widget under the pointer that lights up
    int hoverX = 0, hoverY = 0; // the pointer in the hovered widget's window
    ObjectRef litScroller;      // the widget whose knob is lit, told when the pointer moves elsewhere
    void reset() { *this = {}; }
};

// The tooltip (tooltip.cpp).
struct TooltipState {
    ObjectRef owner;          // the widget with help the pointer rests on
    SWord part = -1;          // which part of it (a button bar's button), -1: the whole widget
    uint64_t restSinceMs = 0; // when the pointer came to rest on it
    ObjectRef window;         // the window the shown tooltip is drawn into; none: none shown
    std::string text;
    int x = 0, y = 0; // where the pointer rests, window coordinates
    void reset() { *this = {}; }
};

// The screen (screen.h), made on first use.
struct ScreenState {
    Screen *screen = nullptr;
    void reset();
};

// Inline images (images.h).
struct ImagesState {
    std::map<uint32_t, InlineImage *> byKey;
    uint32_t nextKey = 1;
    void reset();
};

// The desktop (desktop.h). The presenter, once started, serves the process
// until it ends: a reset keeps it and cancels only what waits.
struct DesktopState {
    Presenter *presenter = nullptr; // the windows shown on the desktop, when there is one
    int mode = -1;                  // -1 not decided yet, 0 headless, 1 windows on the desktop
    std::string programName;        // names the desktop windows' class
    bool linkPointer = false;       // the pointer is over a link: the desktop shows the hand
    int tipTimer = 0;               // the pending tooltip wake-up (an SDL timer), 0: none
    void reset();
};

struct World {
    ObjectsState objects;
    NotifyState notify;
    ClassesState classes;
    SignalsState signals;
    TextState text;
    ClockState clock;
    ClipboardState clipboard;
    RequestersState requesters;
    InputState input;
    KeyboardState keyboard;
    PointerState pointer;
    TooltipState tooltip;
    ScreenState screen;
    ImagesState images;
    DesktopState desktop;
};

// The world, created on first use.
World &world();

} // namespace tk
