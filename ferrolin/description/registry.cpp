// Element records and the registry: creating and freeing records, the
// window and dynamic object lists, and finding an object by id.
#include "records.h"

#include "../attributes/notifications.h"
#include "../attributes/text_encoding.h"
#include "../attributes/xml_attributes.h"
#include "../frame/plugin.h"
#include "../widgets/listview.h"
#include "class_registry.h"
#include "levels.h"
#include "toolkit/charset.h"
#include "toolkit/object.h"

#include <cstring>
#include <string>
#include <unordered_map>

// Registry roots: the application record, the window list and the dynamic object list. All are
// null until a description adds records, and fl_free_everything resets them to null.
FlRegistry fl_registry = {nullptr, nullptr, nullptr};

// fl_free_everything calls this once all records are gone.
void fl_free_brush_images();

namespace {

// The starting size of the text buffer that fl_new_record gives a record whose class has text;
// textCapacity records it.
constexpr size_t kTextStart = 64;

// Ids compare ignoring case: the index is keyed by the id folded to lower case,
// character by character in the system character set.
std::string folded(const char *id)
{
    // Builds the index key for an id, so ids that differ only in case share one key.
    std::string out;
    const std::string_view text(id);
    // Most ids are ASCII: lower them byte by byte.
    bool ascii = true;
    // A single byte of 0x80 or above sends the whole id through the character-by-character path
    // below.
    for (unsigned char c : text) ascii = ascii && c < 0x80;
    if (ascii) {
        out.resize(text.size());
        for (size_t i = 0; i < text.size(); i++)
            out[i] = char(text[i] >= 'A' && text[i] <= 'Z' ? text[i] + 32 : text[i]);
        return out;
    }
    // Walks the id one encoded character at a time. A character with no lower-case encoding, or
    // one that decodes as U+FFFD, keeps its original bytes, so undecodable input still gives the
    // same key each time.
    for (size_t at = 0; at < text.size(); at += tk::charLength(text, at)) {
        const std::string lower = tk::encodeChar(tk::lowerChar(tk::charAt(text, at)));
        if (lower.empty() || tk::charAt(text, at) == 0xFFFD)
            out.append(text.substr(at, tk::charLength(text, at)));
        else
            out += lower;
    }
    return out;
}

// Every record that has an id, by folded id. Ids of findable records are
// unique; a record the search cannot reach may share its id.
std::unordered_multimap<std::string, FlRecord *> &id_index()
{
    // Created on first use. It is a multimap because records that the search cannot reach may
    // share a folded id with a findable record.
    static std::unordered_multimap<std::string, FlRecord *> index;
    return index;
}

// Removes only this record's entry among those sharing its key. It must run while record->id still
// holds the id the record was indexed under, because the key is recomputed from it; a record
// without an id was never indexed.
void unindex(FlRecord *record)
{
    if (!record->id) return;
    auto range = id_index().equal_range(folded(record->id));
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == record) {
            id_index().erase(it);
            return;
        }
}

// A record the search reaches: every record it was declared in is searched for
// its children, and its root is the application, a window or a dynamic object.
bool reachable(const FlRecord *record)
{
    // Walks up through the owners. One ancestor whose children are not searched hides the record;
    // a record with no owner counts as reachable.
    for (const FlRecord *up = record->owner; up; up = up->owner)
        if (!fl_has_searched_children(up)) return false;
    return true;
}

// The search in its defined order, used when the index holds more than one
// reachable record for an id.
FlRecord *search_tree(FlRecord *record, const char *id)
{
    // A record is tested before its children, and children in their declared order, so the first
    // match depth-first wins. A record whose children are not searched can still match itself.
    if (record->id && fl_runtime().compareNoCase(record->id, id) == 0) return record;
    if (!fl_has_searched_children(record)) return nullptr;
    for (FlRecord *child = record->firstChild; child; child = child->next)
        if (FlRecord *found = search_tree(child, id)) return found;
    return nullptr;
}

// The defined order is the application's own id (its children are not descended here), then
// dynamic objects in the order they were added, then windows in list order.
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

void free_text_array(char **texts, size_t count)
{
    if (!texts) return;
    for (size_t i = 0; i < count; i++) fl_system().freeMem(texts[i]);
    fl_system().freeMem(texts);
}

