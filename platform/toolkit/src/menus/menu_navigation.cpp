// Menus by keyboard and pointer while one is open, and the window's menu
// bar: a click on a title opens its menu under it, moving along the bar
// while a menu is open switches menus, F10 or Alt alone opens the first
// menu, Alt and a title's underlined key opens that menu. In an open menu a
// letter picks the item whose underlined key it is, the arrows move (Up/Down
// between the items that can be chosen, Left/Right between the bar's menus
// and into and out of submenus), Home/End and Page Up/Down jump, Return or
// Space picks, Escape closes; the row under the pointer is lit, a release on
// an item picks it, a press outside closes the menu without picking. A menu
// taller than the screen scrolls: by the wheel, by the pointer on its arrows,
// and to keep the row lit by keys in view. Picks go through the input queue
// as the robot's do.
#include "menu_lookup.h"
#include "menubar.h"
#include "upcalls.h"

#include "base/class_support.h"
#include "base/world.h"
#include "draw/overlays.h"
#include "gfx/screen.h"
#include "toolkit/attributes.h"
#include "toolkit/charset.h"
#include "toolkit/keymap.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

namespace {

constexpr int kWheelRows = 3; // rows a step of the wheel scrolls a long menu

Object *stripOf(Object *window)
{
    return isAlive(window) ? reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)) : nullptr;
}

Object *openOwner() { return static_cast<Object *>(const_cast<void *>(screen().menu.owner)); }

bool isSeparator(Object *item) { return getOr(item, attr::ItemTitle, 0) == attr::kMenuBarLabel; }

bool choosable(Object *item) { return isA(item, kMenuitemClass) && !isSeparator(item) && menuItemEnabled(item); }

// The next row from `from` in direction `step` (wrapping) that can be chosen, or -1.
int nextChoosable(Object *menu, int from, int step)
{
    const int n = int(menu->children.size());
    for (int i = 1; i <= n; ++i) {
        const int row = ((from + step * i) % n + n) % n;
        if (choosable(menu->children[size_t(row)])) return row;
    }
    return -1;
}

// The bar index of the menu open from the window's bar, or -1.
int openBarIndex(Object *window)
{
    const Overlay &open = screen().menu;
    Object *strip = stripOf(window);
    if (!open.shown || !open.fromBar || !strip || open.owner != window) return -1;
    for (size_t i = 0; i < strip->children.size(); ++i)
        if (strip->children[i] == open.menu) return int(i);
    return -1;
}

// The open menu drawn again with `row` lit, scrolled to `first` (a menu
// taller than the screen), moved so the lit row is in view when `reveal`.
void redraw(int row, int first, bool reveal)
{
    Screen &s = screen();
    Object *menu = s.menu.menu, *context = s.menu.context;
    MenuLook look;
    look.highlight = row;
    look.header = !s.menu.fromBar;
    look.first = first;
    look.reveal = reveal;
    if (openMenuPicture(menu, s.menu.box.x, s.menu.box.y, s.menu.owner, look) != 0) return;
    s.menu.menu = menu;
    s.menu.context = context;
}

// The open menu drawn again with another row lit, scrolled to show it.
void light(int row)
{
    Screen &s = screen();
    if (!s.menu.shown || row == s.menu.highlight) return;
    redraw(row, s.menu.first, true);
}

// A menu taller than the screen scrolled by `rows` (down when positive), its lit row kept.
void scroll(int rows)
{
    Screen &s = screen();
    if (!s.menu.shown || s.menu.scrollUp.empty()) return;
    const int first = std::max(0, s.menu.first + rows);
    if (first != s.menu.first) redraw(s.menu.highlight, first, false);
}

// The rows in view of the open menu.
int rowsInView(const Overlay &menu)
{
    return int(std::count_if(menu.parts.begin(), menu.parts.end(), [](const Rect &r) { return !r.empty(); }));
}

