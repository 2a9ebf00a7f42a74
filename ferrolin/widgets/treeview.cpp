// A Treeview is the widget layer's tree list with three hooks: the construct
// hook makes every entry's row record from the insertion data, the destruct
// hook frees it, the display hook shows a leaf's items (a folder's name the
// tree draws itself). The columns become the tree's format text.
#include "treeview.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "../core/upcalls.h"
#include "column_format.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"
#include "toolkit/tree.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

using tk::Word;

// The display hook writes at most this many column texts; columns past the sixteenth get no text
// from it.
constexpr size_t kShownTexts = 16;

using TreeShow = FlTreeShow;

// The tree's display state lives in the record's widget[0]. This is null for a record that is not
// a Treeview or whose state was freed.
TreeShow *show_of(const FlRecord *tree) { return fl_tree_show(tree); }

void free_row(FlTreeRow *row)
{
    // A row is the single block make_row allocates, so one free releases the record, its icons,
    // its texts and its id together. Null is ignored.
    if (row) fl_system().freeMem(row);
}

// Rounds up to a multiple of a pointer's alignment so the text pointer array starts aligned. With
// an alignment of 8, 13 becomes 16 and 16 stays 16.
constexpr size_t aligned(size_t bytes) { return (bytes + alignof(char *) - 1) & ~(alignof(char *) - 1); }

// The construct hook: one block holds the record, a leaf's icons and texts
// (the array, then the texts themselves) and the id, so an entry costs one
// allocation however many columns it has.
Word make_row(tk::Hook *, tk::Object *, void *data)
{
    const auto *in = static_cast<const FlTreeInsertion *>(data);
    const char *id = in->id ? in->id : "";
    const size_t idLength = std::strlen(id);
    // The kTreeList flag marks a folder. Only a leaf takes a column count from word2; a folder
    // stores neither icons nor texts.
    const bool leaf = !(in->word0 & tk::kTreeList);
    const size_t columns = leaf ? in->word2 : 0;
    const auto text = [in](size_t c) { return in->texts && in->texts[c] ? in->texts[c] : ""; };
    size_t textBytes = 0;
    // Each column's text is counted with its terminating zero.
    for (size_t c = 0; c < columns; c++) textBytes += std::strlen(text(c)) + 1;
    const size_t iconsAt = sizeof(FlTreeRow);
    // The layout is the record, then columns+1 icons, then padding, then columns+1 text pointers,
    // then the id and the texts. For a folder both arrays are empty, so the id follows the record
    // at its aligned end.
    const size_t textsAt = aligned(iconsAt + (leaf ? sizeof(int32_t) * (columns + 1) : 0));
    const size_t idAt = textsAt + (leaf ? sizeof(char *) * (columns + 1) : 0);
    // Every field of the block is written below: it needs no clearing first.
    auto *block = static_cast<char *>(fl_system().allocMem(idAt + idLength + 1 + textBytes, 0, "constructhook"));
    if (!block) return 0;
    auto *row = reinterpret_cast<FlTreeRow *>(block);
    *row = FlTreeRow{};
    row->word0 = uint32_t(in->word0);
    row->id = static_cast<char *>(std::memcpy(block + idAt, id, idLength + 1));
    row->word2 = uint32_t(in->word2);
    row->word4 = int32_t(in->word4);
    if (!leaf) return reinterpret_cast<Word>(row);
    row->icons = reinterpret_cast<int32_t *>(block + iconsAt);
    row->texts = reinterpret_cast<char **>(block + textsAt);
    char *next = block + idAt + idLength + 1;
    for (size_t c = 0; c < columns; c++) {
        // Without an icon array, every column's icon is -1.
        row->icons[c] = in->icons ? in->icons[c] : -1;
        row->texts[c] = next;
        // stpcpy returns the terminator's address, so +1 is where the next column's text starts.
        next = stpcpy(next, text(c)) + 1;
    }
    // Both arrays end with a marker: icon -1 and a null text pointer.
    row->icons[columns] = -1;
    row->texts[columns] = nullptr;
    return reinterpret_cast<Word>(row);
}

Word drop_row(tk::Hook *, tk::Object *, void *data)
{
    // The destruct hook receives the row pointer the construct hook returned.
    free_row(static_cast<FlTreeRow *>(data));
    return 0;
}

