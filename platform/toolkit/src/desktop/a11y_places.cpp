// The windows on the desktop as the accessibility bus sees them: which are
// shown (made on the display), where each stands, whether it has the
// keyboard and whether it is a modal requester over another window; and
// whether the display names an accessibility bus.
#include "a11y/upcalls.h"
#include "base/world.h"
#include "desktop/presenter.h"
#include "toolkit/attributes.h"

#include <SDL_syswm.h>

#include <X11/Xlib.h>

namespace tk {

void desktopWindows(std::vector<Object *> &windows)
{
    windows.clear();
    Presenter *p = world().desktop.presenter;
    if (!p) return;
    for (ShownWindow *s : p->windows)
        if (Object *w = liveWindow(s); w && s->sdl) windows.push_back(w);
}

bool desktopPlace(Object *window, DesktopPlace *place)
{
    Presenter *p = world().desktop.presenter;
    ShownWindow *s = p ? shownFor(p, window) : nullptr;
    if (!s || !s->sdl || !liveWindow(s)) return false;
    int x = 0, y = 0;
    SDL_GetWindowPosition(s->sdl, &x, &y);
    // The desktop window shows what lies inside the layer's borders.
    place->x = x - int(SWord(getOr(window, attr::WinBorderLeft, 0)));
    place->y = y - int(SWord(getOr(window, attr::WinBorderTop, 0)));
    SDL_GetWindowSize(s->sdl, &place->width, &place->height);
    place->active = s->active;
    place->modal = s->transientFor != nullptr;
    return true;
}

bool desktopBusOnDisplay()
{
    Presenter *p = world().desktop.presenter;
    for (ShownWindow *s : p ? p->windows : std::vector<ShownWindow *>{}) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!s->sdl || !SDL_GetWindowWMInfo(s->sdl, &info) || info.subsystem != SDL_SYSWM_X11) continue;
        // On SDL's own connection: an atom nobody made means no property.
        Display *display = info.info.x11.display;
        const Atom name = XInternAtom(display, "AT_SPI_BUS", True);
        if (name == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char *data = nullptr;
        const bool named = XGetWindowProperty(display, DefaultRootWindow(display), name, 0, 1024, False,
                                              AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
                           data && count > 0;
        if (data) XFree(data);
        return named;
    }
    return false;
}

} // namespace tk
