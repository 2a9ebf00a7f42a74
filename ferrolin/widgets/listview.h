// The rows of a Listview built from its description's columns and items.
#pragma once

#include <cstddef>

namespace tk {
struct Object;
}
struct FlRecord;

// A new list object holding the listview record's rows (a cell with an icon
// shows its brush as an inline image), with a title row when a column has a
// title. 0 or an error code. The display hook it uses is kept in the record
// and freed with fl_free_list_show, after the list is gone.
int fl_build_list_of(FlRecord *listview, tk::Object **built);
void fl_free_list_show(FlRecord *listview);
// The text of a cell of a listview's row as the list holds it (an icon code
// in front included), or null when there is no such row; `length` receives
// its length. Valid until the list changes.
const char *fl_list_cell(FlRecord *listview, long row, int column, size_t *length);
