// The menu bar and the menu: their definitions and their tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../text_codes.h"

#include "toolkit/charset.h"

#include <cstring>

using namespace fl_rows;

namespace {

// The attributes of the Menubar ("Menustrip.mui")
AttributeRow kMenubarAttributes[] = {
    {},
};

// The methods of the Menubar ("Menustrip.mui")
const MethodRow kMenubarMethods[] = {
    {tk::method::FamilyRemove, "Remove", {objectId()}},
    {tk::method::FamilyInsert, "Insert", {objectId(), menuId()}},
    {tk::method::FamilyAddHead, "Prepend", {objectId()}},
    {tk::method::FamilyAddTail, "Append", {objectId()}},
    {},
};

// The attributes of the Menu ("Menu.mui")
AttributeRow kMenuAttributes[] = {
    {tk::attr::MenuTitle, "Title", TEXT, "Unnamed", 0, 0, I | S | G | FIXED | LINE},
    {tk::attr::MenuEnabled, "Disabled", INVERTED, nullptr, 0, 0, I | S | G},
    {fl_tag::NoAutoKey, "NoAutoKey", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// The title loses its "_" marker; the character it marked goes to the layer
// as the menu's key, which the bar underlines and opens the menu on with Alt.
int prepare_menu(FlRecord *record, FlCreation *creation)
{
    if (fl_tag_data(record, fl_tag::NoAutoKey)) return 0;
    char *title = reinterpret_cast<char *>(fl_tag_data(record, tk::attr::MenuTitle));
    if (const char *mark = title ? std::strchr(title, '_') : nullptr; mark && mark[1])
        fl_creation_add(creation, tk::attr::ControlChar, tk::lowerChar(tk::charAt(mark + 1, 0)));
    fl_drop_shortcut_marker(title);
    return 0;
}

} // namespace

const FlClassDef fl_menubar_class = {
    .number = FL_CLASS_MENUBAR,
    .registry = {"Menustrip.mui", "Menubar", 0, kMenubarAttributes, kMenubarMethods, NO, FL_KIND_MENUBAR,
                 kUnderApplication},

    .traits = FL_TRAIT_MENU_PART | FL_TRAIT_APPLICATION_PART | FL_TRAIT_CONTAINER,
    .childTag = tk::attr::FamilyChild,
    .layerClass = "Menustrip.mui",
};

const FlClassDef fl_menu_class = {
    .number = FL_CLASS_MENU,
    .registry = {"Menu.mui", "Menu", 0, kMenuAttributes, kMenubarMethods, NO, FL_KIND_MENU, kUnderMenus},
    .traits = FL_TRAIT_MENU_PART | FL_TRAIT_APPLICATION_PART | FL_TRAIT_CONTAINER | FL_TRAIT_MENU,
    .childTag = tk::attr::FamilyChild,
    .layerClass = "Menu.mui",
    .prepare = prepare_menu,
    .submenuRow = FL_CLASS_MENU_ITEM,
};
