// Keyboard routing: a key goes to the window's bindings, the focused widget,
// the scrolling around it and the window's own keys, in the order a person
// expects.
#include "keyboard.h"

#include "base/class_support.h"
#include "base/notify.h"
#include "classes/scrolling.h"
#include "edit_menu.h"
#include "focus.h"
#include "input_actions.h"
#include "key_bindings.h"
#include "menus/menu_lookup.h"
#include "menus/menubar.h"
#include "text/charset.h"
#include "toolkit/charset.h"
#include "toolkit/notify.h"
#include "toolkit/robot.h"

namespace tk {

namespace {

// The window's key bindings (accelerators, bound shortcuts) come before its
// widgets, as a desktop program's accelerators do: a bound key is the
// binding's and reaches no widget. True when one fired.
bool windowBindings(Object *window, const InputEvent &e)
{
    if (!window || (e.code & 0x80)) return false;
    std::vector<NotifyRecord *> bindings;
    for (NotifyRecord *r : window->notifications)
        if (r->attribute == attr::WinInputEvent && !r->removed) bindings.push_back(r);
    bool bound = false;
    for (NotifyRecord *r : bindings) {
        KeySpec binding;
        if (parseBinding(reinterpret_cast<const char *>(r->trigger), &binding) && keyMatches(binding, e)) {
            fireRecord(window, r, r->trigger);
            bound = true;
        }
    }
    return bound;
}

// A focused text field or editor takes the keys that move and edit inside
// it (Home, End, arrows, page keys, Backspace, Delete, characters) before the
// window's key bindings, as a person typing expects. Return, Enter, Escape,
// Tab and combinations with Ctrl, Alt or the command key still go to the
// window first.
bool typesFirst(Object *receiver, const InputEvent &e)
{
    if (e.qualifier & (kQualCommand | kQualControl | kQualAlt)) return false;
    if (!isTextEntry(receiver)) return false;
    constexpr uint32_t kEditingKeys[] = {kKeyHome, kKeyEnd,    kKeyLeft,     kKeyRight,     kKeyUp,
                                         kKeyDown, kKeyPageUp, kKeyPageDown, kKeyBackspace, kKeyDelete};
    for (uint32_t key : kEditingKeys)
        if (e.code == key) return true;
    return e.character >= 0x20 && e.character != 0x7F;
}

// What the window does with a key neither its bindings nor its widgets took.
void windowKey(Object *window, const InputEvent &e)
{
    if (!window || (e.code & 0x80) || !isAlive(window)) return;
    if (keyToMnemonic(window, e)) return;
    if (e.code == kKeyTab) {
        set(window, attr::WinActiveObject,
            (e.qualifier & kQualShift) ? attr::ActiveObjectPrev : attr::ActiveObjectNext);
        return;
    }
    // Shift+F10, or the desktop's Menu key, opens the focused widget's own
    // menu, as the pointer's menu button does over it.
    const bool onlyShift = !(e.qualifier & ~(kQualShift | kQualNumericPad));
    if (onlyShift && (e.code == kKeyMenu || (e.code == kKeyF10 && (e.qualifier & kQualShift)))) {
        Object *focused = reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0));
        if (hasContextMenu(focused)) openMenu(Target::of(focused), nullptr);
        return;
    }
    if (menuBarKey(window, e)) return;
    // A menu shortcut: the command key (Ctrl or either Super key) and the item's key.
    if ((e.qualifier & (kQualCommand | kQualControl)) && e.character) {
        Object *strip = reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0));
        if (Object *item = findShortcut(strip, e.character)) pickItem(item, nullptr);
        return;
    }
    if (e.code == kKeyReturn)
        if (Object *def = reinterpret_cast<Object *>(getOr(window, attr::WinDefaultObject, 0))) deliver(def, e);
    // Escape ends a modal dialog as its close gadget does.
    if (e.code == kKeyEscape && !(e.qualifier & (kQualShift | kQualAlt | kQualControl | kQualCommand)) &&
        modalParent(window) && getOr(window, attr::WinCloseGadget, 1))
        set(window, attr::WinCloseRequest, 1);
}

} // namespace

Object *modalParent(Object *window)
{
    if (!isAlive(window) || !getOr(window, attr::WinOpen, 0) || getOr(window, attr::WinSleep, 0)) return nullptr;
    Object *app = applicationOf(window);
    if (!app) return nullptr;
    Object *parent = nullptr;
    for (Object *other : app->children) {
        if (other == window || !isA(other, kWindowClass) || !getOr(other, attr::WinOpen, 0) ||
            !getOr(other, attr::WinSleep, 0))
            continue;
        if (!parent || getOr(other, attr::WinActivate, 0)) parent = other;
    }
    return parent;
}

void keyPress(Object *target, const KeySpec &key, uint32_t qualifier)
{
    Object *window = windowOf(target);
    Object *receiver = target;
    if (target == window) receiver = reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0));
    InputEvent e = event(InputEvent::Key, key.code, qualifier | key.qualifier);
    e.character = key.character;
    const bool fieldFirst = isAlive(receiver) && receiver != window && typesFirst(receiver, e);
    Word eaten = fieldFirst ? 0 : windowBindings(window, e);
    if (!eaten && isAlive(receiver) && receiver != window) {
        eaten = deliver(receiver, e);
        // A plain character also reaches the widget as typed text.
        if (!eaten && key.character && !(e.qualifier & (kQualCommand | kQualControl | kQualAlt)) && isAlive(receiver)) {
            InputEvent c = e;
            c.kind = InputEvent::Character;
            c.character = (e.qualifier & kQualShift) ? upperChar(key.character) : key.character;
            eaten = deliver(receiver, c);
        }
    }
    if (!eaten && fieldFirst && isAlive(window)) eaten = windowBindings(window, e);
    if (!eaten && isAlive(receiver) && receiver != window) eaten = scrollKeyAround(receiver, e);
    if (!eaten && isAlive(window)) windowKey(window, e);
    if (isAlive(receiver) && receiver != window) {
        InputEvent up = e;
        up.code |= 0x80;
        deliver(receiver, up);
    }
}

} // namespace tk
