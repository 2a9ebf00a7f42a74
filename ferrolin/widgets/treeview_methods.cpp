// The methods of Treeview, Node and Leaf: inserting and removing entries
// (inserted entries with an id get an element record, so scripts name them
// as declared ones), opening and closing folders, finding entries, the items
// of a leaf, and starting an edit.
#include "treeview.h"

#include "../core/callbacks.h"
#include "../core/class_registry.h"
#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/script_values.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "../core/upcalls.h"
#include "method_handlers.h"
#include "text_codes.h"
#include "toolkit/object.h"
#include "toolkit/tree.h"

#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

using tk::SWord;
using tk::Word;

tk::TreeEntry *as_entry(Word word) { return reinterpret_cast<tk::TreeEntry *>(word); }
Word word_of(const void *p) { return reinterpret_cast<Word>(p); }

int no_object(const FlRecord *record) { return fl_error_with_string(FL_ERR_NO_OBJECT, record->id ? record->id : ""); }

// The entry a node or entry argument names (its record), or the error for one gone from the tree.
int named_entry(uintptr_t word, tk::TreeEntry **entry)
{
    auto *record = reinterpret_cast<FlRecord *>(word);
    *entry = fl_tree_entry_of(record);
    return *entry ? 0 : no_object(record);
}

// The folder word the tree class wants for an entry: its folder, 0 at the top level.
Word folder_word(const tk::TreeEntry *entry)
{
    return entry->parent && entry->parent->parent ? word_of(entry->parent) : 0;
}

// A script argument as a text in the system character set, with its image codes resolved (host memory).
int argument_text(FlMethodCall *call, int position, char **text)
{
    *text = nullptr;
    size_t length = 0;
    const int type = position <= call->argumentCount ? fl_script().typeOf(call->state, position) : KS_TYPE_NIL;
    const char *raw =
        type == KS_TYPE_STRING || type == KS_TYPE_NUMBER ? fl_script().toString(call->state, position, &length) : "";
    if (!raw) raw = "";
    length = std::strlen(raw);
    *text = fl.utf8 && fl_has_high_bytes(raw) ? fl_utf8_to_system(raw, length) : fl_copy_text(raw, length, "nodename");
    if (!*text) return KS_ERR_MEMORY;
    if (int err = fl_resolve_image_codes(text)) {
        fl_system().freeMem(*text);
        *text = nullptr;
        return err == fl_error(FL_ERR_UNKNOWN_ESCAPE_LINE) ? fl_error(FL_ERR_UNKNOWN_ESCAPE) : err;
    }
    return 0;
}

// A text the call made (host memory), freed when it ends.
struct OwnedText {
    char *text = nullptr;
    ~OwnedText() { fl_system().freeMem(text); }
};

// The element record of an entry inserted with an id, under its folder's record (or the treeview's).
int register_entry(FlRecord *tree, FlRecord *folder, const char *id, bool node, tk::TreeEntry *entry)
{
    FlRecord *record = fl_new_record_with_id(node ? FL_CLASS_NODE : FL_CLASS_LEAF, id);
    if (!record) return KS_ERR_MEMORY;
    fl_append_child(folder ? folder : tree, record);
    record->widget[0] = reinterpret_cast<uintptr_t>(entry);
    return 0;
}

// Takes a record out of its owner's children.
void unlink_record(FlRecord *record)
{
    FlRecord *owner = record->owner;
    if (!owner) return;
    FlRecord *before = nullptr;
    for (FlRecord **link = &owner->firstChild; *link; before = *link, link = &(*link)->next)
        if (*link == record) {
            *link = record->next;
            if (owner->lastChild == record) owner->lastChild = before;
            break;
        }
    record->next = nullptr;
    record->owner = nullptr;
}

void collect_ids(const tk::TreeEntry *entry, std::vector<std::string> *ids)
{
    if (const FlTreeRow *row = fl_tree_row(entry))
        if (*row->id) ids->push_back(row->id);
    for (const tk::TreeEntry *child = entry->first; child; child = child->next) collect_ids(child, ids);
}

// The records of removed entries go with them (a record freed with its owner is not found again).
void free_records(FlRecord *tree, const std::vector<std::string> &ids)
{
    for (const std::string &id : ids) {
        FlRecord *record = fl_find_object(id.c_str());
        if (!record || (record->classRow != FL_CLASS_NODE && record->classRow != FL_CLASS_LEAF) ||
            fl_tree_of(record) != tree)
            continue;
        unlink_record(record);
        fl_upcalls.freeRecordTree(record);
    }
}

bool is_decimal(const char *text)
{
    if (*text == '-') text++;
    if (!*text) return false;
    for (; *text; text++)
        if (*text < '0' || *text > '9') return false;
    return true;
}

