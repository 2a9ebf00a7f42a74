// Scrollbar.mui: which part of a total is visible. The first visible entry
// stays between 0 and total - visible. The knob is dragged, the trough pages
// towards a click, the wheel moves three steps (DeltaFactor each).
#include "base/class_support.h"
#include "classes/border_scrollers.h"
#include "classes/scrolling.h"
#include "draw/parts.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"

#include <algorithm>

namespace tk {

namespace {

constexpr Scaled kThickness = kScrollBarThickness;

// entries is the total, first is the first visible entry, and deltaFactor is the step per line.
// useWinBorder is kept as given and only read through inWindowBorder.
struct ScrollbarData {
    long entries = 0, first = 0, visible = 1, deltaFactor = 1;
    bool horiz = false;
    Word useWinBorder = 0;
    ScrollBarState bar;
};

// What the bar shows: a change of any of it draws the bar again.
struct Look {
    long entries, first, visible;
    bool hover, dragging;
    bool operator==(const Look &) const = default;
};
Look lookOf(const ScrollbarData *d) { return Look{d->entries, d->first, d->visible, d->bar.hover, d->bar.dragging}; }

// first is clamped to 0..max(0, entries - visible): 100 entries with 30 visible allow 0..70, and
// 10 entries with 30 visible allow only 0. Notification happens only on a real change.
void setFirst(Object *object, ScrollbarData *d, long first, bool quiet)
{
    first = std::clamp(first, 0L, std::max(0L, d->entries - d->visible));
    if (first == d->first) return;
    d->first = first;
    changed(object, attr::PropFirst, Word(first), quiet);
}

void applySet(Object *object, ScrollbarData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        // The value is read signed, so a negative entries or visible is clamped to 0 rather than
        // wrapping to a huge count.
        const long v = long(SWord(w.data()));
        const bool q = w.quiet();
        switch (w.tag()) {
        case attr::PropEntries:
            // A new total re-clamps first, which may notify on its own: first 70, with entries
            // falling to 50 and 30 visible, becomes 20.
            if (d->entries != v) {
                d->entries = std::max(0L, v);
                changed(object, attr::PropEntries, Word(d->entries), q);
                setFirst(object, d, d->first, q);
            }
            break;
        case attr::PropVisible:
            if (d->visible != v) {
                d->visible = std::max(0L, v);
                changed(object, attr::PropVisible, Word(d->visible), q);
                setFirst(object, d, d->first, q);
            }
            break;
        case attr::PropFirst: setFirst(object, d, v, q); break;
        case attr::PropHoriz: d->horiz = v != 0; break;
        case attr::PropDeltaFactor: d->deltaFactor = std::max(1L, v); break;
        case attr::PropUseWinBorder:
            // The border-scroller count changes only when the in-border state flips, so setting
            // the same state twice is counted once; dispose takes back a count that is still held.
            if (inWindowBorder(d->useWinBorder) != inWindowBorder(w.data()))
                noteBorderScroller(inWindowBorder(w.data()) ? 1 : -1);
            d->useWinBorder = w.data();
            break;
        }
    }
}

ScrollAxis axisOf(const ScrollbarData *d)
{
    ScrollAxis a;
    a.total = d->entries;
    a.first = d->first;
    a.visible = d->visible;
    a.line = d->deltaFactor;
    return a;
}

Word handleEvent(Object *object, ScrollbarData *d, const InputEvent *e)
{
    if (!e) return 0;
    // A move that carries a value sets first directly, without any pointer geometry.
    if (e->kind == InputEvent::Move && e->hasValue) {
        // A drag to a value (the robot's).
        setFirst(object, d, e->value, false);
        return kEat;
    }
    long first = d->first;
    switch (e->kind) {
    case InputEvent::Button:
    case InputEvent::Move: {
        InputEvent at = *e;
        const Rect box = objectBox(object);
        at.x += box.x;
        at.y += box.y;
        bool look = false;
        // scrollBarPointer works out the new first from the pointer against the inner box, and
        // sets look when hover or drag changes.
        const bool took = scrollBarPointer(d->bar, innerBox(object), d->horiz, axisOf(d), at, &first, &look);
        if (d->bar.hover) noteLitBar(object);
        setFirst(object, d, first, false);
        return took || look ? kEat : 0;
    }
    case InputEvent::Wheel:
        // The wheel moves kWheelLines times deltaFactor, and the event is eaten even at either
        // end.
        setFirst(object, d, scrollWheel(*e, axisOf(d), kWheelLines * d->deltaFactor), false);
        return kEat;
    case InputEvent::Key:
        // Keys the bar does not use return 0, so the super class still gets them.
        if (!scrollKey(*e, axisOf(d), d->horiz, &first)) return 0;
        setFirst(object, d, first, false);
        return kEat;
    default: return 0;
    }
}

Word scrollbarNew(Class *cls, Object *object, ScrollbarData *, const Word *msg)
{
    ScrollbarData *d = constructData<ScrollbarData>(cls, object, msg);
    if (!d) return 0;
    const TagItem *tags = msgTags(msg);
    // entries and visible are stored before applySet runs, so the clamp of first sees both given
    // values whatever the tag order; applySet then finds them unchanged and sends no notification
    // for them.
    d->entries = std::max(0L, long(SWord(tagData(tags, attr::PropEntries, 0))));
    d->visible = std::max(0L, long(SWord(tagData(tags, attr::PropVisible, 1))));
    applySet(object, d, tags);
    return reinterpret_cast<Word>(object);
}

Word scrollbarDispose(Class *cls, Object *object, ScrollbarData *d, const Word *msg)
{
    // Gives back the border-scroller count taken when the bar went into the border.
    if (inWindowBorder(d->useWinBorder)) noteBorderScroller(-1);
    return destroyData(cls, object, d, msg);
}

Word scrollbarAskMinMax(Class *cls, Object *object, ScrollbarData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // A bar in the window's border takes no room in its group (border_scrollers.cpp places it).
    if (inWindowBorder(d->useWinBorder)) return 0;
    // The bar stretches along its axis (minimum 30, default 100, unbounded maximum) and is fixed
    // to kThickness across it.
    if (d->horiz)
        addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(30), scaled(100), kMaxMax, kThickness, kThickness,
                kThickness);
    else
        addSize(reinterpret_cast<MinMax *>(msg[1]), kThickness, kThickness, kThickness, scaled(30), scaled(100),
                kMaxMax);
    return 0;
}

