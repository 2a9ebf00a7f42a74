// Floattext.mui: a longer text shown as lines, read only. The list format
// "P=\033c" or "P=\033r" centres or right-aligns every line.
#include "class_support.h"
#include "draw/parts.h"

namespace tk {

namespace {

struct FloatData {
    std::string text;
    std::string format; // the list format: "P=\033c" centres every line, "P=\033r" aligns it right
    bool justify = false;
    Word tabSize = 8;
};

void applySet(Object *object, FloatData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::FloattextText: setText(object, d->text, attr::FloattextText, w.data(), w.quiet()); break;
        case attr::FloattextJustify: d->justify = w.data() != 0; break;
        case attr::FloattextTabSize: d->tabSize = w.data(); break;
        case attr::ListFormat: d->format = w.data() ? reinterpret_cast<const char *>(w.data()) : ""; break;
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
        applySet(object, d, msgTags(msg));
        if (before != d->text + '\0' + d->format) redraw(object, kDrawUpdate);
        break;
    }
    case method::AskMinMax: {
        doSuperMethodA(cls, object, msg);
        const long line = fontHeight(kFontNormal);
        addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(200), kMaxMax, line * 2, line * 6, kMaxMax);
        return 0;
    }
    case method::Draw: {
        doSuperMethodA(cls, object, msg);
        FloatData *d = instance<FloatData>(cls, object);
        if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
        TextOptions o = textOptionsOf(object);
        o.fromTop = true;
        if (d->format == "P=\033c") o.align = kAlignCentre;
        if (d->format == "P=\033r") o.align = kAlignRight;
        drawText(rastPortOf(object), innerBox(object), d->text.c_str(), o);
        return 0;
    }
    case method::Get: {
        FloatData *d = instance<FloatData>(cls, object);
        switch (msgGetAttr(msg)) {
        case attr::FloattextText: return answer(msg, textWord(d->text));
        case attr::FloattextJustify: return answer(msg, d->justify);
        case attr::FloattextTabSize: return answer(msg, d->tabSize);
        case attr::ListFormat: return answer(msg, textWord(d->format));
        }
        break;
    }
    }
    return doSuperMethodA(cls, object, msg);
}

} // namespace

extern const ClassDef kFloattextClass = {"Floattext.mui", "Area.mui", sizeof(FloatData), dispatch, false};

} // namespace tk