// The icon brush number at a script position, -1 when there is no number there.
intptr_t node_icon(FlMethodCall *call, int position)
{
    if (position > call->argumentCount) return -1;
    const int type = fl_script().typeOf(call->state, position);
    size_t length = 0;
    if (type == KS_TYPE_STRING && !is_decimal(fl_script().toString(call->state, position, &length))) return -1;
    if (type != KS_TYPE_STRING && type != KS_TYPE_NUMBER) return -1;
    int isNumber = 0;
    return fl_script_number(fl_script().toNumber(call->state, position, &isNumber));
}

} // namespace

int fl_treeview_insert(FlMethodCall *call, bool *)
{
    FlRecord *tree = call->record;
    const char *id = reinterpret_cast<const char *>(call->message[1]);
    const bool node = (call->message[4] & tk::kTreeList) != 0;
    tk::TreeEntry *folder = nullptr;
    FlRecord *folderRecord = call->message[2] ? reinterpret_cast<FlRecord *>(call->message[2]) : nullptr;
    if (folderRecord)
        if (int err = named_entry(call->message[2], &folder)) return err;
    // The entry to insert after must be in that folder.
    Word after = call->message[3];
    const SWord position = SWord(after);
    if (position != tk::method::kTreeHead && position != tk::method::kTreeTail && position != tk::method::kTreeActive) {
        tk::TreeEntry *previous;
        if (int err = named_entry(after, &previous)) return err;
        const bool inFolder = folder ? previous->parent == folder : !previous->parent->parent;
        if (!inFolder) return fl_error(FL_ERR_COLUMN_NOT_CHILD);
        after = word_of(previous);
    }
    const size_t columns = fl_tree_column_count(tree);
    FlTreeInsertion in{node ? tk::kTreeList : 0, id, columns, -1, nullptr, nullptr};
    OwnedText given, name;
    if (node) {
        // A node takes a name and, when the argument after it is a number, an icon. The column texts read
        // before may have turned that number into its text on the script stack: digits count as a number.
        constexpr int kName = 6;
        in.word4 = node_icon(call, kName + 1);
        if (int err = argument_text(call, kName, &given.text)) return err;
        if (int err = fl_tree_icon_cell(int32_t(in.word4), given.text, &name.text)) return err;
    } else if (FlColumnTexts *texts = fl_method_column_texts(call); texts && texts->count >= columns) {
        // The cells are the call's texts; a cell with an icon takes its picture in front.
        for (size_t c = 0; c < columns; c++) {
            if (texts->icons[c] == -1) continue;
            char *cell;
            if (int err = fl_tree_icon_cell(texts->icons[c], texts->texts[c], &cell)) return err;
            fl_method_set_column_text(texts, c, cell);
        }
        in.icons = texts->icons;
        in.texts = texts->texts;
    }
    const Word entry = tk::doMethod(tree->object, tk::method::TreeInsert, word_of(name.text ? name.text : ""),
                                    word_of(&in), word_of(folder), after, Word(in.word0));
    if (!entry) return KS_ERR_MEMORY;
    if (!*id) return 0;
    if (int err = register_entry(tree, folderRecord, id, node, as_entry(entry))) {
        tk::doMethod(tree->object, tk::method::TreeRemove, folder_word(as_entry(entry)), entry);
        return err;
    }
    return 0;
}

int fl_treeview_remove(FlMethodCall *call, bool *)
{
    FlRecord *tree = call->record;
    tk::TreeEntry *entry;
    if (SWord(call->message[1]) == tk::method::kTreeActive) {
        entry = as_entry(tk::getOr(tree->object, tk::attr::TreeActive, 0));
        if (!entry) return 0;
    } else if (int err = named_entry(call->message[1], &entry)) {
        return err;
    }
    std::vector<std::string> ids;
    collect_ids(entry, &ids);
    tk::doMethod(tree->object, tk::method::TreeRemove, folder_word(entry), word_of(entry));
    free_records(tree, ids);
    return 0;
}

// Open and Close: Root, Active or a node.
static int open_or_close(FlMethodCall *call, bool open)
{
    FlRecord *tree = call->record;
    const SWord which = SWord(call->message[1]);
    const Word all = open ? call->message[2] : 0;
    const Word method = open ? tk::method::TreeOpen : tk::method::TreeClose;
    if (which == tk::method::kTreeRoot || which == tk::method::kTreeActive) {
        tk::doMethod(tree->object, method, 0, Word(which), all);
        return 0;
    }
    tk::TreeEntry *entry;
    if (int err = named_entry(call->message[1], &entry)) return err;
    tk::doMethod(tree->object, method, folder_word(entry), word_of(entry), all);
    return 0;
}

int fl_treeview_open(FlMethodCall *call, bool *) { return open_or_close(call, true); }
int fl_treeview_close(FlMethodCall *call, bool *) { return open_or_close(call, false); }

