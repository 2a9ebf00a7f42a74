// Menu item types and combination shortcuts.
#include "menu_items.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/tags.h"
#include "key_bindings.h"
#include "toolkit/attributes.h"

namespace {

using tk::Word;

enum : Word { kTypeNormal = 0, kTypeToggle = 1, kTypeRadio = 2 };

// Items without a Type tag count as normal.
Word type_of(const FlRecord *item) { return Word(fl_tag_data(item, fl_tag::MenuItemType, kTypeNormal)); }

// The radio items of the item's menu other than itself, by their place in the menu.
Word radio_siblings(const FlRecord *item)
{
    Word mask = 0;
    // An item with no owner has no menu, so it excludes nothing.
    if (!item->owner) return 0;
    int place = 0;
    // Each sibling takes a place, the item itself and non-items included, and only places 0 to 31
    // fit the word. Example: radio siblings at places 0 and 2 around the item at place 1 give mask
    // 5.
    for (const FlRecord *sibling = item->owner->firstChild; sibling && place < 32; sibling = sibling->next, place++)
        if (sibling != item && sibling->classRow == FL_CLASS_MENU_ITEM && type_of(sibling) == kTypeRadio)
            mask |= Word(1) << place;
    return mask;
}

} // namespace

bool fl_prepare_menu_item(FlRecord *item, std::vector<tk::TagItem> *tags, std::string *keep)
{
    switch (type_of(item)) {
    case kTypeToggle:
        tags->push_back({tk::attr::ItemCheckit, 1});
        tags->push_back({tk::attr::ItemToggle, 1});
        break;
    case kTypeRadio:
        tags->push_back({tk::attr::ItemCheckit, 1});
        tags->push_back({tk::attr::ItemExclude, radio_siblings(item)});
        break;
    default: break;
    }
    FlMenuShortcut shortcut;
    // An unreadable shortcut ends the preparation with false, after the Type tags have already
    // been added.
    if (!fl_read_menu_shortcut(reinterpret_cast<const char *>(fl_tag_data(item, tk::attr::ItemShortcut)), &shortcut))
        return false;
    *keep = shortcut.shown;
    // The Shortcut tags are pointed at keep's copy of the shown text, so keep must stay unchanged
    // until the item is made.
    for (tk::TagItem &t : *tags)
        if (t.tag == tk::attr::ItemShortcut) t.data = reinterpret_cast<Word>(keep->c_str());
    // A shortcut the toolkit handles as a key needs no command string.
    if (shortcut.toolkitKey) return false;
    tags->push_back({tk::attr::ItemCommandString, 1});
    return true;
}
