// Scroll bars and scrolling input shared by every scrolled widget (scroll
// groups, scroll bars, list views, text views, the text editor): the bar's
// parts and look, pressing and dragging its knob, paging from its trough,
// the desktop's wheel step and the paging keys.
#pragma once

#include "toolkit/input.h"
#include "toolkit/rastport.h"

namespace tk {

struct Object;

// The thickness of a scroll bar, in pixels.
constexpr int kScrollBarThickness = 14;
// A wheel notch scrolls three lines, as desktops do.
constexpr long kWheelLines = 3;

// One scrolled direction, in the content's own units (pixels or rows):
// `first` of `total` is the first shown, `visible` are shown at once, and
// `line` is one line (what an arrow key moves).
struct ScrollAxis {
    long total = 0, first = 0, visible = 0, line = 1;
    long last() const { return total > visible ? total - visible : 0; }
    long page() const { return visible > 2 * line ? visible - line : (visible > line ? visible : line); }
};

// The pixels of one line of text and of one wheel notch.
long lineStep();
long wheelStep();

// What a bar shows and takes: whether the pointer is over the knob and
// whether the knob is held. One per bar, kept by its widget.
struct ScrollBarState {
    bool hover = false;
    bool dragging = false;
    long grab = 0; // where in the knob it was taken, pixels from its start
};

// The track on a bar and the knob inside it.
struct BarShape {
    Rect track;
    bool horiz = false;
    long knobStart = 0, knobLength = 0; // pixels from the track's start
};
BarShape barShape(const Rect &track, bool horiz, const ScrollAxis &axis);

// Draws the trough and the knob; a lit knob when hovered, the fill colour
// while it is dragged. With nothing to scroll the bar is the background's colour.
void drawScrollBar(RastPort *rp, const Rect &track, bool horiz, const ScrollAxis &axis, const ScrollBarState &state);

// Pointer input on a bar (window coordinates in `e`): a press on the knob
// takes it, a press in the trough pages towards the pointer, a move while
// the knob is held drags it (the content follows the pointer), a release
// lets go, a move without a button lights the knob. True when the bar took
// the event; `*first` then holds the position to scroll to and `*redraw`
// says the bar's look changed.
bool scrollBarPointer(ScrollBarState &state, const Rect &track, bool horiz, const ScrollAxis &axis, const InputEvent &e,
                      long *first, bool *redraw);

// The position a key moves to: arrows by a line, PageUp/PageDown by a page,
// Home/End to the start and the end. False for other keys and releases.
bool scrollKey(const InputEvent &e, const ScrollAxis &axis, bool horiz, long *first);

// The position a wheel notch moves to, by `step` units.
long scrollWheel(const InputEvent &e, const ScrollAxis &axis, long step);

// The knob of a bar whose widget lost the pointer is no longer lit: the
// pointer moved onto `hit`. Called for every pointer move in a window.
void pointerMovedTo(Object *hit);
// A widget with a lit knob says so, to be told when the pointer leaves it.
void noteLitBar(Object *object);

// Keys a focused widget inside a scroll group did not take page the group:
// offered to the nearest scroll group around `focused`. True when taken.
bool scrollKeyAround(Object *focused, const InputEvent &e);

// Scrolls every virtual group around `object` so the object is in view
// (after focus moved to it).
void scrollIntoView(Object *object);

// Drawing of a widget inside a virtual group stays inside the group's
// visible part: pushes that limit (answering how many were pushed) and
// false when nothing of the object can show.
int limitToScrolledAncestors(Object *object, RastPort *rp, bool *visible);

} // namespace tk