// The display hook: the title row shows each column's title ("Column" without
// one); a leaf its items and its disabled items, a check-box column the
// checked or unchecked picture; a folder nothing.
Word show_row(tk::Hook *hook, tk::Object *object, void *message)
{
    auto *show = static_cast<TreeShow *>(hook->data);
    auto *words = static_cast<Word *>(message);
    // The hook's message words are the output text array, the entry (null for the title row) and a
    // pointer to the disabled-column bits.
    auto **out = reinterpret_cast<const char **>(words[0]);
    const auto *entry = reinterpret_cast<const tk::TreeEntry *>(words[1]);
    auto *disabled = reinterpret_cast<uint32_t *>(words[2]);
    const size_t columns = fl_tree_column_count(show->tree);
    // Disabled bits are passed back only for a leaf with a row record.
    if (entry && !(entry->flags & tk::kTreeList) && disabled && fl_tree_row(entry))
        *disabled = fl_tree_row(entry)->disabled;
    for (size_t c = 0; c < columns && c < kShownTexts; c++) {
        const FlRecord *column = fl_tree_column(show->tree, c);
        if (!entry) {
            const char *title = reinterpret_cast<const char *>(fl_tag_data(column, fl_tag::ColumnTitle));
            out[c] = title ? title : "Column";
            continue;
        }
        // For a folder the hook returns before writing any text.
        if (entry->flags & tk::kTreeList) return 0;
        const FlTreeRow *row = fl_tree_row(entry);
        const char *text = row && row->texts ? row->texts[c] : "";
        // The text of a check-box column is read as a truth value by fl_tree_truth and then
        // replaced by the ticked or plain picture code, faint when the cell is disabled.
        if (fl_tag_data(column, fl_tag::ColumnCheckbox)) {
            text = fl_check_mark_code(show->checkMarks, object, tk::method::TreeCheckImage, fl_tree_truth(text),
                                      row ? row->disabled : 0, c);
        }
        out[c] = text;
    }
    return 0;
}

bool any_title(const FlRecord *tree)
{
    // The title row is turned on when at least one column has a Title.
    for (size_t c = 0; c < fl_tree_column_count(tree); c++)
        if (fl_tag_data(fl_tree_column(tree, c), fl_tag::ColumnTitle)) return true;
    return false;
}

// The format text of the tree's columns.
std::string format_of(const FlRecord *tree)
{
    std::vector<const FlRecord *> columns;
    for (size_t c = 0; c < fl_tree_column_count(tree); c++) columns.push_back(fl_tree_column(tree, c));
    return fl_column_format(tree, columns);
}

tk::TreeEntry *as_entry(Word word) { return reinterpret_cast<tk::TreeEntry *>(word); }

// What inserting the description's entries reuses from one entry to the
// next: the texts and icons handed to the tree, and the cells made with an
// icon code in front (texts without one are handed over as the record has them).
struct DeclaredScratch {
    // cells is the null-terminated text array handed to TreeInsert. owned holds the cells copied
    // with an icon code in front, and only those are freed.
    std::vector<char *> cells, owned;
    std::vector<int32_t> icons;
    void release()
    {
        // Cells without an icon point into the record's own texts, so only the owned copies are
        // freed.
        for (char *c : owned) fl_system().freeMem(c);
        owned.clear();
    }
    // Also frees the copies left behind when an error return ends the insertion early.
    ~DeclaredScratch() { release(); }
};

// The text of a cell as the tree shows it: the record's own text, or a copy with the icon's code in front.
int declared_cell(DeclaredScratch *scratch, int32_t brush, const char *text, char **cell)
{
    // Without an icon the record's text is handed over with no copy.
    if (brush == -1) {
        *cell = const_cast<char *>(text);
        return 0;
    }
    if (int err = fl_tree_icon_cell(brush, text, cell)) return err;
    scratch->owned.push_back(*cell);
    return 0;
}

