// Handling the queued input actions: one handler a kind of action, found
// in the action table, run on the action's target when the pump asks.
#include "toolkit/input.h"

#include "toolkit/charset.h"

#include "base/class_support.h"
#include "base/world.h"
#include "classes/scrolling.h"
#include "draw/overlays.h"
#include "edit_menu.h"
#include "focus.h"
#include "gfx/screen.h"
#include "input_actions.h"
#include "interact/delivery.h"
#include "key_bindings.h"
#include "keyboard.h"
#include "menus/menu_lookup.h"
#include "menus/menubar.h"
#include "toolkit/find.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace tk {

void handlePointer(Object *window, const InputEvent &e);               // pointer.cpp
void handleDropAt(Object *window, int x, int y, DropMessage *message); // pointer.cpp

namespace {

void drop(const InputAction &action, const char *why)
{
    std::string who = !action.target.name.empty()
                          ? action.target.name
                          : action.target.window + (action.target.label.empty() ? "" : "/" + action.target.label);
    world().input.log.push_back(who + ": " + why);
}

// Why the object cannot take input now, or null when it can.
const char *refusal(Object *object)
{
    if (!isAlive(object)) return "no such object";
    if (Object *app = applicationOf(object)) {
        if (getOr(app, attr::AppSleep, 0)) return "application asleep";
        if (getOr(app, attr::AppIconified, 0)) return "application iconified";
    }
    if (Object *window = windowOf(object)) {
        if (!getOr(window, attr::WinOpen, 0)) return "window not open";
        if (getOr(window, attr::WinSleep, 0)) return "window asleep";
    }
    for (Object *o = object; o; o = o->parent)
        if (getOr(o, attr::Disabled, 0)) return "disabled";
    return nullptr;
}

} // namespace

InputEvent event(InputEvent::Kind kind, uint32_t code, uint32_t qualifier)
{
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.qualifier = qualifier;
    e.timeMs = world().input.actionTimeMs;
    return e;
}

Word deliver(Object *object, const InputEvent &e) { return deliverInput(object, e); }

namespace {

void clickAt(Object *object, const InputEvent &base)
{
    InputEvent e = base;
    e.x = int(SWord(getOr(object, attr::Width, 0))) / 2;
    e.y = int(SWord(getOr(object, attr::Height, 0))) / 2;
    e.code = kSelectDown;
    deliver(object, e);
    if (!isAlive(object)) return;
    e.code = kSelectUp;
    deliver(object, e);
}

// Opens the menu an OpenMenu action names where a person would see it: a
// strip's menu under the window's title bar, below its own title; a
// context menu at the middle of its widget.
void openMenuNow(const InputAction &a, Object *target)
{
    Object *window = windowOf(target);
    if (!window) return drop(a, "not in a window");
    if (const char *why = refusal(target)) return drop(a, why);
    const Rect place = windowBox(window);
    if (place.empty()) return drop(a, "window not open");
    Object *strip = nullptr;
    int x = 0, y = 0;
    if (target == window || isA(target, kMenustripClass)) {
        strip =
            isA(target, kMenustripClass) ? target : reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0));
        x = place.x + int(SWord(getOr(window, attr::WinBorderLeft, 0)));
        y = place.y + int(SWord(getOr(window, attr::WinBorderTop, 0)));
    } else {
        strip = reinterpret_cast<Object *>(getOr(target, attr::ContextMenu, 0));
        if (!strip) strip = editMenuFor(target); // a text widget's own edit menu
        const Rect box = objectBox(target);
        x = place.x + box.x + box.width / 2;
        y = place.y + box.y + box.height / 2;
    }
    if (a.atPointer) {
        // Opened by the pointer: the menu stands under it.
        x = place.x + a.x;
        y = place.y + a.y;
    }
    if (!strip) return drop(a, target == window ? "no menu strip" : "no context menu");
    Object *menu =
        a.text.empty() ? (strip->children.empty() ? nullptr : strip->children.front()) : findMenuPath(strip, a.text);
    if (!menu) return drop(a, "no such menu");
    if (menu->children.empty() && !isA(menu, kMenuClass)) return drop(a, "not a menu");
    // A menu of the window's bar drops from its title there.
    if (!a.atPointer && menu->parent == strip &&
        strip == reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)))
        for (size_t i = 0; i < strip->children.size(); ++i)
            if (strip->children[i] == menu && openBarMenu(window, i, -1)) return;
    // A strip's menus stand side by side: each opens below its own title.
    if (menu->parent == strip && (target == window || isA(target, kMenustripClass)))
        for (Object *m : strip->children) {
            if (m == menu) break;
            x += measureText(shownText(reinterpret_cast<const char *>(getOr(m, attr::Label, 0)), true).c_str(),
                             TextOptions{})
                     .width +
                 16;
        }
    if (openMenuPicture(menu, x, y, window) != 0) return drop(a, "menu could not be drawn");
    Screen &s = screen();
    s.menu.menu = menu;
    s.menu.context = strip == reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)) ? nullptr : target;
}

