// Rectangles and rastport clipping inside the library: where two boxes meet,
// and the pieces of an area a rastport lets drawing touch.
#pragma once

#include "toolkit/rastport.h"

#include <vector>

namespace tk {

Rect intersect(const Rect &a, const Rect &b);
// The pieces of `area` drawing may touch, in order.
std::vector<Rect> visiblePieces(const RastPort *rp, const Rect &area);

} // namespace tk
