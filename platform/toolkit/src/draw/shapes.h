// Pieces the classes draw with: bevels, frames, the veil over a disabled
// area, discs, check marks, the focus ring and arrows.
#pragma once

#include "toolkit/base.h"
#include "toolkit/rastport.h"
#include "toolkit/theme.h"

#include <cstdint>

namespace tk {

void drawBevel(RastPort *rp, const Rect &box, BevelStyle style, bool pressed);
// A frame of a kind around `box`, with a title on its top edge.
void drawFrame(RastPort *rp, const Rect &box, Word frame, const char *title, bool pressed, uint32_t background);
// A dotted veil over a disabled area.
void drawGhost(RastPort *rp, const Rect &box);
// A filled, outlined circle or check mark, antialiased (true colour).
void drawDisc(RastPort *rp, const Rect &box, uint32_t fill, uint32_t edge);
void drawCheck(RastPort *rp, const Rect &box, uint32_t colour);
// The ring round the widget with the keyboard focus: a solid line of the
// fill colour, two pixels (scaled) thick, inside `box`.
void drawFocusRing(RastPort *rp, const Rect &box);
// A small arrow pointing left, right, up or down (0..3) in the box.
void drawArrow(RastPort *rp, const Rect &box, int direction, uint32_t colour);

} // namespace tk
