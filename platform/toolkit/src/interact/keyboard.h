// Keyboard routing (keyboard.cpp).
#pragma once

#include <cstdint>

namespace tk {

struct KeySpec;
struct Object;

// A key pressed with `qualifier` on `target` (a window: on its active
// object): the bindings, the widget, the scrolling around it, the window.
void keyPress(Object *target, const KeySpec &key, uint32_t qualifier);

} // namespace tk
