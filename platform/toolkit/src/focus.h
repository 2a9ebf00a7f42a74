// Keyboard focus inside a window: which widgets take it, the tab order, the
// focus a window starts with, the ring that shows it, the focus a press on
// a widget moves, check box labels, and mnemonics. The window keeps the
// focused widget as its active object (Window.mui); this is the policy
// around it.
#pragma once

#include "toolkit/base.h"
#include "toolkit/rastport.h"

#include <vector>

namespace tk {

struct Object;
struct InputEvent;

// The widget or a group around it is disabled.
bool disabledChain(Object *object);
// A widget in the tab order: shown, enabled, and either in the cycle chain
// or of a kind a person works with the keyboard (buttons, check boxes,
// choices, radios, sliders, text fields, lists, text editors).
bool takesFocus(Object *object);
// The widgets of a window's tree that take focus, in tree order (the order
// the description lists them: top to bottom, left to right).
std::vector<Object *> tabOrder(Object *root);
// The focus a window opens with: its active object, else its default
// object, else the first widget of its tab order; null when none.
Object *initialFocus(Object *root, Object *active, Object *defaultObject);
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
