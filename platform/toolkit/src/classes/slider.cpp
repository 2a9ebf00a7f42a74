// Slider.mui: a value between a minimum and a maximum, changed by dragging
// the knob, the wheel or the cursor keys. The value always stays in range;
// changing the range moves it in. The slider does not touch the pressed
// state itself: subclasses that want to report the knob's release do.
#include "base/class_support.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "toolkit/input.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tk {

namespace {

struct SliderData {
    long min = 0, max = 100, value = 0, defaultValue = 0;
    bool reverse = false, horiz = true, quiet = false;
    bool dragging = false;
};

// The knob shows the value: wide enough for the widest one.
long knobWidth(const SliderData *d)
{
    TextOptions o;
    const long a = measureText(std::to_string(d->min).c_str(), o).width;
    const long b = measureText(std::to_string(d->max).c_str(), o).width;
    return std::max(a, b) + scaled(12);
}

void setValue(Object *object, SliderData *d, long value, bool quiet)
{
    value = std::clamp(value, std::min(d->min, d->max), std::max(d->min, d->max));
    if (value == d->value) return;
    d->value = value;
    changed(object, attr::NumericValue, Word(SWord(value)), quiet);
}

void applySet(Object *object, SliderData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        const long v = long(SWord(w.data()));
        const bool q = w.quiet();
        switch (w.tag()) {
        case attr::NumericMin:
            if (d->min != v) {
                d->min = v;
                changed(object, attr::NumericMin, w.data(), q);
                setValue(object, d, d->value, q);
            }
            break;
        case attr::NumericMax:
            if (d->max != v) {
                d->max = v;
                changed(object, attr::NumericMax, w.data(), q);
                setValue(object, d, d->value, q);
            }
            break;
        case attr::NumericValue: setValue(object, d, v, q); break;
        case attr::NumericDefault: d->defaultValue = v; break;
        case attr::NumericReverse: d->reverse = v != 0; break;
        case attr::SliderHoriz: d->horiz = v != 0; break;
        case attr::SliderQuiet: d->quiet = v != 0; break;
        }
    }
}

// The knob's place on the track (window coordinates).
Rect knobBox(Object *object, const SliderData *d)
{
    const Rect in = innerBox(object);
    const long span = std::max(1L, std::abs(d->max - d->min));
    const long at = std::abs(d->value - std::min(d->min, d->max));
    Rect knob = in;
    if (d->horiz) {
        knob.width = int(std::min<long>(knobWidth(d), in.width));
        knob.x = in.x + int((in.width - knob.width) * (d->reverse ? span - at : at) / span);
    } else {
        knob.height = std::min(in.height, fontHeight(kFontNormal) + scaled(4));
        knob.y = in.y + int((in.height - knob.height) * (d->reverse ? at : span - at) / span);
    }
    return knob;
}

// A page: a tenth of the range, at least one step.
long pageOf(const SliderData *d) { return std::max(1L, std::abs(d->max - d->min) / 10); }

// A press on the track beside the knob: one page towards the press (up the
// values when it lies on the knob's larger side).
void stepTowards(Object *object, SliderData *d, const InputEvent *e)
{
    const Rect knob = knobBox(object, d), box = objectBox(object);
    const int x = box.x + e->x, y = box.y + e->y;
    bool larger = d->horiz ? x >= knob.x + knob.width : y < knob.y;
    if (d->reverse) larger = !larger;
    setValue(object, d, d->value + (larger ? pageOf(d) : -pageOf(d)), false);
}

// The value a key moves the slider to: arrows a step, PageUp and PageDown a
// page, Home and End to the ends; false for other keys.
bool keyValue(const SliderData *d, uint32_t code, long *value)
{
    const long low = std::min(d->min, d->max), high = std::max(d->min, d->max);
    switch (code) {
    case kKeyLeft:
    case kKeyDown: *value = d->value - 1; return true;
    case kKeyRight:
    case kKeyUp: *value = d->value + 1; return true;
    case kKeyPageDown: *value = d->value - pageOf(d); return true;
    case kKeyPageUp: *value = d->value + pageOf(d); return true;
    case kKeyHome: *value = low; return true;
    case kKeyEnd: *value = high; return true;
    }
    return false;
}

long valueAtPointer(Object *object, const SliderData *d, const InputEvent *e)
{
    const Rect in = innerBox(object), box = objectBox(object);
    const long span = std::abs(d->max - d->min);
    long at;
    if (d->horiz) {
        at = knobPosition(in, true, std::min<long>(knobWidth(d), in.width), box.x + e->x, span);
        if (d->reverse) at = span - at;
    } else {
        at = knobPosition(in, false, std::min(in.height, fontHeight(kFontNormal) + scaled(4)), box.y + e->y, span);
        if (!d->reverse) at = span - at;
    }
    return std::min(d->min, d->max) + at;
}

