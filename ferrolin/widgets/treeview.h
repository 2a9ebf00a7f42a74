// The Treeview over the widget layer's tree list: its columns, the row
// record every entry keeps (made and freed by the tree's hooks), the entries
// of the description, and the way between element records and tree entries.
#pragma once

#include "kestrune.h"
#include "toolkit/base.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {
struct Object;
struct TreeEntry;
} // namespace tk
struct FlRecord;

// What the construct hook keeps for every entry: one block ("constructhook")
// holding it, a leaf's icons and texts, and the id's copy. A leaf's item
// changes by a new block (the tree's rename), never in place.
struct FlTreeRow {
    const char *id;    // the entry's id, empty when it has none
    int32_t *icons;    // leaves: one brush number per column, -1 for none
    char **texts;      // leaves: one text per column, null-ended, with the icon code in front of icon cells
    uint32_t word0;    // insertion word 0: the entry's flags (folder or not)
    uint32_t word2;    // insertion word 2: the tree's column count
    int32_t word4;     // insertion word 4: a folder's icon brush number, -1 for none
    uint32_t disabled; // leaves: bit n, the item of column n is disabled
};

// What an insertion hands the construct hook (the tree list's user word).
struct FlTreeInsertion {
    uintptr_t word0;
    const char *id;
    uintptr_t word2;
    intptr_t word4;
    const int32_t *icons; // leaves: one per column
    char *const *texts;   // leaves: one per column
};

// The hooks and state of one treeview (kept in its record's first widget
// word from creation until fl_free_tree_show, after the tree list is gone).
struct FlTreeShow {
    tk::Hook construct, destruct, display;      // the tree list's entries
    tk::Hook edit, clicked, activated, dropped; // input (treeview_input.cpp)
    FlRecord *tree;
    tk::TreeEntry *edited; // the entry whose cell is or was last edited or toggled
    long editRow;          // its row when the edit began
    char *format;          // the column format (host memory)
    // The image codes of the check-box pictures, [faint][ticked]: a disabled
    // cell shows them faint. Empty until first shown.
    char checkMarks[2][2][32];
};
FlTreeShow *fl_tree_show(const FlRecord *tree);

// A cell shown with the image of a brush and a blank in front of its text
// (the text alone for -1): host memory for the caller. 0 or an error id.
int fl_tree_icon_cell(int32_t brush, const char *text, char **cell);
// A check-box cell's truth: "true", "on" (either case) or "1".
bool fl_tree_truth(const char *text);

// The tags a Treeview's tree list is made with (hooks, column format, title
// row); the hooks live in the record until fl_free_tree_show. 0 or 1000.
int fl_treeview_creation_tags(FlRecord *tree, std::vector<tk::TagItem> *tags);
// Inserts the description's nodes and leaves into the made tree list. 0 or an error id.
int fl_fill_treeview(FlRecord *tree);
void fl_free_tree_show(FlRecord *tree);
// A column's Title, Width, Hide or Align was set: the tree takes its columns anew. 0 or 1000.
int fl_tree_columns_changed(FlRecord *column);

// The columns of a treeview: its leading Column children.
size_t fl_tree_column_count(const FlRecord *tree);
const FlRecord *fl_tree_column(const FlRecord *tree, size_t index);
// The treeview a node, leaf or column belongs to (the record itself for a treeview).
FlRecord *fl_tree_of(const FlRecord *record);
// The row record of an entry.
FlTreeRow *fl_tree_row(const tk::TreeEntry *entry);
// The entry of a node or leaf record, or null when it is not in its tree (any more).
tk::TreeEntry *fl_tree_entry_of(FlRecord *record);
// The id an entry is known by, "(none)" for none.
const char *fl_tree_entry_id(const tk::TreeEntry *entry);

// Set and Get of the tree's own values: Treeview "Active", Node "Name" and
// "Icon", Node and Leaf "UID". *handled is false for every other attribute.
int fl_tree_set(FlRecord *record, uint32_t tag, const char *text, int32_t number, uintptr_t *data, bool *handled);
int fl_tree_get(ScriptState *state, FlRecord *record, uint32_t tag, bool *handled);
// The callback fields of a tree's "Active" and "DoubleClick" (the active entry's id) and of a cell edit
// ("item" and the text of the edited cell). Pushed texts: 0 or an error id.
const char *fl_tree_active_id(const FlRecord *tree);
const char *fl_tree_edited_id(const FlRecord *tree);
const char *fl_tree_edited_cell(const FlRecord *tree, int column);

// The methods of Treeview, Node and Leaf (method handler rows).
struct FlMethodCall;
int fl_treeview_insert(FlMethodCall *call, bool *handled);
int fl_treeview_remove(FlMethodCall *call, bool *handled);
int fl_treeview_open(FlMethodCall *call, bool *handled);
int fl_treeview_close(FlMethodCall *call, bool *handled);
int fl_treeview_get_entry(FlMethodCall *call, bool *handled);
int fl_node_edit(FlMethodCall *call, bool *handled);
int fl_leaf_set_item(FlMethodCall *call, bool *handled);
int fl_leaf_set_icon(FlMethodCall *call, bool *handled);
int fl_leaf_set_state(FlMethodCall *call, bool *handled);
int fl_leaf_set_disabled(FlMethodCall *call, bool *handled);
int fl_leaf_get_item(FlMethodCall *call, bool *handled);
int fl_leaf_get_icon(FlMethodCall *call, bool *handled);
int fl_leaf_get_state(FlMethodCall *call, bool *handled);
int fl_leaf_get_disabled(FlMethodCall *call, bool *handled);
int fl_leaf_edit(FlMethodCall *call, bool *handled);

// Starts inline editing of an entry's cell at a row that shows. 0 or an error id.
int fl_tree_start_edit(FlRecord *tree, tk::TreeEntry *entry, long row, int column);
// Starts editing as a person's activation or Edit asks: a folder's name only with EditableNodes, a leaf's
// item only in an Editable column; the folders around the entry open; a StartEditing handler may refuse.
int fl_tree_edit_entry(FlRecord *tree, tk::TreeEntry *entry, int column);
// A folder's new name, its icon kept in front. 0 or an error id.
int fl_tree_rename_node(FlRecord *tree, tk::TreeEntry *entry, const char *label);
// A leaf's record made anew with one item's text and icon. 0 or an error id.
int fl_tree_rebuild_leaf(FlRecord *tree, tk::TreeEntry *entry, size_t column, const char *text, int32_t brush);
// A leaf's check-box item set to On or Off, its row redrawn.
int fl_tree_set_state(FlRecord *tree, tk::TreeEntry *entry, size_t column, bool on);

// Input (treeview_input.cpp): the hooks of a new show, attached to the tree
// list once it exists; DropTarget on or off; a Set's items that concern input.
void fl_tree_install_input(FlTreeShow *show);
void fl_tree_attach(FlRecord *tree);
void fl_tree_set_drop_target(FlRecord *tree, bool on);
void fl_treeview_after_set(FlRecord *tree, const tk::TagItem *list);
