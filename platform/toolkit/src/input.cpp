#include "toolkit/input.h"

#include "toolkit/charset.h"

#include "class_support.h"
#include "classes/scrolling.h"
#include "draw/overlays.h"
#include "menubar.h"
#include "focus.h"
#include "toolkit/find.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"
#include "world.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace tk {

void handlePointer(Object *window, const InputEvent &e);               // pointer.cpp
void handleDropAt(Object *window, int x, int y, DropMessage *message); // pointer.cpp

namespace {

void raiseApplicationSignals()
{
    // Every application's pump has work now.
    for (Object *o : world().objects.live)
        if (!o->dead && applicationOf(o) == o) raiseSignals(uint32_t(getOr(o, attr::AppSignal, 0)));
}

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

InputEvent event(InputEvent::Kind kind, uint32_t code, uint32_t qualifier = 0)
{
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.qualifier = qualifier;
    e.timeMs = world().input.actionTimeMs;
    return e;
}

Word deliver(Object *object, const InputEvent &e) { return doMethod(object, method::HandleEvent, &e); }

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

// ------------------------------------------------------------- keys

struct KeySpec {
    uint32_t code = 0;      // raw key, when the key has no character
    uint32_t character = 0; // the character (a code point), lower case
    uint32_t qualifier = 0;
};

bool keyByName(const char *name, bool numpad, KeySpec *key)
{
    static const struct {
        const char *name;
        uint32_t code;
        uint32_t character;
    } kNames[] = {
        {"return", kKeyReturn, 0}, {"enter", kKeyReturn, 0}, // enter: the number pad's (below)
        {"tab", kKeyTab, 0},       {"esc", kKeyEscape, 0},
        {"escape", kKeyEscape, 0}, {"backspace", kKeyBackspace, 0},
        {"del", kKeyDelete, 0},    {"delete", kKeyDelete, 0},
        {"up", kKeyUp, 0},         {"down", kKeyDown, 0},
        {"left", kKeyLeft, 0},     {"right", kKeyRight, 0},
        {"space", 0x40, ' '},      {"help", 0x5F, 0},
        {"f1", 0x50, 0},           {"f2", 0x51, 0},
        {"f3", 0x52, 0},           {"f4", 0x53, 0},
        {"f5", 0x54, 0},           {"f6", 0x55, 0},
        {"f7", 0x56, 0},           {"f8", 0x57, 0},
        {"f9", 0x58, 0},           {"f10", 0x59, 0},
        {"home", kKeyHome, 0},     {"end", kKeyEnd, 0},
        {"insert", kKeyInsert, 0},
        {"pageup", kKeyPageUp, 0}, {"pagedown", kKeyPageDown, 0},
    };
    if (!name || !*name) return false;
    // A single character (in the system character set) names the key that types it.
    if (charLength(name, 0) == std::strlen(name)) {
        key->character = lowerChar(charAt(name, 0));
        key->code = 0;
        return true;
    }
    for (const auto &k : kNames)
        if (strcasecmp(name, k.name) == 0) {
            key->code = k.code;
            key->character = k.character;
            // The number pad's Enter is Return from the number pad: widgets take it as Return,
            // key bindings tell the two apart.
            if ((numpad && k.code == kKeyReturn) || !strcasecmp(name, "enter")) key->qualifier |= kQualNumericPad;
            return true;
        }
    return false;
}

// The qualifier words of a key binding; "shift", "alt" and "control" take either key.
struct BindingQualifier {
    const char *name;
    uint32_t bits;
};
constexpr BindingQualifier kBindingQualifiers[] = {
    {"control", kQualControl},   {"ctrl", kQualControl},      {"shift", kQualShift}, {"lshift", kQualLShift},
    {"rshift", kQualRShift},     {"alt", kQualAlt},           {"lalt", kQualLAlt},   {"ralt", kQualRAlt},
    {"lcommand", kQualLCommand}, {"rcommand", kQualRCommand},
};

const BindingQualifier *bindingQualifier(const char *word)
{
    for (const BindingQualifier &q : kBindingQualifiers)
        if (!strcasecmp(word, q.name)) return &q;
    return nullptr;
}

// A key binding as windows take them: words separated by blanks, options
// ("-repeat"), qualifiers, "numpad", then the key.
bool parseBinding(const char *text, KeySpec *key)
{
    if (!text) return false;
    bool numpad = false, haveKey = false;
    std::string all(text);
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find(' ', pos);
        std::string word = all.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? all.size() : end + 1;
        if (word.empty() || word[0] == '-') continue;
        const char *w = word.c_str();
        if (const BindingQualifier *q = bindingQualifier(w))
            key->qualifier |= q->bits;
        else if (!strcasecmp(w, "numpad"))
            numpad = true;
        else if (!haveKey && keyByName(w, numpad, key))
            haveKey = true;
        else
            return false;
    }
    return haveKey;
}

