// The few calls the drawing layer makes against the layer order: it reaches
// the layers above it only through this table, which desktop/upcalls.cpp fills.
#pragma once

namespace tk {

struct Object;

struct DrawUpcalls {
    // interact: the focus ring over a widget just drawn, when it holds the focus.
    void (*drawFocusRingOver)(Object *drawn);
    // menus: whether a menu item can be chosen (it and the menu it is in are enabled).
    bool (*menuItemEnabled)(Object *item);
};

extern const DrawUpcalls kDrawUpcalls;

} // namespace tk
