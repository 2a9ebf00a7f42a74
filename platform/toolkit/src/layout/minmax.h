// Placing areas: the layout puts an area at its box, and groups leave out
// the areas that take no part.
#pragma once

#include "toolkit/layout.h"

namespace tk {

// Places an object at a box (window coordinates).
void placeObject(Object *object, long left, long top, long width, long height);
// False for an area hidden with ShowMe, and for a balance without a widget
// taking part on each side: groups leave it out.
bool takesPart(Object *object);
// The nearest sibling before (step -1) or after (step 1) that takes part and
// is no balance; null when there is none.
Object *partNeighbour(Object *object, int step);

} // namespace tk