// Shift and alt given without a side match either side; every other
// qualifier must be exactly as pressed. Ctrl is this platform's command key:
// pressed without a Super key it counts as the left command key for a
// binding that asks for a command key and not for control.
bool qualifiersMatch(uint32_t wanted, uint32_t pressed)
{
    if ((wanted & kQualCommand) && !(wanted & kQualControl) && (pressed & kQualControl) && !(pressed & kQualCommand))
        pressed = (pressed & ~kQualControl) | kQualLCommand;
    auto group = [](uint32_t q, uint32_t both, uint32_t wantedBits) {
        if ((wantedBits & both) == both) return (q & both) != 0 ? both : 0u;
        return q & both;
    };
    const uint32_t groups[] = {kQualShift, kQualAlt};
    for (uint32_t g : groups)
        if (group(pressed, g, wanted) != (wanted & g)) return false;
    const uint32_t exact = kQualControl | kQualLCommand | kQualRCommand | kQualNumericPad;
    return (wanted & exact) == (pressed & exact);
}

bool keyMatches(const KeySpec &wanted, const InputEvent &e)
{
    if (!qualifiersMatch(wanted.qualifier, e.qualifier)) return false;
    if (wanted.character) return lowerChar(e.character) == wanted.character;
    return wanted.code == (e.code & 0x7F);
}

// ------------------------------------------------------------- menus

bool isChecked(Object *item) { return getOr(item, attr::ItemChecked, 0) != 0; }

// Picks an item as the menu does: check marks first, then the trigger.
const char *pickItem(Object *item, Object *contextOwner)
{
    if (!isA(item, "Menuitem.mui")) return "not a menu item";
    if (getOr(item, attr::ItemTitle, 0) == attr::kMenuBarLabel) return "a separator cannot be picked";
    if (!item->children.empty()) return "a submenu cannot be picked";
    if (!menuItemEnabled(item)) return "menu item disabled";
    if (getOr(item, attr::ItemCheckit, 0)) {
        if (getOr(item, attr::ItemToggle, 0))
            set(item, attr::ItemChecked, !isChecked(item));
        else
            set(item, attr::ItemChecked, 1);
    }
    if (!isAlive(item)) return nullptr;
    if (contextOwner)
        pulse(contextOwner, attr::ContextMenuTrigger, reinterpret_cast<Word>(item));
    else
        pulse(item, attr::ItemTrigger, reinterpret_cast<Word>(item));
    return nullptr;
}

Object *findMenuPath(Object *strip, const std::string &path)
{
    if (!strip) return nullptr;
    Object *level = strip;
    size_t pos = 0;
    while (level) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        Object *next = nullptr;
        for (Object *child : level->children) {
            const char *label = reinterpret_cast<const char *>(getOr(child, attr::Label, 0));
            if (label && visibleText(label) == visibleText(part.c_str())) {
                next = child;
                break;
            }
        }
        if (!next || slash == std::string::npos) return next;
        level = next;
        pos = slash + 1;
    }
    return nullptr;
}

Object *findShortcut(Object *level, uint32_t character)
{
    if (!level) return nullptr;
    for (Object *child : level->children) {
        if (isA(child, "Menuitem.mui") && child->children.empty() && !getOr(child, attr::ItemCommandString, 0)) {
            const char *shortcut = reinterpret_cast<const char *>(getOr(child, attr::ItemShortcut, 0));
            if (shortcut && shortcut[0] && charLength(shortcut, 0) == std::strlen(shortcut) &&
                lowerChar(charAt(shortcut, 0)) == lowerChar(character))
                return child;
        }
        if (Object *found = findShortcut(child, character)) return found;
    }
    return nullptr;
}

