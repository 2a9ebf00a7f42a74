// Element records: one per TIKO object, from the moment its element is parsed
// until the object is freed; and the registry that holds them (the
// application record, the window list, the dynamic object list) with the
// lookup of an object by id.
#pragma once

#include "hash_index.h"
#include "vocabulary.h"

#include "kestrune.h"

#include <cstddef>
#include <cstdint>

namespace tk {
struct Object;
}

struct FlRecord;
struct FlDynamicNode;

// A notification request of an object: one record per attribute row whose
// changes the script wants to hear about, kept in the object's list until the
// object is freed (attributes/notifications.h makes and installs them).
struct FlNotification {
    FlNotification *next;
    AttributeRow *row;   // the row whose change is reported
    FlRecord *element;   // the notifying object
    int inactive;        // events of an inactive record are dropped
    uint32_t extra;      // filled by widgets before posting (drop position, column)
    char *parentText;    // optional id of a parent entry (owned)
    char *picked;        // "__ContextMenu": the identifier of the item picked last (owned)
    char *fileList;      // optional dropped file names (owned)
    int installed;       // the toolkit reports its changes
    int closeRequest;    // the default close handling of a window (no row): the event loop acts itself
    FlHashLink liveLink; // its link in the set of live records, which return ids are checked against
};

// Use states of a record.
enum : int { FL_DETACHED = 0, FL_ATTACHED = 1, FL_CONTEXT_MENU = 2 };

// The fields are ordered so that the record packs without holes: a tree
// holds one record per entry, so every word here is paid once per entry.
struct FlRecord {
    FlRecord *next; // next sibling, or next in the window list
    FlRecord *firstChild;
    FlRecord *parent;              // the record it is attached to (set when built or attached)
    char *id;                      // owned copy of "id", or null
    KsTagItem *tags;               // the creation tag list (owned, with the values it owns)
    tk::Object *object;            // the toolkit object
    tk::Object *outer;             // what is placed in the parent when it differs from `object`
    uintptr_t widget[1];           // the word of the widget class (its own state, or a tree's entry)
    char **entries;                // null-terminated item texts (item lists)
    int32_t *icons;                // one brush number per entry (Leaf), -1 for none
    FlNotification *notifications; // requested notifications
    char *userDataText;            // "userdata" from XML
    intptr_t userDataRef;          // a host reference to a script value; -1 for none
    char *notifyData;              // "notifydata"
    FlRecord *owner;               // the record it was declared in (null for roots)
    const char *foldedId;          // the id folded to lower case: in `foldedShort` or in the block of `id`
    char foldedShort[16];          // a folded id that fits, beside `owner`: a found id reads one place of the record
    size_t entryCount;             // entries in `entries`
    FlHashLink idLink;             // its link in the id index
    FlDynamicNode *dynamicNode;    // its node in the dynamic object list, or null
    FlRecord *lastChild;           // the last of the declared children (appending needs no walk)
    size_t entryCapacity;          // entries `entries` has room for before the terminator (0: entryCount)
    int classRow;
    int32_t itemIcon;       // the icon of the <item> being read (Leaf)
    int32_t groupIcon;      // the brush number of a group's "Icon" (-1 for none)
    int useState;           // FL_DETACHED, FL_ATTACHED or FL_CONTEXT_MENU
    uint8_t submenu;        // a <menu> turned into a menu item with a submenu
    uint8_t entriesInBlock; // `entries` is one block with the icons and texts in the reading's memory (a declared leaf)
    uint8_t tagsInBlock;    // `tags` (plain values only) begins that block, before `entries`
    uint8_t idInBlock;      // `id` lies in the record's own block, after the record
    uint8_t entryWithoutId; // a treeview: one of its declared entries has no id (its record may go once it is filled)
};

struct FlDynamicNode {
    FlDynamicNode *next;
    FlDynamicNode *prev;
    FlRecord *record;
    // The list of the dynamic objects now attached to a parent, which freeing
    // a dynamic object searches for the ones inside it (attach.cpp).
    FlDynamicNode *nextAttached;
    FlDynamicNode *prevAttached;
    bool inAttached;
};

struct FlRegistry {
    FlRecord *application;
    FlRecord *windows;          // window and dialog records in document order
    FlDynamicNode *dynamics;    // dynamic objects in creation order
    FlDynamicNode *lastDynamic; // the last of them: adding one takes constant time
    FlDynamicNode *attached;    // the attached ones among them, in no particular order
};

extern FlRegistry fl_registry;

// A new record of a class row, zero-filled (its attribute and method tables are
// those of the class row, fl_classes). Null when out of memory.
FlRecord *fl_new_record(int classRow);
// Links a record as the last child of `owner`.
void fl_append_child(FlRecord *owner, FlRecord *child);
// Makes room in an item-list record's entry array (and, for a Leaf, its icon
// array) for one entry more than it holds, doubling the room when it runs
// out, so that adding entries one by one takes linear time. The new arrays
// are host memory under `tag`; the old entries are copied over. 0, or 1000
// when out of memory (the record is unchanged then).
int fl_reserve_entry(FlRecord *owner, const char *tag);
// Appends to the window list; appends a node to the dynamic object list (false when out of memory).
void fl_append_window(FlRecord *window);
bool fl_append_dynamic(FlRecord *record);
// Unlinks the dynamic object list's node of `record`, if any, and frees it.
void fl_remove_dynamic(FlRecord *record);
// Puts a record into a parent record (FL_ATTACHED) or takes it out
// (FL_DETACHED, `parent` null); a dynamic object joins or leaves the list
// of attached dynamic objects.
void fl_set_attachment(FlRecord *record, int useState, FlRecord *parent);

// The item of a tag in a record's creation tag list, or null; its data, or `fallback`.
KsTagItem *fl_tag_item(const FlRecord *record, uint32_t tag);
uintptr_t fl_tag_data(const FlRecord *record, uint32_t tag, uintptr_t fallback = 0);

// Gives a record its id (an owned copy) and makes it findable. 0 or 1000.
int fl_set_record_id(FlRecord *record, const char *id);
// A new record of a class row (as fl_new_record) with its id, findable; the
// id is kept in the record's own block, so the record is one allocation.
// Null when out of memory.
FlRecord *fl_new_record_with_id(int classRow, const char *id);

// Takes a record out of the id index (before its id changes or it is freed).
void fl_unindex_record(FlRecord *record);

// The object with this id (ignoring case), in the search order: the
// application, each dynamic object's tree, each window's tree; a tree is
// searched only through records that can have children.
FlRecord *fl_find_object(const char *id);

// The start of the commands that name an object and then an attribute or
// method: the require check, the id (argument 1) and the name (argument 2),
// the object. 0, or the require message or "Cannot find TIKO object "%s"!".
int fl_object_and_name(ScriptState *state, FlRecord **record, const char **name);

// Whether records of this class row are searched for their children.
bool fl_has_searched_children(const FlRecord *record);

// The element name a record is known by ("class" of Get): "Menuitem",
// "Toolbarbutton", "Listviewcolumn", "Treeviewcolumn", "Treeviewnode",
// "Treeviewleaf", "Statusbaritem", or the class row's element name.
const char *fl_record_class_name(const FlRecord *record);
