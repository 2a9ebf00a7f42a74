// Floattext.mui: a longer text shown as lines, read only. The list format
// "P=\033c" or "P=\033r" centres or right-aligns every line. A text taller
// than the view scrolls: a bar at the right (knob drag, trough paging), the
// wheel by the desktop's line step, the arrows and paging keys.
#include "class_support.h"
#include "classes/scrolling.h"
#include "draw/parts.h"
#include "toolkit/layout.h"

#include <algorithm>

namespace tk {

namespace {

struct FloatData {
    std::string text;
    std::string format; // the list format: "P=\033c" centres every line, "P=\033r" aligns it right
    bool justify = false;
    Word tabSize = 8;
    long top = 0; // pixels of the text scrolled above the view
    ScrollBarState bar;
};

TextOptions optionsOf(Object *object, const FloatData *d)
{
    TextOptions o = textOptionsOf(object);
    o.fromTop = true;
    if (d->format == "P=\033c") o.align = kAlignCentre;
    if (d->format == "P=\033r") o.align = kAlignRight;
    return o;
}

// The text's height against the inside's: the bar takes room only when the text is taller.
ScrollAxis axisOf(Object *object, const FloatData *d)
{
    ScrollAxis a;
    a.total = measureText(d->text.c_str(), optionsOf(object, d)).height;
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
    if (!e || getOr(object, attr::Disabled, 0)) return 0;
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
        case attr::FloattextText: setText(object, d->text, attr::FloattextText, w.data(), w.quiet()); break;
        case attr::FloattextJustify: d->justify = w.data() != 0; break;
        case attr::FloattextTabSize: d->tabSize = w.data(); break;
        case attr::ListFormat: d->format = w.data() ? reinterpret_cast<const char *>(w.data()) : ""; break;
        case attr::VirtTop: d->top = std::max(0L, long(SWord(w.data()))); break;
        }
    }
}

Word dispatch(Class *cls, Object *object, const Word *msg)
{
    switch (msg[0]) {
    case method::New: {
        FloatData *d = constructData<FloatData>(cls, object, msg);
        if (!d) return 0;
        applySet(object, d, msgTags(msg));
        return reinterpret_cast<Word>(object);
    }
    case method::Dispose: return destroyData<FloatData>(cls, object, msg);
    case method::Set: {
        FloatData *d = instance<FloatData>(cls, object);
        const std::string before = d->text + '\0' + d->format;
        const long top = d->top;
        applySet(object, d, msgTags(msg));
        if (before != d->text + '\0' + d->format || top != d->top) redraw(object, kDrawUpdate);
        break;
    }
    case method::AskMinMax: {
        doSuperMethodA(cls, object, msg);
        const long line = fontHeight(kFontNormal);
        addSize(reinterpret_cast<MinMax *>(msg[1]), 40, 200, kMaxMax, line * 2, line * 6, kMaxMax);
        return 0;
    }
    case method::Draw: {
        doSuperMethodA(cls, object, msg);
        FloatData *d = instance<FloatData>(cls, object);
        RastPort *rp = rastPortOf(object);
        if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
        const ScrollAxis a = axisOf(object, d);
        d->top = a.first;
        const Rect area = textArea(object, a);
        if (!rp || area.empty()) return 0;
        pushLimit(rp, area);
        drawText(rp, Rect{area.x, area.y - int(d->top), area.width, int(std::max<long>(a.total, area.height))},
                 d->text.c_str(), optionsOf(object, d));
        popLimit(rp);
        if (a.last() > 0) drawScrollBar(rp, barTrack(object), false, a, d->bar);
        return 0;
    }
    case method::Get: {
        FloatData *d = instance<FloatData>(cls, object);
        switch (msgGetAttr(msg)) {
        case attr::FloattextText: return answer(msg, textWord(d->text));
        case attr::FloattextJustify: return answer(msg, d->justify);
        case attr::FloattextTabSize: return answer(msg, d->tabSize);
        case attr::ListFormat: return answer(msg, textWord(d->format));
        case attr::VirtTop: return answer(msg, Word(axisOf(object, d).first));
        case attr::VirtHeight: return answer(msg, Word(axisOf(object, d).total));
        }
        break;
    }
    case method::HandleEvent:
        if (Word eaten =
                handleEvent(object, instance<FloatData>(cls, object), reinterpret_cast<const InputEvent *>(msg[1])))
            return eaten;
        break;
    }
    return doSuperMethodA(cls, object, msg);
}

} // namespace

extern const ClassDef kFloattextClass = {"Floattext.mui", "Area.mui", sizeof(FloatData), dispatch, false};

} // namespace tk
