// Simulated input. Tests and the robot act as a person would: click, type,
// pick menus, close windows, drag sliders, click list rows, drop files. The
// actions are queued; the application's input pump turns them into events
// and notifications one at a time, when it is asked for new input, so no
// callback ever runs while an action is being queued.
#pragma once

#include "toolkit/api.h"
#include "toolkit/base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct Object;

// Raw input handed to an object's HandleEvent method. Positions are relative
// to the object's top-left corner.
struct InputEvent {
    // RawKey: every key press and release as it happened, modifier keys
    // included, for widgets that want the keyboard itself (it comes besides
    // the Key and Character events, which widgets that take RawKey ignore).
    enum Kind { Button, Move, Key, Character, Wheel, RawKey } kind = Button;
    uint32_t code = 0;      // Button: kSelectDown...; Key, RawKey: a raw key code, bit 7 set on release
    uint32_t qualifier = 0; // kQualShift ...
    int x = 0, y = 0;
    uint64_t timeMs = 0; // the simulated clock
    long value = 0;      // Move of a drag: the value the knob is dragged to
    bool hasValue = false;
    uint32_t character = 0; // Character: the character typed, a Unicode code point
    int column = 0;         // Button on a list row (value = row): the column clicked
    bool pointed = false;   // Button: a pointer press at x, y (not a click given to the widget as a whole)
};

// Mouse button codes.
constexpr uint32_t kSelectDown = 104, kSelectUp = 232;
constexpr uint32_t kMenuDown = 105, kMenuUp = 233;
constexpr uint32_t kMiddleDown = 106, kMiddleUp = 234;
// Raw key codes of the keys the layer itself understands.
constexpr uint32_t kKeyTab = 0x42, kKeyReturn = 0x44, kKeyEscape = 0x45, kKeyBackspace = 0x41, kKeyDelete = 0x46;
constexpr uint32_t kKeyUp = 0x4C, kKeyDown = 0x4D, kKeyRight = 0x4E, kKeyLeft = 0x4F;
constexpr uint32_t kKeyHome = 0x70, kKeyEnd = 0x71, kKeyPageUp = 0x48, kKeyPageDown = 0x49;
constexpr uint32_t kKeyInsert = 0x47, kKeySpace = 0x40, kKeyEnter = 0x43, kKeyHelp = 0x5F;
constexpr uint32_t kKeyF1 = 0x50, kKeyF2 = 0x51, kKeyF3 = 0x52, kKeyF4 = 0x53, kKeyF5 = 0x54;
constexpr uint32_t kKeyF6 = 0x55, kKeyF7 = 0x56, kKeyF8 = 0x57, kKeyF9 = 0x58, kKeyF10 = 0x59;
constexpr uint32_t kKeyF11 = 0x4B, kKeyF12 = 0x6F;
// The desktop's Menu key (the context menu key beside the right Super key).
constexpr uint32_t kKeyMenu = 0x6B;
constexpr uint32_t kWheelUp = 122, kWheelDown = 123;
// Qualifiers.
constexpr uint32_t kQualLShift = 0x1, kQualRShift = 0x2, kQualShift = 0x3;
constexpr uint32_t kQualControl = 0x8, kQualLAlt = 0x10, kQualRAlt = 0x20, kQualAlt = 0x30;
constexpr uint32_t kQualLCommand = 0x40, kQualRCommand = 0x80, kQualCommand = 0xC0;
// The key was on the number pad (its Enter comes as kKeyReturn with this bit).
constexpr uint32_t kQualNumericPad = 0x100;
// HandleEvent answers this bit when it consumed the event.
constexpr Word kEat = 1;

// Files dropped on an object: handed as the value of its AppMessage pulse,
// valid while the notification runs.
struct DropMessage {
    int x = 0, y = 0; // relative to the object
    std::vector<std::string> files;
};

