// The list of a Listview as its description gives it: one row per item
// position, one cell per column. A row is stored as its cell texts joined by
// the unit separator and shown split again by the display hook.
#include "listview.h"

#include "../core/callbacks.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tk::Word;

constexpr char kCellSeparator = '\x1F';
constexpr size_t kMaxCells = 16;

Word copy_row(tk::Hook *, tk::Object *, void *entry)
{
    return reinterpret_cast<Word>(strdup(static_cast<const char *>(entry)));
}

Word free_row(tk::Hook *, tk::Object *, void *entry)
{
    std::free(entry);
    return 0;
}

// Fills the cell texts of a row ({const char **cells, entry}); the texts stay
// valid until the next row is shown, which is as long as the list reads them.
// The title row (entry 0) shows the column titles the hook carries.
Word show_row(tk::Hook *hook, tk::Object *, void *message)
{
    static std::vector<std::string> cells;
    auto *words = static_cast<Word *>(message);
    auto **out = reinterpret_cast<const char **>(words[0]);
    const char *row = words[1] ? reinterpret_cast<const char *>(words[1]) : static_cast<const char *>(hook->data);
    cells.clear();
    if (!row) return 0;
    for (const char *p = row;;) {
        const char *end = std::strchr(p, kCellSeparator);
        cells.emplace_back(p, end ? size_t(end - p) : std::strlen(p));
        if (!end || cells.size() == kMaxCells) break;
        p = end + 1;
    }
    for (size_t i = 0; i < cells.size(); i++) out[i] = cells[i].c_str();
    return 0;
}

tk::Hook g_copyRow{copy_row, nullptr};
tk::Hook g_freeRow{free_row, nullptr};

// An item's text; a list cannot show shortcuts, so it loses its marker unless NoAutoKey.
const char *item_text(const FlRecord *item, bool keepMarker)
{
    auto *text = reinterpret_cast<char *>(fl_tag_data(item, fl_tag::ListviewItemText));
    if (!text) return "";
    if (!keepMarker) fl_drop_shortcut_marker(text);
    return text;
}

// A cell: the item's text, behind its icon when it has one.
int cell_text(const FlRecord *item, bool keepMarker, std::string *cell)
{
    const char *text = item_text(item, keepMarker);
    const KsTagItem *icon = fl_tag_item(item, fl_tag::ListviewItemIcon);
    if (!icon) {
        *cell = text;
        return 0;
    }
    char *copy = fl_copy_text(text, std::strlen(text), "lvotext");
    if (!copy) return KS_ERR_MEMORY;
    if (int err = fl_prefix_list_icon(int32_t(intptr_t(icon->data)), &copy)) {
        fl_system().freeMem(copy);
        return err;
    }
    *cell = copy;
    fl_system().freeMem(copy);
    return 0;
}

bool no_auto_key(const FlRecord *record) { return fl_tag_data(record, fl_tag::NoAutoKey) != 0; }

// The display and compare hooks of one listview, with its column titles joined as a row.
struct ListShow {
    tk::Hook hook;
    tk::Hook compare; // data: the listview's record
    char titles[1];
};

// Where a cell of a stored row begins (null when the row has no such cell); `length` receives its length.
const char *cell_of(const char *row, int column, size_t *length)
{
    for (int c = 0; row && c < column; c++) {
        row = std::strchr(row, kCellSeparator);
        if (row) row++;
    }
    if (!row) return nullptr;
    const char *end = std::strchr(row, kCellSeparator);
    *length = end ? size_t(end - row) : std::strlen(row);
    return row;
}

// One cell of a stored row, empty when there is none.
std::string row_cell(const char *row, int column)
{
    size_t length = 0;
    const char *cell = cell_of(row, column, &length);
    return cell ? std::string(cell, length) : std::string();
}

// The column a listview sorts by: the last one marked Sortable, else the first.
int sort_column(const FlRecord *listview)
{
    int index = 0, sorted = 0;
    for (const FlRecord *column = listview->firstChild; column; column = column->next) {
        if (column->classRow != FL_CLASS_LISTVIEW_COLUMN) continue;
        if (fl_tag_data(column, fl_tag::ColumnSortable)) sorted = index;
        index++;
    }
    return sorted;
}

struct ComparePair {
    const std::string *first, *second;
};

void compare_fields(ScriptState *state, int table, void *data)
{
    const auto *pair = static_cast<const ComparePair *>(data);
    for (const auto &[key, text] : {std::pair{"entry1", pair->first}, std::pair{"entry2", pair->second}}) {
        if (fl_push_text(state, text->c_str()) != 1) continue;
        fl_script().setField(state, table, key);
    }
}

