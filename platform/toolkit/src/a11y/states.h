// The states clients read of an object or a row, and the widget that has the
// keyboard now (the focused widget of the active desktop window).
#pragma once

#include <atk/atk.h>

namespace tk {

struct Object;

void addStates(AtkStateSet *set, Object *object);
void addRowStates(AtkStateSet *set, Object *list, long row);
// Whether a list's or tree's row is the active (selected) one.
bool rowSelected(Object *list, long row);
// The active desktop window, or null.
Object *activeWindow();
// The widget with the keyboard: the active window's active object, else the window; null when no window is active.
Object *focusedObject();

} // namespace tk