// Inserts one entry of the description and, for a node, its entries.
int insert_declared(FlRecord *tree, FlRecord *record, tk::TreeEntry *folder, DeclaredScratch *scratch)
{
    const size_t columns = fl_tree_column_count(tree);
    // word0 holds the flags, word2 the column count make_row reads, and word4 the icon brush, -1
    // for none.
    FlTreeInsertion in{0, record->id, columns, -1, nullptr, nullptr};
    char *name = nullptr;
    if (record->classRow == FL_CLASS_NODE) {
        in.word0 = tk::kTreeList;
        // A node becomes a folder. Its NodeIcon brush goes to word4, and its name is given the
        // icon code in front.
        const KsTagItem *icon = fl_tag_item(record, fl_tag::NodeIcon);
        in.word4 = icon ? intptr_t(int32_t(icon->data)) : -1;
        const char *given = reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::NodeName));
        if (int err = declared_cell(scratch, int32_t(in.word4), given ? given : "", &name)) return err;
    } else {
        // columns+1 slots, so the last one stays the null terminator.
        scratch->cells.assign(columns + 1, nullptr);
        scratch->icons.assign(columns, -1);
        const FlRecord *column = fl_tree_column(tree, 0);
        // The columns are the tree's first children, walked by next.
        for (size_t c = 0; c < columns; c++, column = column->next) {
            const bool iconColumn = fl_tag_data(column, fl_tag::ColumnIcon) != 0;
            // A brush is used only in an icon column and only when the record has an icon for that
            // column. Columns past entryCount get "" and -1.
            const int32_t brush = iconColumn && record->icons && c < record->entryCount ? record->icons[c] : -1;
            scratch->icons[c] = brush;
            const char *text = record->entries && c < record->entryCount ? record->entries[c] : "";
            if (int err = declared_cell(scratch, brush, text ? text : "", &scratch->cells[c])) return err;
        }
        in.icons = scratch->icons.data();
        in.texts = scratch->cells.data();
    }
    // The insertion data goes to the construct hook make_row. folder is null at the top level, and
    // the entry is added at the tail.
    Word entry = tk::doMethod(tree->object, tk::method::TreeInsert, reinterpret_cast<Word>(name ? name : ""),
                              reinterpret_cast<Word>(&in), reinterpret_cast<Word>(folder), Word(tk::method::kTreeTail),
                              Word(in.word0));
    // The leaf's texts were copied into the row block by make_row, so the scratch copies can go
    // right away. This also leaves the scratch empty for the children.
    scratch->release();
    // A zero result from TreeInsert is reported as a memory error.
    if (!entry) return KS_ERR_MEMORY;
    // The entry is kept in widget[0] for fl_tree_entry_of to reuse.
    record->widget[0] = entry;
    fl_upcalls.freeDeclaredValues(record); // the tree has the entry's texts and icons now
    // Children are inserted under the new entry, depth first. The first error stops the whole
    // fill.
    for (FlRecord *child = record->firstChild; child; child = child->next)
        if (child->classRow == FL_CLASS_NODE || child->classRow == FL_CLASS_LEAF)
            if (int err = insert_declared(tree, child, as_entry(entry), scratch)) return err;
    return 0;
}

// Depth first from `folder` for the entry with this id.
tk::TreeEntry *find_by_id(tk::TreeEntry *folder, const char *id)
{
    // Ids are compared case-insensitively in preorder, so with duplicate ids the first one met
    // wins.
    for (tk::TreeEntry *e = folder->first; e; e = e->next) {
        const FlTreeRow *row = fl_tree_row(e);
        if (row && strcasecmp(row->id, id) == 0) return e;
        if (tk::TreeEntry *found = find_by_id(e, id)) return found;
    }
    return nullptr;
}

tk::TreeEntry *root_of(const FlRecord *tree)
{
    // The top-level entries' folder is the root: the parent of the first one.
    Word first = tree->object ? tk::doMethod(tree->object, tk::method::TreeGetEntry, Word(tk::method::kTreeRoot),
                                             Word(tk::method::kTreeHead), 0)
                              : 0;
    // The result is null when the tree has no object or no entries yet.
    return first ? as_entry(first)->parent : nullptr;
}

} // namespace

// The result is always a new block for the caller to free, or null with an error. For example,
// brush 12 and "Docs" give the resolved "\eA[...] " prefix followed by "Docs".
int fl_tree_icon_cell(int32_t brush, const char *text, char **cell)
{
    *cell = nullptr;
    if (brush == -1) {
        // No picture: the cell is the text itself, one copy.
        const char *plain = text ? text : "";
        *cell = fl_copy_text(plain, std::strlen(plain), "treecell");
        return *cell ? 0 : KS_ERR_MEMORY;
    }
    // fl_prefix_list_icon needs a host block in *cell and replaces it, so an empty block is made
    // first.
    char *prefix = fl_copy_text("", 0, "treecell");
    if (!prefix) return KS_ERR_MEMORY;
    if (int err = fl_prefix_list_icon(brush, &prefix)) {
        // On failure the prefix block is left as it was, so it is freed here.
        fl_system().freeMem(prefix);
        return err;
    }
    const std::string joined = std::string(prefix) + (text ? text : "");
    fl_system().freeMem(prefix);
    *cell = fl_copy_text(joined.c_str(), joined.size(), "treecell");
    return *cell ? 0 : KS_ERR_MEMORY;
}

