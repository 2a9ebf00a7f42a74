// The rows of a list-like class (a list's, a tree's): equal rows under an
// optional title line, the first row in view, the rows that fit, the
// vertical bar at the right when they do not all fit, and the pointer on
// that bar. The owner keeps one RowScroll and says how many rows it has.
#pragma once

#include "classes/scrolling.h"
#include "toolkit/base.h"

namespace tk {

struct Object;

struct RowScroll {
    long first = 0;   // the first row in view
    long visible = 8; // rows in view at once (follows the height once shown)
    ScrollBarState bar;
};

// The height of one row, in pixels.
long rowLineHeight();
// Where the rows stand: the object's inside, below the title line when there is one.
Rect rowsArea(Object *object, bool title);
// Rows in view at once.
long rowsInView(Object *object, RowScroll &s, bool title);
ScrollAxis rowsAxis(Object *object, RowScroll &s, bool title, long total);
// The bar's track at the right of the rows.
Rect rowsBarTrack(Object *object, bool title);
// Sets the first row, kept inside what the axis allows.
void setFirstRow(RowScroll &s, long first, const ScrollAxis &axis);
// Scrolls the least that shows `row`.
void keepRowInView(Object *object, RowScroll &s, bool title, long total, long row);
// The bar takes the pointer first (knob drag, trough paging, hover): kEat when it did.
Word rowsBarInput(Object *object, RowScroll &s, bool title, long total, const InputEvent *e);

} // namespace tk
