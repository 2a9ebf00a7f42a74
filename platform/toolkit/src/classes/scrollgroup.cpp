// Scrollgroup.mui: shows a virtual group through scroll bars. The bars take
// the pointer (knob drag, trough paging, hover), the wheel scrolls by the
// desktop's line step and the paging keys by pages.
#include "base/class_support.h"
#include "classes/scrolling.h"
#include "draw/parts.h"
#include "gfx/screen.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/theme.h"

#include <algorithm>

namespace tk {

namespace {

constexpr Scaled kBar = kScrollBarThickness;

struct ScrollData {
    Object *contents = nullptr;
    bool freeHoriz = true, freeVert = true, autoBars = false;
    Word useWinBorder = 0;
    bool forward = false;
    ScrollBarState vertBar, horizBar;
};

// The bars stand in the group's inset, right of and below its contents.
Rect vertTrack(Object *object)
{
    const Rect in = innerBox(object);
    return Rect{in.x + in.width, in.y, kBar, in.height};
}
Rect horizTrack(Object *object)
{
    const Rect in = innerBox(object);
    return Rect{in.x, in.y + in.height, in.width, kBar};
}

// The contents' virtual size and position, against what shows of them.
ScrollAxis axisOf(ScrollData *d, bool horiz)
{
    ScrollAxis a;
    if (!isAlive(d->contents)) return a;
    const Rect view = innerBox(d->contents);
    a.total = long(getOr(d->contents, horiz ? attr::VirtWidth : attr::VirtHeight, 0));
    a.first = long(getOr(d->contents, horiz ? attr::VirtLeft : attr::VirtTop, 0));
    a.visible = horiz ? view.width : view.height;
    a.line = lineStep();
    return a;
}

void drawBars(Object *object, ScrollData *d)
{
    RastPort *rp = rastPortOf(object);
    drawScrollBar(rp, vertTrack(object), false, axisOf(d, false), d->vertBar);
    drawScrollBar(rp, horizTrack(object), true, axisOf(d, true), d->horizBar);
    // The corner between the bars.
    const Rect in = innerBox(object);
    if (rp)
        rectFill(rp, in.x + in.width, in.y + in.height, in.x + in.width + kBar - 1, in.y + in.height + kBar - 1,
                 kColBackground);
}

// The bars drawn again alone, when only they changed.
void redrawBars(Object *object, ScrollData *d)
{
    if (!object->shown || !rastPortOf(object)) return;
    drawBars(object, d);
    noteDamage(windowOf(object), vertTrack(object));
    noteDamage(windowOf(object), horizTrack(object));
}

void scrollContents(Object *object, ScrollData *d, bool horiz, long to)
{
    if (!isAlive(d->contents) || to == axisOf(d, horiz).first) return;
    set(d->contents, horiz ? attr::VirtLeft : attr::VirtTop, Word(std::max(0L, to)));
    if (isAlive(object)) redrawBars(object, d);
}

// Bar input from the pointer; the held bar keeps every move until released.
Word barPointer(Object *object, ScrollData *d, const InputEvent *e)
{
    InputEvent at = *e;
    const Rect box = objectBox(object);
    at.x += box.x;
    at.y += box.y;
    struct Bar {
        ScrollBarState &state;
        Rect track;
        bool horiz;
    } bars[] = {{d->vertBar, vertTrack(object), false}, {d->horizBar, horizTrack(object), true}};
    bool took = false;
    for (Bar &b : bars) {
        if ((d->vertBar.dragging || d->horizBar.dragging) && !b.state.dragging) continue;
        long first = 0;
        bool look = false;
        const bool mine = scrollBarPointer(b.state, b.track, b.horiz, axisOf(d, b.horiz), at, &first, &look);
        if (b.state.hover) noteLitBar(object);
        if (look) redrawBars(object, d);
        if (!mine || took) continue;
        took = true;
        scrollContents(object, d, b.horiz, first);
    }
    return took ? kEat : 0;
}

Word handleEvent(Object *object, ScrollData *d, const InputEvent *e)
{
    if (!e || !isAlive(d->contents) || getOr(object, attr::Disabled, 0)) return 0;
    switch (e->kind) {
    case InputEvent::Button:
    case InputEvent::Move: return barPointer(object, d, e);
    case InputEvent::Wheel: {
        // Shift turns the wheel sideways, as does a group that only scrolls sideways.
        const bool horiz = (e->qualifier & kQualShift) || axisOf(d, false).last() == 0;
        const ScrollAxis a = axisOf(d, horiz);
        scrollContents(object, d, horiz, scrollWheel(*e, a, wheelStep()));
        return kEat;
    }
    case InputEvent::Key: {
        long first = 0;
        if (scrollKey(*e, axisOf(d, false), false, &first)) {
            scrollContents(object, d, false, first);
            return kEat;
        }
        if (scrollKey(*e, axisOf(d, true), true, &first)) {
            scrollContents(object, d, true, first);
            return kEat;
        }
        return 0;
    }
    default: return 0;
    }
}

// Methods of the layer's own classes (object, toolkit and internal ones);
// a forwarding group passes the others to its contents.
bool layerMethod(Word id) { return id < 0x1000 || (id & 0xFFFF0000) == 0x80420000 || (id & 0xFF000000) == 0xFA000000; }

Word scrollNew(Class *cls, Object *object, ScrollData *, const Word *msg)
{
    ScrollData *d = constructData<ScrollData>(cls, object, msg);
    if (!d) return 0;
    const TagItem *tags = msgTags(msg);
    if (!adoptChildren(object, tags, attr::ScrollContents)) return abandonNew<ScrollData>(cls, object);
    d->contents = reinterpret_cast<Object *>(tagData(tags, attr::ScrollContents, 0));
    d->freeHoriz = tagData(tags, attr::ScrollFreeHoriz, 1) != 0;
    d->freeVert = tagData(tags, attr::ScrollFreeVert, 1) != 0;
    d->autoBars = tagData(tags, attr::ScrollAutoBars, 0) != 0;
    d->useWinBorder = tagData(tags, attr::ScrollUseWinBorder, 0);
    d->forward = tagData(tags, attr::ScrollForward, 0) != 0;
    return reinterpret_cast<Word>(object);
}

// Room for the bars on the right and at the bottom.
Word scrollAskMinMax(Class *cls, Object *object, ScrollData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    object->inset[1] += kBar;
    object->inset[3] += kBar;
    addSize(reinterpret_cast<MinMax *>(msg[1]), kBar, kBar, kBar, kBar, kBar, kBar);
    return 0;
}

Word scrollDraw(Class *cls, Object *object, ScrollData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    if (isAlive(d->contents)) drawBars(object, d);
    return 0;
}

Word scrollHandleEvent(Class *cls, Object *object, ScrollData *d, const Word *msg)
{
    if (Word eaten = handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]))) return eaten;
    return doSuperMethodA(cls, object, msg);
}

