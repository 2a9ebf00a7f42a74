// The Listview's methods that work on its rows' records: Insert, Rename,
// GetEntry, the state and disabled flags of cells, Edit and GetSelection.
// Clear, Remove, Exchange, Move, Jump, Select and Sort go to the layer's list.
#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "listview.h"
#include "method_handlers.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

namespace {

using tk::SWord;
using tk::Word;

long row_argument(const FlMethodCall *call, int word) { return long(SWord(call->message[word])); }

// The row's entry (-1: the active row), or the range error.
int entry_at(FlMethodCall *call, long row, FlListEntry **entry)
{
    *entry = row >= -1 ? fl_list_entry(call->record, row) : nullptr;
    return *entry ? 0 : fl_error(FL_ERR_ENTRY_RANGE);
}

struct Cell {
    FlListEntry *entry = nullptr;
    long row = 0;
    int column = 0;
};

// The row, then the column: both must name a cell.
int cell_at(FlMethodCall *call, Cell *cell)
{
    cell->row = row_argument(call, 1);
    if (int err = entry_at(call, cell->row, &cell->entry)) return err;
    const SWord c = SWord(call->message[2]);
    const FlListview *lv = fl_listview_of(call->record);
    if (c < 0 || c >= (lv ? lv->columns : 0)) return fl_error(FL_ERR_COLUMN_RANGE);
    cell->column = int(c);
    return 0;
}

char **texts_of(const FlMethodCall *call) { return reinterpret_cast<char **>(call->message[2]); }

} // namespace

// The new row copies the call's cells into its own block; the call frees them.
int fl_listview_insert(FlMethodCall *call, bool *)
{
    tk::Object *list = fl_list_object(call->record);
    FlListview *lv = fl_listview_of(call->record);
    if (!list || !lv) return 0;
    lv->compareFailed = false;
    tk::doMethod(list, tk::method::ListInsertSingle, reinterpret_cast<Word>(texts_of(call)), call->message[1]);
    return 0;
}

// Sorts the rows; a CompareItems that raises ends the sort (the rows keep
// their order) after its one report.
int fl_listview_sort(FlMethodCall *call, bool *)
{
    tk::Object *list = fl_list_object(call->record);
    FlListview *lv = fl_listview_of(call->record);
    if (!list || !lv) return 0;
    lv->compareFailed = false;
    tk::doMethod(list, tk::method::ListSort);
    return 0;
}

int fl_listview_rename(FlMethodCall *call, bool *)
{
    FlListEntry *entry = nullptr;
    if (int err = entry_at(call, row_argument(call, 1), &entry)) return err;
    long row = row_argument(call, 1);
    if (row == -1) row = long(SWord(tk::getOr(fl_list_object(call->record), tk::attr::ListActive, Word(-1))));
    return fl_list_replace_cells(call->record, entry, row, texts_of(call));
}

int fl_listview_get_entry(FlMethodCall *call, bool *)
{
    const FlListview *lv = fl_listview_of(call->record);
    const FlListEntry *entry = fl_list_entry(call->record, row_argument(call, 1));
    bool ended = !entry;
    for (int c = 0; lv && c < lv->columns; c++) {
        ended = ended || !entry->cells[c];
        if (int err = fl_method_push_text(call, ended ? "" : fl_strip_icon_prefix(entry->cells[c]))) return err;
    }
    return 0;
}

int fl_listview_set_state(FlMethodCall *call, bool *)
{
    Cell c;
    if (int err = cell_at(call, &c)) return err;
    return fl_list_set_cell(call->record, c.entry, c.row, c.column, call->message[3] ? "On" : "Off");
}

int fl_listview_get_state(FlMethodCall *call, bool *)
{
    Cell c;
    if (int err = cell_at(call, &c)) return err;
    fl_method_push_number(call, fl_cell_checked(c.entry->cells[c.column]) ? 1 : 0);
    return 0;
}

int fl_listview_set_disabled(FlMethodCall *call, bool *)
{
    Cell c;
    if (int err = cell_at(call, &c)) return err;
    if (c.column >= 32) return 0; // only the first 32 columns can be disabled
    if (call->message[3])
        c.entry->disabled |= 1u << c.column;
    else
        c.entry->disabled &= ~(1u << c.column);
    tk::doMethod(fl_list_object(call->record), tk::method::ListRedraw, Word(SWord(c.row)));
    return 0;
}

int fl_listview_get_disabled(FlMethodCall *call, bool *)
{
    Cell c;
    if (int err = cell_at(call, &c)) return err;
    fl_method_push_number(call, c.column < 32 && (c.entry->disabled >> c.column & 1) ? 1 : 0);
    return 0;
}

int fl_listview_edit(FlMethodCall *call, bool *)
{
    return fl_listview_start_edit(call->record, row_argument(call, 1), int(SWord(call->message[2])));
}

int fl_listview_get_selection(FlMethodCall *call, bool *)
{
    tk::Object *list = fl_list_object(call->record);
    fl_script().newTable(call->state, 0, 0);
    call->results++;
    int64_t index = 0;
    for (SWord position = -1; list;) {
        tk::doMethod(list, tk::method::ListNextSelected, reinterpret_cast<Word>(&position));
        if (position < 0) break;
        fl_script().pushInteger(call->state, position);
        fl_script().setIndex(call->state, -2, index++);
    }
    return 0;
}
