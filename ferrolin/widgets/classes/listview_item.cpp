// The listview Item: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Item ("Listviewitem.mui")
AttributeRow kListviewItemAttributes[] = {
    {fl_tag::ListviewItemText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ListviewItemIcon, "Icon", NUMBER, nullptr, 0, 0, I},
    {},
};

} // namespace

const FlClassDef fl_listview_item_class = {
    .number = FL_CLASS_LISTVIEW_ITEM,
    .registry = {"Listviewitem.mui", "Item", 0, kListviewItemAttributes, nullptr, YES, FL_KIND_LINE_TEXT,
                 FL_KIND_LISTVIEW_COLUMN},
    .textTag = fl_tag::ListviewItemText,
};