// Unindexes first, while the id it was indexed under is still allocated. The script reference is
// released only when one was taken (userDataRef >= 0) and a script state still exists.
void free_record(FlRecord *record)
{
    unindex(record);
    fl_free_list_show(record);
    fl_free_notifications(record);
    fl_free_tag_list(record->classRow, record->tags);
    free_text_array(record->entries, record->entryCount);
    const KsSystemServices &sys = fl_system();
    if (record->userDataRef >= 0 && fl.state) fl_script().unreference(fl.state, int(record->userDataRef));
    for (void *owned : {static_cast<void *>(record->text), static_cast<void *>(record->icons),
                        static_cast<void *>(record->id), static_cast<void *>(record->userDataText),
                        static_cast<void *>(record->notifyData)})
        if (owned) sys.freeMem(owned);
    sys.freeMem(record);
}

} // namespace

// Fills in the class row and that class's attribute and method tables, and sets userDataRef,
// itemIcon and groupIcon to -1. If the text buffer cannot be had, the record is freed too and null
// comes back, so the caller never sees a half-made record.
FlRecord *fl_new_record(int classRow)
{
    auto *record = static_cast<FlRecord *>(fl_system().allocMem(sizeof(FlRecord), 1, "tikoobj"));
    if (!record) return nullptr;
    record->classRow = classRow;
    record->attributes = fl_classes[classRow].attributes;
    record->methods = fl_classes[classRow].methods;
    record->userDataRef = -1;
    record->itemIcon = -1;
    record->groupIcon = -1;
    if (fl_classes[classRow].hasText) {
        record->text = static_cast<char *>(fl_system().allocMem(kTextStart, 1, "textbuf"));
        if (!record->text) {
            fl_system().freeMem(record);
            return nullptr;
        }
        record->textCapacity = kTextStart;
    }
    return record;
}

// Starts from lastChild's link and walks on to the true end, so a child linked after lastChild is
// not overwritten; lastChild then points at the new child.
void fl_append_child(FlRecord *owner, FlRecord *child)
{
    child->owner = owner;
    FlRecord **link = owner->lastChild ? &owner->lastChild->next : &owner->firstChild;
    while (*link) link = &(*link)->next;
    *link = child;
    owner->lastChild = child;
}

// Walks from the head each time. Windows keep their append order, which is the order in which
// search_in_order tries them.
void fl_append_window(FlRecord *window)
{
    FlRecord **link = &fl_registry.windows;
    while (*link) link = &(*link)->next;
    *link = window;
}

// False only when the node cannot be allocated; the record is then in no list, and the caller
// keeps it.
bool fl_append_dynamic(FlRecord *record)
{
    auto *node = static_cast<FlDynamicNode *>(fl_system().allocMem(sizeof(FlDynamicNode), 1, "dynobj"));
    if (!node) return false;
    node->record = record;
    FlDynamicNode **link = &fl_registry.dynamics;
    while (*link) link = &(*link)->next;
    *link = node;
    return true;
}

// Unlinks and frees only the first node holding the record. The record itself is untouched, and a
// record with no node leaves the list as it was.
void fl_remove_dynamic(FlRecord *record)
{
    for (FlDynamicNode **link = &fl_registry.dynamics; *link; link = &(*link)->next) {
        if ((*link)->record != record) continue;
        FlDynamicNode *node = *link;
        *link = node->next;
        fl_system().freeMem(node);
        return;
    }
}

// The list ends at the first tag of 0; a record without tags gives null.
KsTagItem *fl_tag_item(const FlRecord *record, uint32_t tag)
{
    for (KsTagItem *t = record->tags; t && t->tag; t++)
        if (t->tag == tag) return t;
    return nullptr;
}

// The fallback applies only when the tag is absent. A present tag whose data is 0 returns 0.
uintptr_t fl_tag_data(const FlRecord *record, uint32_t tag, uintptr_t fallback)
{
    const KsTagItem *item = fl_tag_item(record, tag);
    return item ? item->data : fallback;
}

