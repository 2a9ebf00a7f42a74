// The menu Item: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "toolkit/object.h"

using namespace fl_rows;

namespace {

// The attributes of the Item ("Menuitem.mui")
AttributeRow kMenuItemAttributes[] = {
    {tk::attr::ItemTitle, "Title", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {fl_tag::MenuItemType, "Type", CHOICE, kItemTypeValues, 0, 0, I | G},
    {tk::attr::ItemChecked, "Selected", BOOLEAN, nullptr, 0, 0, I | S | G},
    {tk::attr::ItemTrigger, "Selected", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::ItemCheckit, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemToggle, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemCommandString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemEnabled, "Disabled", INVERTED, nullptr, 0, 0, I | S | G},
    {tk::attr::ItemExclude, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemShortcut, "Shortcut", TEXT, nullptr, 0, 0, I | FIXED | LINE},
    {fl_tag::MenuItemFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::MenuItemFixedText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::NoAutoKey, "NoAutoKey", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::MenuItemHelp, "Help", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {},
};

// A pick of a menu item reports its check mark.
bool menu_item_value(const FlNotification *n, uintptr_t *value)
{
    if (n->row->tag != tk::attr::ItemTrigger) return false;
    *value = tk::getOr(n->element->object, tk::attr::ItemChecked, 0);
    return true;
}

// A menu item's pick is the script's business only for an enabled item of a
// menu that is not someone's context menu (those report through the widget).
bool menu_pick_wanted(FlNotification *n)
{
    if (n->row->tag != tk::attr::ItemTrigger) return true;
    const FlRecord *item = n->element;
    for (const FlRecord *r = item->owner; r; r = r->owner)
        if (fl_class_is(r->classRow, FL_TRAIT_MENU) && r->useState == FL_CONTEXT_MENU) return false;
    return !item->object || tk::getOr(item->object, tk::attr::ItemEnabled, 1) != 0;
}

// An item with an id hears its picks.
uint32_t menu_item_notification(const FlRecord *) { return tk::attr::ItemTrigger; }

// Values Get reads from the creation tag list rather than from the object.
const uint32_t kMenuItemRemembered[] = {
    fl_tag::MenuItemHelp,
    fl_tag::MenuItemType,
    0,
};

} // namespace

const FlClassDef fl_menu_item_class = {
    .number = FL_CLASS_MENU_ITEM,
    .registry = {"Menuitem.mui", "Item", 0, kMenuItemAttributes, nullptr, YES, FL_KIND_MENU_ITEM, kUnderMenu},
    .traits = FL_TRAIT_MENU_PART | FL_TRAIT_APPLICATION_PART | FL_TRAIT_MENU_ITEM,
    .textTag = tk::attr::ItemTitle,
    .childTag = tk::attr::FamilyChild,
    .rawValue = menu_item_value,
    .report = menu_pick_wanted,
    .implicitNotification = menu_item_notification,
    .layerClass = "Menuitem.mui",
    .rememberedTags = kMenuItemRemembered,
};
