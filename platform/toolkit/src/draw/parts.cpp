/*
 * Helpers for a widget's inside: growing a size record by its contents, reading the object's font,
 * choosing and painting the inner colour, and turning a dragged pointer into a knob value.
 */
#include "draw/parts.h"

#include "base/class_support.h"
#include "gfx/theme.h"
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

// Adds rather than sets, so the record must already hold the superclasses' sizes.
void addSize(MinMax *mm, long minW, long defW, long maxW, long minH, long defH, long maxH)
{
    mm->minWidth += minW;
    mm->defWidth += defW;
    mm->maxWidth += maxW;
    mm->minHeight += minH;
    mm->defHeight += defH;
    mm->maxHeight += maxH;
}

TextOptions textOptionsOf(Object *object)
{
    TextOptions options;
    options.font = fontFromAttribute(getOr(object, attr::Font, 0));
    return options;
}

uint32_t innerColour(Object *object)
{
    return frameSpec(getOr(object, attr::Frame, 0)).field ? kColField : backgroundOf(object);
}

void clearInner(Object *object, uint32_t colour)
{
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    // Rect sizes become inclusive corners (x + width - 1); nothing is painted without a rast port
    // or on an empty box.
    if (rp && !in.empty()) rectFill(rp, in.x, in.y, in.x + in.width - 1, in.y + in.height - 1, colour);
}

} // namespace tk

namespace tk {

long knobPosition(const Rect &track, bool horiz, long knob, int pointer, long span)
{
    // Free room is the track length less the knob; the pointer's offset is taken from the knob's
    // left or top edge. Example: track x 10, width 110, knob 10, pointer 65, span 200 gives room
    // 100 and at 50, so the result is (50*200 + 50) / 100 = 100, rounded to the nearest.
    const long room = (horiz ? track.width : track.height) - knob;
    if (room <= 0 || span <= 0) return 0;
    const long at = long(pointer) - (horiz ? track.x : track.y) - knob / 2;
    return (std::clamp(at, 0L, room) * span + room / 2) / room;
}

} // namespace tk
