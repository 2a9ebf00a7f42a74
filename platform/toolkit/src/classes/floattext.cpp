// Floattext.mui: a longer text, read only, that floats: every line is
// word-wrapped to the width of the text area and flows again when the width
// changes. The list format "P=\033c" or "P=\033r" centres or right-aligns
// every row. A text taller than the view scrolls: a bar at the right (knob
// drag, trough paging), the wheel by the desktop's line step, the arrows and
// paging keys; the scroll counts the wrapped rows. A tab advances to the
// next tab stop: stops every TabSize widths of an "n" of the view's font,
// counted from the start of each row.
#include "base/class_support.h"
#include "classes/scrolling.h"
#include "draw/parts.h"
#include "text/render.h"
#include "toolkit/layout.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {

struct FloatData {
    std::string text;
    std::string format; // the list format: "P=\033c" centres every line, "P=\033r" aligns it right
    bool justify = false;
    Word tabSize = 8;
    long top = 0; // pixels of the text scrolled above the view
    ScrollBarState bar;
    // The text wrapped, kept until the text or the inside's width changes:
    // the rows, where each starts (its line, its place in the line) and the
    // rows' tops in pixels (one more: the total height).
    std::vector<TextLine> rows;
    std::vector<RowPlace> places;
    std::vector<size_t> rowLine;
    std::vector<long> tops;
    bool stale = true;    // the text changed since it was wrapped
    bool barred = false;  // wrapped beside the scroll bar (the text is taller than the view)
    int wrappedWidth = 0; // the inside's width the rows are for
};

TextOptions optionsOf(Object *object, const FloatData *d)
{
    TextOptions o = textOptionsOf(object);
    o.fromTop = true;
    if (d->format == "P=\033c") o.align = kAlignCentre;
    if (d->format == "P=\033r") o.align = kAlignRight;
    return o;
}

// The row at a height of the text (the last row below the text's end).
size_t rowAt(const FloatData *d, long y)
{
    const auto after = std::upper_bound(d->tops.begin(), d->tops.end() - 1, y);
    return size_t(std::max<long>(0, after - d->tops.begin() - 1));
}

void wrapAt(Object *object, FloatData *d, int width)
{
    const TextOptions o = optionsOf(object, d);
    const int tabStop = int(std::min<Word>(d->tabSize, 100)) * measureText("n", o).width;
    const std::vector<TextLine> lines = parseText(d->text.c_str(), o.markShortcut, tabStop);
    d->rows.clear();
    d->places.clear();
    d->rowLine.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        wrapLine(lines[i], o.font, width, &d->rows, &d->places);
        d->rowLine.resize(d->rows.size(), i);
    }
    d->tops.assign(1, 0);
    for (const RowPlace &p : d->places) d->tops.push_back(d->tops.back() + p.height);
}

// Wraps the text when it changed, when the inside's width changed, or when
// a new height shows or hides the bar: at the width beside the bar when the
// text is taller than the view, else at the whole width. After a width
// change the text at the top stays at the top.
void layOut(Object *object, FloatData *d)
{
    const Rect in = innerBox(object);
    const bool taller = !d->tops.empty() && d->tops.back() > in.height;
    if (!d->stale && in.width == d->wrappedWidth && taller == d->barred) return;
    const bool keep = !d->stale && !d->rows.empty();
    size_t line = 0, from = 0;
    if (keep) {
        const size_t i = rowAt(d, d->top);
        line = d->rowLine[i];
        from = d->places[i].from;
    }
    // A text that is taller than the view at the width beside the bar is
    // taller at the whole width too; one that is not gets the whole width.
    const int besideBar = std::max(1, in.width - kScrollBarThickness - 2);
    wrapAt(object, d, in.width > 0 ? besideBar : 0); // before the first layout: a row per line
    d->barred = d->tops.back() > in.height;
    if (!d->barred && in.width > 0) {
        wrapAt(object, d, in.width);
        d->barred = d->tops.back() > in.height;
        if (d->barred) wrapAt(object, d, besideBar);
    }
    if (keep) { // the last row that starts at or before the old top's place
        size_t lo = 0, hi = d->rows.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            const bool before = d->rowLine[mid] < line || (d->rowLine[mid] == line && d->places[mid].from <= from);
            if (before)
                lo = mid + 1;
            else
                hi = mid;
        }
        d->top = d->tops[lo > 0 ? lo - 1 : 0];
    }
    d->stale = false;
    d->wrappedWidth = in.width;
}

// The text's height against the inside's: the bar takes room only when the text is taller.
ScrollAxis axisOf(Object *object, FloatData *d)
{
    layOut(object, d);
    ScrollAxis a;
    a.total = d->tops.back();
    a.visible = innerBox(object).height;
    a.first = std::clamp(d->top, 0L, a.last());
    a.line = lineStep();
    return a;
}

Rect barTrack(Object *object)
{
    const Rect in = innerBox(object);
    return Rect{in.x + in.width - kScrollBarThickness, in.y, kScrollBarThickness, in.height};
}

