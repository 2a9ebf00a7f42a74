// Rows in view and the vertical bar of a list-like class.
#include "classes/row_scrolling.h"

#include "base/class_support.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"

#include <algorithm>

namespace tk {

// Normal font height plus two scaled pixels; the title line and the row count below are both
// derived from this one height.
long rowLineHeight() { return fontHeight(kFontNormal) + scaled(2); }

Rect rowsArea(Object *object, bool title)
{
    Rect in = innerBox(object);
    // The title line takes one row height plus one pixel, and the rows below it never get a
    // negative height, even when the object is shorter than the title.
    if (title) {
        const int line = int(rowLineHeight()) + 1;
        in.y += line;
        in.height = std::max(0, in.height - line);
    }
    return in;
}

long rowsInView(Object *object, RowScroll &s, bool title)
{
    // The count is recomputed only while the object is shown; otherwise the last count (8 at
    // first) stands. It is never below 1: a 100-pixel area with 16-pixel rows gives 6, and a
    // 10-pixel area still gives 1.
    if (object->shown) s.visible = std::max(1L, long(rowsArea(object, title).height / rowLineHeight()));
    return s.visible;
}

ScrollAxis rowsAxis(Object *object, RowScroll &s, bool title, long total)
{
    ScrollAxis a;
    a.total = total;
    a.visible = rowsInView(object, s, title);
    a.first = s.first;
    a.line = 1;
    return a;
}

Rect rowsBarTrack(Object *object, bool title)
{
    const Rect rows = rowsArea(object, title);
    return Rect{rows.x + rows.width - kScrollBarThickness, rows.y, kScrollBarThickness, rows.height};
}

void setFirstRow(RowScroll &s, long first, const ScrollAxis &axis) { s.first = std::clamp(first, 0L, axis.last()); }

void keepRowInView(Object *object, RowScroll &s, bool title, long total, long row)
{
    if (row < 0) return;
    const long rows = rowsInView(object, s, title);
    if (row < s.first) s.first = row;
    // Scrolls just far enough to put the row at the bottom: first 10, 5 rows in view, row 17 gives
    // first 13. The clamp then keeps first inside the total.
    if (row >= s.first + rows) s.first = row - rows + 1;
    setFirstRow(s, s.first, rowsAxis(object, s, title, total));
}

Word rowsBarInput(Object *object, RowScroll &s, bool title, long total, const InputEvent *e)
{
    const ScrollAxis a = rowsAxis(object, s, title, total);
    // When every row fits, the bar is left alone unless a drag or a hover is still in progress, so
    // that a release or a move off the bar is still seen.
    if (a.last() == 0 && !s.bar.dragging && !s.bar.hover) return 0;
    InputEvent at = *e;
    const Rect box = objectBox(object);
    // The event's coordinates are relative to the object; adding its box puts them in the same
    // frame as rowsBarTrack.
    at.x += box.x;
    at.y += box.y;
    long first = s.first;
    bool look = false;
    const bool took = scrollBarPointer(s.bar, rowsBarTrack(object, title), false, a, at, &first, &look);
    if (s.bar.hover) noteLitBar(object);
    const bool moved = first != s.first;
    setFirstRow(s, first, a);
    // The event is eaten when the bar took the pointer, its look changed, or the first row moved.
    return took || look || moved ? kEat : 0;
}

} // namespace tk