bool fl_tree_truth(const char *text)
{
    // "true" and "on" in any case, or exactly "1", count as true. For example, "ON" is true while
    // "yes", "01" and null are false.
    return text && (strcasecmp(text, "true") == 0 || strcasecmp(text, "on") == 0 || std::strcmp(text, "1") == 0);
}

size_t fl_tree_column_count(const FlRecord *tree)
{
    size_t n = 0;
    // Only the leading run of column children is counted; the count stops at the first child of
    // another class. A null tree gives 0.
    for (const FlRecord *c = tree ? tree->firstChild : nullptr; c && c->classRow == FL_CLASS_TREEVIEW_COLUMN;
         c = c->next)
        n++;
    return n;
}

const FlRecord *fl_tree_column(const FlRecord *tree, size_t index)
{
    const FlRecord *c = tree->firstChild;
    // This relies on the columns coming first among the children. An index past the last child
    // gives null.
    for (size_t i = 0; c && i < index; i++) c = c->next;
    return c;
}

FlRecord *fl_tree_of(const FlRecord *record)
{
    while (record && record->classRow != FL_CLASS_TREEVIEW) record = record->owner;
    return const_cast<FlRecord *>(record);
}

FlTreeRow *fl_tree_row(const tk::TreeEntry *entry)
{
    // The row record is the user word the construct hook's result became.
    return entry ? reinterpret_cast<FlTreeRow *>(entry->user) : nullptr;
}

int fl_treeview_creation_tags(FlRecord *tree, std::vector<tk::TagItem> *tags)
{
    // Any earlier display state is freed, so building again does not leak it.
    fl_free_tree_show(tree);
    auto *show = static_cast<TreeShow *>(fl_system().allocMem(sizeof(TreeShow), 1, "tvshow"));
    if (!show) return KS_ERR_MEMORY;
    fl_tree_install_input(show);
    show->construct = tk::Hook{make_row, show};
    show->destruct = tk::Hook{drop_row, show};
    show->display = tk::Hook{show_row, show};
    show->tree = tree;
    // The state is stored before the format is made, so on the memory error below
    // fl_free_tree_show can still free it. The hooks point into this block, which must outlive the
    // tree object.
    tree->widget[0] = reinterpret_cast<uintptr_t>(show);
    const std::string format = format_of(tree);
    show->format = fl_copy_text(format.c_str(), format.size(), "tvformat");
    if (!show->format) return KS_ERR_MEMORY;
    tags->push_back({tk::attr::Frame, tk::kFrameReadList});
    tags->push_back({tk::attr::TreeConstructHook, reinterpret_cast<Word>(&show->construct)});
    tags->push_back({tk::attr::TreeDestructHook, reinterpret_cast<Word>(&show->destruct)});
    tags->push_back({tk::attr::TreeDisplayHook, reinterpret_cast<Word>(&show->display)});
    tags->push_back({tk::attr::TreeFormat, reinterpret_cast<Word>(show->format)});
    // The title row is shown only when some column has a Title.
    tags->push_back({tk::attr::TreeTitle, any_title(tree) ? 1u : 0u});
    tags->push_back({tk::attr::TreeHRules, fl_tag_data(tree, fl_tag::ListHRules) ? 1u : 0u});
    tags->push_back({tk::attr::TreeEditHook, reinterpret_cast<Word>(&show->edit)});
    return 0;
}

int fl_fill_treeview(FlRecord *tree)
{
    DeclaredScratch scratch;
    for (FlRecord *child = tree->firstChild; child; child = child->next)
        if (child->classRow == FL_CLASS_NODE || child->classRow == FL_CLASS_LEAF)
            if (int err = insert_declared(tree, child, nullptr, &scratch)) return err;
    // The tree is attached only after every entry has gone in. An insertion error returns before
    // this.
    fl_tree_attach(tree);
    return 0;
}

void fl_free_tree_show(FlRecord *tree)
{
    TreeShow *show = show_of(tree);
    if (!show) return;
    if (show->format) fl_system().freeMem(show->format);
    fl_system().freeMem(show);
    // Clearing widget[0] makes later show_of calls return null.
    tree->widget[0] = 0;
}

