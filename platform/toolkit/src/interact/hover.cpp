// Hover: the button, check box, choice or radio under the pointer is drawn
// a shade lighter (a check box's label lights its mark). Only moves change
// it, so it adds no wake-ups.
#include "base/class_support.h"
#include "base/world.h"
#include "feedback.h"
#include "focus.h"
#include "toolkit/draw.h"

namespace tk {

namespace {

bool lightsUp(Object *object)
{
    const Word mode = getOr(object, attr::InputMode, 0);
    return mode == attr::InputModeRelVerify || mode == attr::InputModeToggle || hasTrait(object, kTraitLightsUp);
}

Object *litBy(Object *window, Object *hit)
{
    if (!hit || disabledChain(hit)) return nullptr;
    for (Object *o = hit; o && o != window; o = o->parent) {
        if (lightsUp(o)) return o;
        if (Object *check = labelledCheck(o)) return check;
    }
    return nullptr;
}

} // namespace

Object *hovered() { return world().pointer.hover.get(); }

bool hoveredAt(Object *object, int *x, int *y)
{
    if (!object || hovered() != object) return false;
    *x = world().pointer.hoverX;
    *y = world().pointer.hoverY;
    return true;
}

void hoverAt(Object *window, Object *hit, int x, int y)
{
    PointerState &p = world().pointer;
    Object *before = hovered();
    Object *now = litBy(window, hit);
    p.hoverX = x;
    p.hoverY = y;
    if (now == before) {
        // A radio lights the entry under the pointer.
        if (now && isA(now, kRadioClass)) redraw(now, kDrawUpdate);
        return;
    }
    p.hover.set(now);
    for (Object *o : {before, now})
        if (isAlive(o) && o->shown) redraw(o, kDrawObject);
}

} // namespace tk
