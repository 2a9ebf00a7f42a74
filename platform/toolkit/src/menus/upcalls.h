// The few calls the menus make against the layer order: they reach the input
// handling only through this table, which desktop/upcalls.cpp fills.
#pragma once

#include "toolkit/input.h"

namespace tk {

struct Object;

struct MenuUpcalls {
    // interact: a chosen item's action joins the queue of input actions.
    void (*queueAction)(const InputAction &action);
    // interact: the target that names an object (Target::of).
    Target (*targetOf)(Object *object);
};

extern const MenuUpcalls kMenuUpcalls;

} // namespace tk
