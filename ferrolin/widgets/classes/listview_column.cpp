// The listview Column: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Column ("Listviewcolumn.mui")
AttributeRow kListviewColumnAttributes[] = {
    {fl_tag::ColumnWidth, "Width", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnTitle, "Title", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {fl_tag::ColumnIcon, "Icon", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnCheckbox, "Checkbox", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnEditable, "Editable", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnHide, "Hide", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {fl_tag::ColumnSortable, "Sortable", BOOLEAN, nullptr, 0, 0, I | S | G},
    {},
};

} // namespace

const FlClassDef fl_listview_column_class = {
    .number = FL_CLASS_LISTVIEW_COLUMN,
    .registry = {"Listviewcolumn.mui", "Column", 0, kListviewColumnAttributes, nullptr, NO, FL_KIND_LISTVIEW_COLUMN,
                 FL_KIND_LISTVIEW},
};
