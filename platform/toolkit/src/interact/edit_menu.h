// The layer's own edit menu of text fields and the text editor (edit_menu.cpp):
// Undo, Cut, Copy, Paste, Delete and Select All, each enabled as it applies,
// opened by the pointer's menu button or Shift+F10 on a text widget with no
// context menu of its own. Its items report to the widget, not the script.
#pragma once

#include <string>

namespace tk {

struct Object;

// The text widget (a field or the text editor) that `object` is or belongs to
// (the text editor's inner area), or null.
Object *editMenuOwner(Object *object);
// Whether the widget has a menu to open: a context menu of its own, else the
// edit menu of a text widget.
bool hasContextMenu(Object *object);
// The layer's edit menu strip, its items enabled as they apply to the text
// widget now; null when it could not be made. The layer owns it (a world
// reset frees it).
Object *editMenuFor(Object *widget);
// Does the edit the item at `path` ("Edit/Copy") names on the text widget,
// through the keys that do it there. Null, or why it could not.
const char *pickEditItem(Object *widget, const std::string &path);

} // namespace tk
