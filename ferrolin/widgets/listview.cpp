// The list of a Listview: the subclass instance with its four list hooks
// (rows are FlListEntry records owning copies of their cells), the format
// built from the columns, and the rows the description gives.
#include "listview.h"

#include "../core/callbacks.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "column_format.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

using tk::Word;

void free_cells(char **cells)
{
    if (!cells) return;
    for (char **c = cells; *c; c++) fl_system().freeMem(*c);
    fl_system().freeMem(cells);
}

// A copy of a null-ended cell array with `columns` cells at least (missing
// ones empty) in one block: `head` bytes for the caller, the array, then the
// texts. Null when memory runs out; *array is the copy's array.
char *cells_block(char *const *cells, int columns, size_t head, const char *tag, char ***array)
{
    int n = 0;
    while (cells && cells[n]) n++;
    const auto text = [cells, n](int i) { return i < n ? cells[i] : ""; };
    if (n < columns) n = columns;
    size_t bytes = head + sizeof(char *) * size_t(n + 1);
    for (int i = 0; i < n; i++) bytes += std::strlen(text(i)) + 1;
    auto *block = static_cast<char *>(fl_system().allocMem(bytes, 1, tag));
    if (!block) return nullptr;
    *array = reinterpret_cast<char **>(block + head);
    char *next = block + head + sizeof(char *) * size_t(n + 1);
    for (int i = 0; i < n; i++) {
        const size_t length = std::strlen(text(i));
        (*array)[i] = static_cast<char *>(std::memcpy(next, text(i), length + 1));
        next += length + 1;
    }
    (*array)[n] = nullptr;
    return block;
}

// The cells a row was made with: right behind its record, in the same block.
char **own_cells(FlListEntry *entry) { return reinterpret_cast<char **>(entry + 1); }

// A row is one block: the record, its cell array and the texts. Cells
// replaced later are a block of their own.
Word construct_row(tk::Hook *hook, tk::Object *, void *cells)
{
    static_assert(sizeof(FlListEntry) % alignof(char *) == 0, "the cells follow the record aligned");
    auto *lv = static_cast<FlListview *>(hook->data);
    char **array = nullptr;
    char *block = cells_block(static_cast<char *const *>(cells), lv->columns, sizeof(FlListEntry), "le", &array);
    if (!block) return 0;
    auto *entry = reinterpret_cast<FlListEntry *>(block);
    entry->cells = array;
    return reinterpret_cast<Word>(entry);
}

Word destruct_row(tk::Hook *, tk::Object *, void *row)
{
    auto *entry = static_cast<FlListEntry *>(row);
    if (!entry) return 0;
    if (entry->cells != own_cells(entry)) fl_system().freeMem(entry->cells);
    fl_system().freeMem(entry);
    return 0;
}

const char *column_title(const FlRecord *column)
{
    return reinterpret_cast<const char *>(fl_tag_data(column, fl_tag::ColumnTitle));
}

// Fills one text per column ({const char **texts, entry, uint32_t *disabled});
// the title row (entry 0) shows the titles, "Column" where there is none.
Word display_row(tk::Hook *hook, tk::Object *list, void *message)
{
    auto *lv = static_cast<FlListview *>(hook->data);
    auto *words = static_cast<Word *>(message);
    auto **out = reinterpret_cast<const char **>(words[0]);
    const auto *entry = reinterpret_cast<const FlListEntry *>(words[1]);
    auto *disabled = reinterpret_cast<uint32_t *>(words[2]);
    int c = 0;
    for (const FlRecord *column = lv->element->firstChild; column && c < lv->columns; column = column->next, c++) {
        if (!entry) {
            const char *title = column_title(column);
            out[c] = title ? title : "Column";
            continue;
        }
        const char *cell = entry->cells[c] ? entry->cells[c] : "";
        if (fl_column_flag(column, fl_tag::ColumnCheckbox)) {
            cell = fl_check_mark_code(lv->checkMarks, list, tk::method::ListCheckImage, fl_cell_checked(cell),
                                      entry->disabled, size_t(c));
        }
        out[c] = cell;
    }
    if (entry && disabled) *disabled = entry->disabled;
    return 0;
}

struct ComparePair {
    const char *first, *second;
};

