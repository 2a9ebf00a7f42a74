// Selection for a window's menu bar and its menus: the bar's selected child is
// its menu on show, a menu's the item lit in it. Selecting opens the menu
// below its title in the bar, with the item lit, as the pointer or the keys
// do; it picks nothing.
#include "a11y/accessible.h"
#include "a11y/states.h"
#include "a11y/upcalls.h"
#include "base/class_support.h"
#include "menus/menubar.h"
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

namespace {

long indexIn(const std::vector<Object *> &objects, Object *object)
{
    const auto at = std::find(objects.begin(), objects.end(), object);
    return at == objects.end() ? -1 : long(at - objects.begin());
}

// The shown window whose bar is the strip, the active one first; null when none.
Object *windowWithBar(Object *strip)
{
    auto owns = [strip](Object *window) {
        return window && reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)) == strip;
    };
    if (owns(activeWindow())) return activeWindow();
    std::vector<Object *> windows;
    kA11yUpcalls.shownWindows(windows);
    const auto at = std::find_if(windows.begin(), windows.end(), owns);
    return at == windows.end() ? nullptr : *at;
}

// The bar menu shown, when one is.
const Overlay *shownBarMenu()
{
    const Overlay &menu = screen().menu;
    return menu.shown && menu.fromBar && menu.menu ? &menu : nullptr;
}

} // namespace

bool hasMenuSelection(Object *object) { return isA(object, kMenustripClass) || isA(object, kMenuClass); }

std::vector<long> menuSelectionOf(Object *object)
{
    const Overlay *menu = shownBarMenu();
    if (!menu) return {};
    const std::vector<Object *> children = exposedChildren(object);
    long at = -1;
    if (isA(object, kMenustripClass)) {
        // The bar's menu that the shown one is, or is a submenu of.
        for (Object *o = menu->menu; o && at < 0; o = o->parent) at = o->parent == object ? indexIn(children, o) : -1;
    } else if (menu->menu == object && menu->highlight >= 0 && size_t(menu->highlight) < object->children.size()) {
        at = indexIn(children, object->children[size_t(menu->highlight)]);
    }
    if (at < 0) return {};
    return {at};
}

bool chooseMenuChild(Object *object, long index)
{
    const std::vector<Object *> children = exposedChildren(object);
    if (index < 0 || size_t(index) >= children.size()) return false;
    Object *strip = isA(object, kMenustripClass) ? object : object->parent;
    Object *menu = strip == object ? children[size_t(index)] : object;
    if (!strip || !isA(strip, kMenustripClass)) return false; // a context menu: only the pointer opens it
    Object *window = windowWithBar(strip);
    const long menuAt = indexIn(strip->children, menu);
    const long row = strip == object ? -1 : indexIn(object->children, children[size_t(index)]);
    return window && menuAt >= 0 && openBarMenu(window, size_t(menuAt), int(row));
}

} // namespace tk
