// What the handlers of input actions share (input.cpp): events stamped with
// the time of the action being handled, and their delivery to an object.
#pragma once

#include "toolkit/input.h"

#include <cstdint>

namespace tk {

InputEvent event(InputEvent::Kind kind, uint32_t code, uint32_t qualifier = 0);
Word deliver(Object *object, const InputEvent &e);

} // namespace tk
