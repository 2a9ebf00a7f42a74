// The one door input goes through to an object: every pointer and key event
// the layer hands a widget (from the pointer, the keyboard, the robot's
// actions, or a widget passing it on to a part of itself) is delivered here,
// and a disabled object (it or a group around it) takes none.
#pragma once

#include "toolkit/input.h"

namespace tk {

// The event to the object's HandleEvent; 0 (nothing eaten) when the object is
// gone or disabled.
Word deliverInput(Object *object, const InputEvent &e);
// Ends a press the object holds although it can take no input now (it was
// disabled while the button was down): a release outside its box, so it lets
// go without acting. 0 when the object is gone.
Word cancelPress(Object *object, const InputEvent &release);

} // namespace tk