// Copies the new id first, so a failed allocation leaves the old id and its index entry in place.
// Only then is the record unindexed under the old id, which is freed before the copy is indexed.
int fl_set_record_id(FlRecord *record, const char *id)
{
    char *copy = fl_copy_text(id, std::strlen(id), "tikoid");
    if (!copy) return KS_ERR_MEMORY;
    unindex(record);
    if (record->id) fl_system().freeMem(record->id);
    record->id = copy;
    id_index().emplace(folded(copy), record);
    return 0;
}

// Frees children before their owner, in declared order, and reads each next link before its child
// goes. The while and return run the body at most once, so a null record does nothing.
void fl_free_record_tree(FlRecord *record)
{
    while (record) {
        FlRecord *child = record->firstChild;
        while (child) {
            FlRecord *next = child->next;
            fl_free_record_tree(child);
            child = next;
        }
        free_record(record);
        return;
    }
}

// These container classes have their children searched. A menu item has them searched only when it
// has children.
bool fl_has_searched_children(const FlRecord *record)
{
    switch (record->classRow) {
    case FL_CLASS_VGROUP: case FL_CLASS_HGROUP: case FL_CLASS_COLGROUP: case FL_CLASS_SCROLLGROUP:
    case FL_CLASS_VIRTGROUP: case FL_CLASS_PAGEVIEW: case FL_CLASS_WINDOW: case FL_CLASS_DIALOG:
    case FL_CLASS_MENUBAR: case FL_CLASS_MENU: case FL_CLASS_LISTVIEW: case FL_CLASS_TREEVIEW:
    case FL_CLASS_TOOLBAR: case FL_CLASS_STATUSBAR: case FL_CLASS_ACCELERATOR: case FL_CLASS_NODE:
        return true;
    case FL_CLASS_MENU_ITEM: return record->firstChild != nullptr;
    default: return false;
    }
}

// Counts only reachable index entries. With one, it is returned directly; a second sends the
// lookup to the full ordered search. For example, two reachable "OK" buttons, one in a dynamic
// object and one in a window, give the dynamic object's button.
FlRecord *fl_find_object(const char *id)
{
    if (!id) return nullptr;
    auto range = id_index().equal_range(folded(id));
    FlRecord *found = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        if (!reachable(it->second)) continue;
        if (found) return search_in_order(id); // more than one: the search order decides
        found = it->second;
    }
    return found;
}

// Script argument 1 is the object id and argument 2 the name. The required-version check runs
// before either is read, and an unknown id becomes an error that carries the id text.
int fl_object_and_name(ScriptState *state, FlRecord **record, const char **name)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *id = fl_script().checkString(state, 1, &length);
    *name = fl_script().checkString(state, 2, &length);
    *record = fl_find_object(id);
    return *record ? 0 : fl_error_with_string(FL_ERR_NO_OBJECT, id);
}

// These rows share an element name with no class of their own, so they name themselves here; every
// other row takes its class's element name.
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

// Toolkit objects are disposed before any record is freed, so no object is left pointing at freed
// records. Dynamic nodes are unlinked before they are freed.
void fl_free_everything()
{
    FlRegistry &r = fl_registry;
    // The application disposes of its windows; windows built before the
    // application existed go one by one.
    if (r.application && r.application->object) {
        tk::disposeObject(r.application->object);
    } else {
        for (FlRecord *window = r.windows; window; window = window->next) tk::disposeObject(window->object);
    }
    for (FlRecord *window = r.windows; window;) {
        FlRecord *next = window->next;
        fl_free_record_tree(window);
        window = next;
    }
    while (FlDynamicNode *node = r.dynamics) {
        r.dynamics = node->next;
        // An attached object went with its parent.
        if (node->record->useState != FL_ATTACHED) tk::disposeObject(node->record->object);
        fl_free_record_tree(node->record);
        fl_system().freeMem(node);
    }
    // Last: freeing the others' notifications still reads the application record.
    if (r.application) fl_free_record_tree(r.application);
    fl_free_brush_images();
    // The reset lets a later CreateApp start from an empty registry at level 0 under a root of
    // kind FL_KIND_ROOT.
    r = FlRegistry{nullptr, nullptr, nullptr};
    fl_level = 0;
    fl_levels[0] = FlLevel{FL_KIND_ROOT, nullptr};
}
