// Area.mui: everything a widget has on screen. Frame, help text, disabled
// and shown state, weights, geometry, input mode with the selected and
// pressed states, context menu, and the drawing life (setup, show, hide,
// cleanup) that the layout and drawing layer builds on.
#include "base/class_support.h"
#include "classes/scrolling.h"
#include "classes/upcalls.h"
#include "draw/shapes.h"
#include "gfx/rastport.h"
#include "gfx/screen.h"
#include "gfx/theme.h"
#include "layout/relayout.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"

#include <algorithm>

namespace tk {

namespace {

struct AreaData {
    Word frame = 0;
    std::string frameTitle;
    Word background = 0;
    bool disabled = false;
    bool showMe = true;
    std::string shortHelp;
    Word horizWeight = 100, vertWeight = 100;
    Word fixWidth = 0, fixHeight = 0;
    SWord inner[4] = {-1, -1, -1, -1}; // left, right, top, bottom; -1: the frame's own
    bool fillArea = true;
    Word controlChar = 0;
    bool cycleChain = false;
    Word inputMode = attr::InputModeNone;
    bool selected = false;
    bool pressed = false;
    Word timer = 0;
    Object *contextMenu = nullptr; // not owned: a menu strip of the owner
    Word font = 0;
    bool dropable = true;
    bool customBackfill = false; // fixed at creation
    long left = 0, top = 0, width = 0, height = 0;
    bool setUp = false, shown = false;
};

long innerSpacing(const AreaData *d, int side)
{
    return d->inner[side] >= 0 ? long(scaled(int(d->inner[side]))) : frameSpec(d->frame).inner[side];
}

// The room frame, title and spacing take; the sizes start from it.
void askMinMax(Object *object, AreaData *d, MinMax *mm)
{
    const int border = frameSpec(d->frame).border;
    const int title = d->frameTitle.empty() ? 0 : fontHeight(kFontTitle);
    object->inset[0] = border + int(innerSpacing(d, 0));
    object->inset[1] = border + int(innerSpacing(d, 1));
    object->inset[2] = (title ? title : border) + int(innerSpacing(d, 2));
    object->inset[3] = border + int(innerSpacing(d, 3));
    mm->minWidth = mm->defWidth = mm->maxWidth = object->inset[0] + object->inset[1];
    mm->minHeight = mm->defHeight = mm->maxHeight = object->inset[2] + object->inset[3];
}

// Areas made with attr::CustomBackfill that exist now: while there is none,
// no draw looks for one above it.
long g_backfillers = 0;

// The area whose own background shows behind `object`: the object itself or
// the nearest area above it that back-fills, unless one on the way has a
// background colour of its own.
Object *backfillerOf(Object *object)
{
    if (g_backfillers == 0) return nullptr;
    for (Object *o = object; o; o = o->parent) {
        if (getOr(o, attr::CustomBackfill, 0)) return o;
        if (getOr(o, attr::Background, 0)) return nullptr;
    }
    return nullptr;
}

void draw(Object *object, AreaData *d, Word flags)
{
    if (!(flags & kDrawObject)) return;
    RastPort *rp = rastPortOf(object);
    const Rect box{int(d->left), int(d->top), int(d->width), int(d->height)};
    const uint32_t background = backgroundOf(object);
    // A box its group has just painted in the same colour is not filled again.
    const bool covered = rp->paintedFor == object;
    rp->paintedFor = nullptr;
    const bool down =
        d->selected && (d->inputMode == attr::InputModeRelVerify || d->inputMode == attr::InputModeToggle);
    // Under the pointer a button is a shade lighter (a radio lights only its entry).
    int hx = 0, hy = 0;
    const bool lit = !down && kClassesUpcalls.hoveredAt(object, &hx, &hy) && !isA(object, kRadioClass);
    const uint32_t fill = down ? kColPressed : lit ? kColHover : background;
    Object *backfiller = d->fillArea && fill == background ? backfillerOf(object) : nullptr;
    if (backfiller)
        doMethod(backfiller, method::Backfill, SWord(box.x), SWord(box.y), SWord(box.x + box.width - 1),
                 SWord(box.y + box.height - 1));
    else if (d->fillArea && !(covered && rp->painted == fill))
        rectFill(rp, box.x, box.y, box.x + box.width - 1, box.y + box.height - 1, fill);
    const bool pressed = d->selected && d->inputMode != attr::InputModeNone;
    if (d->frame || !d->frameTitle.empty()) drawFrame(rp, box, d->frame, d->frameTitle.c_str(), pressed, background);
    const FrameSpec &look = frameSpec(d->frame);
    // A back-filled inside is a picture: the children fill their own boxes from it again.
    rp->insideKnown = (look.field && look.border > 0) || (!backfiller && (d->fillArea || covered));
    rp->inside = look.field && look.border > 0 ? kColField : d->fillArea ? fill : rp->painted;
}

// Drawn now when on the screen; the window learns which part changed.
Word redrawNow(Object *object, AreaData *d, Word flags)
{
    RastPort *rp = rastPortOf(object);
    if (!object->shown || !rp) return 0;
    // Inside a virtual group only its visible part is drawn.
    bool visible = true;
    const int limits = limitToScrolledAncestors(object, rp, &visible);
    // The part the draw names (a draw it sets off has its own).
    const bool outerKnown = rp->partChanged;
    const Rect outerPart = rp->changedPart;
    rp->partChanged = false;
    if (visible) drawObject(object, flags);
    for (int i = 0; i < limits; ++i) popLimit(rp);
    Rect damage{int(d->left), int(d->top), int(d->width), int(d->height)};
    if (rp->partChanged) damage = intersect(damage, rp->changedPart);
    rp->partChanged = outerKnown;
    rp->changedPart = outerPart;
    if (visible) noteDamage(windowOf(object), damage);
    return 1;
}

void applySet(Object *object, AreaData *d, const TagItem *tags, bool creating)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        const bool q = w.quiet();
        switch (w.tag()) {
        case attr::Frame: d->frame = v; break;
        case attr::FrameTitle: setText(object, d->frameTitle, attr::FrameTitle, v, q); break;
        case attr::Background: d->background = v; break;
        case attr::Disabled: setFlag(object, d->disabled, attr::Disabled, v, q); break;
        case attr::ShowMe: setFlag(object, d->showMe, attr::ShowMe, v, q); break;
        case attr::ShortHelp: setText(object, d->shortHelp, attr::ShortHelp, v, q); break;
        case attr::Weight: d->horizWeight = d->vertWeight = v; break;
        case attr::HorizWeight: d->horizWeight = v; break;
        case attr::VertWeight: d->vertWeight = v; break;
        case attr::FixWidth: d->fixWidth = v; break;
        case attr::FixHeight: d->fixHeight = v; break;
        case attr::InnerLeft: d->inner[0] = SWord(v); break;
        case attr::InnerRight: d->inner[1] = SWord(v); break;
        case attr::InnerTop: d->inner[2] = SWord(v); break;
        case attr::InnerBottom: d->inner[3] = SWord(v); break;
        case attr::FillArea: d->fillArea = v != 0; break;
        case attr::ControlChar: d->controlChar = v; break;
        case attr::CycleChain: d->cycleChain = v != 0; break;
        case attr::InputMode: d->inputMode = v; break;
        case attr::Selected: setFlag(object, d->selected, attr::Selected, v, q); break;
        case attr::Pressed: setFlag(object, d->pressed, attr::Pressed, v, q); break;
        case attr::Timer: setField(object, d->timer, attr::Timer, v, q); break;
        case attr::ContextMenu: d->contextMenu = reinterpret_cast<Object *>(v); break;
        case attr::ContextMenuTrigger:
            if (!creating) pulse(object, attr::ContextMenuTrigger, v, q);
            break;
        case attr::Font: d->font = v; break;
        case attr::Dropable: d->dropable = v != 0; break;
        }
    }
}

