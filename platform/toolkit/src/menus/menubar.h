// A window's menu strip shown as a menu bar at the top of the window (inside
// its borders, above the root group), and the keyboard and pointer handling
// of menus while one is open.
#pragma once

#include "toolkit/base.h"
#include "toolkit/input.h"
#include "toolkit/rastport.h"

#include <string>
#include <vector>

namespace tk {

struct Object;

// The height of the window's menu bar: 0 when it has no strip or the strip no menus.
int menuBarHeight(Object *window);
// The place of each menu's title in the bar, window coordinates, one per menu of the strip.
std::vector<Rect> menuBarTitles(Object *window);
// Draws the bar into the window's picture (the window's drawing calls this);
// the title of the menu open from it is lit.
void drawMenuBar(Object *window, RastPort *rp);
// Draws the bar again and reports the change (a menu opened or closed).
void redrawMenuBar(Object *window);

// "Menu/Item" (or deeper) as the menu actions name an item: the titles from the strip down.
std::string menuPath(Object *item);

// Opens the window's `index`-th menu below its title in the bar, row `row`
// lit (-1 none; a row that cannot be chosen lights the next one that can).
// False when there is no such menu.
bool openBarMenu(Object *window, size_t index, int row);
// A key while a menu is open: arrows move, Return or Space picks, an item's
// underlined key picks it, Escape closes. Every key is the menu's while it
// is open.
void menuKey(const InputEvent &e);
// F10 opens the first menu of the window's bar, Alt and the underlined key
// of a title that menu. True when one opened.
bool menuBarKey(Object *window, const InputEvent &e);
// Raw keys as they come: Alt pressed and let go alone opens the bar (or closes an open menu).
void menuRawKey(Object *window, const InputEvent &e);
// A pointer event in a window: clicks on the bar's titles, moves along the
// bar while a menu is open, hover, picks and clicks outside an open menu.
// True when the menu took it.
bool menuPointer(Object *window, const InputEvent &e);

} // namespace tk
