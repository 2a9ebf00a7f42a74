// The robot's verbs: input actions queued as a person gives them (click,
// type, press keys, pick menus, close windows, drag, click rows, drop
// files, turn the wheel). Each queues one action (input.h) and raises the
// application's signal; the pump handles it later. The test robot and the
// desktop's events call them.
#pragma once

#include "toolkit/api.h"
#include "toolkit/input.h"
#include "toolkit/rastport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// Where a target stands now: the object it names, or an item drawn inside an
// object (a button of a button bar, a tab of a register, a row of a list, a
// title of the window's menu bar) found by the text it shows.
struct TargetPlace {
    Object *window = nullptr;
    Object *object = nullptr; // the object named, the item's own object, or the widget drawing the item
    Rect box{};               // window coordinates; empty for a window, or an item out of view
    long row = -1;            // a list row found by its text (object: the list)
    bool item = false;        // found by its text inside another object: act on it at its box (or by its row)
};
// False when nothing answers the target now.
TK_API bool findTarget(const Target &target, TargetPlace *place);

TK_API void click(const Target &target);
TK_API void toggle(const Target &target);
TK_API void typeText(const Target &target, const char *text);
// A key by name: "return", "tab", "escape", "backspace", "del", "up",
// "down", "left", "right", or a single character (in UTF-8, one sequence).
TK_API void pressKey(const Target &target, const char *key, uint32_t qualifier = 0);
TK_API void activate(const Target &target);
// A menu item by name, or by window and a "Menu/Item" path of titles.
TK_API void pickMenu(const Target &target);
// An item of a widget's context menu by its "Menu/Item" path: the widget's
// context menu trigger reports the item.
TK_API void pickContextMenu(const Target &widget, const char *path);
// Opens a menu and leaves it open, drawn over the windows (screen.h): for a
// window, the menu of its strip that `path` names ("Project", or
// "Project/Recent" for a submenu); for a widget, a menu of its context menu
// (the first one when `path` is empty). The next action closes it, whatever
// it is; closeMenu does only that.
TK_API void openMenu(const Target &target, const char *path);
TK_API void closeMenu();
TK_API void closeWindow(const Target &target);
TK_API void drag(const Target &target, long value);
// Row -1 is the title row. `qualifier` is held during the click (Shift, Ctrl for marking rows).
TK_API void clickRow(const Target &target, long row, int column = 0, bool doubleClick = false, uint32_t qualifier = 0);
TK_API void dropFiles(const Target &target, int x, int y, const std::vector<std::string> &files);
TK_API void wheel(const Target &target, long steps);
TK_API void rawEvent(const Target &target, const InputEvent &event);
// A key pressed or released (raw code, bit 7 set on release; modifier keys
// too) as the keyboard gives it. For a window it goes to its active object
// when that takes raw keys, else to the first shown widget of the window
// that does; for a widget, to the widget. A widget takes a raw key by eating
// the RawKey event.
TK_API void rawKey(const Target &target, uint32_t code, uint32_t qualifier);
// Opens the pop-up of a pop-up gadget as its button would; closes a pop-up
// object's pop-up with or without taking the choice.
TK_API void popup(const Target &target);
TK_API void closePopup(const Target &target, bool accept);

} // namespace tk
