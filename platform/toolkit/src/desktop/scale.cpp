// The desktop's resolution: the Xft.dpi resource of the X resource database
// (what desktops set for high-resolution screens, xrdb's RESOURCE_MANAGER
// property on the root window), read through a connection of its own before
// any window opens, so the look's scale is known when the first window is
// laid out. The connection stays until SDL has its own: an X server whose
// last client leaves resets and refuses connections for a moment, so on a
// server with no other client SDL's start could find no display.
#include "desktop/scale.h"

#include "presenter.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>

namespace tk {

namespace {

Display *asked = nullptr; // the connection the resolution was read through, until dropDpiConnection

double readDpi()
{
    if (!displayWanted()) return 0;
    Display *display = XOpenDisplay(nullptr);
    if (!display) return 0;
    asked = display;
    double dpi = 0;
    if (const char *resources = XResourceManagerString(display)) {
        XrmInitialize();
        if (XrmDatabase database = XrmGetStringDatabase(resources)) {
            char *type = nullptr;
            XrmValue value{};
            if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
                dpi = std::strtod(value.addr, nullptr);
            XrmDestroyDatabase(database);
        }
    }
    return dpi > 0 ? dpi : 0;
}

} // namespace

double desktopDpi()
{
    static const double dpi = readDpi();
    return dpi;
}

void dropDpiConnection()
{
    if (asked) XCloseDisplay(asked);
    asked = nullptr;
}

} // namespace tk
