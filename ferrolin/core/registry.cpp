// Element records and the registry: creating records, the window and dynamic
// object lists, and finding an object by id. Freeing them is the description
// layer's (description/record_freeing.cpp): it reaches every layer's parts.
#include "records.h"

#include "class_registry.h"
#include "hash_index.h"
#include "plugin.h"
#include "text_encoding.h"
#include "toolkit/charset.h"
#include "toolkit/object.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

FlRegistry fl_registry = {nullptr, nullptr, nullptr, nullptr, nullptr};

namespace {

// Ids compare ignoring case: the index is keyed by the id folded to lower
// case, character by character in the system character set. `emit` receives
// the folded text piece by piece (runs of ASCII characters lowered together
// in a small buffer), so that folding needs no memory of its own.
template <class Emit> void fold(std::string_view text, Emit emit)
{
    char run[32];
    size_t inRun = 0;
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) { // most ids are ASCII: lowered byte by byte
            run[inRun++] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            at++;
            if (inRun == sizeof run) {
                emit(run, inRun);
                inRun = 0;
            }
            continue;
        }
        if (inRun) emit(run, inRun);
        inRun = 0;
        const size_t length = tk::charLength(text, at);
        const uint32_t code = tk::charAt(text, at);
        const std::string lower = tk::encodeChar(tk::lowerChar(code)); // one character: no heap memory
        if (lower.empty() || code == 0xFFFD)
            emit(text.data() + at, length);
        else
            emit(lower.data(), lower.size());
        at += length;
    }
    if (inRun) emit(run, inRun);
}

// An id folded once: its length and hash, and the folded text itself when it
// fits in the buffer (most ids do; a longer one is folded again where its
// text is needed).
struct FoldedId {
    char text[64];
    size_t length = 0; // bytes of the folded form
    uint32_t hash = FL_HASH_START;
    bool fits = true; // `text` holds the folded form, ended by a zero byte
};

FoldedId fold_id(std::string_view id)
{
    FoldedId f;
    // Most ids are short and ASCII: lowered straight into the buffer and hashed as they go.
    size_t at = 0;
    uint32_t hash = FL_HASH_START;
    for (; at < id.size() && at < sizeof f.text - 1; at++) {
        const unsigned char c = static_cast<unsigned char>(id[at]);
        if (c >= 0x80) break;
        const char lower = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        f.text[at] = lower;
        hash = fl_hash_bytes(hash, &lower, 1);
    }
    if (at == id.size()) {
        f.text[at] = 0;
        f.length = at;
        f.hash = hash;
        return f;
    }
    fold(id, [&](const char *bytes, size_t n) {
        if (f.length + n < sizeof f.text)
            std::memcpy(f.text + f.length, bytes, n);
        else
            f.fits = false;
        f.length += n;
        f.hash = fl_hash_bytes(f.hash, bytes, n);
    });
    if (f.fits) f.text[f.length] = 0;
    return f;
}

// Whether `id`, folded as `f`, is the folded text `folded`.
bool folds_to(std::string_view id, const FoldedId &f, const char *folded)
{
    if (f.fits) return std::strcmp(f.text, folded) == 0;
    size_t at = 0;
    bool same = true;
    fold(id, [&](const char *bytes, size_t n) {
        same = same && std::strncmp(folded + at, bytes, n) == 0;
        if (same) at += n;
    });
    return same && folded[at] == 0;
}

// Every record that has an id, by folded id. Ids of findable records are
// unique; a record the search cannot reach may share its id.
FlHashIndex g_ids = {nullptr, 0, 0, "tikoidindex"};

// The ids found last, as the script wrote them, and the record each named.
// Scripts name the same few objects call after call (a tree, the folder being
// filled): such an id is answered by comparing its bytes, without folding it
// or reading the index. Only an id that named one reachable record is kept;
// an answer can change only when a record under the same folded id is filed,
// renamed or taken out, or becomes reachable or not, and each of these
// forgets the ids under that hash (a record appended with children of its own
// changes what lies under it: everything is forgotten then).
struct FoundId {
    uint32_t hash;
    uint32_t length; // bytes of `id`; 0: an empty place
    char id[32];
    FlRecord *record;
};
FoundId g_found[4];
size_t g_nextFound = 0;