// The row Home, End, Page Up or Page Down lights: the first or last that can
// be chosen, or the one a page of rows up or down (the nearest that can be
// chosen, looking on in the same direction and then back). -1 for other keys.
int jumpRow(Object *menu, uint32_t code)
{
    const Overlay &open = screen().menu;
    const int n = int(menu->children.size()), page = std::max(1, rowsInView(open) - 1);
    const int from = std::max(0, open.highlight);
    struct Jump {
        uint32_t code;
        int target, step;
    };
    const Jump kJumps[] = {
        {kKeyHome, 0, 1},
        {kKeyEnd, n - 1, -1},
        {kKeyPageUp, std::max(0, from - page), -1},
        {kKeyPageDown, std::min(n - 1, from + page), 1},
    };
    for (const Jump &j : kJumps) {
        if (j.code != code) continue;
        for (int row = j.target; row >= 0 && row < n; row += j.step)
            if (choosable(menu->children[size_t(row)])) return row;
        for (int row = j.target; row >= 0 && row < n; row -= j.step)
            if (choosable(menu->children[size_t(row)])) return row;
    }
    return -1;
}

// The submenu of the open menu's row `row`, beside that row, its first item lit when chosen by keys.
void openSubmenu(int row, bool byKeys)
{
    Screen &s = screen();
    Object *item = s.menu.menu->children[size_t(row)];
    const Rect &r = s.menu.parts[size_t(row)];
    Object *context = s.menu.context;
    const void *owner = s.menu.owner;
    const int x = s.menu.box.x + r.x + r.width, y = s.menu.box.y + r.y;
    MenuLook look;
    look.highlight = byKeys ? nextChoosable(item, -1, 1) : -1;
    closeMenuPicture();
    if (openMenuPicture(item, x, y, owner, look) != 0) return;
    s.menu.menu = item;
    s.menu.context = context;
}

// Picks the open menu's row: a submenu opens, an item is picked (through the queue) and the menu closes.
void pickRow(int row, bool byKeys)
{
    Screen &s = screen();
    if (row < 0 || size_t(row) >= s.menu.menu->children.size()) return;
    Object *item = s.menu.menu->children[size_t(row)];
    if (!choosable(item)) return;
    if (!item->children.empty()) return openSubmenu(row, byKeys);
    InputAction a;
    if (s.menu.context) {
        a.kind = InputAction::ContextMenu;
        a.target = kMenuUpcalls.targetOf(s.menu.context);
        a.text = menuPath(item);
    } else {
        a.kind = InputAction::MenuPick;
        a.target = kMenuUpcalls.targetOf(item);
    }
    closeMenuPicture();
    kMenuUpcalls.queueAction(a);
}

// Left or right from the open menu: out of a submenu, into one, or to the bar's next menu.
void sideways(int step)
{
    Screen &s = screen();
    Object *menu = s.menu.menu;
    Object *window = openOwner();
    const int row = s.menu.highlight;
    if (step > 0 && row >= 0 && !menu->children[size_t(row)]->children.empty()) return openSubmenu(row, true);
    Object *strip = stripOf(window);
    if (step < 0 && isA(menu, kMenuitemClass) && !s.menu.context && strip) {
        // Back from a submenu to the bar menu holding it.
        for (size_t i = 0; i < strip->children.size(); ++i) {
            const auto &items = strip->children[i]->children;
            for (size_t j = 0; j < items.size(); ++j)
                if (items[j] == menu) {
                    openBarMenu(window, i, int(j));
                    return;
                }
        }
    }
    int index = openBarIndex(window);
    if (index < 0 && !s.menu.context && strip && isA(menu, kMenuitemClass)) {
        // In a submenu of the bar: go on from the bar menu it belongs to.
        for (Object *o = menu; o; o = o->parent)
            if (o->parent == strip)
                for (size_t i = 0; i < strip->children.size(); ++i)
                    if (strip->children[i] == o) index = int(i);
    }
    if (index < 0) return;
    const int n = int(strip->children.size());
    openBarMenu(window, size_t(((index + step) % n + n) % n), 0);
}

// Where an event in a window is on the screen.
Rect screenPoint(Object *window, const InputEvent &e)
{
    const Rect box = windowBox(window);
    return Rect{box.x + e.x, box.y + e.y, 1, 1};
}

