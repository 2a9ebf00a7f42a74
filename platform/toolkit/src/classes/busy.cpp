// Busy.mcc (add-on): a bar that moves to show that work goes on.
#include "base/class_support.h"
#include "draw/parts.h"

#include <algorithm>

namespace tk {

namespace {

struct BusyData {
    // The speed is only stored and reported back; the position counts BusyMove calls, and only its
    // remainder modulo 16 affects the picture.
    Word speed = 0;
    Word position = 0;
};

void applySet(Object *object, BusyData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();)
        if (w.tag() == attr::BusySpeed) setField(object, d->speed, attr::BusySpeed, w.data(), w.quiet());
}

Word busyAskMinMax(Class *cls, Object *object, BusyData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // Width may grow from its minimum without bound, while the height is held at one scaled value.
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(100), kMaxMax, scaled(10), scaled(10), scaled(10));
    return 0;
}

Word busyDraw(Class *cls, Object *object, BusyData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    clearInner(object, kColField);
    // Stripes that move one step with every BusyMove.
    const int shift = int(d->position % 16);
    // Starting one 16-pixel period left of the box lets a shifted stripe enter from the left edge;
    // each row offsets its stripes by y, so they lean. Example: in.x 10, shift 3 gives x = -3, 13,
    // 29 and so on.
    for (int x = in.x - 16 + shift; x < in.x + in.width; x += 16)
        for (int y = 0; y < in.height; ++y) {
            // Each stripe is 8 pixels wide, clipped to the box. For x = -3 on row 2 it would span
            // -1 to 6, so from 10 > to 6 and nothing is drawn.
            const int from = std::max(in.x, x + y), to = std::min(in.x + in.width - 1, x + y + 7);
            if (from <= to) rectFill(rp, from, in.y + y, to, in.y + y, kColFill);
        }
    return 0;
}

Word busyGet(Class *cls, Object *object, BusyData *d, const Word *msg)
{
    if (msgGetAttr(msg) == attr::BusySpeed) return answer(msg, d->speed);
    if (msgGetAttr(msg) == attr::BusyPosition) return answer(msg, d->position);
    return doSuperMethodA(cls, object, msg);
}

Word busyMove(Class *, Object *object, BusyData *d, const Word *)
{
    ++d->position;
    // The stripes are drawn again one step further on.
    redraw(object, kDrawUpdate);
    return 1;
}

constexpr MethodRow<BusyData> kMethods[] = {
    {method::New, newApplying<BusyData, applySet>},
    {method::Set, setApplying<BusyData, applySet>},
    {method::Dispose, destroyData<BusyData>},
    {method::AskMinMax, busyAskMinMax},
    {method::Draw, busyDraw},
    {method::Get, busyGet},
    {method::BusyMove, busyMove},
};

constexpr Dispatcher dispatch = dispatchByTable<BusyData, kMethods>;

} // namespace

extern const ClassDef kBusyClass = {"Busy.mcc", "Area.mui", sizeof(BusyData), dispatch, true, 0};

} // namespace tk
