// Toolbarbutton.mui: one button of a button bar, kept as a child of the bar.
// It holds what the bar draws (label, tooltip, type) and the states a script
// sets and reads (disabled, selected); a press reports Pressed, and a click
// given to the button itself is its bar's at the button's middle. A change the
// bar shows draws the bar again; a radio button chosen leaves its group to
// the bar, which unchooses the others.
#include "toolbar.h"

#include "base/class_support.h"
#include "classes/upcalls.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"

namespace tk {

namespace {

struct ButtonData {
    std::string label, tooltip;
    Word type = attr::TheButtonNormal;
    bool disabled = false, selected = false, pressed = false;
};

// What a Set changed: the button's look (its bar draws again), or its state
// to chosen (its bar unchooses the others of its group).
struct ButtonChange {
    bool look = false, chosen = false;
};

ButtonChange applySet(Object *object, ButtonData *d, const TagItem *tags)
{
    ButtonChange c;
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        const bool q = w.quiet();
        switch (w.tag()) {
        case attr::TheButtonLabel:
            setText(object, d->label, w.tag(), v, q), c.look = true;
            ++g_toolbarButtonRevision; // its bar measures it again
            break;
        case attr::TheButtonTooltip: setText(object, d->tooltip, w.tag(), v, q); break;
        case attr::TheButtonType: setField(object, d->type, w.tag(), v, q), c.look = true; break;
        case attr::Disabled: setFlag(object, d->disabled, w.tag(), v, q), c.look = true; break;
        case attr::Pressed: setFlag(object, d->pressed, w.tag(), v, q); break;
        case attr::Selected:
            c.chosen = c.chosen || (v && !d->selected);
            setFlag(object, d->selected, w.tag(), v, q);
            c.look = true;
            break;
        }
    }
    return c;
}

Word buttonNew(Class *cls, Object *object, ButtonData *, const Word *msg)
{
    ButtonData *d = constructData<ButtonData>(cls, object, msg);
    if (!d) return 0;
    applySet(object, d, msgTags(msg));
    return reinterpret_cast<Word>(object);
}

Word buttonSet(Class *cls, Object *object, ButtonData *d, const Word *msg)
{
    const ButtonChange c = applySet(object, d, msgTags(msg));
    if (c.chosen && d->type == attr::TheButtonRadio && object->parent)
        doMethod(object->parent, kMethodToolbarChosen, reinterpret_cast<Word>(object));
    if (c.look && object->parent) redraw(object->parent, kDrawObject);
    return doSuperMethodA(cls, object, msg);
}

// A press or release given to the button itself (the robot's click on it by name) is its bar's at
// the button's middle.
Word buttonHandleEvent(Class *, Object *object, ButtonData *, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    const SWord at = object->parent ? SWord(childIndex(object->parent, object)) : -1;
    if (!e || e->kind != InputEvent::Button || at < 0) return 0;
    InputEvent middle = *e;
    auto part = [&](Word n) { return int(SWord(doMethod(object->parent, method::TheBarButtonBox, Word(at), n))); };
    middle.x = part(0) + part(2) / 2;
    middle.y = part(1) + part(3) / 2;
    return kClassesUpcalls.deliverInput(object->parent, middle);
}

Word buttonGet(Class *cls, Object *object, ButtonData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::TheButtonLabel: return answer(msg, textWord(d->label));
    case attr::TheButtonTooltip: return answer(msg, textWord(d->tooltip));
    case attr::TheButtonType: return answer(msg, d->type);
    case attr::Disabled: return answer(msg, d->disabled);
    case attr::Selected: return answer(msg, d->selected);
    case attr::Pressed: return answer(msg, d->pressed);
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<ButtonData> kMethods[] = {
    {method::New, buttonNew},
    {method::Set, buttonSet},
    {method::Dispose, destroyData<ButtonData>},
    {method::HandleEvent, buttonHandleEvent},
    {method::Get, buttonGet},
};

constexpr Dispatcher dispatch = dispatchByTable<ButtonData, kMethods>;

} // namespace

extern const ClassDef kToolbarButtonClass = {"Toolbarbutton.mui", "Notify.mui", sizeof(ButtonData), dispatch, false, 0};

} // namespace tk
