// What the desktop presenter's parts share: the shown windows, the watcher
// thread's controls, and the pointer. One presenter per process, kept in the
// world.
#pragma once

#include "base/object_ref.h"
#include "toolkit/bitmap.h"
#include "toolkit/rastport.h"

#include <SDL.h>

#include <poll.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tk {

struct Object;
struct Screen;

struct ShownWindow {
    ObjectRef window; // the layer's window; a later window at its address is another one
    SDL_Window *sdl = nullptr;
    bool placed = false;            // size, place and limits follow the layer's
    Object *transientFor = nullptr; // a requester's window: the layer window it stands over
    Rect damage;                    // window coordinates, waiting for upload
    std::string title;
    bool active = false, iconified = false;
};

struct Presenter {
    std::vector<ShownWindow *> windows;
    std::atomic<uint32_t> wakeBits{0}; // the applications' signals of the shown windows
    // The watcher: sleeps on the display connection while armed, and on the
    // control pipe ('r' re-arms after the pump read the events, 'q' ends it).
    std::thread watcher;
    int control[2] = {-1, -1};
    int displayFd = -1;
    std::atomic<bool> armed{true};
    std::atomic<uint32_t> ownSignal{0}; // raised with the others for the presenter's own waits (waitDesktop)
    // The accessibility bus's descriptors and timeout (-1: none), watched with the display while armed.
    std::mutex busLock;
    std::vector<pollfd> busFds;
    int busTimeoutMs = -1;
    SDL_Cursor *busyCursor = nullptr, *arrowCursor = nullptr, *handCursor = nullptr;
    int shapeShown = 0;               // 0 the arrow, 1 busy, 2 the hand over a link
    int pointerX = 0, pointerY = 0;   // in the window under the pointer, window coordinates
    uint32_t pointerWindow = 0;       // its SDL id
    std::vector<std::string> dropped; // files of a drop in progress
    // The menu open over the windows, shown as a pop-up window.
    SDL_Window *popup = nullptr;
    const BitMap *popupPicture = nullptr;
    Rect popupBox;            // the overlay's place on the layer's screen when shown
    bool keysGrabbed = false; // the keyboard is the menu's while it is open
    // Text the desktop sends beside a key press that was a key action (a
    // combination with Ctrl, Super or the left Alt, or the space bar): not typed.
    bool dropText = false;
};

// presenter.cpp
// Whether windows are shown on the desktop. Decided once, when the first
// window opens: a display must be there, KESTRUNE_HEADLESS must be unset (or
// "0"), and SDL must start on it; otherwise the layer runs headless.
bool desktopShown();
// The pump's two visits (the application's input pump calls them): before
// handling input, the desktop's events become queued actions; after it, the
// windows are brought up to date (created, placed, titled, damaged pixels
// uploaded) and events that came meanwhile are queued too. Nothing happens
// when headless.
void desktopInput();
void desktopOutput();
// The pump's last step, after it settled the application's signal: the
// watcher may sleep on the display again. (Earlier, a wake-up raised while
// the pump still ran could be taken back with the signal and lost.)
void desktopRearm();
// A window or an application fell asleep or woke: the pointer over its
// desktop window becomes the busy pointer, or the arrow again, at once.
void desktopSleepChanged();
// The pointer is over a link (an HTML view's): the desktop shows the hand.
void setLinkPointer(bool on);
bool displayWanted();
// SDL's start is to go without the session bus when the environment names
// none and launching one would serve it nothing (session_bus.cpp): the
// environment names an unusable bus until sessionBusBack. True when it does.
// Called before any other thread of the layer's runs.
bool sessionBusOff();
void sessionBusBack();
// The screen has a window: the presenter starts and follows the screen (gfx/upcalls.h).
void desktopAttach(Screen &s);
ShownWindow *shownFor(Presenter *p, Object *window);
// The shown window a requester belongs to: `window` when it is shown, else
// the active one, else the first one awake; null when none is shown.
ShownWindow *ownerWindow(Presenter *p, Object *window);
// Names a new (not yet mapped) desktop window's class after the program and
// `window`'s application, and makes it transient for `owner` (a requester
// over its window), placed over the middle of it.
void prepareWindow(SDL_Window *sdl, Object *window, const ShownWindow *owner);
ShownWindow *shownBySdlId(Presenter *p, uint32_t id);
// Brings every desktop window up to date with its layer window now.
void presentNow(Presenter *p);
// Shows the open menu as a pop-up window, or takes it away (menus.cpp).
void followMenu(Presenter *p);
// A place in the open menu's pop-up window (its SDL id) as a place in the
// layer window the menu belongs to: the layer's menu handling takes pointer
// events there. False when the id is not the pop-up's.
bool popupToWindow(Presenter *p, uint32_t id, int x, int y, Object **window, int *wx, int *wy);
// Copies a part of a picture into a window's surface and shows it.
void showPicture(SDL_Window *window, const BitMap *picture, const Rect &area);
Object *liveWindow(const ShownWindow *shown);
void uploadDamage(ShownWindow *shown);
// Reads the desktop's events into the input queue (events.cpp).
void readDesktopEvents(Presenter *p);
// The watcher thread (watcher.cpp).
void startWatcher(Presenter *p, SDL_Window *any);
void stopWatcher(Presenter *p);
void rearmWatcher(Presenter *p);
// The windows shown and where they stand, for the accessibility bus (a11y_places.cpp, a11y/upcalls.h).
struct DesktopPlace;
void desktopWindows(std::vector<Object *> &windows);
bool desktopPlace(Object *window, DesktopPlace *place);
bool desktopBusOnDisplay();
// Sleeps until the desktop has events to read (or some already wait) or
// the host's break comes; true on the break (left pending for the host).
bool waitDesktop(Presenter *p);

// A requester built from the layer's widgets, shown as a modal window
// (modal.cpp): beginModal makes its application (false when headless),
// the caller builds the contents with modalButton and modalReply, openModal
// shows them (false, with everything freed, when it cannot), modalInput
// waits for the next reply and endModal wakes the other windows and frees
// it all. Escape, the window manager's close and the host's break reply
// kModalCancel; a requester's own replies start at kModalOwn.
enum ModalReply : Word { kModalAccept = 1, kModalCancel, kModalOwn };
struct Modal {
    Presenter *presenter = nullptr;
    Object *app = nullptr, *window = nullptr;
    Object *owner = nullptr; // the layer window the requester stands over, or null
};
bool beginModal(Modal &m);
Object *modalButton(Modal &m, const char *label, Word reply);
void modalReply(Modal &m, Object *source, Word attribute, Word value, Word reply);
bool openModal(Modal &m, const char *title, Object *root, int width, int height, Object *active);
Word modalInput(Modal &m);
void endModal(Modal &m);

} // namespace tk
