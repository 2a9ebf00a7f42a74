// Virtgroup.mui: a group larger than its visible part; the visible part
// starts at a virtual left and top position. With the focus (a click on it
// where no widget inside takes the focus) its keys scroll the scroll group
// around it: arrows, PageUp/PageDown, Home/End, and Space by a page (Shift:
// back).
#include "base/class_support.h"
#include "draw/parts.h"
#include "toolkit/input.h"

#include <algorithm>

namespace tk {

namespace {

struct VirtData {
    Word left = 0, top = 0, width = 0, height = 0;
    MinMax contents; // what the children need, frame included
};

// The whole virtual area, which is at least as large as the visible part,
// shifted by the virtual position: the children are laid out on it.
Rect virtualArea(Object *object, VirtData *d)
{
    const Rect in = innerBox(object);
    const long insetW = object->inset[0] + object->inset[1], insetH = object->inset[2] + object->inset[3];
    const long w = std::max<long>(
        in.width, std::min(d->contents.defWidth, std::max(d->contents.maxWidth, d->contents.minWidth)) - insetW);
    const long h = std::max<long>(
        in.height, std::min(d->contents.defHeight, std::max(d->contents.maxHeight, d->contents.minHeight)) - insetH);
    d->width = Word(w);
    d->height = Word(h);
    d->left = Word(std::clamp<long>(long(d->left), 0, std::max(0L, w - in.width)));
    d->top = Word(std::clamp<long>(long(d->top), 0, std::max(0L, h - in.height)));
    return Rect{in.x - int(d->left), in.y - int(d->top), int(w), int(h)};
}

// The children placed anew (the method puts them on the virtual area).
void placeContents(Object *object)
{
    const Rect in = innerBox(object);
    doMethod(object, kMethodGroupPlaceAt, &in);
}

// Positions are never negative.
void applySet(Object *object, VirtData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = SWord(w.data()) < 0 ? 0 : w.data();
        switch (w.tag()) {
        case attr::VirtLeft: setField(object, d->left, attr::VirtLeft, v, w.quiet()); break;
        case attr::VirtTop: setField(object, d->top, attr::VirtTop, v, w.quiet()); break;
        }
    }
}

// A new position places the contents anew and shows them.
Word virtSet(Class *cls, Object *object, VirtData *d, const Word *msg)
{
    const Word oldLeft = d->left, oldTop = d->top;
    applySet(object, d, msgTags(msg));
    if ((oldLeft != d->left || oldTop != d->top) && object->shown) {
        placeContents(object);
        redraw(object, kDrawObject);
    }
    return doSuperMethodA(cls, object, msg);
}

Word virtAskMinMax(Class *cls, Object *object, VirtData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    MinMax *mm = reinterpret_cast<MinMax *>(msg[1]);
    // The contents may be larger than the visible part.
    const long insetW = object->inset[0] + object->inset[1], insetH = object->inset[2] + object->inset[3];
    d->contents = *mm;
    mm->minWidth = insetW + scaled(16);
    mm->minHeight = insetH + scaled(16);
    mm->maxWidth = mm->maxHeight = kMaxMax;
    return 0;
}

// The group's layout places the children through this method, with the
// visible part: they go on the virtual area instead, once per layout.
Word virtPlaceAt(Class *cls, Object *object, VirtData *d, const Word *)
{
    const Rect area = virtualArea(object, d);
    const Word message[] = {kMethodGroupPlaceAt, reinterpret_cast<Word>(&area)};
    return doSuperMethodA(cls, object, message);
}

Word virtDraw(Class *cls, Object *object, VirtData *, const Word *msg)
{
    RastPort *rp = rastPortOf(object);
    pushLimit(rp, innerBox(object));
    doSuperMethodA(cls, object, msg);
    popLimit(rp);
    return 0;
}

Word virtGet(Class *cls, Object *object, VirtData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::VirtLeft: return answer(msg, d->left);
    case attr::VirtTop: return answer(msg, d->top);
    case attr::VirtWidth: return answer(msg, d->width);
    case attr::VirtHeight: return answer(msg, d->height);
    }
    return doSuperMethodA(cls, object, msg);
}

Word virtHandleEvent(Class *cls, Object *object, VirtData *, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (e && e->kind == InputEvent::Key && !(e->code & 0x80)) {
        InputEvent key = *e;
        if (e->code == kKeySpace) {
            key.code = (e->qualifier & kQualShift) ? kKeyPageUp : kKeyPageDown;
            key.qualifier = 0;
        }
        for (Object *o = object->parent; o; o = o->parent)
            if (isA(o, kScrollgroupClass)) {
                if (doMethod(o, method::HandleEvent, &key) & kEat) return kEat;
                break;
            }
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<VirtData> kMethods[] = {
    {method::New, newApplying<VirtData, applySet>},
    {method::Set, virtSet},
    {method::Dispose, destroyData<VirtData>},
    {method::AskMinMax, virtAskMinMax},
    {kMethodGroupPlaceAt, virtPlaceAt},
    {method::Draw, virtDraw},
    {method::Get, virtGet},
    {method::HandleEvent, virtHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<VirtData, kMethods>;

} // namespace

extern const ClassDef kVirtgroupClass = {"Virtgroup.mui", "Group.mui", sizeof(VirtData), dispatch, false, 0};

} // namespace tk
