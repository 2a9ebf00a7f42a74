// What a person does to a Treeview: a click on a leaf's check-box cell
// toggles it, an activation (a double click or Return) on an editable cell
// starts an inline edit, the edit's end changes the entry, and files dropped
// on a drop target reach the script. The tree list reports through hooks; the
// script hears through the treeview's notifications, packed as a listview's.
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "places.h"
#include "file_drops.h"
#include "listview.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/tree.h"
#include "treeview.h"

namespace {

using tk::SWord;
using tk::Word;

FlTreeShow *show_of(tk::Hook *hook) { return static_cast<FlTreeShow *>(hook->data); }

Word word_of(const void *p) { return reinterpret_cast<Word>(p); }

bool column_flag(const FlRecord *tree, int column, uint32_t tag)
{
    const FlRecord *record =
        column >= 0 && size_t(column) < fl_tree_column_count(tree) ? fl_tree_column(tree, size_t(column)) : nullptr;
    return record && fl_tag_data(record, tag) != 0;
}

// The row an entry shows in, -1 when none.
long row_of(FlRecord *tree, tk::TreeEntry *entry)
{
    return long(SWord(tk::doMethod(tree->object, tk::method::TreeShowEntry, word_of(entry))));
}

// The column of a click (every click; the clicked entry is the active one
// by then): a leaf's check-box cell that is not disabled flips, and
// ValueChange reports the place with the check-box flag and the new state.
Word clicked(tk::Hook *hook, tk::Object *, void *message)
{
    FlTreeShow *show = show_of(hook);
    FlRecord *tree = show->tree;
    const int column = int(SWord(static_cast<Word *>(message)[0]));
    auto *entry = reinterpret_cast<tk::TreeEntry *>(tk::getOr(tree->object, tk::attr::TreeActive, 0));
    if (!entry || (entry->flags & tk::kTreeList) || !column_flag(tree, column, fl_tag::ColumnCheckbox)) return 0;
    const FlTreeRow *row = fl_tree_row(entry);
    if (!row || !row->texts || size_t(column) >= row->word2 || (column < 32 && (row->disabled >> column & 1))) return 0;
    const bool on = !fl_tree_truth(row->texts[column]);
    if (fl_tree_set_state(tree, entry, size_t(column), on)) return 0; // no memory: unchanged
    show->edited = entry;
    const long at = row_of(tree, entry);
    fl_listview_report(tree, "ValueChange", FlCellPlace{at, column, true, on}.pack());
    return 0;
}

// The activation of a row: its entry is edited in the clicked column (a
// folder in its first column, where its name is).
Word activated(tk::Hook *hook, tk::Object *, void *message)
{
    FlRecord *tree = show_of(hook)->tree;
    const long row = long(SWord(static_cast<Word *>(message)[0]));
    auto *entry = reinterpret_cast<tk::TreeEntry *>(tk::doMethod(tree->object, tk::method::TreeEntryAt, Word(row)));
    if (!entry) return 0;
    const int column =
        entry->flags & tk::kTreeList ? 0 : int(SWord(tk::getOr(tree->object, tk::attr::TreeClickColumn, 0)));
    fl_tree_edit_entry(tree, entry, column);
    return 0;
}

// The editor's end ({finished, entry, column, text}): a finished text
// replaces the folder's name or the leaf's item (an icon in front stays) and
// reports ValueChange; a cancel reports AbortEditing. Both carry the cell's place (FlCellPlace).
Word edit_ended(tk::Hook *hook, tk::Object *, void *message)
{
    FlTreeShow *show = show_of(hook);
    FlRecord *tree = show->tree;
    const auto *words = static_cast<const Word *>(message);
    auto *entry = reinterpret_cast<tk::TreeEntry *>(words[1]);
    const int column = int(SWord(words[2]));
    const uint32_t place = FlCellPlace{show->editRow, column, false, false}.pack();
    show->edited = entry;
    if (!words[0]) {
        fl_listview_report(tree, "AbortEditing", place);
        return 0;
    }
    if (!tk::doMethod(tree->object, tk::method::TreeIsEntry, word_of(entry))) return 0;
    const char *text = reinterpret_cast<const char *>(words[3]);
    const FlTreeRow *row = fl_tree_row(entry);
    int err = 0;
    if (entry->flags & tk::kTreeList)
        err = fl_tree_rename_node(tree, entry, text);
    else if (row && row->texts && size_t(column) < row->word2)
        err = fl_tree_rebuild_leaf(tree, entry, size_t(column), text, row->icons[column]);
    if (!err) fl_listview_report(tree, "ValueChange", place);
    return 0;
}

Word dropped(tk::Hook *hook, tk::Object *, void *message)
{
    FlRecord *tree = show_of(hook)->tree;
    fl_post_drop(tree, tree->object, reinterpret_cast<const tk::DropMessage *>(static_cast<Word *>(message)[0]));
    return 0;
}

void hook_on(FlRecord *tree, Word attribute, tk::Hook *hook)
{
    tk::doMethod(tree->object, tk::method::Notify, attribute, tk::kEveryTime, tk::kNotifySelf, 3, tk::method::CallHook,
                 reinterpret_cast<Word>(hook), tk::kTriggerValue);
}

} // namespace

void fl_tree_install_input(FlTreeShow *show)
{
    show->edit = tk::Hook{edit_ended, show};
    show->clicked = tk::Hook{clicked, show};
    show->activated = tk::Hook{activated, show};
    show->dropped = tk::Hook{dropped, show};
}

void fl_tree_attach(FlRecord *tree)
{
    FlTreeShow *show = fl_tree_show(tree);
    if (!show || !tree->object) return;
    hook_on(tree, tk::attr::TreeClickColumn, &show->clicked);
    hook_on(tree, tk::attr::TreeActivation, &show->activated);
    // Return edits the first editable column.
    int editable = 0;
    for (size_t c = fl_tree_column_count(tree); c-- > 0;)
        if (column_flag(tree, int(c), fl_tag::ColumnEditable)) editable = int(c);
    tk::setQuiet(tree->object, tk::attr::TreeDefClickColumn, Word(editable));
    if (fl_tag_data(tree, fl_tag::DropTarget)) fl_tree_set_drop_target(tree, true);
}

void fl_tree_set_drop_target(FlRecord *tree, bool on)
{
    FlTreeShow *show = fl_tree_show(tree);
    if (!show || !tree->object) return;
    tk::doMethod(tree->object, tk::method::KillNotifyObj, tk::attr::AppMessage, tk::kNotifySelf);
    tk::setQuiet(tree->object, tk::attr::Dropable, on ? 1 : 0);
    if (on) hook_on(tree, tk::attr::AppMessage, &show->dropped);
}

void fl_treeview_after_set(FlRecord *tree, const tk::TagItem *list)
{
    for (const tk::TagItem *t = list; t && t->tag != tk::kTagDone; t++)
        if (t->tag == fl_tag::DropTarget) fl_tree_set_drop_target(tree, t->data != 0);
}
