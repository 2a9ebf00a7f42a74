// The entries of a tree list and the rows that show (tree_model.h).
#include "classes/tree_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace tk {

namespace {

constexpr size_t kFirstBlockSlots = 64;
constexpr size_t kMaxBlockSlots = 16384;

// A cleared entry in a slot of the pool: a freed one first, else fresh room,
// else a new block twice the size of the last.
TreeEntry *takeEntry(TreeEntryPool &p)
{
    TreeSlot *slot = p.freeHead;
    if (slot) {
        p.freeHead = slot->nextFree;
        if (!p.freeHead) p.freeTail = nullptr;
        slot->nextFree = nullptr;
    } else {
        if (p.blocks.empty() || p.used == p.blocks.back().count) {
            const size_t count =
                p.blocks.empty() ? kFirstBlockSlots : std::min(p.blocks.back().count * 2, kMaxBlockSlots);
            p.blocks.push_back({std::make_unique<TreeSlot[]>(count), count});
            p.used = 0;
        }
        slot = &p.blocks.back().slots[p.used++];
    }
    slot->live = true;
    ++p.live;
    return &slot->entry;
}

void giveEntry(TreeEntryPool &p, TreeEntry *entry)
{
    auto *slot = reinterpret_cast<TreeSlot *>(entry);
    // Made anew in place: a long name's memory goes now, not when the slot is used again.
    slot->entry.~TreeEntry();
    new (&slot->entry) TreeEntry{};
    slot->live = false;
    (p.freeTail ? p.freeTail->nextFree : p.freeHead) = slot;
    p.freeTail = slot;
    --p.live;
}

// The slot a pointer names when it points at the start of one of the pool's slots, else null; only the
// address is looked at.
const TreeSlot *slotOf(const TreeEntryPool &p, const TreeEntry *entry)
{
    const auto at = reinterpret_cast<uintptr_t>(entry);
    for (const TreeEntryPool::Block &b : p.blocks) {
        const auto begin = reinterpret_cast<uintptr_t>(b.slots.get());
        if (at < begin || at >= begin + b.count * sizeof(TreeSlot)) continue;
        if ((at - begin) % sizeof(TreeSlot) != 0) return nullptr;
        return &b.slots[(at - begin) / sizeof(TreeSlot)];
    }
    return nullptr;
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
    m.byUid.erase(entry->uid);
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
        child->flags = open ? child->flags | kTreeOpen : child->flags & ~kTreeOpen;
        setAll(child, open);
    }
}

} // namespace

size_t treeCount(const TreeModel &m) { return m.pool.live; }

bool treeHas(const TreeModel &m, const TreeEntry *entry)
{
    const TreeSlot *slot = entry ? slotOf(m.pool, entry) : nullptr;
    return slot && slot->live;
}

TreeEntry *treeEntryOfUid(const TreeModel &m, Word uid)
{
    const auto found = m.byUid.find(uid);
    return found == m.byUid.end() ? nullptr : found->second;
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
    if (m.construct && m.construct->entry) {
        user = m.construct->entry(m.construct, object, reinterpret_cast<void *>(user));
        if (!user) return nullptr;
    }
    TreeEntry *entry = takeEntry(m.pool);
    entry->name = name ? name : "";
    entry->flags = flags & (kTreeList | kTreeOpen);
    if (!(entry->flags & kTreeList)) entry->flags = 0;
    entry->user = user;
    entry->parent = folder;
    // Uids count up for the whole process: a removed entry's uid never names a later one.
    static Word lastUid = 0;
    entry->uid = ++lastUid;
    link(folder, before, entry);
    m.byUid.emplace(entry->uid, entry);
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
    m.byUid = {};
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
        entry->flags = open ? entry->flags | kTreeOpen : entry->flags & ~kTreeOpen;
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
        e->row = long(m.rows.size());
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