Word scrollbarDraw(Class *cls, Object *object, ScrollbarData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    drawScrollBar(rastPortOf(object), innerBox(object), d->horiz, axisOf(d), d->bar);
    return 0;
}

// Input and settings that change what the bar shows draw it again.
void showNewLook(Class *cls, Object *object, const Look &before)
{
    // The data is fetched again through instance once the object is confirmed alive, and the bar
    // redraws with kDrawUpdate only when something shown differs from the snapshot.
    if (isAlive(object) && !(lookOf(instance<ScrollbarData>(cls, object)) == before)) redraw(object, kDrawUpdate);
}

Word scrollbarSet(Class *cls, Object *object, ScrollbarData *d, const Word *msg)
{
    // Taken before any tags are applied, so that the redraw decision covers both this class's and
    // the super class's changes.
    const Look before = lookOf(d);
    applySet(object, d, msgTags(msg));
    const Word result = doSuperMethodA(cls, object, msg);
    showNewLook(cls, object, before);
    return result;
}

Word scrollbarGet(Class *cls, Object *object, ScrollbarData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::PropEntries: return answer(msg, Word(d->entries));
    case attr::PropFirst: return answer(msg, Word(d->first));
    case attr::PropVisible: return answer(msg, Word(d->visible));
    case attr::PropHoriz: return answer(msg, d->horiz);
    case attr::PropDeltaFactor: return answer(msg, Word(d->deltaFactor));
    case attr::PropUseWinBorder: return answer(msg, d->useWinBorder);
    }
    return doSuperMethodA(cls, object, msg);
}

Word scrollbarHandleEvent(Class *cls, Object *object, ScrollbarData *d, const Word *msg)
{
    const Look before = lookOf(d);
    Word result = handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]));
    // The super class sees the event only when the bar did not eat it.
    if (!result) result = doSuperMethodA(cls, object, msg);
    showNewLook(cls, object, before);
    return result;
}

constexpr MethodRow<ScrollbarData> kMethods[] = {
    {method::New, scrollbarNew},
    {method::Dispose, scrollbarDispose},
    {method::AskMinMax, scrollbarAskMinMax},
    {method::Draw, scrollbarDraw},
    {method::Set, scrollbarSet},
    {method::Get, scrollbarGet},
    {method::HandleEvent, scrollbarHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<ScrollbarData, kMethods>;

} // namespace

// Registered as Scrollbar.mui on top of Area.mui, with a ScrollbarData per instance and the table
// dispatcher above.
extern const ClassDef kScrollbarClass = {"Scrollbar.mui", "Area.mui", sizeof(ScrollbarData), dispatch, false, 0};

} // namespace tk