void compare_fields(ScriptState *state, int table, void *data)
{
    const auto *pair = static_cast<const ComparePair *>(data);
    for (const auto &[key, text] : {std::pair{"entry1", pair->first}, std::pair{"entry2", pair->second}}) {
        if (fl_push_text(state, text) != 1) continue;
        fl_script().setField(state, table, key);
    }
}

const char *cell_or_empty(const FlListEntry *entry, int column)
{
    if (!entry || column < 0) return "";
    for (int c = 0; c <= column; c++)
        if (!entry->cells[c]) return "";
    return entry->cells[column];
}

// Orders two rows by their cells in the sort column: the script's
// "CompareItems" callback when it asked for one and answers a number, else
// the host's text comparison. A callback that raises (reported once) ends the
// sort or sorted insertion that asked: the rows keep their order.
Word compare_rows(tk::Hook *hook, tk::Object *, void *message)
{
    auto *lv = static_cast<FlListview *>(hook->data);
    const auto *rows = static_cast<const Word *>(message);
    // Cells compare by what they show: an icon in front does not count.
    const char *first =
        fl_strip_icon_prefix(cell_or_empty(reinterpret_cast<const FlListEntry *>(rows[0]), lv->sortColumn));
    const char *second =
        fl_strip_icon_prefix(cell_or_empty(reinterpret_cast<const FlListEntry *>(rows[1]), lv->sortColumn));
    if (lv->compareFailed) return Word(tk::attr::kListCompareStop);
    if (FlNotification *n = fl_listview_handler(lv->element, "CompareItems")) {
        ComparePair pair{first, second};
        int64_t answer = 0;
        const FlCallbackOutcome outcome = fl_sync_callback(n, compare_fields, &pair, &answer);
        if (outcome == FL_CALLBACK_FAILED) {
            lv->compareFailed = true;
            return Word(tk::attr::kListCompareStop);
        }
        if (outcome == FL_CALLBACK_ANSWERED) return Word(tk::SWord(answer < 0 ? -1 : answer > 0 ? 1 : 0));
    }
    return Word(tk::SWord(fl_runtime().compare(first, second)));
}

bool no_auto_key(const FlRecord *record) { return fl_tag_data(record, fl_tag::NoAutoKey) != 0; }

// A cell from an item: its text (a list cannot show shortcuts, so it loses
// its marker unless NoAutoKey), behind the icon of an icon column. Host memory.
int item_cell(const FlRecord *column, const FlRecord *item, bool keepMarker, char **cell)
{
    auto *text = reinterpret_cast<char *>(fl_tag_data(item, fl_tag::ListviewItemText));
    if (text && !keepMarker) fl_drop_shortcut_marker(text);
    const char *t = text ? text : "";
    *cell = fl_copy_text(t, std::strlen(t), "newentry");
    if (!*cell) return KS_ERR_MEMORY;
    const KsTagItem *icon = fl_tag_item(item, fl_tag::ListviewItemIcon);
    if (!icon || !fl_column_flag(column, fl_tag::ColumnIcon) || int32_t(intptr_t(icon->data)) == -1) return 0;
    return fl_prefix_list_icon(int32_t(intptr_t(icon->data)), cell);
}

// The rows of the description: the k-th item of every column forms row k.
int insert_items(FlRecord *listview, tk::Object *list, int columns)
{
    std::vector<const FlRecord *> column(static_cast<size_t>(columns)), next(static_cast<size_t>(columns));
    for (int c = 0; c < columns; c++) {
        column[size_t(c)] = fl_listview_column(listview, c);
        next[size_t(c)] = column[size_t(c)]->firstChild;
    }
    for (;;) {
        if (!columns || !next[0]) return 0;
        auto **row = static_cast<char **>(fl_system().allocMem(sizeof(char *) * size_t(columns + 1), 1, "newentry"));
        if (!row) return KS_ERR_MEMORY;
        int err = 0;
        for (int c = 0; c < columns && !err; c++) {
            if (!next[size_t(c)]) break;
            err = item_cell(column[size_t(c)], next[size_t(c)], no_auto_key(listview), &row[c]);
            next[size_t(c)] = next[size_t(c)]->next;
        }
        if (!err && !tk::doMethod(list, tk::method::ListInsertSingle, reinterpret_cast<Word>(row),
                                  Word(tk::method::ListInsertBottom)))
            err = KS_ERR_MEMORY;
        free_cells(row);
        if (err) return err;
    }
}

} // namespace

