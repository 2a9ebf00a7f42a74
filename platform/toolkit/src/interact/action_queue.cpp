// The queue of input actions and the verbs that fill it (the robot's and the
// desktop's): each verb queues one action, which the pump handles later.
#include "toolkit/robot.h"

#include "base/class_support.h"
#include "base/world.h"
#include "interact/action_queue.h"
#include "toolkit/signals.h"

namespace tk {

namespace {

// Every live application object that is its own application gets its signal bits raised, read from
// its AppSignal attribute (0 when it has none), so every pump wakes, not only the one the action
// is aimed at.
void raiseApplicationSignals()
{
    // Every application's pump has work now.
    for (Object *o : world().objects.live)
        if (!o->dead && applicationOf(o) == o) raiseSignals(uint32_t(getOr(o, attr::AppSignal, 0)));
}

} // namespace

// Appends a heap copy of the action to the world's input queue. The queue holds the copy until
// clearInput deletes it, and the signals go up only after the push, so a woken pump finds the
// action.
void queueAction(const InputAction &action)
{
    InputAction *queued = new InputAction(action);
    // The queueing time replaces any time the caller put in the action.
    queued->timeMs = clockMs();
    world().input.queue.push_back(queued);
    raiseApplicationSignals();
}

namespace {
InputAction make(InputAction::Kind kind, const Target &target)
{
    InputAction a;
    a.kind = kind;
    a.target = target;
    return a;
}
} // namespace

void click(const Target &target) { queueAction(make(InputAction::Click, target)); }
void toggle(const Target &target) { queueAction(make(InputAction::Toggle, target)); }

void typeText(const Target &target, const char *text)
{
    InputAction a = make(InputAction::Type, target);
    // A null text is queued as an empty string, as are the null key and path arguments of the
    // verbs below.
    a.text = text ? text : "";
    queueAction(a);
}

void pressKey(const Target &target, const char *key, uint32_t qualifier)
{
    InputAction a = make(InputAction::Key, target);
    a.text = key ? key : "";
    a.qualifier = qualifier;
    queueAction(a);
}

void activate(const Target &target) { queueAction(make(InputAction::Activate, target)); }

void pickMenu(const Target &target)
{
    // A "Menu/Item" label is a path in the window's menu strip; a name names the item.
    InputAction a = make(InputAction::MenuPick, target);
    // With no name, a label such as "Project/Quit" moves into the text as the menu path and leaves
    // the target's label empty. With a name, the label stays in the target.
    if (target.name.empty() && !target.label.empty()) {
        a.text = target.label;
        a.target.label.clear();
    }
    queueAction(a);
}

void pickContextMenu(const Target &widget, const char *path)
{
    InputAction a = make(InputAction::ContextMenu, widget);
    a.text = path ? path : "";
    queueAction(a);
}

void openMenu(const Target &target, const char *path)
{
    InputAction a = make(InputAction::OpenMenu, target);
    a.text = path ? path : "";
    queueAction(a);
}

// No target: the action names no widget.
void closeMenu() { queueAction(make(InputAction::CloseMenu, Target{})); }

void closeWindow(const Target &target) { queueAction(make(InputAction::CloseWindow, target)); }

void drag(const Target &target, long value)
{
    InputAction a = make(InputAction::Drag, target);
    a.value = value;
    queueAction(a);
}

void clickRow(const Target &target, long row, int column, bool doubleClick, uint32_t qualifier)
{
    InputAction a = make(InputAction::RowClick, target);
    a.qualifier = qualifier;
    // The row number travels in the value field and the column in its own field.
    a.value = row;
    a.column = column;
    a.doubleClick = doubleClick;
    queueAction(a);
}

void dropFiles(const Target &target, int x, int y, const std::vector<std::string> &files)
{
    InputAction a = make(InputAction::Drop, target);
    a.x = x;
    a.y = y;
    a.files = files;
    queueAction(a);
}

void wheel(const Target &target, long steps)
{
    InputAction a = make(InputAction::Wheel, target);
    a.value = steps;
    queueAction(a);
}

void rawEvent(const Target &target, const InputEvent &e)
{
    InputAction a = make(InputAction::Raw, target);
    a.event = e;
    queueAction(a);
}

void rawKey(const Target &target, uint32_t code, uint32_t qualifier)
{
    InputAction a = make(InputAction::RawKey, target);
    // Only the kind, code and qualifier are set; the rest of the event keeps its defaults.
    a.event.kind = InputEvent::RawKey;
    a.event.code = code;
    a.event.qualifier = qualifier;
    queueAction(a);
}

void popup(const Target &target) { queueAction(make(InputAction::Popup, target)); }

void closePopup(const Target &target, bool accept)
{
    InputAction a = make(InputAction::Popup, target);
    // Same kind as popup(): a value of 1 (accept) or 2 (dismiss) marks a close, where popup()
    // leaves the value as make() set it.
    a.value = accept ? 1 : 2;
    queueAction(a);
}

size_t queuedActions() { return world().input.queue.size(); }
const std::vector<std::string> &inputLog() { return world().input.log; }

void clearInput()
{
    InputState &in = world().input;
    // The queue owns its actions, so each one is deleted before the pointers are dropped.
    for (InputAction *a : in.queue) delete a;
    in.queue.clear();
    in.log.clear();
}

void InputState::reset()
{
    // Besides the queue and log, a reset drops the pushed entries, the action time and the kept
    // edit menu reference.
    clearInput();
    pushed.clear();
    actionTimeMs = 0;
    editMenu.clear();
}

} // namespace tk
