// The menu Item: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Item ("Menuitem.mui")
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

} // namespace

const FlClassDef fl_menu_item_class = {
    .number = FL_CLASS_MENU_ITEM,
    .registry = {"Menuitem.mui", "Item", 0, kMenuItemAttributes, nullptr, YES, FL_KIND_MENU_ITEM, kUnderMenu},
};