int fl_tree_columns_changed(FlRecord *column)
{
    FlRecord *tree = fl_tree_of(column);
    TreeShow *show = show_of(tree);
    // Nothing is done before the tree is built; the creation tags will read the new columns then.
    if (!show || !tree->object) return 0;
    const std::string format = format_of(tree);
    char *copy = fl_copy_text(format.c_str(), format.size(), "tvformat");
    // The new format is copied before the old one is freed, so a memory error keeps the old format
    // in force.
    if (!copy) return KS_ERR_MEMORY;
    fl_system().freeMem(show->format);
    show->format = copy;
    tk::setAttrs(tree->object, tk::TagList{{tk::attr::TreeFormat, reinterpret_cast<Word>(show->format)},
                                           {tk::attr::TreeTitle, any_title(tree) ? 1u : 0u},
                                           {tk::kTagDone, 0}}
                                   .data());
    return 0;
}

tk::TreeEntry *fl_tree_entry_of(FlRecord *record)
{
    if (!record || (record->classRow != FL_CLASS_NODE && record->classRow != FL_CLASS_LEAF) || !record->id)
        return nullptr;
    FlRecord *tree = fl_tree_of(record);
    if (!tree || !tree->object) return nullptr;
    // The entry found last, while it is still this record's; else the tree is searched by id.
    tk::TreeEntry *kept = as_entry(record->widget[0]);
    // The kept entry may have been removed, and its address reused, so it is used only when the
    // tree still has it and its row carries this record's id.
    if (kept && tk::doMethod(tree->object, tk::method::TreeIsEntry, reinterpret_cast<Word>(kept)) &&
        strcasecmp(fl_tree_row(kept)->id, record->id) == 0)
        return kept;
    tk::TreeEntry *root = root_of(tree);
    tk::TreeEntry *found = root ? find_by_id(root, record->id) : nullptr;
    // The search result is cached even when it is null.
    record->widget[0] = reinterpret_cast<uintptr_t>(found);
    return found;
}

const char *fl_tree_entry_id(const tk::TreeEntry *entry)
{
    const FlTreeRow *row = fl_tree_row(entry);
    // A null entry, an entry without a row, or an empty id gives "(none)".
    return row && *row->id ? row->id : "(none)";
}

const char *fl_tree_active_id(const FlRecord *tree)
{
    // With no active entry this also gives "(none)".
    return fl_tree_entry_id(as_entry(tree->object ? tk::getOr(tree->object, tk::attr::TreeActive, 0) : 0));
}

FlTreeShow *fl_tree_show(const FlRecord *tree)
{
    return tree && tree->classRow == FL_CLASS_TREEVIEW ? reinterpret_cast<FlTreeShow *>(tree->widget[0]) : nullptr;
}

const char *fl_tree_edited_id(const FlRecord *tree)
{
    const TreeShow *show = show_of(tree);
    tk::TreeEntry *entry = show ? show->edited : nullptr;
    // The entry may have gone since the edit was reported.
    if (entry && !tk::doMethod(tree->object, tk::method::TreeIsEntry, reinterpret_cast<Word>(entry))) entry = nullptr;
    return fl_tree_entry_id(entry);
}

const char *fl_tree_edited_cell(const FlRecord *tree, int column)
{
    const TreeShow *show = show_of(tree);
    const tk::TreeEntry *entry = show ? show->edited : nullptr;
    if (!entry || !tree->object || !tk::doMethod(tree->object, tk::method::TreeIsEntry, reinterpret_cast<Word>(entry)))
        return "";
    const FlTreeRow *row = fl_tree_row(entry);
    // For a folder, a row without texts, or a column outside the row's range, the entry's name is
    // used instead.
    if (!row || !row->texts || column < 0 || size_t(column) >= row->word2)
        return fl_strip_icon_prefix(entry->name.c_str());
    return fl_strip_icon_prefix(row->texts[column]);
}

