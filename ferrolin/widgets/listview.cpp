// The list of a Listview as its description gives it: one row per item
// position, one cell per column. A row is stored as its cell texts joined by
// the unit separator and shown split again by the display hook.
#include "listview.h"

#include "../description/class_registry.h"
#include "../description/records.h"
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
constexpr uint32_t kTagItemText = 0x8000006D;
constexpr size_t kMaxCells = 16;

Word copy_row(tk::Hook *, tk::Object *, void *entry) { return reinterpret_cast<Word>(strdup(static_cast<const char *>(entry))); }

Word free_row(tk::Hook *, tk::Object *, void *entry)
{
    std::free(entry);
    return 0;
}

// Fills the cell texts of a row ({const char **cells, entry}); the texts stay
// valid until the next row is shown, which is as long as the list reads them.
Word show_row(tk::Hook *, tk::Object *, void *message)
{
    static std::vector<std::string> cells;
    auto *words = static_cast<Word *>(message);
    auto **out = reinterpret_cast<const char **>(words[0]);
    const char *row = reinterpret_cast<const char *>(words[1]);
    cells.clear();
    if (!row) return 0;
    for (const char *p = row;; ) {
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
tk::Hook g_showRow{show_row, nullptr};

// An item's text; a list cannot show shortcuts, so it loses its marker unless NoAutoKey.
const char *item_text(const FlRecord *item, bool keepMarker)
{
    for (const KsTagItem *t = item->tags; t && t->tag; t++)
        if (t->tag == kTagItemText && t->data) {
            if (!keepMarker) fl_drop_shortcut_marker(reinterpret_cast<char *>(t->data));
            return reinterpret_cast<const char *>(t->data);
        }
    return "";
}

bool no_auto_key(const FlRecord *record)
{
    constexpr uint32_t kTagNoAutoKey = 0x8000000F;
    for (const KsTagItem *t = record->tags; t && t->tag; t++)
        if (t->tag == kTagNoAutoKey) return t->data != 0;
    return false;
}

} // namespace

tk::Object *fl_build_list_of(FlRecord *listview)
{
    tk::Object *list = tk::newObject(
        "List.mui", tk::TagList{{tk::attr::Frame, tk::kFrameReadList},
                                {tk::attr::ListConstructHook, reinterpret_cast<Word>(&g_copyRow)},
                                {tk::attr::ListDestructHook, reinterpret_cast<Word>(&g_freeRow)},
                                {tk::attr::ListDisplayHook, reinterpret_cast<Word>(&g_showRow)},
                                {tk::kTagDone, 0}}
                        .data());
    if (!list) return nullptr;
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
            row += item_text(next[c], no_auto_key(listview));
            next[c] = next[c]->next;
            any = true;
        }
        if (!any) break;
        tk::doMethod(list, tk::method::ListInsertSingle, row.c_str(), tk::method::ListInsertBottom);
    }
    return list;
}