FlListview *fl_listview_of(const FlRecord *listview)
{
    if (!listview || listview->classRow != FL_CLASS_LISTVIEW) return nullptr;
    return reinterpret_cast<FlListview *>(listview->widget[0]);
}

tk::Object *fl_list_object(const FlRecord *listview)
{
    if (!listview->object) return nullptr;
    return reinterpret_cast<tk::Object *>(tk::getOr(listview->object, tk::attr::ListviewList, 0));
}

FlRecord *fl_listview_column(const FlRecord *listview, int column)
{
    int c = 0;
    for (FlRecord *child = listview->firstChild; child; child = child->next) {
        if (child->classRow != FL_CLASS_LISTVIEW_COLUMN) return nullptr;
        if (c++ == column) return child;
    }
    return nullptr;
}

bool fl_column_flag(const FlRecord *column, uint32_t tag) { return column && fl_tag_data(column, tag) != 0; }

bool fl_cell_checked(const char *text)
{
    return text && (strcasecmp(text, "true") == 0 || strcasecmp(text, "on") == 0 || std::strcmp(text, "1") == 0);
}

FlNotification *fl_listview_handler(const FlRecord *listview, const char *name)
{
    for (FlNotification *n = listview->notifications; n; n = n->next)
        if (n->row && n->row->name && std::strcmp(n->row->name, name) == 0 && !n->inactive) return n;
    return nullptr;
}

void fl_listview_report(FlRecord *listview, const char *name, uint32_t value)
{
    FlNotification *n = fl_listview_handler(listview, name);
    if (!n || !listview->object) return;
    n->extra = value;
    // The record goes straight to the application's queue of return ids, where
    // the notification installed on the listview would put it, so it keeps its
    // place among the other events; inside a Set the notification waits for the
    // Set's end, and so does the report.
    const FlRecord *app = fl_registry.application;
    if (n->installed && app && app->object && listview->object->setDepth == 0)
        tk::doMethod(app->object, tk::method::AppReturnID, reinterpret_cast<Word>(n));
    else
        tk::pulse(listview->object, n->row->tag, value);
}

int fl_listview_format(const FlRecord *listview, char **format)
{
    std::vector<const FlRecord *> columns;
    for (int c = 0; const FlRecord *column = fl_listview_column(listview, c); c++) columns.push_back(column);
    const std::string text = fl_column_format(listview, columns);
    *format = fl_copy_text(text.c_str(), text.size(), "lvformat");
    return *format ? 0 : KS_ERR_MEMORY;
}

bool fl_listview_column_hidden(const FlRecord *listview, int column)
{
    const FlListview *lv = fl_listview_of(listview);
    const char *p = lv && lv->format ? lv->format : "";
    for (int c = 0; c < column; c++) {
        p = std::strchr(p, ',');
        if (!p) return false;
        p++;
    }
    const char *end = std::strchr(p, ',');
    if (!end) end = p + std::strlen(p);
    for (const char *w = p; w < end;) {
        while (w < end && *w == ' ') w++;
        const char *e = w;
        while (e < end && *e != ' ') e++;
        const size_t n = size_t(e - w);
        if ((n == 6 && std::strncmp(w, "HIDDEN", 6) == 0) || (n == 1 && *w == 'H')) return true;
        w = e;
    }
    return false;
}

int fl_listview_columns_changed(FlRecord *column)
{
    FlRecord *listview = column->parent;
    FlListview *lv = fl_listview_of(listview);
    if (!lv) return 0;
    char *format = nullptr;
    if (int err = fl_listview_format(listview, &format)) return err;
    if (lv->format) fl_system().freeMem(lv->format);
    lv->format = format;
    if (tk::Object *list = fl_list_object(listview))
        tk::set(list, tk::attr::ListFormat, reinterpret_cast<Word>(format));
    return 0;
}

void fl_free_list_show(FlRecord *listview)
{
    FlListview *lv = fl_listview_of(listview);
    if (!lv) return;
    if (lv->format) fl_system().freeMem(lv->format);
    fl_system().freeMem(lv);
    listview->widget[0] = 0;
}

