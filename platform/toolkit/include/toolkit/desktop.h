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

#include <cstdint>

namespace tk {

struct Object;

// The program's name (a script's path or its file name): the desktop
// windows opened from now on are of the class it names (X11 WM_CLASS: its
// base name without the extension as the instance, the application's Base
// as the class, else the name again with a capital first letter).
TK_API void setProgramName(const char *name);

// The desktop window showing a layer window (its X11 window id, or 0).
TK_API uint32_t desktopWindowId(Object *window);

} // namespace tk
