// Cycle.mui: one of several entries, the next one on every click.
#include "base/class_support.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "toolkit/input.h"

#include <algorithm>

namespace tk {

namespace {

constexpr Scaled kGlyph{20}; // the cycle arrow and its separator

struct CycleData {
    TextArray entries;
    long active = 0;
};

// Next and previous wrap around, as a click on the last entry shows the first.
long resolve(const CycleData *d, SWord value)
{
    const long n = d->entries.size();
    if (n == 0) return 0;
    if (value == attr::CycleNext) return (d->active + 1) % n;
    if (value == attr::CyclePrev) return (d->active + n - 1) % n;
    if (value < 0) return 0;
    return value >= n ? n - 1 : long(value);
}

void setActive(Object *object, CycleData *d, long active, bool quiet)
{
    if (active == d->active) return;
    d->active = active;
    changed(object, attr::CycleActive, Word(active), quiet);
}

void applySet(Object *object, CycleData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::CycleEntries:
            d->entries.assign(w.data());
            setActive(object, d, resolve(d, d->active), w.quiet());
            break;
        case attr::CycleActive: setActive(object, d, resolve(d, SWord(w.data())), w.quiet()); break;
        }
    }
}

Word cycleAskMinMax(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const TextOptions o = textOptionsOf(object);
    long w = 0;
    for (const std::string &t : d->entries.texts) w = std::max<long>(w, measureText(t.c_str(), o).width);
    const long h = fontHeight(o.font);
    addSize(reinterpret_cast<MinMax *>(msg[1]), w + kGlyph, w + kGlyph, kMaxMax, h, h, h);
    return 0;
}

Word cycleDraw(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
    drawArrow(rp, Rect{in.x, in.y, kGlyph - scaled(6), in.height}, 3, kColText);
    const int line = scaled(1), at = in.x + kGlyph - scaled(4);
    rectFill(rp, at, in.y + 1, at + line - 1, in.y + in.height - 2, kColShadow);
    rectFill(rp, at + line, in.y + 1, at + 2 * line - 1, in.y + in.height - 2, kColShine);
    TextOptions o = textOptionsOf(object);
    o.align = kAlignCentre;
    if (d->active < d->entries.size())
        drawText(rp, Rect{in.x + kGlyph, in.y, in.width - kGlyph, in.height},
                 d->entries.texts[size_t(d->active)].c_str(), o);
    return 0;
}

Word cycleInsert(Class *, Object *object, CycleData *d, const Word *msg)
{
    const char *text = reinterpret_cast<const char *>(msg[2]);
    if (!text) return 0;
    d->entries.insert(long(SWord(msg[1])), text);
    contentChanged(object);
    return 1;
}

Word cycleGet(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::CycleActive: return answer(msg, Word(d->active));
    case attr::CycleEntries: return answer(msg, d->entries.word());
    case attr::Label:
        if (d->active < d->entries.size()) return answer(msg, textWord(d->entries.texts[size_t(d->active)]));
        break;
    }
    return doSuperMethodA(cls, object, msg);
}

// A click moves on by one (back with Shift).
Word cycleHandleEvent(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (!e) return doSuperMethodA(cls, object, msg);
    if (e->kind == InputEvent::Button && e->code == kSelectDown) {
        set(object, attr::CycleActive, Word((e->qualifier & kQualShift) ? attr::CyclePrev : attr::CycleNext));
        return kEat;
    }
    if (e->kind == InputEvent::Key && !(e->code & 0x80)) {
        // Up and Left pick the entry before, Down and Right the one after, stopping at the
        // ends; Space goes on round as a click does.
        const long last = std::max(0L, d->entries.size() - 1);
        if (e->code == kKeyUp || e->code == kKeyLeft)
            set(object, attr::CycleActive, Word(std::max(0L, d->active - 1)));
        else if (e->code == kKeyDown || e->code == kKeyRight)
            set(object, attr::CycleActive, Word(std::min(last, d->active + 1)));
        else if (e->character == ' ')
            set(object, attr::CycleActive, Word(attr::CycleNext));
        else
            return doSuperMethodA(cls, object, msg);
        return kEat;
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<CycleData> kMethods[] = {
    {method::New, newApplying<CycleData, applySet>},
    {method::Dispose, destroyData<CycleData>},
    {method::Set, setChoosing<CycleData, applySet>},
    {method::AskMinMax, cycleAskMinMax},
    {method::Draw, cycleDraw},
    {method::CycleInsert, cycleInsert},
    {method::Get, cycleGet},
    {method::HandleEvent, cycleHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<CycleData, kMethods>;

} // namespace

extern const ClassDef kCycleClass = {"Cycle.mui", "Area.mui", sizeof(CycleData),
                                     dispatch,    false,      kTraitTakesKeys | kTraitLightsUp};

} // namespace tk
