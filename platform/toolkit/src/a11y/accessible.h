// The accessible objects the bridge exports: one for the process (the
// application, its children the windows on the desktop), one per layer object
// a client reached, and one per row of a list or a tree. Each is made when a
// client first asks for it and kept while its object lives; an accessible
// whose object went answers as defunct.
#pragma once

#include <atk/atk.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct Object;

struct TkAccessible {
    AtkObject parent;
    Object *object;     // the layer object (the list of a row); null for the application
    uint64_t serial;    // the object's, so a later object at its address is not taken for it
    long row;           // a row of the list or tree, else -1
    gchar *name;        // the last name answered (ATK hands out borrowed texts)
    gchar *description; // the last description answered (the same)
    gchar *toldText;    // the text as last reported, so a change is told as the span that changed; null before
    bool defunct;       // its object went
};

struct TkAccessibleClass {
    AtkObjectClass parent;
};

// The application object (made on first use).
AtkObject *a11yRoot();
// The accessible of a layer object (made on first use; the registry keeps it,
// so the answer is borrowed), null for an object that is not shown to clients.
AtkObject *accessibleOf(Object *object);
// The same when one was made already, else null.
AtkObject *knownAccessibleOf(Object *object);
// The accessible of a list's or tree's row (borrowed).
AtkObject *rowAccessibleOf(Object *list, long row);
// Its live layer object, or null (the application, a gone object).
Object *liveObjectOf(AtkObject *accessible);
TkAccessible *asTk(AtkObject *accessible);
// Whether an object is shown to clients: windows, widgets and menus.
bool exposed(Object *object);
// An object's children as clients see them (not for lists and trees: rows).
std::vector<Object *> exposedChildren(Object *object);
// The number of rows of a list or tree; -1 for any other object.
long rowCount(Object *object);
// Forgets an object's accessible (it is being disposed): it becomes defunct
// and is handed back for the events that say so, with a reference the
// caller drops; null when none was made.
AtkObject *forgetAccessible(Object *object);
// Forgets a list's row accessibles (its rows changed): they become defunct.
void forgetRows(Object *list);

// The message requester's dialog while one is on show, else null (requester.cpp).
AtkObject *requesterDialog();

// A press and release in the middle of a register's tab, as the pointer gives it (action.cpp).
void clickTab(Object *tabs, long index);

// Selection in a menu bar and its menus (menu_selection.cpp): whether the
// object has one, the index of its selected child (the menu on show, the item
// lit) if any, and opening the menu with the child lit.
bool hasMenuSelection(Object *object);
std::vector<long> menuSelectionOf(Object *object);
bool chooseMenuChild(Object *object, long index);

// The interfaces (one file each).
void initComponent(AtkComponentIface *iface);
void initAction(AtkActionIface *iface);
void initText(AtkTextIface *iface);
void initEditableText(AtkEditableTextIface *iface);
void initValue(AtkValueIface *iface);
void initSelection(AtkSelectionIface *iface);
void initTable(AtkTableIface *iface);

} // namespace tk
