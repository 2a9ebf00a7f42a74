// Scroll bars in a window's border: a scroll bar made with
// attr::PropUseWinBorder takes no room in its group; the window widens the
// border on that side to hold it, places it there, draws it after its frame
// and gives it the pointer input that lands on it.
#pragma once

namespace tk {

struct Object;

// Widens `border` (left, right, top, bottom) for the border bars shown under `root`.
void borderScrollerBorders(Object *root, int border[4]);
// Places the border bars under `root` in a window of width x height with those borders.
void placeBorderScrollers(Object *root, int width, int height, const int border[4]);
// Draws the border bars under `root` (after the window's frame).
void drawBorderScrollers(Object *root);
// The border bar under `root` at a point of the window, or null.
Object *borderScrollerAt(Object *root, int x, int y);

} // namespace tk
