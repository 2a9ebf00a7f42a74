// Pictures drawn over the windows: a menu opened by the robot, drawn as a
// menu window with its items, and a requester drawn as a window with its
// title, body and buttons. They go to the screen's overlays (screen.h).
#pragma once

#include "toolkit/base.h"

#include <cstdint>
#include <string>

namespace tk {

struct Object;

// How an opened menu looks: the row lit (under the pointer or chosen by
// keys, -1 none) and whether the menu's title heads it (a pop-up menu) or
// not (a menu dropped from its window's menu bar, whose title is lit there).
// A menu taller than the screen shows as many rows as fit from `first`, with
// scroll arrows above and below them; `reveal` moves them so the lit row is
// in view.
struct MenuLook {
    int highlight = -1;
    bool header = true;
    int first = 0;
    bool reveal = true;
};

// Draws a Menu.mui (or a Menuitem.mui that holds items) and shows it with
// its top left corner at (x, y) on the screen, kept inside the screen; a
// menu taller than the screen (less a margin) is as tall as that and
// scrolls. The screen's menu overlay keeps the first row shown and the
// arrows' places.
// `window` is the window the menu belongs to. 0 or an error code.
int openMenuPicture(Object *menu, int x, int y, const void *window, const MenuLook &look = MenuLook{});

// The shortcut as an open menu shows it: a one-key shortcut is pressed with
// the command key, which on this platform is Ctrl ("Ctrl+S"); a command
// string is shown as written, its "Cmd" named "Ctrl" the same way.
std::string menuShortcutText(Object *item);

// What a requester window shows.
struct RequesterLook {
    std::string title;
    std::string body;    // text with the layer's formatting codes
    std::string buttons; // "a|*_b|c" as the message requester takes it
    Word icon = 0;       // 1 information, 2 question, 3 warning, 4 error; others none
    bool swatch = false; // a colour sample under the body
    uint32_t swatchRgb = 0;
};
// Draws the requester and shows it centred over `window` (or the screen).
// 0 or an error code.
int showRequesterWindow(const RequesterLook &look, Object *window);

} // namespace tk
