// Windows on the desktop. With a display (DISPLAY or WAYLAND_DISPLAY set)
// and without KESTRUNE_HEADLESS, every window that opens on the layer's
// screen is also shown as a real top-level window of the desktop (SDL2):
// same title, place and size (the layer's own borders give way to the window
// manager's), its pixels uploaded where the screen reported damage. The
// desktop's input becomes actions of the layer's input queue, so it reaches
// the widgets exactly as the robot's does; the robot keeps working beside
// it. Without a display everything stays headless.
//
// Threads: everything runs on the thread that pumps the applications, except
// one small watcher that sleeps on the display connection and raises the
// applications' signals when the desktop has something to say; the pump
// then reads the desktop's events.
#pragma once

#include "toolkit/api.h"
#include "toolkit/rastport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct Object;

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

// The program's name (a script's path or its file name): the desktop
// windows opened from now on are of the class it names (X11 WM_CLASS: its
// base name without the extension as the instance, the application's Base
// as the class, else the name again with a capital first letter).
TK_API void setProgramName(const char *name);

// The desktop's resolution in dots per inch (the X resource Xft.dpi), or 0
// when headless or the desktop does not say. Asks the display once.
double desktopDpi();

// The desktop window showing a layer window (its X11 window id, or 0).
TK_API uint32_t desktopWindowId(Object *window);

// Requesters on the desktop: the part `area` of a requester's picture (its
// inside, without the layer's borders) shown as a modal dialog over `owner`
// (a layer window, or null), with buttons at `parts` (picture coordinates),
// until the person clicks a button, presses a button's key (`keys`, lower
// case, 0 for none), Return (the default button), Escape or the window
// manager's close (the cancel button), or the host's break comes (cancel).
// Answers the button's index from the left, or -1 when no dialog could be
// shown (headless).
struct BitMap;
int desktopChooseButton(const char *title, const BitMap *picture, const Rect &area, const std::vector<Rect> &parts,
                        const std::vector<uint32_t> &keys, int defaultIndex, int cancelIndex, Object *owner);

// The file (or, with `drawersOnly`, drawer) requester on the desktop: a
// modal window that lists a folder, walks into drawers and out (Parent),
// takes a typed name, and answers the folder joined with the name. 1 with
// `result` set, 0 when cancelled (Cancel, Escape, the close request, the
// host's break), -1 when it could not be shown (headless).
int desktopFileRequest(const char *title, const char *initial, const char *pattern, bool drawersOnly, bool saveMode,
                       std::string *result);

// The font requester on the desktop: the font families fontconfig knows,
// a size field, OK and Cancel, `initial` ("name/size") preselected. 1 with
// `result` set to "name/size", 0 when cancelled, -1 when headless.
int desktopFontRequest(const char *title, const char *initial, std::string *result);

// The colour requester on the desktop: red, green and blue sliders preset
// from `initialRgb` (0xRRGGBB), the colour shown as text, OK and Cancel.
// 1 with `rgb` set, 0 when cancelled, -1 when headless.
int desktopColourRequest(const char *title, uint32_t initialRgb, uint32_t *rgb);

} // namespace tk
