// Keyboard routing (keyboard.cpp).
#pragma once

#include <cstdint>

namespace tk {

struct KeySpec;
struct Object;

// A key pressed with `qualifier` on `target` (a window: on its active
// object): the bindings, the widget, the scrolling around it, the window.
void keyPress(Object *target, const KeySpec &key, uint32_t qualifier);
// The window a modal window stands over: `window` is awake and open while
// another open window of its application sleeps (the active one first).
// Null for any other window.
Object *modalParent(Object *window);

} // namespace tk