// The menu button pressed in a window: the context menu of the widget under
// the pointer (a text widget without one: its edit menu) or of a group around
// it, else the window's menu strip, opens under the pointer. False when there
// is no menu to open.
bool openMenuAtPointer(const InputAction &a, Object *window)
{
    Object *owner = nullptr;
    for (Object *o = objectAt(window, a.event.x, a.event.y); o && o != window && !owner; o = o->parent)
        if (hasContextMenu(o)) owner = o;
    if (!owner && getOr(window, attr::WinMenustrip, 0)) owner = window;
    if (!owner) return false;
    InputAction open;
    open.kind = InputAction::OpenMenu;
    open.target = Target::of(owner);
    open.atPointer = true;
    open.x = a.event.x;
    open.y = a.event.y;
    openMenuNow(open, owner);
    return true;
}

// ------------------------------------------------------------- actions

// Each handler gets the action, its live target and the target's window.
void pickMenuItem(const InputAction &a, Object *target, Object *window)
{
    // A window target with a "Menu/Item" label names an item of its strip.
    Object *item = target;
    if (!a.text.empty()) {
        Object *strip = window ? reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)) : nullptr;
        if (isA(target, kMenustripClass)) strip = target;
        item = findMenuPath(strip, a.text);
        if (!item) return drop(a, "no such menu item");
    }
    if (window)
        if (const char *why = refusal(window)) return drop(a, why);
    if (const char *why = pickItem(item, nullptr)) drop(a, why);
}

void pickContextItem(const InputAction &a, Object *target, Object *)
{
    Object *strip = reinterpret_cast<Object *>(getOr(target, attr::ContextMenu, 0));
    if (!strip) {
        if (const char *bad = pickEditItem(target, a.text)) drop(a, bad);
        return;
    }
    Object *item = findMenuPath(strip, a.text);
    if (!item) return drop(a, "no such menu item");
    if (const char *bad = pickItem(item, target)) drop(a, bad);
}

void openMenuOf(const InputAction &a, Object *target, Object *) { openMenuNow(a, target); }

void iconifyApplication(const InputAction &a, Object *target, Object *)
{
    // The person iconified or uncovered a window: the whole application follows.
    Object *app = applicationOf(target);
    if (!app) return drop(a, "not in an application");
    if (getOr(app, attr::AppIconified, 0) != Word(a.value != 0)) set(app, attr::AppIconified, a.value != 0);
}

void openOrClosePopup(const InputAction &a, Object *target, Object *)
{
    if (a.value == 0)
        doMethod(target, method::PopstringOpen);
    else
        doMethod(target, method::PopstringClose, a.value == 1 ? 1 : 0);
}

void clickOrToggle(const InputAction &a, Object *target, Object *window)
{
    if (target == window) return drop(a, "a window is not clicked");
    if (isA(target, kMenuitemClass)) {
        if (const char *bad = pickItem(target, nullptr)) drop(a, bad);
        return;
    }
    if (a.kind == InputAction::Toggle && getOr(target, attr::InputMode, 0) != attr::InputModeToggle &&
        !isA(target, kCycleClass))
        return drop(a, "not a toggle");
    clickAt(target, event(InputEvent::Button, kSelectDown, a.qualifier));
}