// The table GetEntry gives for an entry: its id, items, whether it is a folder, and its uid.
static int push_entry_table(FlMethodCall *call, tk::TreeEntry *entry)
{
    ScriptState *s = call->state;
    if (!fl_script().ensureStack(s, 6)) return KS_ERR_MEMORY;
    fl_script().newTable(s, 0, 4);
    call->results++;
    if (!entry) return 0;
    const int table = fl_script().top(s);
    const FlTreeRow *row = fl_tree_row(entry);
    const bool node = (entry->flags & tk::kTreeList) != 0;
    if (fl_push_text(s, fl_tree_entry_id(entry)) != 1) return KS_ERR_MEMORY;
    fl_script().setField(s, table, "id");
    fl_script().newTable(s, 0, 0);
    if (node || !row || !row->texts) {
        if (fl_push_text(s, fl_strip_icon_prefix(entry->name.c_str())) != 1) return KS_ERR_MEMORY;
        fl_script().setIndex(s, -2, 0);
    } else {
        for (int64_t c = 0; row->texts[c]; c++) {
            if (fl_push_text(s, fl_strip_icon_prefix(row->texts[c])) != 1) return KS_ERR_MEMORY;
            fl_script().setIndex(s, -2, c);
        }
    }
    fl_script().setField(s, table, "items");
    fl_script().pushInteger(s, node ? 1 : 0);
    fl_script().setField(s, table, "node");
    fl_script().pushLightPointer(s, reinterpret_cast<void *>(entry->uid));
    fl_script().setField(s, table, "uid");
    return 0;
}

int fl_treeview_get_entry(FlMethodCall *call, bool *)
{
    FlRecord *tree = call->record;
    const SWord which = SWord(call->message[1]);
    Word base = Word(which);
    if (which != tk::method::kTreeRoot && which != tk::method::kTreeActive) {
        // A uid (a light pointer) must name a live entry of this tree; an id names an element record.
        constexpr int kEntryArgument = 3;
        const bool uid = call->argumentCount >= kEntryArgument &&
                         fl_script().typeOf(call->state, kEntryArgument) == KS_TYPE_LIGHTPOINTER;
        if (uid)
            base = tk::doMethod(tree->object, tk::method::TreeEntryOfUid, call->message[1]);
        else
            base = word_of(fl_tree_entry_of(reinterpret_cast<FlRecord *>(call->message[1])));
    }
    const Word found = base || which == tk::method::kTreeRoot
                           ? tk::doMethod(tree->object, tk::method::TreeGetEntry, base, call->message[2], 0)
                           : 0;
    fl_method_push_number(call, found ? 1 : 0);
    return push_entry_table(call, as_entry(found));
}

// ------------------------------------------------------------- editing

namespace {
struct EditQuestion {
    const char *item;
    int column;
};
} // namespace

static void edit_fields(ScriptState *state, int table, void *data)
{
    const auto *q = static_cast<const EditQuestion *>(data);
    fl_script().pushInteger(state, q->column);
    fl_script().setField(state, table, "column");
    if (fl_push_text(state, q->item) == 1) fl_script().setField(state, table, "item");
}

// Starts editing a cell of an entry that shows (the folders around it opened first): a folder's name only
// with EditableNodes, a leaf's item only in an Editable column; a StartEditing handler may refuse.
int fl_tree_edit_entry(FlRecord *tree, tk::TreeEntry *entry, int column)
{
    // An edit already open ends first (finished: its text is kept), reported at its own place.
    if (tk::getOr(tree->object, tk::attr::TreeEditing, 0)) {
        tk::doMethod(tree->object, tk::method::TreeEditEnd, 1);
        if (!tk::doMethod(tree->object, tk::method::TreeIsEntry, word_of(entry))) return 0;
    }
    const long row = long(SWord(tk::doMethod(tree->object, tk::method::TreeShowEntry, word_of(entry))));
    const bool node = (entry->flags & tk::kTreeList) != 0;
    const FlRecord *columnRecord = fl_tree_column(tree, size_t(column));
    const bool editable = node ? fl_tag_data(tree, fl_tag::TreeviewEditableNodes) != 0
                               : columnRecord && fl_tag_data(columnRecord, fl_tag::ColumnEditable) != 0;
    if (!editable || row < 0) return 0;
    for (FlNotification *n = tree->notifications; n; n = n->next) {
        if (!n->row || !n->row->name || std::strcmp(n->row->name, "StartEditing") != 0) continue;
        EditQuestion q{fl_tree_entry_id(entry), column};
        int64_t answer = 1;
        if (fl_sync_callback(n, edit_fields, &q, &answer) == FL_CALLBACK_ANSWERED && !answer) return 0;
        break;
    }
    return fl_tree_start_edit(tree, entry, row, column);
}

