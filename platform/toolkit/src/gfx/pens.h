// Pens inside the library: the nearest pen for a colour without taking it.
#pragma once

#include "toolkit/bitmap.h"

#include <cstdint>

namespace tk {

// The nearest allocated pen, without counting it (for mixed colours).
int nearestPen(const ColourMap *map, uint32_t rgb);

} // namespace tk