void typeInto(const InputAction &a, Object *target, Object *window)
{
    if (screen().menu.shown) return drop(a, "a menu is open");
    if (target == window) {
        // Text typed into a window goes to its active object.
        target = reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0));
        if (!target) return drop(a, "no active object");
    } else if (window) {
        set(window, attr::WinActiveObject, reinterpret_cast<Word>(target));
    }
    // One event a character: a UTF-8 sequence is one character, never its bytes.
    for (size_t at = 0; at < a.text.size() && isAlive(target); at += charLength(a.text, at)) {
        InputEvent e = event(InputEvent::Character, 0, a.qualifier);
        e.character = charAt(a.text, at);
        // A widget that takes no text: a space presses it, a letter may be a mnemonic.
        if (!(deliver(target, e) & kEat) && isAlive(target) && window && !typedSpace(target, e))
            keyToMnemonic(window, e);
    }
}

void pressNamedKey(const InputAction &a, Object *target, Object *)
{
    // The desktop hands its keys over as a key event; the robot names them.
    KeySpec key;
    if (a.text.empty() && a.event.kind == InputEvent::Key)
        key = KeySpec{a.event.code, a.event.character, a.event.qualifier};
    else if (!keyByName(a.text.c_str(), false, &key))
        return drop(a, "unknown key");
    if (screen().menu.shown) {
        // An open menu has the keyboard.
        InputEvent e = event(InputEvent::Key, key.code, a.qualifier | key.qualifier);
        e.character = key.character;
        return menuKey(e);
    }
    keyPress(target, key, a.qualifier);
}

void activateTarget(const InputAction &, Object *target, Object *window)
{
    if (target == window)
        set(window, attr::WinActivate, 1);
    else if (window)
        set(window, attr::WinActiveObject, reinterpret_cast<Word>(target));
}

void requestClose(const InputAction &a, Object *, Object *window)
{
    if (!window) return drop(a, "not in a window");
    if (!getOr(window, attr::WinCloseGadget, 1)) return drop(a, "window has no close gadget");
    set(window, attr::WinCloseRequest, 1);
}

void dragKnob(const InputAction &a, Object *target, Object *)
{
    // The knob is taken at the middle of the gadget (the value says it is the knob, wherever it stands).
    InputEvent e = event(InputEvent::Button, kSelectDown, a.qualifier);
    const Rect box = objectBox(target);
    e.x = int(box.width / 2);
    e.y = int(box.height / 2);
    e.value = a.value;
    e.hasValue = true;
    deliver(target, e);
    e.kind = InputEvent::Move;
    e.value = a.value;
    e.hasValue = true;
    if (isAlive(target)) deliver(target, e);
    e.kind = InputEvent::Button;
    e.code = kSelectUp;
    e.hasValue = false;
    if (isAlive(target)) deliver(target, e);
}

void clickListRow(const InputAction &a, Object *target, Object *)
{
    for (int i = 0; i < (a.doubleClick ? 2 : 1) && isAlive(target); ++i) {
        InputEvent e = event(InputEvent::Button, kSelectDown, a.qualifier);
        e.value = a.value;
        e.hasValue = true;
        e.column = a.column;
        deliver(target, e);
        e.code = kSelectUp;
        e.hasValue = false;
        if (isAlive(target)) deliver(target, e);
    }
}

void dropOn(const InputAction &a, Object *target, Object *window)
{
    DropMessage message;
    message.x = a.x;
    message.y = a.y;
    message.files = a.files;
    if (a.atPointer && window == target) return handleDropAt(window, a.x, a.y, &message);
    pulse(target, attr::AppMessage, reinterpret_cast<Word>(&message));
}

void pointerInput(const InputAction &a, Object *target, Object *window)
{
    if (!window) return drop(a, "not in a window");
    InputEvent e = a.event;
    // Input named by a widget comes at a place inside it.
    if (target != window) {
        const Rect box = objectBox(target);
        e.x += box.x;
        e.y += box.y;
    }
    if (!e.timeMs) e.timeMs = world().input.actionTimeMs;
    if (menuPointer(window, e)) return;
    if (e.kind == InputEvent::Button && e.code == kMenuDown && openMenuAtPointer(a, window)) return;
    handlePointer(window, e);
}

void turnWheel(const InputAction &a, Object *target, Object *)
{
    long steps = a.value < 0 ? -a.value : a.value;
    for (long i = 0; i < steps && isAlive(target); ++i)
        deliver(target, event(InputEvent::Wheel, a.value < 0 ? kWheelUp : kWheelDown, a.qualifier));
}

