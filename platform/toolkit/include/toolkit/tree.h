// The tree list class (Listtree.mcc, an add-on class): folder entries that
// open and close and hold further entries, and plain entries, shown one row
// each in one or more columns. An entry is a TreeEntry the class owns; a
// program names entries by their address (the class answers nothing for an
// address that is not one of its live entries). Every entry keeps a user
// word: with a construct hook the hook makes it from what the insertion
// hands in, and the destruct hook frees it when the entry goes.
//
// Rows are the entries that show: the top-level entries and, inside each open
// folder, its entries, depth first. Only the rows in view are drawn.
#pragma once

#include "toolkit/base.h"
#include "toolkit/private_ids.h"

#include <string>
#include <vector>

namespace tk {

// Entry flags.
constexpr Word kTreeOpen = 1; // a folder whose entries show
constexpr Word kTreeList = 2; // a folder (it may hold entries)

struct TreeEntry {
    std::string name;            // shown in the first column of a folder (a copy)
    uint32_t flags = 0;          // kTreeList, kTreeOpen
    int32_t row = -1;            // the class's note of its row while it shows
    Word user = 0;               // what the construct hook made, or the word inserted
    TreeEntry *parent = nullptr; // the folder it is in; the class's root for a top-level entry
    // A folder's entries, in order, linked through their neighbours: inserting at either end or next to an
    // entry and taking one out cost the same however many the folder holds.
    TreeEntry *first = nullptr, *last = nullptr;
    TreeEntry *next = nullptr, *previous = nullptr; // its neighbours in its folder
    Word uid = 0;                                   // names the entry and no other while the process lives (never 0)
};

} // namespace tk

namespace tk::attr {

constexpr Word TreeActive = 0x80020020;      // ISGN: the active entry (TreeEntry *), 0 none
constexpr Word TreeDoubleClick = 0x8002000D; // N pulse: the entry double clicked
// IS: Hook *, message: the user word inserted; answers the stored one
constexpr Word TreeConstructHook = ids::kAttrTreeConstructHook;
constexpr Word TreeDestructHook = ids::kAttrTreeDestructHook; // IS: Hook *, message: the stored user word
// IS: Hook *, message {const char **texts (16), TreeEntry *, uint32_t *disabled (bit n: column n greyed)}
constexpr Word TreeDisplayHook = ids::kAttrTreeDisplayHook;
// ISG: the column format, as a list's (",", MINWIDTH=, HIDDEN, BAR, ...)
constexpr Word TreeFormat = ids::kAttrTreeFormat;
constexpr Word TreeTitle = ids::kAttrTreeTitle;     // ISG: a title row (the display hook's texts for entry 0)
constexpr Word TreeHRules = ids::kAttrTreeHRules;   // ISG: a line under every row
constexpr Word TreeRows = ids::kAttrTreeRows;       // G: rows that show now
constexpr Word TreeFirst = ids::kAttrTreeFirst;     // SG: the first row in view
constexpr Word TreeVisible = ids::kAttrTreeVisible; // G: rows in view at once
// GN: the column of a click on a row (reported at every click)
constexpr Word TreeClickColumn = ids::kAttrTreeClickColumn;
constexpr Word TreeActivation = 0x804214C2;             // N pulse: the row activated by a double click or Return
constexpr Word TreeDrawnRows = ids::kAttrTreeDrawnRows; // G: rows the last draw painted (for tests and benchmarks)
// ISG: the column Return activates (TreeClickColumn then)
constexpr Word TreeDefClickColumn = ids::kAttrTreeDefClickColumn;
// IS: Hook *, called when an inline edit ends, message {Word finished, TreeEntry *, SWord column, const char *text}
// (text null when cancelled).
constexpr Word TreeEditHook = ids::kAttrTreeEditHook;
constexpr Word TreeEditing = ids::kAttrTreeEditing; // G: whether a cell is being edited
// ISG: while set, changes are taken without being shown; clearing it shows them all at once.
constexpr Word TreeQuiet = ids::kAttrTreeQuiet;

} // namespace tk::attr

