// Scroll bars in a window's border: a scroll bar made with
// attr::PropUseWinBorder takes no room in its group; the window adds a strip
// of the bar's thickness inside its frame on that side, places the bar there,
// draws it after its frame and gives it the pointer input that lands on it.
// The strips lie inside the frame, so a desktop window (whose manager draws
// the frame) shows them too.
#pragma once

#include "toolkit/base.h"
#include "toolkit/rastport.h"

namespace tk {

struct Object;

// Scroll bars that ask for a border are counted as they are made, changed and
// disposed: while there is none, the window walks no tree for them.
void noteBorderScroller(int change);
bool inWindowBorder(Word side);

// Adds to `border` (left, right, top, bottom: the frame) the strips for the border bars shown under `root`.
void borderScrollerBorders(Object *root, int border[4]);
// Places the border bars under `root` in a window of width x height with
// that frame; vertical bars start at `top` (below the title and menu bar).
void placeBorderScrollers(Object *root, int width, int height, const int frame[4], int top);
// Fills the strips (the room between the frame and the borders) with the background.
void drawBorderStrips(RastPort *rp, int width, int height, const int frame[4], const int border[4]);
// Draws the border bars under `root` (after the window's frame).
void drawBorderScrollers(Object *root);
// The border bar under `root` at a point of the window, or null.
Object *borderScrollerAt(Object *root, int x, int y);

} // namespace tk