// Orders two rows by their cells in the sort column: the script's
// "CompareItems" callback when it asked for one and answers a number, else
// the host's text comparison.
Word compare_rows(tk::Hook *hook, tk::Object *, void *message)
{
    auto *listview = static_cast<FlRecord *>(hook->data);
    const auto *rows = static_cast<const Word *>(message);
    const int column = sort_column(listview);
    const std::string first = row_cell(reinterpret_cast<const char *>(rows[0]), column);
    const std::string second = row_cell(reinterpret_cast<const char *>(rows[1]), column);
    for (FlNotification *n = listview->notifications; n; n = n->next) {
        if (!n->row || !n->row->name || std::strcmp(n->row->name, "CompareItems") != 0) continue;
        ComparePair pair{&first, &second};
        int64_t answer = 0;
        if (fl_sync_callback(n, compare_fields, &pair, &answer) == FL_CALLBACK_ANSWERED) return Word(tk::SWord(answer));
        break;
    }
    return Word(tk::SWord(fl_runtime().compare(first.c_str(), second.c_str())));
}

const char *column_title(const FlRecord *column)
{
    return reinterpret_cast<const char *>(fl_tag_data(column, fl_tag::ColumnTitle));
}

} // namespace

void fl_free_list_show(FlRecord *listview)
{
    if (listview->classRow != FL_CLASS_LISTVIEW || !listview->widget[0]) return;
    fl_system().freeMem(reinterpret_cast<void *>(listview->widget[0]));
    listview->widget[0] = 0;
}

int fl_build_list_of(FlRecord *listview, tk::Object **built)
{
    *built = nullptr;
    // The titles row, when any column has a title.
    std::string titles;
    bool titled = false;
    for (const FlRecord *column = listview->firstChild; column; column = column->next) {
        if (column->classRow != FL_CLASS_LISTVIEW_COLUMN) continue;
        if (column != listview->firstChild) titles += kCellSeparator;
        if (const char *title = column_title(column)) titles += title, titled = true;
    }
    auto *show = static_cast<ListShow *>(fl_system().allocMem(sizeof(ListShow) + titles.size(), 1, "lvshow"));
    if (!show) return KS_ERR_MEMORY;
    std::memcpy(show->titles, titles.c_str(), titles.size() + 1);
    show->hook = tk::Hook{show_row, show->titles};
    show->compare = tk::Hook{compare_rows, listview};
    fl_free_list_show(listview);
    listview->widget[0] = reinterpret_cast<uintptr_t>(show);
    tk::Object *list =
        tk::newObject("List.mui", tk::TagList{{tk::attr::Frame, tk::kFrameReadList},
                                              {tk::attr::ListConstructHook, reinterpret_cast<Word>(&g_copyRow)},
                                              {tk::attr::ListDestructHook, reinterpret_cast<Word>(&g_freeRow)},
                                              {tk::attr::ListDisplayHook, reinterpret_cast<Word>(&show->hook)},
                                              {tk::attr::ListCompareHook, reinterpret_cast<Word>(&show->compare)},
                                              {tk::attr::ListTitle, titled ? 1u : 0u},
                                              {tk::kTagDone, 0}}
                                      .data());
    if (!list) return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Listview");
    // The columns' items side by side; the columns are balanced by the parser.
    std::vector<const FlRecord *> next;
    for (const FlRecord *column = listview->firstChild; column; column = column->next)
        if (column->classRow == FL_CLASS_LISTVIEW_COLUMN) next.push_back(column->firstChild);
    for (;;) {
        std::string row;
        bool any = false;
        for (size_t c = 0; c < next.size(); c++) {
            if (c) row += kCellSeparator;
            if (!next[c]) continue;
            std::string cell;
            if (int err = cell_text(next[c], no_auto_key(listview), &cell)) {
                tk::disposeObject(list);
                return err;
            }
            row += cell;
            next[c] = next[c]->next;
            any = true;
        }
        if (!any) break;
        tk::doMethod(list, tk::method::ListInsertSingle, row.c_str(), tk::method::ListInsertBottom);
    }
    *built = list;
    return 0;
}

const char *fl_list_cell(FlRecord *listview, long row, int column, size_t *length)
{
    if (!listview->object || row < 0 || column < 0) return nullptr;
    Word entry = 0;
    tk::doMethod(listview->object, tk::method::ListGetEntry, Word(row), &entry);
    return cell_of(reinterpret_cast<const char *>(entry), column, length);
}
