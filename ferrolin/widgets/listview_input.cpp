// What a person does to a Listview: check box cells toggled by a click (or
// Space), cells edited inline after an activation (a double click or Return)
// or the Edit method, title clicks and files dropped on it. The listview and
// its list report through hooks; the script hears through its notifications.
#include "../core/callbacks.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "file_drops.h"
#include "listview.h"
#include "places.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <cstring>

namespace {

using tk::SWord;
using tk::Word;

FlListview *instance_of(tk::Hook *hook) { return static_cast<FlListview *>(hook->data); }

// ClickColumn: the column of a click (every click); the list keeps the row.
Word clicked(tk::Hook *hook, tk::Object *, void *message)
{
    FlListview *lv = instance_of(hook);
    FlRecord *listview = lv->element;
    const int column = int(SWord(static_cast<Word *>(message)[0]));
    if (!lv->hasCheckbox || !fl_column_flag(fl_listview_column(listview, column), fl_tag::ColumnCheckbox)) return 0;
    tk::Object *list = fl_list_object(listview);
    const long row = list ? long(SWord(tk::getOr(list, tk::attr::ListClickRow, Word(-1)))) : -1;
    FlListEntry *entry = row >= 0 ? fl_list_entry(listview, row) : nullptr;
    if (!entry || (column < 32 && (entry->disabled >> column & 1))) return 0;
    const bool on = !fl_cell_checked(entry->cells[column]);
    if (fl_list_set_cell(listview, entry, row, column, on ? "On" : "Off")) return 0; // no memory: unchanged
    fl_listview_report(listview, "ValueChange", FlCellPlace{row, column, true, on}.pack());
    return 0;
}

// The activation: the active row and the clicked column; -1 means no column.
Word activated(tk::Hook *hook, tk::Object *, void *message)
{
    FlRecord *listview = instance_of(hook)->element;
    const long row = long(SWord(static_cast<Word *>(message)[0]));
    const int column = int(SWord(tk::getOr(listview->object, tk::attr::ListviewClickColumn, Word(-1))));
    if (column == -1) return 0;
    fl_listview_start_edit(listview, row, column);
    return 0;
}

Word titled(tk::Hook *hook, tk::Object *, void *message)
{
    FlRecord *listview = instance_of(hook)->element;
    if (FlNotification *n = fl_listview_handler(listview, "TitleClick"))
        n->extra = uint32_t(static_cast<Word *>(message)[0]);
    return 0;
}

Word dropped(tk::Hook *hook, tk::Object *, void *message)
{
    FlRecord *listview = instance_of(hook)->element;
    fl_post_drop(listview, listview->object,
                 reinterpret_cast<const tk::DropMessage *>(static_cast<Word *>(message)[0]));
    return 0;
}

// The editor's end ({finished, row, column, text}): a finished text replaces
// the cell (an icon in front of the old text stays) and reports ValueChange;
// a cancel reports AbortEditing. Both carry the cell's place (FlCellPlace).
Word edit_ended(tk::Hook *hook, tk::Object *, void *message)
{
    FlListview *lv = instance_of(hook);
    FlRecord *listview = lv->element;
    const auto *words = static_cast<const Word *>(message);
    const long row = long(SWord(words[1]));
    const int column = int(SWord(words[2]));
    lv->editColumn = -1;
    const uint32_t place = FlCellPlace{row, column, false, false}.pack();
    if (!words[0]) {
        fl_listview_report(listview, "AbortEditing", place);
        return 0;
    }
    FlListEntry *entry = fl_list_entry(listview, row);
    size_t length = 0;
    const char *old = fl_list_cell(listview, row, column, &length);
    if (!entry || !old) return 0;
    char *owned = nullptr;
    const char *text = fl_keep_icon_prefix(old, reinterpret_cast<const char *>(words[3]), &owned);
    const int err = text ? fl_list_set_cell(listview, entry, row, column, text) : KS_ERR_MEMORY;
    if (owned) fl_system().freeMem(owned);
    if (!err) fl_listview_report(listview, "ValueChange", place);
    return 0;
}

struct EditPlace {
    long row;
    int column;
};

void edit_fields(ScriptState *state, int table, void *data)
{
    const auto *place = static_cast<const EditPlace *>(data);
    fl_script().pushInteger(state, place->column);
    fl_script().setField(state, table, "column");
    fl_script().pushInteger(state, place->row);
    fl_script().setField(state, table, "row");
}

void hook_on(FlRecord *listview, Word attribute, tk::Hook *hook)
{
    tk::doMethod(listview->object, tk::method::Notify, attribute, tk::kEveryTime, tk::kNotifySelf, 3,
                 tk::method::CallHook, reinterpret_cast<Word>(hook), tk::kTriggerValue);
}

int first_column_with(const FlRecord *listview, uint32_t tag)
{
    for (int c = 0; const FlRecord *column = fl_listview_column(listview, c); c++)
        if (fl_column_flag(column, tag)) return c;
    return -1;
}

} // namespace

