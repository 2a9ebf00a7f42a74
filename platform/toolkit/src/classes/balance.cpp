// Balance.mui: a handle between two neighbours in a row or column. Dragging
// it moves space from one neighbour to the other by changing their weights;
// the group around it shares its room from the children's least sizes by
// weight (layout/group_layout.cpp), so the weights say the sizes exactly and
// the other children keep theirs.
#include "base/class_support.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "layout/minmax.h"
#include "layout/relayout.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/theme.h"

#include <algorithm>

namespace tk {

namespace {

// The weights a drag works with: at least this many units between the two
// neighbours, so a step of one pixel has a weight of its own.
constexpr long kWeightUnitsPerPixel = 4;

struct BalanceData {
    bool dragging = false;
    int start = 0;                              // where the press was, along the group's axis (window coordinates)
    Object *before = nullptr, *after = nullptr; // the neighbours, for the drag's length
    long sizeBefore = 0, sizeAfter = 0;
    long minBefore = 0, maxBefore = 0, minAfter = 0, maxAfter = 0;
    long weights = 0; // the two neighbours' weights together, kept through the drag
};

bool horizontal(Object *object) { return object->parent && getOr(object->parent, attr::GroupHoriz, 0) != 0; }

Word weightTag(bool horiz) { return horiz ? attr::HorizWeight : attr::VertWeight; }

// Scales every weight along the axis in the group by `factor`: the sizes stay,
// the two neighbours get finer steps.
void scaleWeights(Object *group, Word tag, long factor)
{
    for (Object *child : group->children) set(child, tag, Word(long(getOr(child, tag, 100)) * factor));
}

bool startDrag(Object *object, BalanceData *d, int at)
{
    const bool horiz = horizontal(object);
    Object *before = partNeighbour(object, -1), *after = partNeighbour(object, 1);
    if (!before || !after) return false;
    const Rect a = objectBox(before), b = objectBox(after);
    d->before = before;
    d->after = after;
    d->sizeBefore = horiz ? a.width : a.height;
    d->sizeAfter = horiz ? b.width : b.height;
    d->minBefore = horiz ? before->minMax.minWidth : before->minMax.minHeight;
    d->maxBefore = horiz ? before->minMax.maxWidth : before->minMax.maxHeight;
    d->minAfter = horiz ? after->minMax.minWidth : after->minMax.minHeight;
    d->maxAfter = horiz ? after->minMax.maxWidth : after->minMax.maxHeight;
    const Word tag = weightTag(horiz);
    long weights = long(getOr(before, tag, 100)) + long(getOr(after, tag, 100));
    const long pixels = d->sizeBefore + d->sizeAfter;
    if (weights < pixels * kWeightUnitsPerPixel) {
        const long factor = (pixels * kWeightUnitsPerPixel) / std::max(1L, weights) + 1;
        scaleWeights(object->parent, tag, factor);
        weights = long(getOr(before, tag, 100)) + long(getOr(after, tag, 100));
    }
    d->weights = weights;
    d->start = at;
    d->dragging = true;
    return true;
}

// The pointer is `delta` pixels from the press: the first neighbour takes
// that much from the second (as far as their sizes allow), and their weights
// share the two's sum in the ratio of the room each has above its least size.
void dragTo(Object *object, BalanceData *d, long delta)
{
    if (!isAlive(d->before) || !isAlive(d->after) || d->before->parent != object->parent ||
        d->after->parent != object->parent)
        return;
    const long both = d->sizeBefore + d->sizeAfter;
    long before = std::clamp(d->sizeBefore + delta, d->minBefore, std::max(d->minBefore, d->maxBefore));
    const long after = std::clamp(both - before, d->minAfter, std::max(d->minAfter, d->maxAfter));
    before = both - after;
    const long roomBefore = std::max(0L, before - d->minBefore), roomAfter = std::max(0L, after - d->minAfter);
    if (roomBefore + roomAfter <= 0) return;
    const long weightBefore = d->weights * roomBefore / (roomBefore + roomAfter);
    const Word tag = weightTag(horizontal(object));
    if (long(getOr(d->before, tag, 100)) == weightBefore) return;
    set(d->before, tag, Word(weightBefore));
    set(d->after, tag, Word(d->weights - weightBefore));
    requestLayout(object);
}

Word handleEvent(Object *object, BalanceData *d, const InputEvent *e)
{
    if (!e) return 0;
    const Rect box = objectBox(object);
    const int at = horizontal(object) ? box.x + e->x : box.y + e->y;
    switch (e->kind) {
    case InputEvent::Button:
        if (e->code == kSelectDown) return startDrag(object, d, at) ? kEat : 0;
        if (e->code == kSelectUp && d->dragging) {
            d->dragging = false;
            return kEat;
        }
        return 0;
    case InputEvent::Move:
        if (!d->dragging) return 0;
        dragTo(object, d, long(at) - d->start);
        return kEat;
    default: return 0;
    }
}

Word balanceNew(Class *cls, Object *object, BalanceData *, const Word *msg)
{
    return constructData<BalanceData>(cls, object, msg) ? reinterpret_cast<Word>(object) : 0;
}

Word balanceAskMinMax(Class *cls, Object *object, BalanceData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long thick = scaled(6);
    if (horizontal(object))
        addSize(reinterpret_cast<MinMax *>(msg[1]), thick, thick, thick, 0, 0, kMaxMax);
    else
        addSize(reinterpret_cast<MinMax *>(msg[1]), 0, 0, kMaxMax, thick, thick, thick);
    return 0;
}

// A grip of three short ridges across the middle.
Word balanceDraw(Class *cls, Object *object, BalanceData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    if (!rp) return 0;
    const Rect in = innerBox(object);
    const int t = scaled(1), gap = scaled(4), length = scaled(8);
    for (int i = -1; i <= 1; ++i) {
        if (horizontal(object)) {
            const int x = in.x + in.width / 2 - t, y = in.y + in.height / 2 + i * gap;
            rectFill(rp, x - length / 4, y - t, x + length / 4, y - 1, kColShine);
            rectFill(rp, x - length / 4, y, x + length / 4, y + t - 1, kColShadow);
        } else {
            const int x = in.x + in.width / 2 + i * gap, y = in.y + in.height / 2 - t;
            rectFill(rp, x - t, y - length / 4, x - 1, y + length / 4, kColShine);
            rectFill(rp, x, y - length / 4, x + t - 1, y + length / 4, kColShadow);
        }
    }
    return 0;
}

Word balanceHandleEvent(Class *cls, Object *object, BalanceData *d, const Word *msg)
{
    if (Word eaten = handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]))) return eaten;
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<BalanceData> kMethods[] = {
    {method::New, balanceNew},   {method::Dispose, destroyData<BalanceData>}, {method::AskMinMax, balanceAskMinMax},
    {method::Draw, balanceDraw}, {method::HandleEvent, balanceHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<BalanceData, kMethods>;

} // namespace

extern const ClassDef kBalanceClass = {"Balance.mui", "Area.mui", sizeof(BalanceData), dispatch, false, kTraitBalance};

} // namespace tk
