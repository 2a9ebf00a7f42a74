// One definition per GUI class: its registry row (element, layer class,
// base row, text, kind bits, allowed parents, attribute and method tables)
// beside its row number, the traits the generic layers ask about, the hooks
// they call where a class does something its own way, what its creation
// needs (the layer class, the preparation, a build of its own) and the rows
// Set and Get use. The definitions live with their classes
// (widgets/classes/); the class list names them in row order.
#pragma once

#include "class_registry.h"
#include "plugin.h"

#include <cstddef>
#include <cstdint>

namespace tk {
struct TagItem;
}
struct FlCreation;
struct FlMethodCall;
struct FlNotification;
struct FlRecord;

// What the generic layers ask of a class instead of its row number.
enum : uint32_t {
    FL_TRAIT_WINDOW = 0x1,              // a window of the application (Window, Dialog)
    FL_TRAIT_DIALOG = 0x2,              // a window with a modal run, made by CreateDialog
    FL_TRAIT_MENU_PART = 0x4,           // a menu bar, a menu or a menu item
    FL_TRAIT_APPLICATION_PART = 0x8,    // declared under the application beside the windows: menus, accelerators
    FL_TRAIT_MENU = 0x10,               // a menu: a submenu, a menu bar's entry or a context menu
    FL_TRAIT_MENU_ITEM = 0x20,          // a menu item (a menu when it has children)
    FL_TRAIT_CONTAINER = 0x40,          // built with its children inside it
    FL_TRAIT_TREE_ENTRY = 0x80,         // a node or leaf of a treeview
    FL_TRAIT_TREE_NODE = 0x100,         // a treeview node, which holds entries
    FL_TRAIT_COLUMN = 0x200,            // a listview's or treeview's column
    FL_TRAIT_TREE_COLUMN = 0x400,       // a treeview's column
    FL_TRAIT_TREEVIEW = 0x800,          // the treeview its columns and entries belong to
    FL_TRAIT_LISTVIEW = 0x1000,         // a listview, whose cells may show brushes
    FL_TRAIT_ITEM_ICONS = 0x2000,       // its <item> entries take an Icon
    FL_TRAIT_NEEDS_ITEM = 0x4000,       // a list of <item> entries that may not be empty
    FL_TRAIT_CELL_EDITING = 0x8000,     // its activation starts cell editing and never reaches the script
    FL_TRAIT_KEYS_ONLY = 0x10000,       // no object of its own: its keys are bound on the window
    FL_TRAIT_FIRST_IN_WINDOW = 0x20000, // stands first in its window's root group (a toolbar)
    FL_TRAIT_LAST_IN_WINDOW = 0x40000,  // stands last in its window's root group (a status bar)
    FL_TRAIT_PAGES = 0x80000,           // its children are pages with titles and icons
    FL_TRAIT_HORIZONTAL = 0x100000,     // a group laying its children out in a row
    FL_TRAIT_NO_PAINT = 0x200000,       // a group the script never paints
    FL_TRAIT_FRAMED_PARENT = 0x400000,  // a group that may hold a dynamic object when it has a frame
    FL_TRAIT_INNER_GROUP = 0x800000,    // its children stand in a virtual group the parser opens inside it
    FL_TRAIT_WIDGET = 0x1000000,        // a widget: the generic table (Hide, Disabled, Tooltip, ...) is searched too
};

// A method the widget code runs: the handler runs the call's message (its
// words are converted already) and pushes the method's results; it sets
// *handled to false to let the toolkit object answer instead. 0 or an error
// id. A list of rows ends with a row without handler.
using FlMethodHandler = int (*)(FlMethodCall *call, bool *handled);
struct FlHandlerRow {
    uint32_t methodId;
    FlMethodHandler handler;
};

// An add-on class the widget layer must have in at least this version, else
// the error; a null name for a class of the layer itself.
struct FlAddOnNeed {
    const char *name;
    int version, revision;
    FlError error;
};