int rowAt(const Overlay &menu, int x, int y)
{
    for (size_t i = 0; i < menu.parts.size(); ++i)
        if (menu.parts[i].contains(x - menu.box.x, y - menu.box.y)) return int(i);
    return -1;
}

int titleAt(Object *window, const InputEvent &e)
{
    const std::vector<Rect> titles = menuBarTitles(window);
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i].contains(e.x, e.y)) return int(i);
    return -1;
}

// Opens the bar's menu whose title's key is `character`, its first item lit. False when there is none.
bool openBarMenuByKey(Object *window, uint32_t character)
{
    Object *strip = stripOf(window);
    if (!strip || !character || !getOr(strip, attr::MenustripEnabled, 1)) return false;
    for (size_t i = 0; i < strip->children.size(); ++i) {
        Object *menu = strip->children[i];
        if (getOr(menu, attr::MenuEnabled, 1) && menuKeyOf(menu) == lowerChar(character))
            return openBarMenu(window, i, 0);
    }
    return false;
}

bool isPress(const InputEvent &e)
{
    return e.kind == InputEvent::Button && (e.code == kSelectDown || e.code == kMenuDown || e.code == kMiddleDown);
}

bool isRelease(const InputEvent &e)
{
    return e.kind == InputEvent::Button && (e.code == kSelectUp || e.code == kMenuUp || e.code == kMiddleUp);
}

} // namespace

std::string menuPath(Object *item)
{
    std::string path;
    for (Object *o = item; o && getOr(o, attr::Label, 0) && windowOf(o) != o; o = o->parent) {
        const std::string label = reinterpret_cast<const char *>(getOr(o, attr::Label, 0));
        path = path.empty() ? label : label + "/" + path;
    }
    return path;
}

bool openBarMenu(Object *window, size_t index, int row)
{
    Object *strip = stripOf(window);
    const std::vector<Rect> titles = menuBarTitles(window);
    if (!strip || index >= strip->children.size() || index >= titles.size()) return false;
    Object *menu = strip->children[index];
    const Rect place = windowBox(window);
    if (place.empty()) return false;
    MenuLook look;
    look.header = false;
    look.highlight = row < 0 || menu->children.empty() ? -1 : nextChoosable(menu, row - 1, 1);
    Screen &s = screen();
    if (s.menu.shown) closeMenuPicture();
    if (openMenuPicture(menu, place.x + titles[index].x, place.y + titles[index].y + titles[index].height, window,
                        look) != 0)
        return false;
    s.menu.menu = menu;
    s.menu.context = nullptr;
    redrawMenuBar(window);
    return true;
}

void menuKey(const InputEvent &e)
{
    Screen &s = screen();
    if (!s.menu.shown || !isAlive(s.menu.menu)) return;
    Object *menu = s.menu.menu;
    if (e.code & 0x80) return;
    const uint32_t code = e.code & 0x7F;
    if (code == kKeyEscape) return closeMenuPicture();
    if (code == kKeyUp || code == kKeyDown) {
        const int from = s.menu.highlight < 0 ? (code == kKeyDown ? -1 : 0) : s.menu.highlight;
        if (!menu->children.empty()) light(nextChoosable(menu, from, code == kKeyDown ? 1 : -1));
        return;
    }
    if (code == kKeyHome || code == kKeyEnd || code == kKeyPageUp || code == kKeyPageDown) {
        if (!menu->children.empty()) light(jumpRow(menu, code));
        return;
    }
    if (code == kKeyRight || code == kKeyLeft) return sideways(code == kKeyRight ? 1 : -1);
    if (code == kKeyReturn || e.character == ' ') return pickRow(s.menu.highlight, true);
    if (!e.character || (e.qualifier & (kQualControl | kQualCommand))) return;
    // A letter picks the item it is the underlined key of; with Alt, and no
    // such item, it opens the bar's menu of that key.
    for (size_t row = 0; row < menu->children.size(); ++row)
        if (choosable(menu->children[row]) && menuKeyOf(menu->children[row]) == lowerChar(e.character))
            return pickRow(int(row), true);
    if ((e.qualifier & kQualAlt) && !s.menu.context) openBarMenuByKey(openOwner(), e.character);
}