void fl_listview_install_input(FlListview *lv)
{
    lv->edit = tk::Hook{edit_ended, lv};
    lv->clicked = tk::Hook{clicked, lv};
    lv->activated = tk::Hook{activated, lv};
    lv->titled = tk::Hook{titled, lv};
    lv->dropped = tk::Hook{dropped, lv};
}

void fl_listview_attach(FlRecord *listview)
{
    FlListview *lv = fl_listview_of(listview);
    if (!lv || !listview->object) return;
    hook_on(listview, tk::attr::ListviewClickColumn, &lv->clicked);
    hook_on(listview, tk::attr::ListviewActivate, &lv->activated);
    hook_on(listview, tk::attr::ListviewTitleClick, &lv->titled);
    // Return edits the first editable column; Space toggles the first check box column.
    const int editable = first_column_with(listview, fl_tag::ColumnEditable);
    tk::setQuiet(listview->object, tk::attr::ListviewDefClickColumn, Word(SWord(editable < 0 ? 0 : editable)));
    tk::setQuiet(listview->object, tk::attr::ListviewSpaceColumn,
                 Word(SWord(first_column_with(listview, fl_tag::ColumnCheckbox))));
    if (fl_tag_data(listview, fl_tag::DropTarget)) fl_listview_set_drop_target(listview, true);
}

void fl_listview_set_drop_target(FlRecord *listview, bool on)
{
    FlListview *lv = fl_listview_of(listview);
    if (!lv || !listview->object) return;
    tk::doMethod(listview->object, tk::method::KillNotifyObj, tk::attr::AppMessage, tk::kNotifySelf);
    tk::setQuiet(listview->object, tk::attr::Dropable, on ? 1 : 0);
    if (on) hook_on(listview, tk::attr::AppMessage, &lv->dropped);
}

void fl_listview_after_set(FlRecord *listview, const tk::TagItem *list)
{
    for (const tk::TagItem *t = list; t && t->tag != tk::kTagDone; t++)
        if (t->tag == fl_tag::DropTarget) fl_listview_set_drop_target(listview, t->data != 0);
}

int fl_listview_start_edit(FlRecord *listview, long row, int column)
{
    FlListview *lv = fl_listview_of(listview);
    tk::Object *list = fl_list_object(listview);
    if (!lv || !list || !fl_column_flag(fl_listview_column(listview, column), fl_tag::ColumnEditable)) return 0;
    size_t length = 0;
    if (!fl_list_cell(listview, row, column, &length)) return 0;
    // An edit already open ends first (finished: its text is kept), so that
    // the new one starts from the cells as they are then.
    if (tk::getOr(list, tk::attr::ListEditing, 0)) tk::doMethod(list, tk::method::ListEditEnd, 1);
    if (FlNotification *n = fl_listview_handler(listview, "StartEditing")) {
        EditPlace place{row, column};
        int64_t answer = 0;
        if (fl_sync_callback(n, edit_fields, &place, &answer) != FL_CALLBACK_NONE && answer == 0) return 0;
    }
    // The script may have changed the rows meanwhile: the cell is read again.
    const char *cell = fl_list_cell(listview, row, column, &length);
    if (!cell) return 0;
    lv->editColumn = column;
    tk::doMethod(list, tk::method::ListEdit, Word(SWord(row)), Word(SWord(column)),
                 reinterpret_cast<Word>(fl_strip_icon_prefix(cell)));
    return 0;
}
