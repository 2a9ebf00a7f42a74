// Keyboard focus inside a window: which widgets take it, the tab order, the
// focus a window starts with, the focus leaving a widget that can no longer
// hold it, the ring that shows it, the focus a press on a widget moves,
// check box labels, and mnemonics. The window keeps the focused widget as its
// active object (Window.mui); this is the policy around it.
#pragma once

#include "toolkit/base.h"
#include "toolkit/rastport.h"

namespace tk {

struct Object;
struct InputEvent;

// The widget or a group around it is disabled.
bool disabledChain(Object *object);
// A widget in the tab order: shown, enabled, and either in the cycle chain
// or of a kind a person works with the keyboard (buttons, check boxes,
// choices, radios, sliders, text fields, lists, text editors).
bool takesFocus(Object *object);
// A widget can keep the focus: alive, shown, and neither it nor a group
// around it disabled. (It need not be in the tab order: a clicked register
// holds the focus too.)
bool canHoldFocus(Object *object);
// Where Tab (`forward`) or Shift+Tab goes from `from`: the next (or the one
// before) of the widgets that take focus in tree order (the order the
// description lists them: top to bottom, left to right), counted from
// `from`'s place in the tree, round the ends; from a widget outside the
// tree (or null), the first (or the last).
// `from` itself when no other widget takes focus, null when none does.
Object *focusStep(Object *root, Object *from, bool forward);
// The focus a window opens with: its active object (when that can no longer
// hold the focus, the widget Tab goes to from it), else its default object,
// else the first widget of its tab order; null when none.
Object *initialFocus(Object *root, Object *active, Object *defaultObject);
// `changed` was disabled, hidden, switched a page away or is being taken out
// of its group: when the focus of its (open) window is now on a widget that
// cannot hold it, the focus moves on as Tab goes from that widget, or to no
// widget when none takes focus; the window reports the change as any focus
// change. A closed window settles its focus when it opens (initialFocus).
void settleFocus(Object *changed);
// A text field shows a caret where other widgets show the ring.
bool isTextEntry(Object *object);
// The window's focus moved from one widget to another: both are drawn again
// (the ring or the caret leaves one and shows on the other).
void focusMoved(Object *from, Object *to);
// Drawn after every widget: the focused widget's ring, when the window's
// focus is shown and `drawn` is that widget or lies inside it.
void drawFocusRingOver(Object *drawn);
// A press on `hit`: the innermost widget around it that takes focus gets it.
void focusOnPress(Object *window, Object *hit);
// The check mark a check box label belongs to (the two stand alone in their
// group, as descriptions build a check box), or null.
Object *labelledCheck(Object *label);
// A key the focused widget did not take: a mnemonic (with Alt, or alone when
// the focused widget types nothing: a button, check box, radio, choice,
// slider or list) activates its widget; a space the focused
// widget did not take as text presses it. True when the key was used.
bool keyToMnemonic(Object *window, const InputEvent &e);
bool typedSpace(Object *target, const InputEvent &e);

} // namespace tk