Word handleEvent(Object *object, SliderData *d, const InputEvent *e)
{
    if (!e) return 0;
    switch (e->kind) {
    case InputEvent::Button:
        if (e->code == kSelectDown) {
            // The knob is taken where it is pressed (or named by a drag's value); a press on the
            // track beside it pages towards the press, and a drag from there moves the knob too.
            const Rect knob = knobBox(object, d), box = objectBox(object);
            if (!e->hasValue && !knob.contains(box.x + e->x, box.y + e->y)) stepTowards(object, d, e);
            d->dragging = true;
            return kEat;
        }
        if (e->code == kSelectUp && d->dragging) {
            d->dragging = false;
            return kEat;
        }
        return 0;
    case InputEvent::Move:
        if (d->dragging && e->hasValue) {
            setValue(object, d, e->value, false);
            return kEat;
        }
        if (d->dragging) {
            // A real pointer: the knob's middle follows it along the track.
            setValue(object, d, valueAtPointer(object, d, e), false);
            return kEat;
        }
        return 0;
    case InputEvent::Wheel: setValue(object, d, d->value + (e->code == kWheelUp ? -1 : 1), false); return kEat;
    case InputEvent::Key: {
        long value = 0;
        if ((e->code & 0x80) || !keyValue(d, e->code, &value)) return 0;
        setValue(object, d, value, false);
        return kEat;
    }
    default: return 0;
    }
}

Word sliderNew(Class *cls, Object *object, SliderData *, const Word *msg)
{
    SliderData *d = constructData<SliderData>(cls, object, msg);
    if (!d) return 0;
    // The range first, whatever the order of the list, so the value is
    // checked against the range it comes with.
    const TagItem *tags = msgTags(msg);
    d->min = long(SWord(tagData(tags, attr::NumericMin, 0)));
    d->max = long(SWord(tagData(tags, attr::NumericMax, 100)));
    d->value = std::clamp(long(SWord(tagData(tags, attr::NumericValue, Word(d->min)))), std::min(d->min, d->max),
                          std::max(d->min, d->max));
    applySet(object, d, tags);
    return reinterpret_cast<Word>(object);
}

Word sliderAskMinMax(Class *cls, Object *object, SliderData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long knob = knobWidth(d), h = fontHeight(kFontNormal) + scaled(4);
    if (d->horiz)
        addSize(reinterpret_cast<MinMax *>(msg[1]), knob * 2, knob * 5, kMaxMax, h, h, h);
    else
        addSize(reinterpret_cast<MinMax *>(msg[1]), knob, knob, knob, h * 3, h * 6, kMaxMax);
    return 0;
}

Word sliderDraw(Class *cls, Object *object, SliderData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    clearInner(object, kColPressed);
    const Rect knob = knobBox(object, d);
    rectFill(rp, knob.x, knob.y, knob.x + knob.width - 1, knob.y + knob.height - 1, kColBackground);
    drawBevel(rp, knob, kBevelRaised, false);
    TextOptions o;
    o.align = kAlignCentre;
    drawText(rp, knob, std::to_string(d->value).c_str(), o);
    return 0;
}

Word sliderGet(Class *cls, Object *object, SliderData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::NumericMin: return answer(msg, Word(SWord(d->min)));
    case attr::NumericMax: return answer(msg, Word(SWord(d->max)));
    case attr::NumericValue: return answer(msg, Word(SWord(d->value)));
    case attr::NumericDefault: return answer(msg, Word(SWord(d->defaultValue)));
    case attr::NumericReverse: return answer(msg, d->reverse);
    case attr::SliderHoriz: return answer(msg, d->horiz);
    case attr::SliderQuiet: return answer(msg, d->quiet);
    }
    return doSuperMethodA(cls, object, msg);
}

Word sliderHandleEvent(Class *cls, Object *object, SliderData *d, const Word *msg)
{
    if (Word eaten = handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]))) return eaten;
    return doSuperMethodA(cls, object, msg);
}

// Input and settings change what the widget shows: it is drawn again after them.
constexpr MethodRow<SliderData> kMethods[] = {
    {method::New, sliderNew},
    {method::Dispose, destroyData<SliderData>},
    {method::AskMinMax, sliderAskMinMax},
    {method::Draw, sliderDraw},
    {method::Set, setApplying<SliderData, applySet>, true},
    {method::Get, sliderGet},
    {method::HandleEvent, sliderHandleEvent, true},
};

constexpr Dispatcher dispatch = dispatchByTable<SliderData, kMethods>;

} // namespace

extern const ClassDef kSliderClass = {"Slider.mui", "Area.mui", sizeof(SliderData), dispatch, false, kTraitTakesKeys};

} // namespace tk