namespace tk::method {

// Where an entry goes, or which entry is meant, relative to a folder.
constexpr SWord kTreeRoot = 0;      // the root list (as a folder argument)
constexpr SWord kTreeHead = 0;      // the first entry of the folder
constexpr SWord kTreeTail = -1;     // the last entry
constexpr SWord kTreeActive = -2;   // the active entry (as a folder: the active entry itself)
constexpr SWord kTreeNext = -3;     // GetEntry: the entry after
constexpr SWord kTreePrevious = -4; // GetEntry: the entry before; Insert: in name order (kTreeSorted)
constexpr SWord kTreeSorted = -4;
constexpr SWord kTreeParent = -5; // GetEntry: the folder it is in (0 for a top-level entry)

// (const char *name, Word user, TreeEntry *folder or kTreeRoot, TreeEntry *after or a position, Word flags):
// the new entry, or 0 (no such folder, `after` not in it, or the construct hook answered 0).
constexpr Word TreeInsert = 0x80020011;
// (TreeEntry *folder or kTreeRoot, TreeEntry *entry or kTreeActive): the entry and everything in it go
// (destruct hook for each); 1, or 0 when it is not in that folder.
constexpr Word TreeRemove = 0x80020012;
// (TreeEntry *folder or kTreeRoot, TreeEntry *node or kTreeActive or kTreeRoot, Word all): opens the node and
// the folders around it; with `all` every folder inside it too. kTreeRoot opens every folder.
constexpr Word TreeOpen = 0x8002001E;
// (TreeEntry *folder or kTreeRoot, TreeEntry *node or kTreeActive or kTreeRoot): closes the node; kTreeRoot
// closes every folder.
constexpr Word TreeClose = 0x8002001F;
// (TreeEntry *entry or kTreeRoot or kTreeActive, SWord position, Word flags): the entry found or 0.
// Head and Tail: the first and last entry inside it; Next, Previous: its neighbours; Parent: its folder;
// Active: the active entry.
constexpr Word TreeGetEntry = 0x8002002B;
// (TreeEntry *entry, const char *name or null, Word user, Word replaceUser): a new name (null keeps it);
// with replaceUser the construct hook makes a new user word and the old one is destructed. 1 or 0.
constexpr Word TreeRename = ids::kMethodTreeRename;
// (long row): the entry at a row that shows, or 0.
constexpr Word TreeEntryAt = ids::kMethodTreeEntryAt;
// (TreeEntry *entry): its row (the folders around it opened first), or -1 for no entry of the tree.
constexpr Word TreeShowEntry = ids::kMethodTreeShowEntry;
// (TreeEntry *entry): whether it is a live entry of this tree.
constexpr Word TreeIsEntry = ids::kMethodTreeIsEntry;
// (TreeEntry *entry): draws its row again.
constexpr Word TreeRedrawEntry = ids::kMethodTreeRedrawEntry;
// (TreeEntry *entry, SWord column, const char *text): opens the inline cell editor over that cell of an entry
// that shows (an editor already open finishes first); 1, or 0 for no such cell.
constexpr Word TreeEdit = ids::kMethodTreeEdit;
// (Word finish): ends an open edit as Return (1) or Escape (0) would; 1, or 0 when none is open.
constexpr Word TreeEditEnd = ids::kMethodTreeEditEnd;
// (Word ticked, Word faint): the registered picture of a check box, as lists show it (faint for a disabled cell).
constexpr Word TreeCheckImage = ids::kMethodTreeCheckImage;
// (Word uid): the live entry of this tree with that uid, or 0.
constexpr Word TreeEntryOfUid = ids::kMethodTreeEntryOfUid;
// (): draws the entries inserted and removed since the last draw (the application's next pass sends it).
constexpr Word TreeShowChanges = ids::kMethodTreeShowChanges;

} // namespace tk::method
