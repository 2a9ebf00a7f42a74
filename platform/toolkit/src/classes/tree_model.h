// The entries of a tree list: folders holding entries, the rows that show
// (top-level entries and the insides of open folders, depth first), the
// active entry, and the hooks that make and free the entries' user words.
// The rows are kept as one array, made again only after a change of what
// shows, so finding the entry of a row and the row of an entry take constant
// time. The entries live in blocks the model keeps until it is cleared, so
// asking whether a word names a live entry is a range test over a few blocks
// and one read, and making an entry takes no allocation of its own.
#pragma once

#include "toolkit/object.h"
#include "toolkit/tree.h"

#include <memory>
#include <vector>

namespace tk {

// Where a model's entries live: blocks of entries of one size, sorted by
// address, and the same blocks in the order they were made, which numbers
// every entry's place. A live entry's uid is a serial (never 0, counted for
// the whole process) over its place number, so the entry of a uid is read
// from its place. A freed entry is cleared in place with its place number
// alone as its uid (serial 0: free) and used again only after the entries
// freed before it; its memory stays with the model, so reading a stale
// pointer's entry reads a free uid, never freed memory.
struct TreeEntryPool {
    static constexpr size_t kBlockEntries = 256;
    std::vector<std::unique_ptr<TreeEntry[]>> blocks;   // sorted by address
    std::vector<TreeEntry *> made;                      // the blocks in the order they were made
    TreeEntry *fresh = nullptr, *freshEnd = nullptr;    // never-used room in the newest block
    TreeEntry *freeHead = nullptr, *freeTail = nullptr; // freed entries, linked through `next`
    size_t live = 0;
};

struct TreeModel {
    TreeEntry root; // its children are the top-level entries; always open
    TreeEntryPool pool;
    std::vector<TreeEntry *> rows;
    bool rowsStale = false;
    TreeEntry *active = nullptr;
    Hook *construct = nullptr, *destruct = nullptr;

    TreeModel() { root.flags = kTreeList | kTreeOpen; }
};

// How many entries the model holds.
size_t treeCount(const TreeModel &m);
// Whether `entry` is one of the model's live entries.
bool treeHas(const TreeModel &m, const TreeEntry *entry);
// The live entry with that uid, or null.
TreeEntry *treeEntryOfUid(const TreeModel &m, Word uid);
// The folder a folder argument names: kTreeRoot the root, kTreeActive the active entry, else a live folder
// entry; null when none.
TreeEntry *treeFolder(TreeModel &m, SWord folder);
// A new entry in `folder`, after `after` (an entry of the folder or a position: kTreeHead, kTreeTail,
// kTreeActive, kTreeSorted). Null when `after` is not in the folder or the construct hook refused.
TreeEntry *treeInsert(Object *object, TreeModel &m, const char *name, Word user, TreeEntry *folder, SWord after,
                      Word flags);
// Takes an entry and everything inside it out (destruct hook for each, innermost first).
void treeRemove(Object *object, TreeModel &m, TreeEntry *entry);
// Removes every entry (when the tree goes).
void treeClear(Object *object, TreeModel &m);
// The entry at a position relative to `entry` (the root for top-level relations), or null.
TreeEntry *treeRelative(TreeModel &m, TreeEntry *entry, SWord position);
// Opens or closes one folder; opening also opens the folders around it. With `all`, every folder inside too.
void treeOpen(TreeModel &m, TreeEntry *entry, bool open, bool all);
// The rows that show, made again when stale.
const std::vector<TreeEntry *> &treeRows(TreeModel &m);
// The row of an entry that shows, else -1.
long treeRowOf(TreeModel &m, const TreeEntry *entry);
// How deep an entry stands: 0 for a top-level entry.
int treeDepth(const TreeEntry *entry);

} // namespace tk