FlRecord *recall_found(const char *id, size_t length)
{
    if (length == 0) return nullptr; // an empty place has length 0: the empty id is never kept
    for (const FoundId &f : g_found)
        if (f.length == length && std::memcmp(f.id, id, length) == 0) return f.record;
    return nullptr;
}

void remember_found(const char *id, size_t length, uint32_t hash, FlRecord *record)
{
    if (length == 0 || length > sizeof FoundId::id) return;
    FoundId &f = g_found[g_nextFound];
    g_nextFound = (g_nextFound + 1) % std::size(g_found);
    f.hash = hash;
    f.length = uint32_t(length);
    std::memcpy(f.id, id, length);
    f.record = record;
}

void forget_found(uint32_t hash)
{
    for (FoundId &f : g_found)
        if (f.hash == hash) f = FoundId{};
}

void forget_all_found()
{
    for (FoundId &f : g_found) f = FoundId{};
}

} // namespace

void fl_unindex_record(FlRecord *record)
{
    if (record->idLink.entry) forget_found(record->idLink.hash);
    fl_hash_unlink(&g_ids, &record->idLink);
}

namespace {

// A record the search reaches: every record it was declared in is searched for
// its children, and its root is the application, a window or a dynamic object.
bool reachable(const FlRecord *record)
{
    for (const FlRecord *up = record->owner; up; up = up->owner)
        if (!fl_has_searched_children(up)) return false;
    return true;
}

// The search in its defined order, used when the index holds more than one
// reachable record for an id.
FlRecord *search_tree(FlRecord *record, const char *id)
{
    if (record->id && fl_runtime().compareNoCase(record->id, id) == 0) return record;
    if (!fl_has_searched_children(record)) return nullptr;
    for (FlRecord *child = record->firstChild; child; child = child->next)
        if (FlRecord *found = search_tree(child, id)) return found;
    return nullptr;
}

FlRecord *search_in_order(const char *id)
{
    FlRegistry &r = fl_registry;
    if (r.application && r.application->id && fl_runtime().compareNoCase(r.application->id, id) == 0)
        return r.application;
    for (FlDynamicNode *node = r.dynamics; node; node = node->next)
        if (FlRecord *found = search_tree(node->record, id)) return found;
    for (FlRecord *window = r.windows; window; window = window->next)
        if (FlRecord *found = search_tree(window, id)) return found;
    return nullptr;
}

} // namespace

namespace {

// A zero-filled record of a class row with its tables, and `extra` bytes of
// room after it in the same block.
FlRecord *make_record(int classRow, size_t extra)
{
    auto *record = static_cast<FlRecord *>(fl_system().allocMem(sizeof(FlRecord) + extra, 1, "tikoobj"));
    if (!record) return nullptr;
    record->classRow = classRow;
    record->userDataRef = -1;
    record->itemIcon = -1;
    record->groupIcon = -1;
    return record;
}

} // namespace

FlRecord *fl_new_record(int classRow) { return make_record(classRow, 0); }

void fl_append_child(FlRecord *owner, FlRecord *child)
{
    // The child (and what lies under it) becomes reachable or not under its new owner.
    if (child->firstChild)
        forget_all_found();
    else if (child->idLink.entry)
        forget_found(child->idLink.hash);
    child->owner = owner;
    FlRecord **link = owner->lastChild ? &owner->lastChild->next : &owner->firstChild;
    while (*link) link = &(*link)->next;
    *link = child;
    owner->lastChild = child;
}

int fl_reserve_entry(FlRecord *owner, const char *tag)
{
    const size_t n = owner->entryCount;
    const size_t room = owner->entryCapacity > n ? owner->entryCapacity : n;
    if (n + 1 <= room) return 0;
    const size_t capacity = std::max<size_t>(4, room * 2);
    auto *entries = static_cast<char **>(fl_system().allocMem(sizeof(char *) * (capacity + 1), 1, tag));
    if (!entries) return KS_ERR_MEMORY;
    if (owner->classRow == FL_CLASS_LEAF) {
        auto *icons = static_cast<int32_t *>(fl_system().allocMem(sizeof(int32_t) * capacity, 1, "icons"));
        if (!icons) {
            fl_system().freeMem(entries);
            return KS_ERR_MEMORY;
        }
        if (owner->icons) std::memcpy(icons, owner->icons, sizeof(int32_t) * n);
        if (owner->icons) fl_system().freeMem(owner->icons);
        owner->icons = icons;
    }
    if (owner->entries) std::memcpy(entries, owner->entries, sizeof(char *) * n);
    if (owner->entries) fl_system().freeMem(owner->entries);
    owner->entries = entries;
    owner->entryCapacity = capacity;
    return 0;
}

