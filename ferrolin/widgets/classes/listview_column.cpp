// The listview Column: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../listview.h"

using namespace fl_rows;

namespace {

// The attributes of the Column ("Listviewcolumn.mui")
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

// Hide reads the listview's format: whether the column is hidden there.
bool column_value(const FlRecord *column, uint32_t tag, uintptr_t *value)
{
    // Only Hide is answered here; for every other tag it returns false and leaves value untouched.
    if (tag != fl_tag::ColumnHide) return false;
    int index = 0;
    // The index is the number of siblings before this column in its parent's child list, so the
    // third child gets 2; a column with no parent runs no loop and keeps index 0.
    for (const FlRecord *c = column->parent ? column->parent->firstChild : nullptr; c && c != column; c = c->next)
        index++;
    *value = fl_listview_column_hidden(column->parent, index) ? 1 : 0;
    // True means value was filled from the listview's format rather than from the column's own
    // record.
    return true;
}

} // namespace

// A column is not a widget; getAttribute and columnsChanged tie it to the listview that owns it.
const FlClassDef fl_listview_column_class = {
    .number = FL_CLASS_LISTVIEW_COLUMN,
    .registry = {"Listviewcolumn.mui", "Column", 0, kListviewColumnAttributes, nullptr, NO, FL_KIND_LISTVIEW_COLUMN,
                 FL_KIND_LISTVIEW},
    .traits = FL_TRAIT_COLUMN,
    .getAttribute = column_value,
    .columnsChanged = fl_listview_columns_changed,
};
