// Radio.mui: one of several entries, all shown; a click picks one.
#include "base/class_support.h"
#include "classes/upcalls.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "toolkit/input.h"

#include <algorithm>

namespace tk {

namespace {

struct RadioData {
    TextArray entries;
    long active = 0;
};

long rowHeight(const TextOptions &o) { return std::max(scaled(16), fontHeight(o.font) + scaled(2)); }

// The entry under the pointer while it is over the radio, else -1.
// The entry row that window row `y` falls in (rows of `row` pixels from the
// inside's top), or -1 above them.
long rowAt(int y, const Rect &in, int row) { return y < in.y || row <= 0 ? -1 : (y - in.y) / row; }

long hoveredRow(Object *object, const Rect &in, int row)
{
    int x = 0, y = 0;
    return kClassesUpcalls.hoveredAt(object, &x, &y) ? rowAt(y, in, row) : -1;
}

long clampIndex(const RadioData *d, SWord value)
{
    const long n = d->entries.size();
    if (n == 0 || value < 0) return 0;
    return value >= n ? n - 1 : long(value);
}

void applySet(Object *object, RadioData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::RadioEntries: d->entries.assign(w.data()); break;
        case attr::RadioActive: {
            const long active = clampIndex(d, SWord(w.data()));
            if (active != d->active) {
                d->active = active;
                changed(object, attr::RadioActive, Word(active), w.quiet());
            }
            break;
        }
        }
    }
}

Word radioAskMinMax(Class *cls, Object *object, RadioData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const TextOptions o = textOptionsOf(object);
    long w = 0;
    for (const std::string &t : d->entries.texts) w = std::max<long>(w, measureText(t.c_str(), o).width);
    const long h = rowHeight(o) * std::max(1L, d->entries.size());
    addSize(reinterpret_cast<MinMax *>(msg[1]), w + scaled(20), w + scaled(20), kMaxMax, h, h, h);
    return 0;
}

Word radioDraw(Class *cls, Object *object, RadioData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
    TextOptions o = textOptionsOf(object);
    o.markShortcut = true;
    const int row = int(rowHeight(o));
    const long lit = hoveredRow(object, in, row);
    for (long i = 0; i < d->entries.size(); ++i) {
        const int y = in.y + int(i) * row;
        const int disc = scaled(14), dot = scaled(8), top = y + (row - disc) / 2;
        drawDisc(rp, Rect{in.x, top, disc, disc}, kColField, i == lit ? kColFill : kColShadow);
        if (i == d->active)
            drawDisc(rp, Rect{in.x + (disc - dot) / 2, top + (disc - dot) / 2, dot, dot}, kColFill, kColFill);
        drawText(rp, Rect{in.x + scaled(20), y, in.width - scaled(20), row}, d->entries.texts[size_t(i)].c_str(), o);
    }
    return 0;
}

Word radioGet(Class *cls, Object *object, RadioData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::RadioActive: return answer(msg, Word(d->active));
    case attr::RadioEntries: return answer(msg, d->entries.word());
    }
    return doSuperMethodA(cls, object, msg);
}

Word radioHandleEvent(Class *cls, Object *object, RadioData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (!e) return doSuperMethodA(cls, object, msg);
    const long n = d->entries.size();
    if (e->kind == InputEvent::Button && e->code == kSelectDown) {
        // A click carries the entry it hit as its value; a press of the pointer picks the entry under it
        // (below the last one, none); a click given to the whole widget moves on by one.
        long pick = e->hasValue ? e->value : (n ? (d->active + 1) % n : 0);
        if (!e->hasValue && e->pointed) {
            const long at = rowAt(e->y + objectBox(object).y, innerBox(object), int(rowHeight(textOptionsOf(object))));
            if (at < 0 || at >= n) return kEat;
            pick = at;
        }
        set(object, attr::RadioActive, Word(pick));
        return kEat;
    }
    if (e->kind == InputEvent::Key && !(e->code & 0x80) && n > 0) {
        // Up and Left pick the entry before, Down, Right and Space the one after, round the ends.
        long step = 0;
        if (e->code == kKeyUp || e->code == kKeyLeft) step = n - 1;
        if (e->code == kKeyDown || e->code == kKeyRight || e->character == ' ') step = 1;
        if (!step) return doSuperMethodA(cls, object, msg);
        set(object, attr::RadioActive, Word((d->active + step) % n));
        return kEat;
    }
    return doSuperMethodA(cls, object, msg);
}

// The ring goes round the active entry, its disc and its text.
Word radioFocusBox(Class *, Object *object, RadioData *d, const Word *msg)
{
    const Rect in = innerBox(object);
    TextOptions o = textOptionsOf(object);
    o.markShortcut = true;
    const int row = int(rowHeight(o));
    const char *text = d->active < d->entries.size() ? d->entries.texts[size_t(d->active)].c_str() : "";
    const int width = std::min(in.width, 20 + measureText(text, o).width + 3);
    *reinterpret_cast<Rect *>(msg[1]) = Rect{in.x - 2, in.y + int(d->active) * row, width + 2, row};
    return 1;
}

constexpr MethodRow<RadioData> kMethods[] = {
    {method::New, newApplying<RadioData, applySet>},
    {method::Dispose, destroyData<RadioData>},
    {method::Set, setChoosing<RadioData, applySet>},
    {method::AskMinMax, radioAskMinMax},
    {method::Draw, radioDraw},
    {method::Get, radioGet},
    {method::HandleEvent, radioHandleEvent},
    {kMethodFocusBox, radioFocusBox},
};

constexpr Dispatcher dispatch = dispatchByTable<RadioData, kMethods>;

} // namespace

extern const ClassDef kRadioClass = {"Radio.mui", "Area.mui", sizeof(RadioData),
                                     dispatch,    false,      kTraitTakesKeys | kTraitLightsUp};

} // namespace tk