void fl_append_window(FlRecord *window)
{
    FlRecord **link = &fl_registry.windows;
    while (*link) link = &(*link)->next;
    *link = window;
}

bool fl_append_dynamic(FlRecord *record)
{
    auto *node = static_cast<FlDynamicNode *>(fl_system().allocMem(sizeof(FlDynamicNode), 1, "dynobj"));
    if (!node) return false;
    FlRegistry &r = fl_registry;
    node->record = record;
    node->prev = r.lastDynamic;
    (r.lastDynamic ? r.lastDynamic->next : r.dynamics) = node;
    r.lastDynamic = node;
    record->dynamicNode = node;
    return true;
}

namespace {

void leave_attached(FlDynamicNode *node)
{
    if (!node->inAttached) return;
    (node->prevAttached ? node->prevAttached->nextAttached : fl_registry.attached) = node->nextAttached;
    if (node->nextAttached) node->nextAttached->prevAttached = node->prevAttached;
    node->nextAttached = node->prevAttached = nullptr;
    node->inAttached = false;
}

} // namespace

void fl_set_attachment(FlRecord *record, int useState, FlRecord *parent)
{
    record->useState = useState;
    record->parent = parent;
    FlDynamicNode *node = record->dynamicNode;
    if (!node) return;
    if (useState != FL_ATTACHED) {
        leave_attached(node);
    } else if (!node->inAttached) {
        node->prevAttached = nullptr;
        node->nextAttached = fl_registry.attached;
        if (fl_registry.attached) fl_registry.attached->prevAttached = node;
        fl_registry.attached = node;
        node->inAttached = true;
    }
}

void fl_remove_dynamic(FlRecord *record)
{
    FlDynamicNode *node = record->dynamicNode;
    if (!node) return;
    leave_attached(node);
    FlRegistry &r = fl_registry;
    (node->prev ? node->prev->next : r.dynamics) = node->next;
    (node->next ? node->next->prev : r.lastDynamic) = node->prev;
    record->dynamicNode = nullptr;
    fl_system().freeMem(node);
}

KsTagItem *fl_tag_item(const FlRecord *record, uint32_t tag)
{
    for (KsTagItem *t = record->tags; t && t->tag; t++)
        if (t->tag == tag) return t;
    return nullptr;
}

uintptr_t fl_tag_data(const FlRecord *record, uint32_t tag, uintptr_t fallback)
{
    const KsTagItem *item = fl_tag_item(record, tag);
    return item ? item->data : fallback;
}

namespace {

// The room an id takes in host memory: the id as given and, when its folded
// form (which the index compares) does not fit in the record, that form after
// it; a look-up then reads the record only for most ids.
size_t id_room(const char *id, const FoldedId &f, bool *inRecord)
{
    *inRecord = f.length < sizeof(FlRecord::foldedShort);
    return std::strlen(id) + 1 + (*inRecord ? 0 : f.length + 1);
}

// Copies the id (folded as `f`) into `copy` (room from id_room) with its
// folded form and files the record under the folded form's hash; a record
// that had an id keeps its place in the index under the new hash and lets its
// old copy go. 0 or 1000 (the record is unchanged then and `copy` is the caller's).
int store_id(FlRecord *record, const char *id, const FoldedId &f, char *copy, bool inRecord)
{
    const size_t length = std::strlen(id);
    std::memcpy(copy, id, length + 1);
    char *folded = inRecord ? record->foldedShort : copy + length + 1;
    if (f.fits) {
        std::memcpy(folded, f.text, f.length + 1);
    } else {
        size_t at = 0;
        fold(id, [&](const char *bytes, size_t n) {
            std::memcpy(folded + at, bytes, n);
            at += n;
        });
        folded[at] = 0;
    }
    forget_found(f.hash);
    if (record->id) {
        forget_found(record->idLink.hash);
        fl_hash_move(&g_ids, &record->idLink, f.hash);
        if (!record->idInBlock) fl_system().freeMem(record->id);
    } else if (int err = fl_hash_link(&g_ids, &record->idLink, record, f.hash)) {
        return err;
    }
    record->id = copy;
    record->foldedId = folded;
    record->idInBlock = 0;
    return 0;
}

} // namespace