int fl_build_list_of(FlRecord *listview, tk::Object **built)
{
    *built = nullptr;
    auto *lv = static_cast<FlListview *>(fl_system().allocMem(sizeof(FlListview), 1, "lvinst"));
    if (!lv) return KS_ERR_MEMORY;
    fl_free_list_show(listview);
    listview->widget[0] = reinterpret_cast<uintptr_t>(lv);
    lv->element = listview;
    lv->editColumn = -1;
    bool titled = false;
    for (FlRecord *column; (column = fl_listview_column(listview, lv->columns)) != nullptr; lv->columns++) {
        column->parent = listview; // a column finds its listview when it is set or read
        if (fl_column_flag(column, fl_tag::ColumnCheckbox)) lv->hasCheckbox = 1;
        if (fl_column_flag(column, fl_tag::ColumnSortable)) lv->sortColumn = lv->columns;
        if (column_title(column)) titled = true;
    }
    if (int err = fl_listview_format(listview, &lv->format)) return err;
    lv->construct = tk::Hook{construct_row, lv};
    lv->destruct = tk::Hook{destruct_row, lv};
    lv->display = tk::Hook{display_row, lv};
    lv->compare = tk::Hook{compare_rows, lv};
    fl_listview_install_input(lv);
    tk::Object *list =
        tk::newObject("List.mui", tk::TagList{{tk::attr::Frame, tk::kFrameReadList},
                                              {tk::attr::ListConstructHook, reinterpret_cast<Word>(&lv->construct)},
                                              {tk::attr::ListDestructHook, reinterpret_cast<Word>(&lv->destruct)},
                                              {tk::attr::ListDisplayHook, reinterpret_cast<Word>(&lv->display)},
                                              {tk::attr::ListCompareHook, reinterpret_cast<Word>(&lv->compare)},
                                              {tk::attr::ListEditHook, reinterpret_cast<Word>(&lv->edit)},
                                              {tk::attr::ListFormat, reinterpret_cast<Word>(lv->format)},
                                              {tk::attr::ListTitle, titled ? 1u : 0u},
                                              {tk::kTagDone, 0}}
                                      .data());
    if (!list) return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Listview");
    if (int err = insert_items(listview, list, lv->columns)) {
        tk::disposeObject(list);
        return err;
    }
    *built = list;
    return 0;
}

FlListEntry *fl_list_entry(const FlRecord *listview, long row)
{
    tk::Object *list = fl_list_object(listview);
    if (!list || row < -1) return nullptr;
    Word entry = 0;
    tk::doMethod(list, tk::method::ListGetEntry, Word(tk::SWord(row)), &entry);
    return reinterpret_cast<FlListEntry *>(entry);
}

const char *fl_list_cell(FlRecord *listview, long row, int column, size_t *length)
{
    const FlListEntry *entry = row < 0 ? nullptr : fl_list_entry(listview, row);
    if (!entry || column < 0) return nullptr;
    for (int c = 0; c <= column; c++)
        if (!entry->cells[c]) return nullptr;
    *length = std::strlen(entry->cells[column]);
    return entry->cells[column];
}

int fl_list_replace_cells(FlRecord *listview, FlListEntry *entry, long row, char *const *cells)
{
    const FlListview *lv = fl_listview_of(listview);
    char **copy = nullptr;
    if (!cells_block(cells, lv ? lv->columns : 0, 0, "newentry", &copy)) return KS_ERR_MEMORY;
    if (entry->cells != own_cells(entry)) fl_system().freeMem(entry->cells);
    entry->cells = copy;
    if (tk::Object *list = fl_list_object(listview)) tk::doMethod(list, tk::method::ListRedraw, Word(tk::SWord(row)));
    return 0;
}

int fl_list_set_cell(FlRecord *listview, FlListEntry *entry, long row, int column, const char *text)
{
    int n = 0;
    while (entry->cells[n]) n++;
    if (column < 0 || column >= n) return 0;
    std::vector<char *> cells(entry->cells, entry->cells + n + 1);
    cells[size_t(column)] = const_cast<char *>(text);
    return fl_list_replace_cells(listview, entry, row, cells.data());
}