// The event's place (relative to the area) lies inside it; an area not laid
// out yet takes every place as inside.
bool inside(const AreaData *d, const InputEvent *e)
{
    if (d->width <= 0 || d->height <= 0) return true;
    return e->x >= 0 && e->y >= 0 && e->x < d->width && e->y < d->height;
}

// Default input: a mouse button acts by the input mode.
Word handleEvent(Object *object, AreaData *d, const InputEvent *event)
{
    if (!event) return 0;
    if (event->kind == InputEvent::Button) {
        switch (d->inputMode) {
        case attr::InputModeRelVerify:
            if (event->code == kSelectDown) {
                set(object, attr::Selected, 1);
                set(object, attr::Pressed, 1);
                return kEat;
            }
            if (event->code == kSelectUp && d->pressed) {
                // Released outside: the press is cancelled and reports nothing.
                if (!inside(d, event)) d->pressed = false;
                set(object, attr::Selected, 0);
                if (d->pressed) set(object, attr::Pressed, 0);
                return kEat;
            }
            break;
        case attr::InputModeToggle:
            if (event->code == kSelectDown) {
                set(object, attr::Selected, !d->selected);
                return kEat;
            }
            break;
        case attr::InputModeImmediate:
            if (event->code == kSelectDown) {
                set(object, attr::Selected, 1);
                return kEat;
            }
            break;
        }
    }
    if (event->kind == InputEvent::Move && d->pressed && d->inputMode == attr::InputModeRelVerify) {
        // Held down: pressed while the pointer is inside, up while it is outside.
        if (inside(d, event) != d->selected) set(object, attr::Selected, !d->selected);
        return kEat;
    }
    if (event->kind == InputEvent::Key && !(event->code & 0x80) && d->inputMode != attr::InputModeNone &&
        (event->code == kKeyReturn || event->character == ' ')) {
        // Return on the active widget works as a click.
        InputEvent down = *event;
        down.kind = InputEvent::Button;
        down.code = kSelectDown;
        handleEvent(object, d, &down);
        down.code = kSelectUp;
        handleEvent(object, d, &down);
        return kEat;
    }
    return 0;
}

