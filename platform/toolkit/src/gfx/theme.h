// The look inside the library: its scale as a number, the font an area's
// Font attribute names, and the sizes of the frame kinds.
#pragma once

#include "toolkit/theme.h"

namespace tk {

// The scale the look is drawn at (see scaled() in toolkit/theme.h for how it
// is decided).
double lookScale();

// The font an area's Font attribute names (0, or a small number; anything
// else is the normal font).
int fontFromAttribute(Word value);

struct FrameSpec {
    int border;   // edge width on every side
    int inner[4]; // spacing inside the edge: left, right, top, bottom
    BevelStyle style;
    bool field; // the inside is a white field
};

// The description of a frame kind at the look's scale (unknown kinds are no frame).
const FrameSpec &frameSpec(Word frame);

} // namespace tk