// ------------------------------------------------------------- windows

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
    constexpr uint32_t kEditingKeys[] = {kKeyHome, kKeyEnd,      kKeyLeft,      kKeyRight, kKeyUp,
                                         kKeyDown, kKeyPageUp,   kKeyPageDown,  kKeyBackspace, kKeyDelete};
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
    if (menuBarKey(window, e)) return;
    // A menu shortcut: the command key (Ctrl or either Super key) and the item's key.
    if ((e.qualifier & (kQualCommand | kQualControl)) && e.character) {
        Object *strip = reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0));
        if (Object *item = findShortcut(strip, e.character)) pickItem(item, nullptr);
        return;
    }
    if (e.code == kKeyReturn)
        if (Object *def = reinterpret_cast<Object *>(getOr(window, attr::WinDefaultObject, 0))) deliver(def, e);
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
    if (target == window || isA(target, "Menustrip.mui")) {
        strip =
            isA(target, "Menustrip.mui") ? target : reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0));
        x = place.x + int(SWord(getOr(window, attr::WinBorderLeft, 0)));
        y = place.y + int(SWord(getOr(window, attr::WinBorderTop, 0)));
    } else {
        strip = reinterpret_cast<Object *>(getOr(target, attr::ContextMenu, 0));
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
    if (menu->children.empty() && !isA(menu, "Menu.mui")) return drop(a, "not a menu");
    // A menu of the window's bar drops from its title there.
    if (!a.atPointer && menu->parent == strip &&
        strip == reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)))
        for (size_t i = 0; i < strip->children.size(); ++i)
            if (strip->children[i] == menu && openBarMenu(window, i, -1)) return;
    // A strip's menus stand side by side: each opens below its own title.
    if (menu->parent == strip && (target == window || isA(target, "Menustrip.mui")))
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
// the pointer (or of a group around it), else the window's menu strip, opens
// under the pointer. False when there is no menu to open.
bool openMenuAtPointer(const InputAction &a, Object *window)
{
    Object *owner = nullptr;
    for (Object *o = objectAt(window, a.event.x, a.event.y); o && o != window && !owner; o = o->parent)
        if (getOr(o, attr::ContextMenu, 0)) owner = o;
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
        if (isA(target, "Menustrip.mui")) strip = target;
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
    if (!strip) return drop(a, "no context menu");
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
    if (isA(target, "Menuitem.mui")) {
        if (const char *bad = pickItem(target, nullptr)) drop(a, bad);
        return;
    }
    if (a.kind == InputAction::Toggle && getOr(target, attr::InputMode, 0) != attr::InputModeToggle &&
        !isA(target, "Cycle.mui"))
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
    KeySpec key;
    if (!keyByName(a.text.c_str(), false, &key)) return drop(a, "unknown key");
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

// ------------------------------------------------------------- queueing

void queueAction(const InputAction &action)
{
    InputAction *queued = new InputAction(action);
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
    a.event.kind = InputEvent::RawKey;
    a.event.code = code;
    a.event.qualifier = qualifier;
    queueAction(a);
}

void popup(const Target &target) { queueAction(make(InputAction::Popup, target)); }

void closePopup(const Target &target, bool accept)
{
    InputAction a = make(InputAction::Popup, target);
    a.value = accept ? 1 : 2;
    queueAction(a);
}

size_t queuedActions() { return world().input.queue.size(); }
const std::vector<std::string> &inputLog() { return world().input.log; }

void clearInput()
{
    InputState &in = world().input;
    for (InputAction *a : in.queue) delete a;
    in.queue.clear();
    in.log.clear();
}

void InputState::reset()
{
    clearInput();
    pushed.clear();
    actionTimeMs = 0;
}

Object *resolveTarget(const Target &target)
{
    if (target.object)
        return isAlive(target.object) && target.object->serial == target.serial ? target.object : nullptr;
    if (!target.name.empty()) return findByName(target.name.c_str());
    Object *window = findWindow(target.window.c_str());
    if (!window || target.label.empty()) return window;
    return findByLabel(window, target.label.c_str());
}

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
