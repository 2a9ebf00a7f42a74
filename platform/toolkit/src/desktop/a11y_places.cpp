// The windows on the desktop as the accessibility bus sees them: which are
// shown (made on the display), where each stands, whether it has the
// keyboard and whether it is a modal requester over another window.
#include "a11y/upcalls.h"
#include "base/world.h"
#include "desktop/presenter.h"
#include "toolkit/attributes.h"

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

} // namespace tk
