// Drawing the widgets: a full draw (kDrawObject) paints an area whole,
// background, frame and contents; an update draw (kDrawUpdate) repaints only
// what changed inside it. Redraw asks for one now when the area is on the
// screen; every draw reaches the area through drawObject, which also greys
// out disabled areas and counts the draws.
#pragma once

#include "toolkit/api.h"
#include "toolkit/base.h"
#include "toolkit/rastport.h"
#include "toolkit/theme.h"

#include <cstdint>

namespace tk {

struct Object;

// Draws an object into its window now (flags kDrawObject or kDrawUpdate),
// then greys it out when it is disabled.
TK_API void drawObject(Object *object, Word flags);
// Asks an object on the screen to draw itself (nothing when it is not shown).
TK_API void redraw(Object *object, Word flags);
// A widget whose text or size changed: re-lay out its window when its new
// sizes no longer fit its box, else redraw it whole.
TK_API void contentChanged(Object *object);

// The background colour an area is drawn on (its own or its parent's).
TK_API uint32_t backgroundOf(Object *object);

} // namespace tk
