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

// A cleared entry from the pool: the oldest freed one, else fresh room, else a new block. Null when no
// memory is left.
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
            const auto at =
                std::upper_bound(p.blocks.begin(), p.blocks.end(), p.fresh,
                                 [](const TreeEntry *e, const auto &b) { return std::less<>()(e, b.get()); });
            p.blocks.insert(at, std::move(block));
        }
        entry = p.fresh++;
    }
    ++p.live;
    return entry;
}

void giveEntry(TreeEntryPool &p, TreeEntry *entry)
{
    // Made anew in place: a long name's memory goes now, not when the entry is used again.
    entry->~TreeEntry();
    new (entry) TreeEntry{};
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

// The position of a uid's slot, or the number of slots when no slot has it.
size_t uidSlot(const TreeUidIndex &index, Word uid)
{
    const auto at = std::lower_bound(index.slots.begin(), index.slots.end(), uid,
                                     [](const TreeUidIndex::Slot &s, Word u) { return s.uid < u; });
    return at != index.slots.end() && at->uid == uid ? size_t(at - index.slots.begin()) : index.slots.size();
}

// Files a new entry; its uid is larger than any filed before.
void fileUid(TreeUidIndex &index, TreeEntry *entry)
{
    // The nulls go before the array grows: a tree that keeps removing and inserting stays at its size.
    if (index.slots.size() == index.slots.capacity() && index.removed > 0 && index.removed * 2 >= index.slots.size()) {
        std::erase_if(index.slots, [](const TreeUidIndex::Slot &s) { return !s.entry; });
        index.removed = 0;
    }
    index.slots.push_back({entry->uid, entry});
}

void unfileUid(TreeUidIndex &index, Word uid)
{
    const size_t at = uidSlot(index, uid);
    if (at == index.slots.size() || !index.slots[at].entry) return;
    index.slots[at].entry = nullptr;
    ++index.removed;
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
    unfileUid(m.byUid, entry->uid);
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
    // A freed entry of the pool has uid 0.
    return entry && inPool(m.pool, entry) && entry->uid != 0;
}

TreeEntry *treeEntryOfUid(const TreeModel &m, Word uid)
{
    const size_t at = uidSlot(m.byUid, uid);
    return at == m.byUid.slots.size() ? nullptr : m.byUid.slots[at].entry;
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
    // Uids count up for the whole process: a removed entry's uid never names a later one.
    static Word lastUid = 0;
    entry->uid = ++lastUid;
    link(folder, before, entry);
    fileUid(m.byUid, entry);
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
    // Every uid goes: none is looked up to be taken out one by one.
    m.byUid = TreeUidIndex{};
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
