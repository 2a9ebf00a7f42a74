// Placing areas: the layout puts an area at its box, and groups leave out
// the areas that take no part.
#pragma once

#include "toolkit/layout.h"

namespace tk {

// Places an object at a box (window coordinates).
void placeObject(Object *object, long left, long top, long width, long height);
// False for an area hidden with ShowMe: groups leave it out.
bool takesPart(Object *object);

} // namespace tk
