// Listview: the list subclass's instance and row records, the creation of
// the list from the description, and what the methods, the input handling and
// the event fields share.
#pragma once

#include "toolkit/base.h"

#include <cstddef>
#include <cstdint>

namespace tk {
struct Object;
}
struct FlRecord;
struct FlNotification;

// A row ("le"): one private copy of each cell text, the array ended by a null
// entry, and the mask of disabled cells (bit n: column n; columns from 32 on
// cannot be disabled). The record, its array and its texts are one block;
// cells replaced later are a block of their own ("newentry").
struct FlListEntry {
    char **cells;
    uint32_t disabled;
};

// The list subclass's instance of one Listview ("lvinst"), kept in the
// record's first widget word and freed with fl_free_list_show after the list.
struct FlListview {
    tk::Hook construct, destruct, display, compare, edit, clicked, activated, titled, dropped;
    FlRecord *element;
    int32_t sortColumn; // the last Sortable column, else 0
    int hasCheckbox;    // a column is a check box column
    int columns;        // column children before the first other child
    // The image codes of the check marks ("\eO[%08lx]"), [faint][ticked]: a
    // disabled cell shows them faint. Empty until first shown.
    char checkMarks[2][2][32];
    int editColumn;     // the column of the cell being edited, -1 when none (the list keeps its row)
    char *format;       // the list's format text (host memory)
    bool compareFailed; // CompareItems raised during the running Sort or Insert: it ends there
};

// A new list object holding the listview record's rows (a cell with an icon
// shows its brush as an inline image), its format from the columns and a
// title row. 0 or an error code.
int fl_build_list_of(FlRecord *listview, tk::Object **built);
void fl_free_list_show(FlRecord *listview);
FlListview *fl_listview_of(const FlRecord *listview);
// The list object inside a Listview's object.
tk::Object *fl_list_object(const FlRecord *listview);

// The column record at an index, or null.
FlRecord *fl_listview_column(const FlRecord *listview, int column);
bool fl_column_flag(const FlRecord *column, uint32_t tag);
// A row's entry, or null when there is none (row -1: the active row).
FlListEntry *fl_list_entry(const FlRecord *listview, long row);
// The text of a cell as the list holds it (an icon code in front included),
// or null when there is no such row or cell; `length` receives its length.
const char *fl_list_cell(FlRecord *listview, long row, int column, size_t *length);
// Whether a check box cell's text means checked ("true", "on", "1", any case).
bool fl_cell_checked(const char *text);
// Puts a new copy of the cell array in place of an entry's (the disabled
// mask stays) and redraws. 0 or 1000 (the entry keeps its cells).
int fl_list_replace_cells(FlRecord *listview, FlListEntry *entry, long row, char *const *cells);
// Replaces one cell's text. 0 or 1000.
int fl_list_set_cell(FlRecord *listview, FlListEntry *entry, long row, int column, const char *text);
// The notification record the script asked for under a name, or null.
FlNotification *fl_listview_handler(const FlRecord *listview, const char *name);
// Reports a value change to the script when it asked for it: the value goes
// with the record (its extra word) and the attribute is pulsed.
void fl_listview_report(FlRecord *listview, const char *name, uint32_t value);

// The format text built from the columns (host memory), and its reading
// back for a column's Hide. 0 or 1000.
int fl_listview_format(const FlRecord *listview, char **format);
bool fl_listview_column_hidden(const FlRecord *listview, int column);
// A column's Width, Hide or Align changed: the list gets the new format.
int fl_listview_columns_changed(FlRecord *column);

// Input (listview_input.cpp): the hooks the list and the listview call,
// made with the instance and installed on the listview once it exists.
void fl_listview_install_input(FlListview *instance);
void fl_listview_attach(FlRecord *listview);
// Begins editing a cell when the column is editable and the script agrees.
int fl_listview_start_edit(FlRecord *listview, long row, int column);
// After a Set on the listview: DropTarget on or off.
void fl_listview_after_set(FlRecord *listview, const tk::TagItem *list);
void fl_listview_set_drop_target(FlRecord *listview, bool on);