Word scrollSet(Class *cls, Object *object, ScrollData *d, const Word *msg)
{
    const Word done = doSuperMethodA(cls, object, msg);
    if (d->forward && isAlive(d->contents)) doMethodA(d->contents, msg);
    return done;
}

Word scrollGet(Class *cls, Object *object, ScrollData *d, const Word *msg)
{
    if (d->forward && isAlive(d->contents)) return doSuperMethodA(cls, object, msg) || doMethodA(d->contents, msg);
    switch (msgGetAttr(msg)) {
    // Where the contents stand is where the group stands.
    case attr::VirtTop:
    case attr::VirtLeft:
    case attr::VirtWidth:
    case attr::VirtHeight:
        if (isAlive(d->contents)) return doMethodA(d->contents, msg);
        break;
    case attr::ScrollContents: return answer(msg, isAlive(d->contents) ? reinterpret_cast<Word>(d->contents) : 0);
    case attr::ScrollFreeHoriz: return answer(msg, d->freeHoriz);
    case attr::ScrollFreeVert: return answer(msg, d->freeVert);
    case attr::ScrollAutoBars: return answer(msg, d->autoBars);
    case attr::ScrollUseWinBorder: return answer(msg, d->useWinBorder);
    }
    return doSuperMethodA(cls, object, msg);
}

Word scrollRemMember(Class *cls, Object *object, ScrollData *d, const Word *msg)
{
    if (reinterpret_cast<Object *>(msg[1]) == d->contents) d->contents = nullptr;
    return doSuperMethodA(cls, object, msg);
}

// A forwarding group hands the methods of its contents' own classes on to them.
Word scrollForward(Class *cls, Object *object, ScrollData *d, const Word *msg)
{
    if (d->forward && isAlive(d->contents) && !layerMethod(msg[0])) return doMethodA(d->contents, msg);
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<ScrollData> kMethods[] = {
    {method::New, scrollNew},
    {method::Dispose, destroyData<ScrollData>},
    {method::AskMinMax, scrollAskMinMax},
    {method::Draw, scrollDraw},
    {method::HandleEvent, scrollHandleEvent},
    // A forwarding group's attributes are its contents' too.
    {method::Set, scrollSet},
    {method::Get, scrollGet},
    {method::RemMember, scrollRemMember},
};

constexpr Dispatcher dispatch = dispatchByTable<ScrollData, kMethods, showsChanges<ScrollData>, scrollForward>;

} // namespace

extern const ClassDef kScrollgroupClass = {"Scrollgroup.mui", "Group.mui", sizeof(ScrollData), dispatch, false, 0};

} // namespace tk
