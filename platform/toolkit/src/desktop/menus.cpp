// Menus on the desktop: the menu open over the windows (the screen's menu
// overlay) shown as a pop-up window where the layer placed it relative to
// its window (under its title in the menu bar, or under the pointer when
// the menu button opened it). The pointer's events in the pop-up go to the
// layer as events in that window, where its menu handling lights, picks
// and closes.
#include "presenter.h"

#include "toolkit/attributes.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace tk {

namespace {

// The X display and window of a desktop window; false off X11.
bool x11Window(SDL_Window *sdl, Display **display, Window *window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *window = info.info.x11.window;
    return true;
}

// While a menu is open the keyboard is its owner window's, wherever the
// pointer or the window manager's focus is (with no window manager the
// keys would otherwise go to the window under the pointer, the pop-up).
void grabKeys(Presenter *p, SDL_Window *owner)
{
    Display *display = nullptr;
    Window window = 0;
    if (!x11Window(owner, &display, &window)) return;
    p->keysGrabbed = XGrabKeyboard(display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
}

void closePopup(Presenter *p)
{
    if (p->keysGrabbed) {
        Display *display = nullptr;
        Window window = 0;
        if (x11Window(p->popup, &display, &window)) {
            XUngrabKeyboard(display, CurrentTime);
            XFlush(display);
        }
        p->keysGrabbed = false;
    }
    if (p->popup) SDL_DestroyWindow(p->popup);
    p->popup = nullptr;
    p->popupPicture = nullptr;
}

// The desktop position of a place on the layer's screen, through the
// desktop window of the layer window it belongs to.
bool toDesktop(Presenter *p, const Object *owner, int x, int y, int *dx, int *dy)
{
    for (ShownWindow *s : p->windows) {
        Object *window = liveWindow(s);
        if (window != owner || !s->sdl) continue;
        const Rect box = windowBox(window);
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(s->sdl, &wx, &wy);
        *dx = wx + x - box.x - int(SWord(getOr(window, attr::WinBorderLeft, 0)));
        *dy = wy + y - box.y - int(SWord(getOr(window, attr::WinBorderTop, 0)));
        return true;
    }
    return false;
}

} // namespace

void followMenu(Presenter *p)
{
    const Overlay &menu = screen().menu;
    if (!menu.shown || !menu.picture || !isAlive(menu.menu)) {
        closePopup(p);
        return;
    }
    if (p->popup && p->popupBox.x == menu.box.x && p->popupBox.y == menu.box.y && p->popupBox.width == menu.box.width &&
        p->popupBox.height == menu.box.height) {
        // The same menu lit elsewhere: the pop-up stays, its picture changes.
        if (p->popupPicture != menu.picture) {
            p->popupPicture = menu.picture;
            showPicture(p->popup, menu.picture, Rect{0, 0, menu.picture->width, menu.picture->height});
        }
        return;
    }
    closePopup(p);
    int x = 0, y = 0;
    if (!toDesktop(p, static_cast<const Object *>(menu.owner), menu.box.x, menu.box.y, &x, &y)) return;
    p->popup = SDL_CreateWindow("", x, y, menu.picture->width, menu.picture->height,
                                SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP |
                                    SDL_WINDOW_SKIP_TASKBAR);
    if (!p->popup) return;
    p->popupPicture = menu.picture;
    p->popupBox = menu.box;
    showPicture(p->popup, menu.picture, Rect{0, 0, menu.picture->width, menu.picture->height});
    const Object *owner = static_cast<const Object *>(menu.owner);
    if (ShownWindow *s = isAlive(owner) ? shownFor(p, const_cast<Object *>(owner)) : nullptr) grabKeys(p, s->sdl);
}

bool popupToWindow(Presenter *p, uint32_t id, int x, int y, Object **window, int *wx, int *wy)
{
    const Overlay &menu = screen().menu;
    if (!p->popup || SDL_GetWindowID(p->popup) != id || !menu.shown) return false;
    Object *owner = static_cast<Object *>(const_cast<void *>(menu.owner));
    ShownWindow *s = isAlive(owner) ? shownFor(p, owner) : nullptr;
    if (!s || !s->sdl) return false;
    int px = 0, py = 0, ox = 0, oy = 0;
    SDL_GetWindowPosition(p->popup, &px, &py);
    SDL_GetWindowPosition(s->sdl, &ox, &oy);
    *window = owner;
    *wx = px + x - ox + int(SWord(getOr(owner, attr::WinBorderLeft, 0)));
    *wy = py + y - oy + int(SWord(getOr(owner, attr::WinBorderTop, 0)));
    return true;
}

} // namespace tk