Rect textArea(Object *object, const ScrollAxis &a)
{
    Rect in = innerBox(object);
    if (a.last() > 0) in.width = std::max(0, in.width - kScrollBarThickness - 2);
    return in;
}

void scrollTo(Object *object, FloatData *d, long top)
{
    if (top == d->top) return;
    d->top = top;
    redraw(object, kDrawUpdate);
}

Word handleEvent(Object *object, FloatData *d, const InputEvent *e)
{
    if (!e) return 0;
    const ScrollAxis a = axisOf(object, d);
    long first = a.first;
    switch (e->kind) {
    case InputEvent::Button:
    case InputEvent::Move: {
        if (a.last() == 0 && !d->bar.dragging && !d->bar.hover) return 0;
        InputEvent at = *e;
        const Rect box = objectBox(object);
        at.x += box.x;
        at.y += box.y;
        bool look = false;
        const bool took = scrollBarPointer(d->bar, barTrack(object), false, a, at, &first, &look);
        if (d->bar.hover) noteLitBar(object);
        if (look && first == d->top) redraw(object, kDrawUpdate);
        scrollTo(object, d, first);
        return took ? kEat : 0;
    }
    case InputEvent::Wheel:
        if (a.last() == 0) return 0;
        scrollTo(object, d, scrollWheel(*e, a, wheelStep()));
        return kEat;
    case InputEvent::Key:
        if (a.last() == 0 || !scrollKey(*e, a, false, &first)) return 0;
        scrollTo(object, d, first);
        return kEat;
    default: return 0;
    }
}

void applySet(Object *object, FloatData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::FloattextText:
            setText(object, d->text, attr::FloattextText, w.data(), w.quiet());
            d->stale = true;
            break;
        case attr::FloattextJustify: d->justify = w.data() != 0; break;
        case attr::FloattextTabSize:
            d->stale = d->stale || d->tabSize != w.data();
            d->tabSize = w.data();
            break;
        case attr::ListFormat: d->format = w.data() ? reinterpret_cast<const char *>(w.data()) : ""; break;
        case attr::VirtTop: d->top = std::max(0L, long(SWord(w.data()))); break;
        }
    }
}

// A change of the text, its format, position or tab stops draws it again.
Word floatSet(Class *cls, Object *object, FloatData *d, const Word *msg)
{
    const std::string before = d->text + '\0' + d->format;
    const long top = d->top;
    const Word tabSize = d->tabSize;
    applySet(object, d, msgTags(msg));
    if (before != d->text + '\0' + d->format || top != d->top || tabSize != d->tabSize) redraw(object, kDrawUpdate);
    return doSuperMethodA(cls, object, msg);
}

Word floatAskMinMax(Class *cls, Object *object, FloatData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long line = fontHeight(kFontNormal);
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(200), kMaxMax, line * 2, line * 6, kMaxMax);
    return 0;
}

Word floatDraw(Class *cls, Object *object, FloatData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
    const ScrollAxis a = axisOf(object, d);
    d->top = a.first;
    const Rect area = textArea(object, a);
    if (!rp || area.empty()) return 0;
    // Only the rows in view are drawn.
    const size_t first = rowAt(d, d->top);
    size_t last = first;
    while (last < d->rows.size() && d->tops[last] < d->top + area.height) ++last;
    pushLimit(rp, area);
    drawLines(rp, Rect{area.x, area.y + int(d->tops[first] - d->top), area.width, int(d->tops[last] - d->tops[first])},
              d->rows.data() + first, last - first, optionsOf(object, d));
    popLimit(rp);
    if (a.last() > 0) drawScrollBar(rp, barTrack(object), false, a, d->bar);
    return 0;
}

Word floatGet(Class *cls, Object *object, FloatData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::FloattextText: return answer(msg, textWord(d->text));
    case attr::FloattextJustify: return answer(msg, d->justify);
    case attr::FloattextTabSize: return answer(msg, d->tabSize);
    case attr::ListFormat: return answer(msg, textWord(d->format));
    case attr::VirtTop: return answer(msg, Word(axisOf(object, d).first));
    case attr::VirtHeight: return answer(msg, Word(axisOf(object, d).total));
    }
    return doSuperMethodA(cls, object, msg);
}

Word floatHandleEvent(Class *cls, Object *object, FloatData *d, const Word *msg)
{
    if (Word eaten = handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]))) return eaten;
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<FloatData> kMethods[] = {
    {method::New, newApplying<FloatData, applySet>},
    {method::Dispose, destroyData<FloatData>},
    {method::Set, floatSet},
    {method::AskMinMax, floatAskMinMax},
    {method::Draw, floatDraw},
    {method::Get, floatGet},
    {method::HandleEvent, floatHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<FloatData, kMethods>;

} // namespace

extern const ClassDef kFloattextClass = {"Floattext.mui", "Area.mui", sizeof(FloatData), dispatch, false, 0};

} // namespace tk
