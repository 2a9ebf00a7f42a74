/*
 * Scroll bars and scrolling input shared by scrolled widgets. barShape turns a ScrollAxis into a
 * knob's start and length on a track, and both drawScrollBar and scrollBarPointer work from that
 * shape, so what is drawn and what the pointer hits agree. A widget keeps one ScrollBarState per
 * bar and passes each pointer event through scrollBarPointer. A widget with a lit knob registers
 * through noteLitBar, and pointerMovedTo later sends it a far-away move so the knob goes dark. The
 * remaining functions turn keys and wheel notches into clamped positions, or walk the parents that
 * are virtual groups.
 */
#include "classes/scrolling.h"

#include "base/class_support.h"
#include "base/world.h"
#include "classes/upcalls.h"
#include "draw/shapes.h"
#include "gfx/rastport.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

#include <algorithm>

namespace tk {

namespace {

// A dark knob on a light trough, told apart at a glance; lighter under the pointer.
constexpr uint32_t kColKnob = 0x7A7A7A;
constexpr uint32_t kColKnobHover = 0x5C5C5C;
constexpr uint32_t kColTrough = 0xE4E4E4;
// However long the content, the knob stays long enough to take with the
// pointer and to see (a desktop's classic scroll bars keep at least 21 pixels).
constexpr long kMinKnob = 24;

// Length and start of a rectangle along the scrolled direction.
long along(const Rect &r, bool horiz) { return horiz ? r.width : r.height; }
long startOf(const Rect &r, bool horiz) { return horiz ? r.x : r.y; }

} // namespace

// One line is the normal font's height, so a wheel notch is kWheelLines of these.
long lineStep() { return fontHeight(kFontNormal); }
long wheelStep() { return kWheelLines * lineStep(); }

BarShape barShape(const Rect &track, bool horiz, const ScrollAxis &axis)
{
    BarShape s;
    s.track = track;
    s.horiz = horiz;
    const long length = along(track, horiz);
    // No knob when everything fits, the total is not positive or the track has no length;
    // knobStart then stays 0.
    if (axis.total <= axis.visible || axis.total <= 0 || length <= 0) {
        s.knobLength = 0; // nothing to scroll: no knob
        return s;
    }
    // The knob length follows visible/total but is at least the scaled minimum, or the whole track
    // if that is shorter; e.g. track 200, visible 100, total 1000 gives 20, raised to the minimum.
    s.knobLength =
        std::clamp(length * axis.visible / axis.total, std::min(length, long(scaled(int(kMinKnob)))), length);
    const long room = length - s.knobLength;
    // Maps first in [0, last] onto [0, room]; e.g. room 176, last 900, first 450 gives knobStart
    // 88.
    s.knobStart = room * std::clamp(axis.first, 0L, axis.last()) / std::max(1L, axis.last());
    return s;
}

void drawScrollBar(RastPort *rp, const Rect &track, bool horiz, const ScrollAxis &axis, const ScrollBarState &state)
{
    if (!rp || track.empty()) return;
    const BarShape s = barShape(track, horiz, axis);
    // With nothing to scroll the bar stands back: no trough, no knob.
    const uint32_t trough = s.knobLength > 0 ? kColTrough : kColBackground;
    rectFill(rp, track.x, track.y, track.x + track.width - 1, track.y + track.height - 1, trough);
    if (s.knobLength <= 0) return;
    Rect knob = track;
    if (horiz) {
        knob.x += int(s.knobStart);
        knob.width = int(s.knobLength);
    } else {
        knob.y += int(s.knobStart);
        knob.height = int(s.knobLength);
    }
    // Dragging wins over hover.
    const uint32_t colour = state.dragging ? kColFill : state.hover ? kColKnobHover : kColKnob;
    rectFill(rp, knob.x, knob.y, knob.x + knob.width - 1, knob.y + knob.height - 1, colour);
    drawBevel(rp, knob, state.dragging ? kBevelRecessed : kBevelRaised, false);
}

bool scrollBarPointer(ScrollBarState &state, const Rect &track, bool horiz, const ScrollAxis &axis, const InputEvent &e,
                      long *first, bool *redraw)
{
    *first = axis.first;
    *redraw = false;
    const BarShape s = barShape(track, horiz, axis);
    // The pointer's offset along the track, in the same units as knobStart.
    const long at = (horiz ? e.x : e.y) - startOf(track, horiz);
    const bool onTrack = track.contains(e.x, e.y);
    const bool onKnob = onTrack && s.knobLength > 0 && at >= s.knobStart && at < s.knobStart + s.knobLength;
    switch (e.kind) {
    case InputEvent::Button:
        if (e.code == kSelectDown && onTrack) {
            if (onKnob) {
                state.dragging = true;
                // Keeps the point of the knob that was pressed, so a drag holds that point under
                // the pointer.
                state.grab = at - s.knobStart;
                *redraw = true;
            } else if (s.knobLength > 0) {
                // The trough pages towards the pointer.
                *first = std::clamp(axis.first + (at < s.knobStart ? -axis.page() : axis.page()), 0L, axis.last());
            }
            // Every press on the track is taken, even with no knob to page.
            return true;
        }
        if (e.code == kSelectUp && state.dragging) {
            state.dragging = false;
            // After the release, the knob stays lit only if the pointer is still on it.
            state.hover = onKnob;
            *redraw = true;
            return true;
        }
        return false;
    case InputEvent::Move: {
        if (state.dragging) {
            // The point of the knob that was taken stays under the pointer.
            const long room = along(track, horiz) - s.knobLength;
            // The inverse of barShape: knob start (at - grab) in [0, room] maps back to [0, last].
            // With room 176 and last 900, 88 gives 450. A held bar takes the move even off the
            // track.
            if (room > 0) *first = std::clamp((at - state.grab) * axis.last() / room, 0L, axis.last());
            return true;
        }
        if (state.hover != onKnob) {
            state.hover = onKnob;
            *redraw = true;
        }
        // A move without a held knob is taken only over the track.
        return onTrack;
    }
    default: return false;
    }
}

bool scrollKey(const InputEvent &e, const ScrollAxis &axis, bool horiz, long *first)
{
    // Key codes with bit 0x80 set are releases and are not taken.
    if (e.kind != InputEvent::Key || (e.code & 0x80)) return false;
    const uint32_t back = horiz ? kKeyLeft : kKeyUp, forth = horiz ? kKeyRight : kKeyDown;
    long to = axis.first;
    if (e.code == back)
        to -= axis.line;
    else if (e.code == forth)
        to += axis.line;
    else if (e.code == kKeyPageUp)
        to -= axis.page();
    else if (e.code == kKeyPageDown)
        to += axis.page();
    else if (e.code == kKeyHome)
        to = 0;
    else if (e.code == kKeyEnd)
        to = axis.last();
    else
        return false;
    *first = std::clamp(to, 0L, axis.last());
    return true;
}

long scrollWheel(const InputEvent &e, const ScrollAxis &axis, long step)
{
    // kWheelUp moves back by step; every other code moves forward.
    return std::clamp(axis.first + (e.code == kWheelUp ? -step : step), 0L, axis.last());
}

void noteLitBar(Object *object) { world().pointer.litScroller.set(object); }

void pointerMovedTo(Object *hit)
{
    PointerState &p = world().pointer;
    Object *lit = p.litScroller.get();
    // Cleared before the fake move is delivered, so the widget ends up unregistered.
    if (!lit || lit == hit) return;
    p.litScroller.clear();
    // A move far outside the widget: its knob goes dark.
    InputEvent away;
    away.kind = InputEvent::Move;
    // Far enough away that the move is neither on the track nor on the knob.
    away.x = away.y = -100000;
    doMethod(lit, method::HandleEvent, &away);
}

bool scrollKeyAround(Object *focused, const InputEvent &e)
{
    // Only unqualified paging keys are taken; arrows stay with the focused widget.
    if (e.kind != InputEvent::Key || (e.code & 0x80) || e.qualifier) return false;
    if (e.code != kKeyPageUp && e.code != kKeyPageDown && e.code != kKeyHome && e.code != kKeyEnd) return false;
    for (Object *o = focused ? focused->parent : nullptr; o; o = o->parent)
        if (isA(o, kScrollgroupClass)) return (kClassesUpcalls.deliverInput(o, e) & kEat) != 0;
    return false;
}

void scrollIntoView(Object *object)
{
    if (!isAlive(object)) return;
    for (Object *o = object->parent; o; o = o->parent) {
        // Each shown virtual group around the object is adjusted in turn, innermost first.
        if (!isA(o, kVirtgroupClass) || !o->shown) continue;
        // The object's box as it stands now, against the group's visible part.
        const Rect box = objectBox(object), view = innerBox(o);
        long top = long(getOr(o, attr::VirtTop, 0)), left = long(getOr(o, attr::VirtLeft, 0));
        if (box.y < view.y)
            top -= view.y - box.y;
        else if (box.y + box.height > view.y + view.height)
            top += std::min<long>(box.y + box.height - (view.y + view.height), box.y - view.y);
        if (box.x < view.x)
            left -= view.x - box.x;
        else if (box.x + box.width > view.x + view.width)
            left += std::min<long>(box.x + box.width - (view.x + view.width), box.x - view.x);
        setAttrs(
            o,
            TagList{{attr::VirtTop, Word(std::max(0L, top))}, {attr::VirtLeft, Word(std::max(0L, left))}, {kTagDone, 0}}
                .data());
        // Redraws the parent so the bars around the group match the new position.
        if (o->parent) redraw(o->parent, kDrawObject); // the bars around it follow
    }
}

int limitToScrolledAncestors(Object *object, RastPort *rp, bool *visible)
{
    *visible = true;
    int pushed = 0;
    const Rect box = objectBox(object);
    Rect shown = box;
    for (Object *o = object->parent; o; o = o->parent) {
        if (!isA(o, kVirtgroupClass)) continue;
        const Rect view = innerBox(o);
        // Each virtual ancestor's visible part is pushed, innermost first, and counted in the
        // returned number.
        pushLimit(rp, view);
        ++pushed;
        shown = intersect(shown, view);
    }
    *visible = !shown.empty() || box.empty();
    return pushed;
}

} // namespace tk
