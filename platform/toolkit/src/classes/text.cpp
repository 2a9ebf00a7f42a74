// Text.mui: a line or lines of text with formatting codes.
#include "base/class_support.h"
#include "draw/parts.h"
#include "layout/relayout.h"
#include "toolkit/charset.h"

namespace tk {

namespace {

struct TextData {
    std::string contents, preParse;
    Word setMin = 1, setMax = 0, hiChar = 0;
};

// Buttons and labels with a shortcut key show it underlined.
TextOptions options(Object *object, const TextData *d)
{
    TextOptions o = textOptionsOf(object);
    o.markShortcut = d->hiChar != 0 || getOr(object, attr::ControlChar, 0) != 0;
    return o;
}

void applySet(Object *object, TextData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::TextContents: setText(object, d->contents, attr::TextContents, w.data(), w.quiet()); break;
        case attr::TextPreParse: setText(object, d->preParse, attr::TextPreParse, w.data(), w.quiet()); break;
        case attr::TextSetMin: d->setMin = w.data(); break;
        case attr::TextSetMax: d->setMax = w.data(); break;
        case attr::TextHiChar: d->hiChar = w.data(); break;
        }
    }
}

// Set: a change of what is shown lays the text out anew. A text that asks
// for no least width always fits its box as far as layout goes; one that
// now needs more than its box has lays the window out again, so that it gets
// the room there is (beside others that share it) before it is shortened.
Word textSet(Class *cls, Object *object, TextData *d, const Word *msg)
{
    const std::string before = d->preParse + d->contents;
    applySet(object, d, msgTags(msg));
    if (before != d->preParse + d->contents) {
        if (!d->setMin && object->shown &&
            measureText((d->preParse + d->contents).c_str(), options(object, d)).width > innerBox(object).width)
            requestLayout(object);
        else
            contentChanged(object);
    }
    return doSuperMethodA(cls, object, msg);
}

Word textAskMinMax(Class *cls, Object *object, TextData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const TextExtent e = measureText((d->preParse + d->contents).c_str(), options(object, d));
    addSize(reinterpret_cast<MinMax *>(msg[1]), d->setMin ? e.width : 0, e.width, d->setMax ? e.width : kMaxMax,
            e.height, e.height, e.height);
    return 0;
}

// The text as it fits `width`: as it is when it does (or has more than one
// line), else the longest start that fits with an ellipsis after it, cut
// between whole characters and never inside a formatting code.
std::string fitted(const std::string &text, const TextOptions &o, int width)
{
    if (text.find('\n') != std::string::npos || measureText(text.c_str(), o).width <= width) return text;
    const std::string ellipsis = encodeChar(0x2026).empty() ? std::string("...") : encodeChar(0x2026);
    // The places a cut may go: after each character outside the codes.
    std::vector<size_t> cuts;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '\033') {
            at += 2;
            if (at < text.size() && text[at] == '[') {
                const size_t close = text.find(']', at);
                at = close == std::string::npos ? text.size() : close + 1;
            }
            continue;
        }
        at += std::max<size_t>(1, charLength(text, at));
        cuts.push_back(at);
    }
    const auto start = [&](size_t n) { return (n ? text.substr(0, cuts[n - 1]) : std::string()) + ellipsis; };
    // The most characters that fit (the whole text does not).
    size_t low = 0, high = cuts.empty() ? 0 : cuts.size() - 1;
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (measureText(start(mid).c_str(), o).width <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return start(low);
}

Word textDraw(Class *cls, Object *object, TextData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
    const Rect inside = innerBox(object);
    const TextOptions o = options(object, d);
    drawText(rastPortOf(object), inside, fitted(d->preParse + d->contents, o, inside.width).c_str(), o);
    return 0;
}

Word textGet(Class *cls, Object *object, TextData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::TextContents:
    case attr::Label: return answer(msg, textWord(d->contents));
    case attr::TextPreParse: return answer(msg, textWord(d->preParse));
    case attr::TextSetMin: return answer(msg, d->setMin);
    case attr::TextSetMax: return answer(msg, d->setMax);
    case attr::TextHiChar: return answer(msg, d->hiChar);
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<TextData> kMethods[] = {
    {method::New, newApplying<TextData, applySet>},
    {method::Dispose, destroyData<TextData>},
    {method::Set, textSet},
    {method::AskMinMax, textAskMinMax},
    {method::Draw, textDraw},
    {method::Get, textGet},
};

constexpr Dispatcher dispatch = dispatchByTable<TextData, kMethods>;

} // namespace

extern const ClassDef kTextClass = {"Text.mui", "Area.mui", sizeof(TextData), dispatch, false, 0};

} // namespace tk
