// The entries of a tree list and the rows that show (tree_model.h).
#include "classes/tree_model.h"

#include <algorithm>
#include <cstring>

namespace tk {

namespace {

bool isFolder(const TreeEntry *e) { return (e->flags & kTreeList) != 0; }

long indexIn(const TreeEntry *folder, const TreeEntry *entry)
{
    const auto &c = folder->children;
    const auto at = std::find(c.begin(), c.end(), entry);
    return at == c.end() ? -1 : long(at - c.begin());
}

void destroy(Object *object, TreeModel &m, TreeEntry *entry)
{
    for (TreeEntry *child : entry->children) destroy(object, m, child);
    m.live.erase(entry);
    m.byUid.erase(entry->uid);
    if (m.destruct && m.destruct->entry) m.destruct->entry(m.destruct, object, reinterpret_cast<void *>(entry->user));
    delete entry;
}

bool inside(const TreeEntry *entry, const TreeEntry *folder)
{
    for (const TreeEntry *e = entry; e; e = e->parent)
        if (e == folder) return true;
    return false;
}

void setAll(TreeEntry *entry, bool open)
{
    for (TreeEntry *child : entry->children) {
        if (!isFolder(child)) continue;
        child->flags = open ? child->flags | kTreeOpen : child->flags & ~kTreeOpen;
        setAll(child, open);
    }
}

} // namespace

bool treeHas(const TreeModel &m, const TreeEntry *entry) { return entry && m.live.count(entry) != 0; }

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
    auto &c = folder->children;
    long at;
    switch (after) {
    case method::kTreeHead: at = 0; break;
    case method::kTreeTail: at = long(c.size()); break;
    case method::kTreeActive: {
        // After the active entry when it is in the folder, else at the end.
        const long i = m.active ? indexIn(folder, m.active) : -1;
        at = i < 0 ? long(c.size()) : i + 1;
        break;
    }
    case method::kTreeSorted: {
        at = 0;
        const char *key = name ? name : "";
        while (at < long(c.size()) && std::strcmp(c[size_t(at)]->name.c_str(), key) <= 0) ++at;
        break;
    }
    default: {
        const long i = indexIn(folder, reinterpret_cast<TreeEntry *>(after));
        if (i < 0) return nullptr;
        at = i + 1;
    }
    }
    if (m.construct && m.construct->entry) {
        user = m.construct->entry(m.construct, object, reinterpret_cast<void *>(user));
        if (!user) return nullptr;
    }
    auto *entry = new TreeEntry;
    entry->name = name ? name : "";
    entry->flags = flags & (kTreeList | kTreeOpen);
    if (!(entry->flags & kTreeList)) entry->flags = 0;
    entry->user = user;
    entry->parent = folder;
    // Uids count up for the whole process: a removed entry's uid never names a later one.
    static Word lastUid = 0;
    entry->uid = ++lastUid;
    c.insert(c.begin() + at, entry);
    m.live.insert(entry);
    m.byUid.emplace(entry->uid, entry);
    m.rowsStale = true;
    return entry;
}

void treeRemove(Object *object, TreeModel &m, TreeEntry *entry)
{
    TreeEntry *folder = entry->parent;
    const long i = indexIn(folder, entry);
    if (i >= 0) folder->children.erase(folder->children.begin() + i);
    m.rowsStale = true;
    destroy(object, m, entry);
}

void treeClear(Object *object, TreeModel &m)
{
    std::vector<TreeEntry *> all;
    all.swap(m.root.children);
    for (TreeEntry *e : all) destroy(object, m, e);
    m.active = nullptr;
    m.rows.clear();
    m.rowsStale = false;
}

TreeEntry *treeRelative(TreeModel &m, TreeEntry *entry, SWord position)
{
    switch (position) {
    case method::kTreeHead: return entry->children.empty() ? nullptr : entry->children.front();
    case method::kTreeTail: return entry->children.empty() ? nullptr : entry->children.back();
    case method::kTreeActive: return m.active;
    case method::kTreeParent: return entry->parent == &m.root ? nullptr : entry->parent;
    case method::kTreeNext:
    case method::kTreePrevious: {
        if (!entry->parent) return nullptr;
        const auto &c = entry->parent->children;
        const long i = indexIn(entry->parent, entry) + (position == method::kTreeNext ? 1 : -1);
        return i >= 0 && i < long(c.size()) ? c[size_t(i)] : nullptr;
    }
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
    // Depth first without recursion: a stack of (folder, next child).
    std::vector<std::pair<TreeEntry *, size_t>> stack{{&m.root, 0}};
    while (!stack.empty()) {
        auto &[folder, next] = stack.back();
        if (next == folder->children.size()) {
            stack.pop_back();
            continue;
        }
        TreeEntry *e = folder->children[next++];
        e->row = long(m.rows.size());
        m.rows.push_back(e);
        if (isFolder(e) && (e->flags & kTreeOpen) && !e->children.empty()) stack.push_back({e, 0});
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
