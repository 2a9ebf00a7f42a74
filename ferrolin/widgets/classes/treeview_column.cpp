// The treeview Column: its definition and its tables.
#include "class_tables.h"

#include "../treeview.h"

using namespace fl_rows;

namespace {

// The attributes of the Column ("Listtreecolumn.mui")
AttributeRow kTreeviewColumnAttributes[] = {
    {fl_tag::ColumnWidth, "Width", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnTitle, "Title", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {fl_tag::ColumnIcon, "Icon", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnCheckbox, "Checkbox", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnEditable, "Editable", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnHide, "Hide", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {},
};

} // namespace

// A Column sits under a Treeview, as the last registry field gives. Its Width, Title, Hide and
// Align may also be set and read after creation, while Icon, Checkbox and Editable are set at
// creation only; fl_tree_columns_changed is the class's hook for changes to its columns.
const FlClassDef fl_treeview_column_class = {
    .number = FL_CLASS_TREEVIEW_COLUMN,
    .registry = {"Listtreecolumn.mui", "Column", 0, kTreeviewColumnAttributes, nullptr, NO, FL_KIND_TREEVIEW_COLUMN,
                 FL_KIND_TREEVIEW},
    .traits = FL_TRAIT_COLUMN | FL_TRAIT_TREE_COLUMN,
    .columnsChanged = fl_tree_columns_changed,
};
