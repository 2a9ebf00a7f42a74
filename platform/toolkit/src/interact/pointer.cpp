// Input at a place in a window, as a real pointer gives it: finding the
// widget under the pointer, the press that one widget takes and keeps until
// the button goes up, hovering, wheel turns and files dropped at a place.
#include "toolkit/input.h"

#include "base/class_support.h"
#include "base/notify.h"
#include "base/world.h"
#include "classes/border_scrollers.h"
#include "classes/scrolling.h"
#include "feedback.h"
#include "focus.h"
#include "interact/action_queue.h"
#include "interact/delivery.h"
#include "interact/pointer.h"
#include "toolkit/layout.h"

namespace tk {

namespace {

bool shownAt(Object *object, int x, int y) { return object->shown && objectBox(object).contains(x, y); }

// Children are searched from the last: what is drawn last stands on top.
Object *innermost(Object *object, int x, int y)
{
    for (size_t i = object->children.size(); i-- > 0;) {
        Object *child = object->children[i];
        if (shownAt(child, x, y)) return innermost(child, x, y);
    }
    return object;
}

bool isButtonDown(uint32_t code) { return code == kSelectDown || code == kMenuDown || code == kMiddleDown; }

Object *grabbed() { return world().pointer.grab.get(); }

void setGrab(Object *object) { world().pointer.grab.set(object); }

// The event relative to the receiver's top-left corner.
InputEvent localTo(Object *receiver, const InputEvent &e)
{
    InputEvent local = e;
    const Rect box = objectBox(receiver);
    local.x -= box.x;
    local.y -= box.y;
    local.pointed = e.kind == InputEvent::Button;
    return local;
}

Word deliverAt(Object *receiver, const InputEvent &e) { return deliverInput(receiver, localTo(receiver, e)); }

// The press the grab holds goes on while its widget may take input; a widget
// disabled meanwhile (or a group around it) lets go at once, without acting.
void toGrab(Object *holder, const InputEvent &e)
{
    if (!disabledChain(holder)) {
        deliverAt(holder, e);
        return;
    }
    if (grabbed() == holder) setGrab(nullptr);
    InputEvent release = e;
    release.kind = InputEvent::Button;
    release.code = world().pointer.grabRelease;
    cancelPress(holder, release);
}

// A press given to one widget at its middle, as if it were pressed there
// (the label of a check box presses its mark); the widget when it took it.
Object *offerAt(Object *widget, const InputEvent &e)
{
    InputEvent at = e;
    const Rect box = objectBox(widget);
    at.x = box.x + box.width / 2;
    at.y = box.y + box.height / 2;
    return deliverAt(widget, at) & kEat ? widget : nullptr;
}

// From the widget under the pointer outwards to the first that takes the
// event; null when none does.
Object *offerOutwards(Object *window, Object *hit, const InputEvent &e)
{
    if (disabledChain(hit)) return nullptr;
    for (Object *o = hit; o && o != window && isAlive(o); o = o->parent)
        if (deliverAt(o, e) & kEat) return o;
    return nullptr;
}

} // namespace

Target Target::of(Object *object)
{
    Target t;
    t.object = object;
    t.serial = object ? object->serial : 0;
    return t;
}

Object *objectAt(Object *window, int x, int y)
{
    if (!isAlive(window) || !getOr(window, attr::WinOpen, 0)) return nullptr;
    Object *root = reinterpret_cast<Object *>(getOr(window, attr::WinRootObject, 0));
    if (Object *bar = isAlive(root) ? borderScrollerAt(root, x, y) : nullptr) return bar;
    if (!isAlive(root) || !shownAt(root, x, y)) return nullptr;
    return innermost(root, x, y);
}

// Called by the input pump for a Pointer action whose window may take input.
void handlePointer(Object *window, const InputEvent &e)
{
    Object *hit = objectAt(window, e.x, e.y);
    switch (e.kind) {
    case InputEvent::Button:
        if (isButtonDown(e.code)) {
            dismissTooltip();
            Object *taker = hit ? offerOutwards(window, hit, e) : nullptr;
            // A check box's label is pressed as its mark is.
            Object *check = !taker && hit && !disabledChain(hit) ? labelledCheck(hit) : nullptr;
            if (check) taker = offerAt(check, e);
            setGrab(taker);
            world().pointer.grabRelease = e.code | 0x80;
            if (e.code == kSelectDown && hit && !disabledChain(hit) && isAlive(window)) focusOnPress(window, hit);
            return;
        }
        if (Object *holder = grabbed()) {
            setGrab(nullptr);
            toGrab(holder, e);
        }
        return;
    case InputEvent::Move:
        pointerMovedTo(hit);
        if (Object *holder = grabbed()) {
            toGrab(holder, e);
            return;
        }
        hoverAt(window, hit, e.x, e.y);
        restAt(window, hit, e.x, e.y, e.timeMs);
        if (hit) deliverAt(hit, e);
        return;
    case InputEvent::Wheel:
        if (hit) offerOutwards(window, hit, e);
        return;
    case InputEvent::Key:
    case InputEvent::Character:
    case InputEvent::RawKey: return;
    }
}

bool listensForDrops(const Object *object)
{
    for (const NotifyRecord *r : object->notifications)
        if (r->attribute == attr::AppMessage && !r->removed) return true;
    return false;
}

// Called by the input pump for a Drop action at a place: from the widget
// under the pointer outwards, the first that takes drops and listens for
// them (a list inside its list view: the view), else the innermost that
// takes drops, else the window.
void handleDropAt(Object *window, int x, int y, DropMessage *message)
{
    Object *receiver = nullptr;
    for (Object *o = objectAt(window, x, y); o && o != window; o = o->parent) {
        if (!getOr(o, attr::Dropable, 0)) continue;
        if (!receiver) receiver = o;
        if (listensForDrops(o)) {
            receiver = o;
            break;
        }
    }
    if (!receiver) receiver = window;
    const Rect box = receiver == window ? Rect{} : objectBox(receiver);
    message->x = x - box.x;
    message->y = y - box.y;
    pulse(receiver, attr::AppMessage, reinterpret_cast<Word>(message));
}

void pointerEventIn(const Target &widget, const InputEvent &event)
{
    InputAction a;
    a.kind = InputAction::Pointer;
    a.target = widget;
    a.event = event;
    queueAction(a);
}

void pointerEvent(Object *window, const InputEvent &event) { pointerEventIn(Target::of(window), event); }

void dropFilesAt(Object *window, int x, int y, const std::vector<std::string> &files)
{
    InputAction a;
    a.kind = InputAction::Drop;
    a.target = Target::of(window);
    a.x = x;
    a.y = y;
    a.files = files;
    a.atPointer = true;
    queueAction(a);
}

void iconify(Object *window, bool on)
{
    InputAction a;
    a.kind = InputAction::Iconify;
    a.target = Target::of(window);
    a.value = on ? 1 : 0;
    queueAction(a);
}

} // namespace tk