bool menuBarKey(Object *window, const InputEvent &e)
{
    if (e.code & 0x80) return false;
    if (e.code == kKeyF10 && !(e.qualifier & ~kQualNumericPad)) return openBarMenu(window, 0, 0);
    // Alt and the underlined key of a title.
    if ((e.qualifier & kQualAlt) && !(e.qualifier & (kQualControl | kQualCommand)))
        return openBarMenuByKey(window, e.character);
    return false;
}

void menuRawKey(Object *window, const InputEvent &e)
{
    const uint32_t code = e.code & 0x7F;
    if (code != kKeyLAlt) {
        if (!(e.code & 0x80)) world().keyboard.altAlone.clear();
        return;
    }
    if (!(e.code & 0x80)) {
        world().keyboard.altAlone.set(window);
        return;
    }
    // Alt let go with nothing pressed meanwhile: the bar opens, or the open menu closes.
    const bool alone = world().keyboard.altAlone.get() == window;
    world().keyboard.altAlone.clear();
    if (!alone) return;
    if (screen().menu.shown)
        closeMenuPicture();
    else
        openBarMenu(window, 0, 0);
}

bool menuPointer(Object *window, const InputEvent &e)
{
    Screen &s = screen();
    if (e.kind == InputEvent::Wheel) {
        // While a menu is open the wheel is its own: over a long menu it scrolls it.
        if (!s.menu.shown || !isAlive(s.menu.menu)) return false;
        const Rect at = screenPoint(window, e);
        if (s.menu.box.contains(at.x, at.y) && windowOf(openOwner()) == windowOf(window))
            scroll(e.code == kWheelUp ? -kWheelRows : kWheelRows);
        return true;
    }
    if (e.kind != InputEvent::Button && e.kind != InputEvent::Move) return false;
    const int title = menuBarHeight(window) ? titleAt(window, e) : -1;
    if (!s.menu.shown || !isAlive(s.menu.menu)) {
        // A click on a title of the bar opens its menu.
        if (title < 0 || e.kind != InputEvent::Button || e.code != kSelectDown) return false;
        openBarMenu(window, size_t(title), -1);
        return true;
    }
    const Rect at = screenPoint(window, e);
    if (s.menu.box.contains(at.x, at.y) && windowOf(openOwner()) == windowOf(window)) {
        // The pointer moved onto or pressed on a scroll arrow scrolls a row.
        const int x = at.x - s.menu.box.x, y = at.y - s.menu.box.y;
        const int arrow = s.menu.scrollUp.contains(x, y) ? -1 : s.menu.scrollDown.contains(x, y) ? 1 : 0;
        if (arrow && (e.kind == InputEvent::Move || isPress(e))) {
            scroll(arrow);
            return true;
        }
        // A release picks once the pointer moved or was pressed in the menu: the
        // release of the press that opened a menu over the pointer (a long
        // choice's list) leaves it open.
        if (e.kind == InputEvent::Move || isPress(e)) s.menu.pointed = true;
        const int row = rowAt(s.menu, at.x, at.y);
        Object *item = row >= 0 ? s.menu.menu->children[size_t(row)] : nullptr;
        if (e.kind == InputEvent::Move)
            light(item && choosable(item) ? row : -1);
        else if (isRelease(e) && item && s.menu.pointed) {
            pickRow(row, false);
        }
        return true;
    }
    if (title >= 0) {
        // Along the bar: another title switches menus; a press on the open one's title closes it.
        const int open = openBarIndex(window);
        if (e.kind == InputEvent::Move) {
            if (open >= 0 && open != title) openBarMenu(window, size_t(title), -1);
            return open >= 0;
        }
        if (e.code == kSelectDown) {
            if (open == title)
                closeMenuPicture();
            else
                openBarMenu(window, size_t(title), -1);
        }
        return true;
    }
    // Outside: a press closes the menu and goes no further; the release of the
    // button that opened it leaves it open.
    if (e.kind == InputEvent::Move) return false;
    if (isPress(e)) closeMenuPicture();
    return true;
}

} // namespace tk