int fl_set_record_id(FlRecord *record, const char *id)
{
    bool inRecord = false;
    const FoldedId f = fold_id(id);
    auto *copy = static_cast<char *>(fl_system().allocMem(id_room(id, f, &inRecord), 0, "tikoid"));
    if (!copy) return KS_ERR_MEMORY;
    if (int err = store_id(record, id, f, copy, inRecord)) {
        fl_system().freeMem(copy);
        return err;
    }
    return 0;
}

FlRecord *fl_new_record_with_id(int classRow, const char *id)
{
    bool inRecord = false;
    const FoldedId f = fold_id(id);
    FlRecord *record = make_record(classRow, id_room(id, f, &inRecord));
    if (!record) return nullptr;
    if (store_id(record, id, f, reinterpret_cast<char *>(record + 1), inRecord)) {
        fl_system().freeMem(record);
        return nullptr;
    }
    record->idInBlock = 1;
    return record;
}

bool fl_has_searched_children(const FlRecord *record)
{
    switch (record->classRow) {
    case FL_CLASS_VGROUP:
    case FL_CLASS_HGROUP:
    case FL_CLASS_COLGROUP:
    case FL_CLASS_SCROLLGROUP:
    case FL_CLASS_VIRTGROUP:
    case FL_CLASS_PAGEVIEW:
    case FL_CLASS_WINDOW:
    case FL_CLASS_DIALOG:
    case FL_CLASS_MENUBAR:
    case FL_CLASS_MENU:
    case FL_CLASS_LISTVIEW:
    case FL_CLASS_LISTVIEW_COLUMN: // its items may have ids
    case FL_CLASS_TREEVIEW:
    case FL_CLASS_TOOLBAR:
    case FL_CLASS_STATUSBAR:
    case FL_CLASS_ACCELERATOR:
    case FL_CLASS_NODE: return true;
    case FL_CLASS_MENU_ITEM: return record->firstChild != nullptr;
    default: return false;
    }
}

FlRecord *fl_find_object(const char *id)
{
    if (!id) return nullptr;
    const size_t length = std::strlen(id);
    if (FlRecord *recalled = recall_found(id, length)) return recalled;
    const FoldedId f = fold_id({id, length});
    FlRecord *found = nullptr;
    size_t cursor = 0;
    while (void *entry = fl_hash_next(&g_ids, f.hash, &cursor)) {
        auto *record = static_cast<FlRecord *>(entry);
        if (!folds_to(id, f, record->foldedId) || !reachable(record)) continue;
        if (found) return search_in_order(id); // more than one: the search order decides
        found = record;
    }
    if (found) remember_found(id, length, f.hash, found);
    return found;
}

int fl_object_and_name(ScriptState *state, FlRecord **record, const char **name)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *id = fl_script().checkString(state, 1, &length);
    *name = fl_script().checkString(state, 2, &length);
    *record = fl_find_object(id);
    return *record ? 0 : fl_error_with_string(FL_ERR_NO_OBJECT, id);
}

const char *fl_record_class_name(const FlRecord *record)
{
    switch (record->classRow) {
    case FL_CLASS_MENU_ITEM: return "Menuitem";
    case FL_CLASS_TOOLBAR_BUTTON: return "Toolbarbutton";
    case FL_CLASS_LISTVIEW_COLUMN: return "Listviewcolumn";
    case FL_CLASS_TREEVIEW_COLUMN: return "Treeviewcolumn";
    case FL_CLASS_NODE: return "Treeviewnode";
    case FL_CLASS_LEAF: return "Treeviewleaf";
    case FL_CLASS_STATUSBAR_ITEM: return "Statusbaritem";
    default: return fl_classes[record->classRow].elementName;
    }
}