int fl_node_edit(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry = fl_tree_entry_of(call->record);
    if (!entry) return no_object(call->record);
    FlRecord *tree = fl_tree_of(call->record);
    tk::doMethod(tree->object, tk::method::TreeOpen, folder_word(entry), word_of(entry), 0);
    return fl_tree_edit_entry(tree, entry, 0);
}

// ------------------------------------------------------------- leaf items

// The leaf of the call and its column (message word 1), range-tested.
static int leaf_and_column(FlMethodCall *call, tk::TreeEntry **entry, size_t *column)
{
    FlRecord *tree = fl_tree_of(call->record);
    const int32_t c = int32_t(call->message[1]);
    if (c < 0 || size_t(c) >= fl_tree_column_count(tree)) return fl_error(FL_ERR_COLUMN_RANGE);
    *column = size_t(c);
    *entry = fl_tree_entry_of(call->record);
    return *entry && fl_tree_row(*entry)->texts ? 0 : no_object(call->record);
}

// A new record for the leaf with one cell and its icon replaced (the tree's rename: construct, then destruct).
static int replace_cell(FlRecord *tree, tk::TreeEntry *entry, size_t column, char *cell, int32_t brush)
{
    const FlTreeRow *row = fl_tree_row(entry);
    const size_t columns = row->word2;
    std::vector<int32_t> icons(row->icons, row->icons + columns);
    icons[column] = brush;
    std::vector<char *> texts(row->texts, row->texts + columns + 1);
    texts[column] = cell;
    const uint32_t disabled = row->disabled;
    FlTreeInsertion in{row->word0, row->id, row->word2, row->word4, icons.data(), texts.data()};
    if (!tk::doMethod(tree->object, tk::method::TreeRename, word_of(entry), 0, word_of(&in), 1)) return KS_ERR_MEMORY;
    fl_tree_row(entry)->disabled = disabled;
    return 0;
}

// A new record for the leaf with one item or icon changed.
int fl_tree_rebuild_leaf(FlRecord *tree, tk::TreeEntry *entry, size_t column, const char *text, int32_t brush)
{
    OwnedText cell;
    if (int err = fl_tree_icon_cell(brush, text, &cell.text)) return err;
    return replace_cell(tree, entry, column, cell.text, brush);
}

int fl_leaf_set_item(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    const char *text = reinterpret_cast<const char *>(call->message[2]);
    return fl_tree_rebuild_leaf(fl_tree_of(call->record), entry, column, text ? text : "",
                                fl_tree_row(entry)->icons[column]);
}

int fl_leaf_set_icon(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    if (!fl_tag_data(fl_tree_column(fl_tree_of(call->record), column), fl_tag::ColumnIcon))
        return fl_error(FL_ERR_NO_ICON_COLUMN);
    const std::string text = fl_strip_icon_prefix(fl_tree_row(entry)->texts[column]);
    return fl_tree_rebuild_leaf(fl_tree_of(call->record), entry, column, text.c_str(), int32_t(call->message[2]));
}

int fl_leaf_get_item(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    return fl_method_push_text(call, fl_strip_icon_prefix(fl_tree_row(entry)->texts[column]));
}

int fl_leaf_get_icon(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    fl_method_push_number(call, fl_tree_row(entry)->icons[column]);
    return 0;
}

int fl_leaf_set_state(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    return fl_tree_set_state(fl_tree_of(call->record), entry, column, call->message[2] != 0);
}

int fl_tree_set_state(FlRecord *tree, tk::TreeEntry *entry, size_t column, bool on)
{
    // The state's word alone, without the icon code in front; the icon is kept.
    char state[4];
    std::strcpy(state, on ? "On" : "Off");
    return replace_cell(tree, entry, column, state, fl_tree_row(entry)->icons[column]);
}

int fl_leaf_get_state(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    fl_method_push_number(call, fl_tree_truth(fl_tree_row(entry)->texts[column]) ? 1 : 0);
    return 0;
}

int fl_leaf_set_disabled(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    if (column >= 32) return 0;
    FlTreeRow *row = fl_tree_row(entry);
    row->disabled = call->message[2] ? row->disabled | (1u << column) : row->disabled & ~(1u << column);
    tk::doMethod(fl_tree_of(call->record)->object, tk::method::TreeRedrawEntry, word_of(entry));
    return 0;
}

int fl_leaf_get_disabled(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    fl_method_push_number(call, column < 32 && (fl_tree_row(entry)->disabled >> column) & 1 ? 1 : 0);
    return 0;
}

int fl_leaf_edit(FlMethodCall *call, bool *)
{
    tk::TreeEntry *entry;
    size_t column;
    if (int err = leaf_and_column(call, &entry, &column)) return err;
    return fl_tree_edit_entry(fl_tree_of(call->record), entry, int(column));
}
