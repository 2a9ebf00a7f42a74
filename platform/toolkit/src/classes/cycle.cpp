// Cycle.mui: one of several entries. A click or Space pops up the list of
// all entries below the widget, picked there by the pointer or the keys; the
// arrows step to the entry before or after without opening it.
#include "base/class_support.h"
#include "draw/overlays.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "gfx/screen.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/taglist.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {

constexpr Scaled kGlyph{20}; // the cycle arrow and its separator

// What an entry's width was measured with: another font or size measures
// every entry again.
struct MeasuredWith {
    int font = -1, height = 0;
    bool markShortcut = false;
    bool operator==(const MeasuredWith &) const = default;
};

struct CycleData {
    TextArray entries;
    std::deque<int> widths; // each entry's measured width, in step with the entries; -1 not yet measured
    MeasuredWith measuredWith;
    long active = 0;
    Object *popup = nullptr; // the menu strip of the list shown on a click, made anew each time (owned)
    bool settling = false;   // entries changed: the cycle is measured and drawn at the application's next pass
};

// The pop-up list's menu, or null.
Object *popupMenu(const CycleData *d)
{
    return d->popup && !d->popup->children.empty() ? d->popup->children.front() : nullptr;
}

void closePopup(CycleData *d)
{
    if (!d->popup) return;
    if (screen().menu.shown && screen().menu.menu == popupMenu(d)) closeMenuPicture();
    disposeObject(d->popup);
    d->popup = nullptr;
}

// A menu strip of one menu whose items are the entries; its picks come back
// to the cycle as context menu picks.
Object *makePopup(const CycleData *d)
{
    Object *menu = newObject("Menu.mui", TagList{{attr::MenuTitle, textWord("Choices")}}.data());
    if (!menu) return nullptr;
    for (const std::string &t : d->entries.texts) {
        Object *item = newObject("Menuitem.mui", TagList{{attr::ItemTitle, textWord(t)}}.data());
        if (!item || !doMethod(menu, method::FamilyAddTail, reinterpret_cast<Word>(item))) {
            disposeObject(item);
            disposeObject(menu);
            return nullptr;
        }
    }
    Object *strip = newObject("Menustrip.mui", TagList{{attr::FamilyChild, reinterpret_cast<Word>(menu)}}.data());
    if (!strip) disposeObject(menu);
    return strip;
}

// Shows the entries below the widget, the active one lit, as a desktop's
// combo box does. False when the list cannot show: no window or no entries,
// or the owner gave the choice a context menu of its own, which the list's
// picks would otherwise go through (and which it would replace).
bool openPopup(Object *object, CycleData *d)
{
    Object *window = windowOf(object);
    const Rect place = window ? windowBox(window) : Rect{};
    if (place.empty() || d->entries.size() == 0) return false;
    const Object *given = reinterpret_cast<Object *>(getOr(object, attr::ContextMenu, 0));
    if (given && given != d->popup) return false;
    closePopup(d);
    d->popup = makePopup(d);
    if (!d->popup) return false;
    set(object, attr::ContextMenu, reinterpret_cast<Word>(d->popup));
    const Rect box = objectBox(object);
    MenuLook look;
    look.header = false;
    look.highlight = int(d->active);
    if (screen().menu.shown) closeMenuPicture();
    if (openMenuPicture(popupMenu(d), place.x + box.x, place.y + box.y + box.height, window, look) != 0) return false;
    Screen &s = screen();
    s.menu.menu = popupMenu(d);
    s.menu.context = object; // without a title row, drawn again so when another row is lit
    return true;
}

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
            d->widths.assign(size_t(d->entries.size()), -1);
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
    const long h = fontHeight(o.font);
    // Each entry is measured once: an entry added or removed measures none
    // but a new one.
    const MeasuredWith with{o.font, int(h), o.markShortcut};
    if (!(with == d->measuredWith)) std::fill(d->widths.begin(), d->widths.end(), -1);
    d->measuredWith = with;
    long w = 0;
    for (size_t i = 0; i < d->widths.size(); ++i) {
        if (d->widths[i] < 0) d->widths[i] = measureText(d->entries.texts[i].c_str(), o).width;
        w = std::max<long>(w, d->widths[i]);
    }
    // As wide as the widest entry: a choice does not grow with its window.
    addSize(reinterpret_cast<MinMax *>(msg[1]), w + kGlyph, w + kGlyph, w + kGlyph, h, h, h);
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

