// The generic attribute table, searched for every widget class after its
// own (each class's table is in its definition, widgets/classes/). Read a
// row as: tag, name, type, named values or default text, default number,
// trigger, access.
#include "table_rows.h"
#include "tags.h"

#include "toolkit/attributes.h"

using namespace fl_rows;

// The generic table of every widget class
AttributeRow fl_generic_attributes[] = {
    {fl_tag::NoAutoKey, "NoAutoKey", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::ShowMe, "Hide", INVERTED, nullptr, 0, 0, I | S | G},
    {tk::attr::ShortHelp, "Tooltip", TEXT, nullptr, 0, 0, I | S | G},
    {tk::attr::Disabled, "Disabled", BOOLEAN, nullptr, 0, 0, I | S | G},
    {tk::attr::Weight, "Weight", NUMBER, nullptr, 0, 0, I},
    {fl_tag::FixWidth, "FixWidth", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::FixHeight, "FixHeight", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::Left, "Left", NUMBER, nullptr, 0, 0, G},
    {tk::attr::Top, "Top", NUMBER, nullptr, 0, 0, G},
    {tk::attr::Width, "Width", NUMBER, nullptr, 0, 0, I | G},
    {tk::attr::Height, "Height", NUMBER, nullptr, 0, 0, I | G},
    {tk::attr::ContextMenu, "ContextMenu", TEXT, nullptr, 0, 0, I | S},
    {tk::attr::ContextMenuTrigger, "__ContextMenu", NUMBER, nullptr, 0, EVERY, N},
    {},
};