void rawInput(const InputAction &a, Object *target, Object *)
{
    InputEvent e = a.event;
    if (!e.timeMs) e.timeMs = world().input.actionTimeMs;
    deliver(target, e);
}

// The first shown widget inside `object` that eats a raw key, or null.
Object *offerRawKey(Object *object, const InputEvent &e)
{
    for (Object *child : object->children) {
        if (!isAlive(child) || !child->shown) continue;
        if (deliver(child, e) & kEat) return child;
        if (Object *taker = offerRawKey(child, e)) return taker;
    }
    return nullptr;
}

// A key as the keyboard gave it: to the widget named, or in a window to its
// active object when it takes raw keys, else to the first shown widget that does.
void rawKeyInput(const InputAction &a, Object *target, Object *window)
{
    InputEvent e = a.event;
    e.kind = InputEvent::RawKey;
    if (!e.timeMs) e.timeMs = world().input.actionTimeMs;
    if (target == window) menuRawKey(window, e);
    if (screen().menu.shown) return; // an open menu has the keyboard
    if (target != window) {
        if (!(deliver(target, e) & kEat)) drop(a, "takes no raw keys");
        return;
    }
    Object *active = reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0));
    if (isAlive(active) && (deliver(active, e) & kEat)) return;
    if (Object *root = reinterpret_cast<Object *>(getOr(window, attr::WinRootObject, 0)); isAlive(root))
        if (!(deliver(root, e) & kEat)) offerRawKey(root, e);
}

struct ActionRow {
    InputAction::Kind kind;
    bool needsUsableTarget; // dropped when the target cannot take input now (refusal)
    void (*handle)(const InputAction &a, Object *target, Object *window);
};

// CloseMenu has no row: the open menu was closed before the action ran (processNextAction).
constexpr ActionRow kActions[] = {
    {InputAction::MenuPick, false, pickMenuItem},
    {InputAction::ContextMenu, true, pickContextItem},
    {InputAction::OpenMenu, false, openMenuOf},
    {InputAction::Iconify, false, iconifyApplication},
    {InputAction::Popup, true, openOrClosePopup},
    {InputAction::Click, true, clickOrToggle},
    {InputAction::Toggle, true, clickOrToggle},
    {InputAction::Type, true, typeInto},
    {InputAction::Key, true, pressNamedKey},
    {InputAction::Activate, true, activateTarget},
    {InputAction::CloseWindow, true, requestClose},
    {InputAction::Drag, true, dragKnob},
    {InputAction::RowClick, true, clickListRow},
    {InputAction::Drop, true, dropOn},
    {InputAction::Pointer, true, pointerInput},
    {InputAction::Wheel, true, turnWheel},
    {InputAction::Raw, true, rawInput},
    {InputAction::RawKey, true, rawKeyInput},
};

void process(const InputAction &a)
{
    const ActionRow *row = nullptr;
    for (const ActionRow &r : kActions)
        if (r.kind == a.kind) row = &r;
    if (!row) return;
    Object *target = resolveTarget(a.target);
    if (!target) return drop(a, "no such object");
    if (row->needsUsableTarget)
        if (const char *why = refusal(target)) return drop(a, why);
    row->handle(a, target, windowOf(target));
}

} // namespace

int processNextAction()
{
    InputState &in = world().input;
    if (in.queue.empty()) return 0;
    InputAction *a = in.queue.front();
    in.queue.pop_front();
    in.actionTimeMs = a->timeMs;
    // Moving the pointer, or letting go of the menu button that opened a menu, leaves a menu or
    // requester where it is; anything else means the person went on.
    const bool stays =
        a->kind == InputAction::Pointer &&
        (a->event.kind == InputEvent::Move || (a->event.kind == InputEvent::Button && a->event.code == kMenuUp));
    // While a menu is open, keys, typing and the pointer are the menu's: it decides when it closes.
    const bool menuInput = screen().menu.shown && (a->kind == InputAction::Pointer || a->kind == InputAction::Key ||
                                                   a->kind == InputAction::RawKey || a->kind == InputAction::Type);
    if (!stays) {
        hideRequester();
        if (!menuInput) closeMenuPicture();
    }
    process(*a);
    delete a;
    return 1;
}

} // namespace tk