// A tag the widget layer knows under another number, with the value it
// takes there when that differs: what Set sends (Get reads the layer tag
// unless the value is remembered). A list of rows ends with a row of tag 0.
struct FlLayerTag {
    uint32_t tag, layerTag;
    uintptr_t (*layerValue)(uintptr_t value);
};

struct FlClassDef {
    int number;          // its FL_CLASS_ number, which is its place in the class list
    ClassRow registry;   // what the registry knows of the class
    uint32_t traits = 0; // FL_TRAIT_*
    // The tag an item list's entries go under (Choice, Radio, Combobox, Leaf).
    uint32_t entriesTag = 0;
    // The tag its collected text goes under; 0 for the layer's TextContents.
    uint32_t textTag = 0;
    // The tag its children go under in a container's creation list; 0 for a group's child.
    uintptr_t childTag = 0;
    // A Set's tags reached the object: what the class keeps beside it follows.
    void (*afterSet)(FlRecord *record, const tk::TagItem *list) = nullptr;
    // Sets and gets its attributes itself (a toolbar's button through its bar);
    // a get answers false for an attribute it does not hold.
    void (*setAttributes)(const FlRecord *record, const tk::TagItem *list) = nullptr;
    bool (*getAttribute)(const FlRecord *record, uint32_t tag, uintptr_t *value) = nullptr;
    // A column's width, hiding, alignment or title changed: its owner's format and titles follow. 0 or an error.
    int (*columnsChanged)(FlRecord *column) = nullptr;
    // The checks its children must pass before it is built. 0 or an error.
    int (*checkChildren)(const FlRecord *container, size_t children) = nullptr;
    // The notification's value as the class reports it; false to read the object's attribute.
    bool (*rawValue)(const FlNotification *n, uintptr_t *value) = nullptr;
    // The event loop: whether a notification goes on to the script (and what the class does first).
    bool (*report)(FlNotification *n) = nullptr;
    // The trigger value of a notification requested without one in the description; 0 for none.
    uint32_t (*implicitNotification)(const FlRecord *record) = nullptr;
    // The methods its widget code runs before a message would go to the layer; null for none.
    const FlHandlerRow *handlers = nullptr;
    // The widget layer class that realises it (null for the parts its owner
    // builds) and the size-limited or other private subclass, 0 for the class itself.
    const char *layerClass = nullptr;
    int privateClass = 0;
    // The add-on class its layer class is, with the least version it needs.
    FlAddOnNeed addOn = {};
    // Completes the creation list beyond the element's own tags. 0 or an error.
    int (*prepare)(FlRecord *record, FlCreation *creation) = nullptr;
    // Builds the object from the prepared list itself, instead of the
    // construction's one object of the layer class. 0 or an error.
    int (*build)(FlRecord *record, FlCreation *creation) = nullptr;
    // The notification row a built object adds to its own; null for none.
    AttributeRow *(*builtNotification)(const FlRecord *record) = nullptr;
    // Set's tags that go to the layer under another number; null for none.
    const FlLayerTag *layerTags = nullptr;
    // Tags whose values Get reads from the creation list rather than from the
    // object, ended by 0; null for none.
    const uint32_t *rememberedTags = nullptr;
    // The row a menu turns into when it stands inside another menu.
    int submenuRow = 0;
};

// Every definition in the order of enum FlClass. The class list
// (widgets/classes/class_list.cpp) hands itself over when the plugin is
// loaded: the core does not reach the folders above it.
extern const FlClassDef *const *fl_class_defs;
void fl_use_class_list(const FlClassDef *const *list);

// The definition of a class row.
inline const FlClassDef &fl_class_def(int row) { return *fl_class_defs[row]; }
// Whether a class row has a trait.
inline bool fl_class_is(int row, uint32_t trait)
{
    return row >= 0 && row < FL_CLASS_COUNT && (fl_class_defs[row]->traits & trait) != 0;
}