Word areaNew(Class *cls, Object *object, AreaData *, const Word *msg)
{
    AreaData *d = constructData<AreaData>(cls, object, msg);
    if (!d) return 0;
    applySet(object, d, msgTags(msg), true);
    d->customBackfill = tagData(msgTags(msg), attr::CustomBackfill, 0) != 0;
    if (d->customBackfill) ++g_backfillers;
    return reinterpret_cast<Word>(object);
}

Word areaDispose(Class *cls, Object *object, AreaData *d, const Word *msg)
{
    if (d->customBackfill) --g_backfillers;
    return destroyData(cls, object, d, msg);
}

Word areaSet(Class *cls, Object *object, AreaData *d, const Word *msg)
{
    const bool selected = d->selected, disabled = d->disabled, showMe = d->showMe;
    const std::string title = d->frameTitle;
    applySet(object, d, msgTags(msg), false);
    if (showMe != d->showMe) {
        // Hidden or shown again: the window arranges itself anew.
        if (object->parent) requestLayout(object->parent);
    } else if (title != d->frameTitle) {
        contentChanged(object);
    } else if (selected != d->selected || disabled != d->disabled) {
        redrawNow(object, d, kDrawObject);
    }
    // Disabled or hidden, it (or a widget inside it) may have held the focus.
    if ((d->disabled && !disabled) || (showMe && !d->showMe)) kClassesUpcalls.settleFocus(object);
    return doSuperMethodA(cls, object, msg);
}

Word areaAskMinMax(Class *, Object *object, AreaData *d, const Word *msg)
{
    askMinMax(object, d, reinterpret_cast<MinMax *>(msg[1]));
    return 0;
}

// (left, top, width, height): the box the area's group gives it.
Word areaLayout(Class *, Object *, AreaData *d, const Word *msg)
{
    d->left = long(SWord(msg[1]));
    d->top = long(SWord(msg[2]));
    d->width = long(SWord(msg[3]));
    d->height = long(SWord(msg[4]));
    return 1;
}

Word areaDraw(Class *, Object *object, AreaData *d, const Word *msg)
{
    draw(object, d, msg[1]);
    return 0;
}

Word areaRedraw(Class *, Object *object, AreaData *d, const Word *msg) { return redrawNow(object, d, msg[1]); }