int fl_tree_set(FlRecord *record, uint32_t tag, const char *text, int32_t number, uintptr_t *data, bool *handled)
{
    *handled = false;
    if (record->classRow == FL_CLASS_TREEVIEW && tag == tk::attr::TreeActive) {
        *handled = true;
        // A null text, "Off" in any case, or an empty text with number 0 clears the active entry.
        if (!text || strcasecmp(text, "Off") == 0 || (!*text && !number)) {
            *data = 0;
            return 0;
        }
        FlRecord *entry = fl_find_object(text);
        // The named object must be a node or leaf of this very tree.
        tk::TreeEntry *found = entry && fl_tree_of(entry) == record ? fl_tree_entry_of(entry) : nullptr;
        if (!found) return fl_error_with_string(FL_ERR_NO_OBJECT, text);
        *data = reinterpret_cast<uintptr_t>(found);
        return 0;
    }
    // Node names and icons leave *handled false, so the caller's usual handling of the value still
    // runs.
    if (record->classRow != FL_CLASS_NODE || (tag != fl_tag::NodeName && tag != fl_tag::NodeIcon)) return 0;
    // A name the conversion will refuse (line breaks, tabs) leaves the entry as it is.
    if (tag == fl_tag::NodeName && text && std::strpbrk(text, "\n\r\t")) return 0;
    // A node's new label or icon goes to its entry at once; the value is kept in the record too.
    tk::TreeEntry *entry = fl_tree_entry_of(record);
    if (!entry) return fl_error_with_string(FL_ERR_NO_OBJECT, record->id ? record->id : "");
    const bool name = tag == fl_tag::NodeName;
    // The new brush goes into the row first, because fl_tree_rename_node reads it from word4.
    if (!name) fl_tree_row(entry)->word4 = number;
    // For an icon change the current name is kept, with its old icon code stripped.
    const std::string label = name && text ? text : fl_strip_icon_prefix(entry->name.c_str());
    return fl_tree_rename_node(fl_tree_of(record), entry, label.c_str());
}

int fl_tree_rename_node(FlRecord *tree, tk::TreeEntry *entry, const char *label)
{
    char *shown = nullptr;
    // The shown label is a copy with the brush's icon code in front, freed once TreeRename has
    // been called.
    if (int err = fl_tree_icon_cell(int32_t(fl_tree_row(entry)->word4), label, &shown)) return err;
    tk::doMethod(tree->object, tk::method::TreeRename, reinterpret_cast<Word>(entry), reinterpret_cast<Word>(shown), 0,
                 0);
    fl_system().freeMem(shown);
    return 0;
}

int fl_tree_get(ScriptState *state, FlRecord *record, uint32_t tag, bool *handled)
{
    *handled = true;
    if (record->classRow == FL_CLASS_TREEVIEW && tag == tk::attr::TreeActive) {
        const Word active = record->object ? tk::getOr(record->object, tk::attr::TreeActive, 0) : 0;
        // With no active entry the script gets "Off".
        return fl_push_text(state, active ? fl_tree_entry_id(as_entry(active)) : "Off");
    }
    const bool entryClass = record->classRow == FL_CLASS_NODE || record->classRow == FL_CLASS_LEAF;
    const bool nodeValue = record->classRow == FL_CLASS_NODE && (tag == fl_tag::NodeName || tag == fl_tag::NodeIcon);
    // Only node and leaf records are handled here, for EntryUID and, on a node, Name and Icon;
    // anything else is left to the caller.
    if (!entryClass || (!nodeValue && tag != fl_tag::EntryUID)) {
        *handled = false;
        return 0;
    }
    tk::TreeEntry *entry = fl_tree_entry_of(record);
    if (!entry) return fl_error_with_string(FL_ERR_NO_OBJECT, record->id ? record->id : "");
    if (tag == fl_tag::NodeName) return fl_push_text(state, fl_strip_icon_prefix(entry->name.c_str()));
    if (tag == fl_tag::NodeIcon) {
        fl_script().pushInteger(state, fl_tree_row(entry)->word4);
        return 1;
    }
    // EntryUID is pushed as a light pointer holding the entry's uid.
    fl_script().pushLightPointer(state, reinterpret_cast<void *>(entry->uid));
    return 1;
}

int fl_tree_start_edit(FlRecord *tree, tk::TreeEntry *entry, long row, int column)
{
    TreeShow *show = show_of(tree);
    if (!show || !tree->object) return 0;
    // The editor gets the folder's name or the leaf's item, without the icon code in front.
    const FlTreeRow *record = fl_tree_row(entry);
    // The item is a leaf's cell only when the column lies within the row's columns; otherwise it
    // is the entry's name.
    const bool leaf = !(entry->flags & tk::kTreeList) && record && record->texts && size_t(column) < record->word2;
    const std::string text = fl_strip_icon_prefix(leaf ? record->texts[column] : entry->name.c_str());
    // The entry and row are kept so fl_tree_edited_id and fl_tree_edited_cell can report the edit
    // later.
    show->edited = entry;
    show->editRow = row;
    tk::doMethod(tree->object, tk::method::TreeEdit, reinterpret_cast<Word>(entry), Word(tk::SWord(column)),
                 reinterpret_cast<Word>(text.c_str()));
    return 0;
}
