// Menus on the desktop: the menu open over the windows (the screen's menu
// overlay) shown as a pop-up window where the layer placed it relative to
// its window (under the pointer when the menu button opened it). Releasing
// a button on one of its rows picks that item, or opens the submenu.
#include "presenter.h"

#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"

#include <string>

namespace tk {

namespace {

void closePopup(Presenter *p)
{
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

// "Menu/Item" (or deeper) as the menu actions name an item: the titles
// from the strip down.
std::string menuPath(Object *item)
{
    std::string path;
    for (Object *o = item; o && getOr(o, attr::Label, 0) && windowOf(o) != o; o = o->parent) {
        const std::string label = reinterpret_cast<const char *>(getOr(o, attr::Label, 0));
        path = path.empty() ? label : label + "/" + path;
    }
    return path;
}

} // namespace

void followMenu(Presenter *p)
{
    const Overlay &menu = screen().menu;
    if (!menu.shown || !menu.picture || !isAlive(menu.menu)) {
        closePopup(p);
        return;
    }
    if (p->popup && p->popupPicture == menu.picture && p->popupBox.x == menu.box.x && p->popupBox.y == menu.box.y)
        return;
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
}

bool menuRelease(Presenter *p, int x, int y)
{
    const Overlay &menu = screen().menu;
    if (!p->popup || !menu.shown || !isAlive(menu.menu)) return false;
    int px = 0, py = 0, pw = 0, ph = 0;
    SDL_GetWindowPosition(p->popup, &px, &py);
    SDL_GetWindowSize(p->popup, &pw, &ph);
    if (!Rect{px, py, pw, ph}.contains(x, y)) return false;
    size_t row = 0;
    while (row < menu.parts.size() && !menu.parts[row].contains(x - px, y - py)) ++row;
    if (row >= menu.parts.size() || row >= menu.menu->children.size()) return true; // the title: stays open
    Object *item = menu.menu->children[row];
    Object *owner = menu.context ? menu.context : static_cast<Object *>(const_cast<void *>(menu.owner));
    InputAction a;
    a.target = Target::of(owner);
    a.text = menuPath(item);
    if (!item->children.empty()) {
        // A submenu opens where its row is.
        a.kind = InputAction::OpenMenu;
        a.atPointer = true;
        const Rect box = windowBox(windowOf(owner));
        a.x = menu.box.x + menu.parts[row].x + menu.parts[row].width - box.x;
        a.y = menu.box.y + menu.parts[row].y - box.y;
    } else {
        a.kind = menu.context ? InputAction::ContextMenu : InputAction::MenuPick;
    }
    queueAction(a);
    return true;
}

} // namespace tk