// The area's place: its box, its inside and the spacing inside its frame.
bool answerPlace(Object *object, const AreaData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::InnerLeft: return answer(msg, Word(innerSpacing(d, 0)));
    case attr::InnerRight: return answer(msg, Word(innerSpacing(d, 1)));
    case attr::InnerTop: return answer(msg, Word(innerSpacing(d, 2)));
    case attr::InnerBottom: return answer(msg, Word(innerSpacing(d, 3)));
    case attr::MLeft: return answer(msg, Word(d->left + object->inset[0]));
    case attr::MTop: return answer(msg, Word(d->top + object->inset[2]));
    case attr::MWidth: return answer(msg, Word(std::max(0L, d->width - object->inset[0] - object->inset[1])));
    case attr::MHeight: return answer(msg, Word(std::max(0L, d->height - object->inset[2] - object->inset[3])));
    case attr::Left: return answer(msg, Word(d->left));
    case attr::Top: return answer(msg, Word(d->top));
    case attr::Width: return answer(msg, Word(d->width));
    case attr::Height: return answer(msg, Word(d->height));
    }
    return false;
}

Word areaGet(Class *cls, Object *object, AreaData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::Frame: return answer(msg, d->frame);
    case attr::FrameTitle: return answer(msg, textWord(d->frameTitle));
    case attr::Background: return answer(msg, d->background);
    case attr::Disabled: return answer(msg, d->disabled);
    case attr::ShowMe: return answer(msg, d->showMe);
    case attr::ShortHelp: return answer(msg, textWord(d->shortHelp));
    case attr::Weight:
    case attr::HorizWeight: return answer(msg, d->horizWeight);
    case attr::VertWeight: return answer(msg, d->vertWeight);
    case attr::FixWidth: return answer(msg, d->fixWidth);
    case attr::FixHeight: return answer(msg, d->fixHeight);
    case attr::FillArea: return answer(msg, d->fillArea);
    case attr::CustomBackfill: return answer(msg, d->customBackfill);
    case attr::ControlChar: return answer(msg, d->controlChar);
    case attr::CycleChain: return answer(msg, d->cycleChain);
    case attr::InputMode: return answer(msg, d->inputMode);
    case attr::Selected: return answer(msg, d->selected);
    case attr::Pressed: return answer(msg, d->pressed);
    case attr::Timer: return answer(msg, d->timer);
    case attr::ContextMenu: return answer(msg, isAlive(d->contextMenu) ? reinterpret_cast<Word>(d->contextMenu) : 0);
    case attr::Font: return answer(msg, d->font);
    case attr::Dropable: return answer(msg, d->dropable);
    case attr::Label:
        if (!d->frameTitle.empty()) return answer(msg, textWord(d->frameTitle));
        break;
    }
    if (answerPlace(object, d, msg)) return true;
    return doSuperMethodA(cls, object, msg);
}

Word areaSetup(Class *, Object *, AreaData *d, const Word *)
{
    d->setUp = true;
    return 1;
}

Word areaCleanup(Class *, Object *, AreaData *d, const Word *)
{
    d->setUp = false;
    return 1;
}

Word areaShow(Class *, Object *, AreaData *d, const Word *)
{
    d->shown = true;
    return 1;
}

Word areaHide(Class *, Object *, AreaData *d, const Word *)
{
    d->shown = false;
    return 1;
}

Word areaHandleEvent(Class *, Object *object, AreaData *d, const Word *msg)
{
    return handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]));
}

// Leaving the screen before it goes: hidden and cleaned up.
Word areaRetire(Class *cls, Object *object, AreaData *d, const Word *msg)
{
    if (d->shown) doMethod(object, method::Hide);
    if (d->setUp) doMethod(object, method::Cleanup);
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<AreaData> kMethods[] = {
    {method::New, areaNew},
    {method::Dispose, areaDispose},
    {method::Set, areaSet},
    {method::AskMinMax, areaAskMinMax},
    {method::Layout, areaLayout},
    {method::Draw, areaDraw},
    {method::Redraw, areaRedraw},
    {method::Get, areaGet},
    {method::Setup, areaSetup},
    {method::Cleanup, areaCleanup},
    {method::Show, areaShow},
    {method::Hide, areaHide},
    {method::HandleEvent, areaHandleEvent},
    {kMethodRetire, areaRetire},
};

constexpr Dispatcher dispatch = dispatchByTable<AreaData, kMethods>;

} // namespace

extern const ClassDef kAreaClass = {"Area.mui", "Notify.mui", sizeof(AreaData), dispatch, false, 0};

} // namespace tk