// Who an action is for: an object by the name its owner gave it, or the
// object showing `label` inside the window named or titled `window`. A
// window alone is named by `window` with an empty label. Input from the
// desktop names the object itself (`Target::of`): it is found again only
// while that very object lives.
struct Target {
    std::string name;
    std::string window;
    std::string label;
    Object *object = nullptr;
    uint64_t serial = 0;
    static Target named(const char *name) { return Target{name, "", "", nullptr, 0}; }
    static Target labelled(const char *window, const char *label) { return Target{"", window, label, nullptr, 0}; }
    static Target windowNamed(const char *window) { return Target{"", window, "", nullptr, 0}; }
    TK_API static Target of(Object *object);
};

struct InputAction {
    enum Kind {
        Click,
        Toggle,
        Type,
        Key,
        Activate,
        MenuPick,
        ContextMenu,
        CloseWindow,
        Drag,
        RowClick,
        Drop,
        Wheel,
        Raw,
        Popup,
        OpenMenu,
        CloseMenu,
        Pointer,
        Iconify,
        RawKey
    } kind = Click;
    Target target;
    std::string text; // Type: the text; Key: a key name; MenuPick, ContextMenu, OpenMenu: a "Menu/Item" path
    uint32_t qualifier = 0;
    long value = 0;                 // Drag: value; RowClick: row; Wheel: steps (negative up)
    int column = 0;                 // RowClick: the column
    bool doubleClick = false;       // RowClick
    int x = 0, y = 0;               // Drop, Raw
    std::vector<std::string> files; // Drop
    InputEvent event;               // Raw; Pointer: a Button, Move or Wheel event at window coordinates;
                                    // RawKey: the raw key event
    bool atPointer = false;         // Drop: x and y are window coordinates, the widget there takes it;
                                    // OpenMenu: the menu opens at x, y (window coordinates)
    uint64_t timeMs = 0;            // the simulated clock when the action was queued
};

// Input at a place in a window, as a real pointer gives it (window
// coordinates, borders included): a press goes to the widget under the
// pointer or, when that one does not take it, to the nearest group around it
// that does; that widget then gets the moves and the release until the
// button goes up. Moves with no button down go to the widget under the
// pointer (hover), wheel turns to the widget under it or a group around it.
TK_API void pointerEvent(Object *window, const InputEvent &event);
// The same at a place inside a widget (x, y relative to its top-left corner,
// where it is when the action is handled).
TK_API void pointerEventIn(const Target &widget, const InputEvent &event);
// The menu button pressed in a window (a Pointer action with kMenuDown)
// opens the context menu of the widget under the pointer, or of the nearest
// group around it that has one, else the window's strip's first menu, under
// the pointer; it stays open (drawn over the windows) until the next action
// other than a move or the menu button's release.
// Files dropped at a place in a window: from the widget there outwards, the
// first that takes drops (Dropable) and listens for them (an AppMessage
// notification) gets the drop message, else the innermost that takes drops,
// else the window.
TK_API void dropFilesAt(Object *window, int x, int y, const std::vector<std::string> &files);

// The simulated clock used for double-click timing.
TK_API uint64_t clockMs();
TK_API void advanceClock(uint64_t ms);
// The text of the tooltip shown now, "" when none: a widget's ShortHelp shows
// once the pointer has rested on it for half a second (of this clock when
// headless, of the desktop's on the desktop) and the pump has run.
TK_API const char *tooltipText();

TK_API size_t queuedActions();
// Why actions were dropped ("window asleep", "no such object"...), oldest first.
TK_API const std::vector<std::string> &inputLog();
TK_API void clearInput();

// The widget under a place in a window (window coordinates): the innermost
// area shown there, inside virtual and scroll groups and pages; null when
// the place is on the borders or the window is not open.
TK_API Object *objectAt(Object *window, int x, int y);

// Resolves a target to a live object, or null.
TK_API Object *resolveTarget(const Target &target);
// Handles the next queued action: 1 when one was handled or dropped, 0 when
// none is queued. A requester or menu on the screen goes first, as the
// person doing the action would have answered or left it. The pump calls it; tests rarely need to.
TK_API int processNextAction();

} // namespace tk
