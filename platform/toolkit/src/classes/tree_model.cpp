// The entries of a tree list and the rows that show (tree_model.h).
#include "classes/tree_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>

namespace tk {

namespace {

// A uid: a serial in the high half, the entry's place number in the low half.
constexpr int kPlaceBits = 32;
constexpr Word kPlaceMask = (Word(1) << kPlaceBits) - 1;
static_assert(sizeof(Word) == 8, "a uid holds a serial and a place number");

Word placeOf(const TreeEntry *entry) { return entry->uid & kPlaceMask; }
bool isLive(const TreeEntry *entry) { return (entry->uid >> kPlaceBits) != 0; }

// A cleared entry from the pool (its uid its place number): the oldest freed one, else fresh room, else a new
// block. Null when no memory is left.
TreeEntry *takeEntry(TreeEntryPool &p)
{
    TreeEntry *entry = p.freeHead;
    if (entry) {
        p.freeHead = entry->next;
        if (!p.freeHead) p.freeTail = nullptr;
        entry->next = nullptr;
    } else {
        if (p.fresh == p.freshEnd) {
            std::unique_ptr<TreeEntry[]> block(new (std::nothrow) TreeEntry[TreeEntryPool::kBlockEntries]);
            if (!block) return nullptr;
            p.fresh = block.get();
            p.freshEnd = p.fresh + TreeEntryPool::kBlockEntries;
            p.made.push_back(p.fresh);
            const auto at =
                std::upper_bound(p.blocks.begin(), p.blocks.end(), p.fresh,
                                 [](const TreeEntry *e, const auto &b) { return std::less<>()(e, b.get()); });
            p.blocks.insert(at, std::move(block));
        }
        entry = p.fresh++;
        entry->uid = Word((p.made.size() - 1) * TreeEntryPool::kBlockEntries + size_t(entry - p.made.back()));
    }
    ++p.live;
    return entry;
}

void giveEntry(TreeEntryPool &p, TreeEntry *entry)
{
    // Made anew in place: a long name's memory goes now, not when the entry is used again.
    const Word place = placeOf(entry);
    entry->~TreeEntry();
    new (entry) TreeEntry{};
    entry->uid = place;
    (p.freeTail ? p.freeTail->next : p.freeHead) = entry;
    p.freeTail = entry;
    --p.live;
}

// Whether a pointer points at an entry of one of the pool's blocks; only the address is looked at.
bool inPool(const TreeEntryPool &p, const TreeEntry *entry)
{
    const auto after = std::upper_bound(p.blocks.begin(), p.blocks.end(), entry,
                                        [](const TreeEntry *e, const auto &b) { return std::less<>()(e, b.get()); });
    if (after == p.blocks.begin()) return false;
    const auto begin = reinterpret_cast<uintptr_t>(std::prev(after)->get());
    const auto at = reinterpret_cast<uintptr_t>(entry);
    return at - begin < TreeEntryPool::kBlockEntries * sizeof(TreeEntry) && (at - begin) % sizeof(TreeEntry) == 0;
}

bool isFolder(const TreeEntry *e) { return (e->flags & kTreeList) != 0; }

// Links an entry into a folder after `before` (at the head for null).
void link(TreeEntry *folder, TreeEntry *before, TreeEntry *entry)
{
    TreeEntry *after = before ? before->next : folder->first;
    entry->previous = before;
    entry->next = after;
    (before ? before->next : folder->first) = entry;
    (after ? after->previous : folder->last) = entry;
}

void unlink(TreeEntry *entry)
{
    TreeEntry *folder = entry->parent;
    (entry->previous ? entry->previous->next : folder->first) = entry->next;
    (entry->next ? entry->next->previous : folder->last) = entry->previous;
    entry->next = entry->previous = nullptr;
}

void destroy(Object *object, TreeModel &m, TreeEntry *entry)
{
    for (TreeEntry *child = entry->first; child;) {
        TreeEntry *following = child->next;
        destroy(object, m, child);
        child = following;
    }
    if (m.destruct && m.destruct->entry) m.destruct->entry(m.destruct, object, reinterpret_cast<void *>(entry->user));
    giveEntry(m.pool, entry);
}

bool inside(const TreeEntry *entry, const TreeEntry *folder)
{
    for (const TreeEntry *e = entry; e; e = e->parent)
        if (e == folder) return true;
    return false;
}

void setAll(TreeEntry *entry, bool open)
{
    for (TreeEntry *child = entry->first; child; child = child->next) {
        if (!isFolder(child)) continue;
        child->flags = uint32_t(open ? child->flags | kTreeOpen : child->flags & ~kTreeOpen);
        setAll(child, open);
    }
}

} // namespace

size_t treeCount(const TreeModel &m) { return m.pool.live; }

bool treeHas(const TreeModel &m, const TreeEntry *entry)
{
    // A freed entry of the pool has no serial in its uid.
    return entry && inPool(m.pool, entry) && isLive(entry);
}

TreeEntry *treeEntryOfUid(const TreeModel &m, Word uid)
{
    if ((uid >> kPlaceBits) == 0) return nullptr;
    const Word place = uid & kPlaceMask, block = place / TreeEntryPool::kBlockEntries;
    if (block >= m.pool.made.size()) return nullptr;
    TreeEntry *entry = m.pool.made[block] + place % TreeEntryPool::kBlockEntries;
    return entry->uid == uid ? entry : nullptr;
}

TreeEntry *treeFolder(TreeModel &m, SWord folder)
{
    if (folder == method::kTreeRoot) return &m.root;
    TreeEntry *e = folder == method::kTreeActive ? m.active : reinterpret_cast<TreeEntry *>(folder);
    return treeHas(m, e) && isFolder(e) ? e : nullptr;
}

TreeEntry *treeInsert(Object *object, TreeModel &m, const char *name, Word user, TreeEntry *folder, SWord after,
                      Word flags)
{
    // The entry it goes after, null for the head.
    TreeEntry *before;
    switch (after) {
    case method::kTreeHead: before = nullptr; break;
    case method::kTreeTail: before = folder->last; break;
    case method::kTreeActive:
        // After the active entry when it is in the folder, else at the end.
        before = m.active && m.active->parent == folder ? m.active : folder->last;
        break;
    case method::kTreeSorted: {
        before = nullptr;
        const char *key = name ? name : "";
        for (TreeEntry *e = folder->first; e && std::strcmp(e->name.c_str(), key) <= 0; e = e->next) before = e;
        break;
    }
    default:
        before = reinterpret_cast<TreeEntry *>(after);
        if (!treeHas(m, before) || before->parent != folder) return nullptr;
    }
    TreeEntry *entry = takeEntry(m.pool);
    if (!entry) return nullptr;
    if (m.construct && m.construct->entry) {
        user = m.construct->entry(m.construct, object, reinterpret_cast<void *>(user));
        if (!user) {
            giveEntry(m.pool, entry);
            return nullptr;
        }
    }
    entry->name = name ? name : "";
    entry->flags = uint32_t(flags & (kTreeList | kTreeOpen));
    if (!(entry->flags & kTreeList)) entry->flags = 0;
    entry->user = user;
    entry->parent = folder;
    // Serials count up for the whole process (skipping 0), so a removed entry's uid names no later entry at
    // its place until 2^32 - 1 more entries were made.
    static uint32_t lastSerial = 0;
    if (++lastSerial == 0) ++lastSerial;
    entry->uid = Word(lastSerial) << kPlaceBits | placeOf(entry);
    link(folder, before, entry);
    m.rowsStale = true;
    return entry;
}

void treeRemove(Object *object, TreeModel &m, TreeEntry *entry)
{
    unlink(entry);
    m.rowsStale = true;
    destroy(object, m, entry);
}

void treeClear(Object *object, TreeModel &m)
{
    TreeEntry *e = m.root.first;
    m.root.first = m.root.last = nullptr;
    while (e) {
        TreeEntry *following = e->next;
        destroy(object, m, e);
        e = following;
    }
    m.active = nullptr;
    m.rows.clear();
    m.rowsStale = false;
    // Every entry is gone: the blocks go too.
    m.pool = TreeEntryPool{};
}

TreeEntry *treeRelative(TreeModel &m, TreeEntry *entry, SWord position)
{
    switch (position) {
    case method::kTreeHead: return entry->first;
    case method::kTreeTail: return entry->last;
    case method::kTreeActive: return m.active;
    case method::kTreeParent: return entry->parent == &m.root ? nullptr : entry->parent;
    case method::kTreeNext: return entry->next;
    case method::kTreePrevious: return entry->previous;
    default: return nullptr;
    }
}

void treeOpen(TreeModel &m, TreeEntry *entry, bool open, bool all)
{
    if (entry != &m.root && isFolder(entry)) {
        entry->flags = uint32_t(open ? entry->flags | kTreeOpen : entry->flags & ~kTreeOpen);
        if (open)
            for (TreeEntry *e = entry->parent; e && e != &m.root; e = e->parent) e->flags |= kTreeOpen;
    }
    if (all || entry == &m.root) setAll(entry, open);
    // A closed folder hides the active entry: the folder becomes the active one.
    if (!open && m.active && m.active != entry && inside(m.active, entry)) {
        TreeEntry *shown = m.active;
        for (TreeEntry *e = m.active->parent; e && e != &m.root; e = e->parent)
            if (!(e->flags & kTreeOpen)) shown = e;
        m.active = shown;
    }
    m.rowsStale = true;
}

const std::vector<TreeEntry *> &treeRows(TreeModel &m)
{
    if (!m.rowsStale) return m.rows;
    m.rows.clear(); // the entries' old row numbers are checked against the array (treeRowOf)
    // Depth first without recursion: into an open folder's entries, else on to the next entry, else back up.
    TreeEntry *e = m.root.first;
    while (e) {
        e->row = int32_t(m.rows.size());
        m.rows.push_back(e);
        if (isFolder(e) && (e->flags & kTreeOpen) && e->first) {
            e = e->first;
            continue;
        }
        while (e && !e->next && e->parent != &m.root) e = e->parent;
        e = e ? e->next : nullptr;
    }
    m.rowsStale = false;
    return m.rows;
}

long treeRowOf(TreeModel &m, const TreeEntry *entry)
{
    const std::vector<TreeEntry *> &rows = treeRows(m);
    const long row = entry ? entry->row : -1;
    return row >= 0 && row < long(rows.size()) && rows[size_t(row)] == entry ? row : -1;
}

int treeDepth(const TreeEntry *entry)
{
    int depth = -1;
    for (const TreeEntry *e = entry->parent; e; e = e->parent) ++depth;
    return depth;
}

} // namespace tk
