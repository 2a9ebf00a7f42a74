// Finding menu items as actions and shortcuts name them, and picking one as
// the menu does (menu_lookup.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace tk {

struct Object;

// Picks an item: check marks first, then the trigger (the context menu's
// owner's, when `contextOwner` is given). Null, or why it cannot be picked.
const char *pickItem(Object *item, Object *contextOwner);
// The item or menu a "Menu/Item" path names below a strip, or null.
Object *findMenuPath(Object *strip, const std::string &path);
// The item below `level` whose shortcut is `character`, or null.
Object *findShortcut(Object *level, uint32_t character);
// The key (lower case) a menu's title or an item is chosen by in the bar or
// an open menu: the character its label marks with "_", else its ControlChar;
// 0 for none.
uint32_t menuKeyOf(Object *object);
// The label as drawn with its key marked: the label itself, or with a "_"
// put before the first place of a key only ControlChar names.
std::string markedLabel(Object *object);

} // namespace tk
