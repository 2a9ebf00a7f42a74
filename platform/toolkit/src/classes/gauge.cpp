// Gauge.mui: a bar showing a level out of a maximum.
#include "base/class_support.h"
#include "draw/parts.h"

#include <algorithm>
#include <cstdio>

namespace tk {

namespace {

// The level and its maximum, with a default maximum of 100. Divide is only stored and reported
// back by Get; no drawing in this file reads it. Horiz picks the bar's direction, and infoText is
// a format drawn centred over the bar.
struct GaugeData {
    Word current = 0, max = 100, divide = 0;
    bool horiz = false;
    std::string infoText;
};

// Current, max and the info text go through setField/setText with each tag's quiet flag. Divide
// and horiz are assigned directly. Tags that are not listed here are ignored.
void applySet(Object *object, GaugeData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::GaugeCurrent: setField(object, d->current, attr::GaugeCurrent, w.data(), w.quiet()); break;
        case attr::GaugeMax: setField(object, d->max, attr::GaugeMax, w.data(), w.quiet()); break;
        case attr::GaugeDivide: d->divide = w.data(); break;
        case attr::GaugeHoriz: d->horiz = w.data() != 0; break;
        case attr::GaugeInfoText: setText(object, d->infoText, attr::GaugeInfoText, w.data(), w.quiet()); break;
        }
    }
}

Word gaugeAskMinMax(Class *cls, Object *object, GaugeData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // The bar's thickness is fixed to one line of the normal font plus two scaled pixels. Its
    // length runs from 40 (minimum) through 120 (default) up to kMaxMax.
    const long h = fontHeight(kFontNormal) + scaled(2);
    if (d->horiz)
        addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(120), kMaxMax, h, h, h);
    else
        addSize(reinterpret_cast<MinMax *>(msg[1]), h, h, h, scaled(40), scaled(120), kMaxMax);
    return 0;
}

// The info text is a format: "%ld" shows the level, "%%" one percent sign.
std::string infoShown(const GaugeData *d)
{
    char text[256];
    // Copies the format unchanged first, so text holds it even when there is no "%ld". Anything
    // past 255 characters is cut off.
    snprintf(text, sizeof text, "%s", d->infoText.c_str());
    // Only the first "%ld" is replaced. With "Level %ld%%" and current 42 this gives "Level 42%%",
    // and the loop below turns that into "Level 42%".
    const std::string::size_type at = d->infoText.find("%ld");
    if (at != std::string::npos)
        snprintf(text, sizeof text, "%s%ld%s", d->infoText.substr(0, at).c_str(), long(d->current),
                 d->infoText.substr(at + 3).c_str());
    std::string shown = text;
    // Each erase removes one '%' of a pair. Resuming at at + 1 steps over the '%' that is left, so
    // "%%%%" becomes "%%".
    for (size_t at = shown.find("%%"); at != std::string::npos; at = shown.find("%%", at + 1)) shown.erase(at, 1);
    return shown;
}

Word gaugeDraw(Class *cls, Object *object, GaugeData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    clearInner(object, kColField);
    // A maximum of 0 is treated as 1, so the division below never divides by zero. The level is
    // capped at max, so the bar never overflows. Example: width 200, current 30, max 100 gives w =
    // 60.
    const Word max = d->max ? d->max : 1, level = std::min(d->current, max);
    if (d->horiz) {
        const int w = int(long(in.width) * long(level) / long(max));
        if (w > 0) rectFill(rp, in.x, in.y, in.x + w - 1, in.y + in.height - 1, kColFill);
    } else {
        // The vertical bar grows upward from the bottom edge, so its top is in.y + in.height - h.
        const int h = int(long(in.height) * long(level) / long(max));
        if (h > 0) rectFill(rp, in.x, in.y + in.height - h, in.x + in.width - 1, in.y + in.height - 1, kColFill);
    }
    // The text is drawn after the fill, so it sits on top of the bar.
    if (!d->infoText.empty()) {
        TextOptions o;
        o.align = kAlignCentre;
        drawText(rp, in, infoShown(d).c_str(), o);
    }
    return 0;
}

Word gaugeGet(Class *cls, Object *object, GaugeData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::GaugeCurrent: return answer(msg, d->current);
    case attr::GaugeMax: return answer(msg, d->max);
    case attr::GaugeDivide: return answer(msg, d->divide);
    case attr::GaugeHoriz: return answer(msg, d->horiz);
    case attr::GaugeInfoText: return answer(msg, textWord(d->infoText));
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<GaugeData> kMethods[] = {
    {method::New, newApplying<GaugeData, applySet>},
    {method::Dispose, destroyData<GaugeData>},
    {method::Set, setApplying<GaugeData, applySet, true>},
    {method::AskMinMax, gaugeAskMinMax},
    {method::Draw, gaugeDraw},
    {method::Get, gaugeGet},
};

constexpr Dispatcher dispatch = dispatchByTable<GaugeData, kMethods>;

} // namespace

extern const ClassDef kGaugeClass = {"Gauge.mui", "Area.mui", sizeof(GaugeData), dispatch, false, 0};

} // namespace tk