// Entries added or taken away one by one (a page view's pages) are measured
// and drawn once, at the application's next pass: laying the window out or
// drawing the cycle for each would cost what all the entries cost, per entry.
void entriesChanged(Object *object, CycleData *d)
{
    if (d->settling) return;
    Object *app = applicationOf(object);
    if (!object->shown || !app) {
        contentChanged(object);
        return;
    }
    d->settling = true;
    doMethod(app, method::AppPushMethod, object, 1, ids::kMethodCycleSettle);
}

Word cycleSettle(Class *, Object *object, CycleData *d, const Word *)
{
    if (!d->settling) return 0;
    d->settling = false;
    contentChanged(object);
    return 1;
}

Word cycleInsert(Class *, Object *object, CycleData *d, const Word *msg)
{
    const char *text = reinterpret_cast<const char *>(msg[2]);
    if (!text) return 0;
    const long at = long(SWord(msg[1]));
    d->widths.insert(d->widths.begin() + (at < 0 || at > d->entries.size() ? d->entries.size() : at), -1);
    d->entries.insert(at, text);
    entriesChanged(object, d);
    return 1;
}

Word cycleRemove(Class *, Object *object, CycleData *d, const Word *msg)
{
    const long at = long(SWord(msg[1]));
    if (!d->entries.remove(at)) return 0;
    d->widths.erase(d->widths.begin() + at);
    setActive(object, d, resolve(d, d->active), false);
    entriesChanged(object, d);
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

// An entry picked in the pop-up list (the item picked, from the cycle's own
// context menu pick).
Word cyclePick(Class *, Object *object, CycleData *d, const Word *msg)
{
    Object *menu = popupMenu(d);
    if (!menu) return 0;
    for (size_t i = 0; i < menu->children.size(); ++i)
        if (reinterpret_cast<Word>(menu->children[i]) == msg[1]) {
            set(object, attr::CycleActive, Word(i));
            return 1;
        }
    return 0;
}

// A press of the pointer opens the list; a click given to the widget as a
// whole (the robot's click, an activation), or a press where the list cannot
// show, moves on by one, back with Shift.
Word cycleHandleEvent(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (!e) return doSuperMethodA(cls, object, msg);
    if (e->kind == InputEvent::Button && e->code == kSelectDown) {
        if (!e->pointed || (e->qualifier & kQualShift) || !openPopup(object, d))
            set(object, attr::CycleActive, Word((e->qualifier & kQualShift) ? attr::CyclePrev : attr::CycleNext));
        return kEat;
    }
    if (e->kind == InputEvent::Key && !(e->code & 0x80)) {
        // Up and Left pick the entry before, Down and Right the one after, stopping at the
        // ends; Space opens the list as a click does.
        const long last = std::max(0L, d->entries.size() - 1);
        if (e->code == kKeyUp || e->code == kKeyLeft)
            set(object, attr::CycleActive, Word(std::max(0L, d->active - 1)));
        else if (e->code == kKeyDown || e->code == kKeyRight)
            set(object, attr::CycleActive, Word(std::min(last, d->active + 1)));
        else if (e->character == ' ') {
            if (!openPopup(object, d)) set(object, attr::CycleActive, Word(attr::CycleNext));
        } else
            return doSuperMethodA(cls, object, msg);
        return kEat;
    }
    return doSuperMethodA(cls, object, msg);
}

Word cycleNew(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    const Word made = newApplying<CycleData, applySet>(cls, object, d, msg);
    if (!made) return 0;
    // The list's picks come back to the cycle itself.
    doMethod(reinterpret_cast<Object *>(made), method::Notify, attr::ContextMenuTrigger, kEveryTime, kNotifySelf, 2,
             method::CyclePick, kTriggerValue);
    return made;
}

Word cycleDispose(Class *cls, Object *object, CycleData *d, const Word *msg)
{
    closePopup(d);
    return destroyData(cls, object, d, msg);
}

constexpr MethodRow<CycleData> kMethods[] = {
    {method::New, cycleNew},
    {method::Dispose, cycleDispose},
    {method::CyclePick, cyclePick},
    {method::Set, setChoosing<CycleData, applySet>},
    {method::AskMinMax, cycleAskMinMax},
    {method::Draw, cycleDraw},
    {method::CycleInsert, cycleInsert},
    {method::CycleRemove, cycleRemove},
    {ids::kMethodCycleSettle, cycleSettle},
    {method::Get, cycleGet},
    {method::HandleEvent, cycleHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<CycleData, kMethods>;

} // namespace

extern const ClassDef kCycleClass = {"Cycle.mui", "Area.mui", sizeof(CycleData),
                                     dispatch,    false,      kTraitTakesKeys | kTraitLightsUp};

} // namespace tk
