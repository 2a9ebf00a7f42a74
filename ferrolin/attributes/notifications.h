// Notification requests of an object: one record per attribute row whose
// changes the script wants to hear about. The records are kept in the
// object's list until the object is freed; installed on the toolkit, they
// come back to the event loop as the application's return ids.
#pragma once

#include "../core/records.h"
#include "../core/vocabulary.h"

#include <cstdint>

// No row of that name: the caller tries the next table.
constexpr int FL_NOT_FOUND = -1;

// Appends a record for the first Notify row of `table` named `name`
// (ignoring case). 0, FL_NOT_FOUND, the id of "Double notification on event
// type "%s"!" when the object has one for that row already, or 1000.
int fl_add_notification(AttributeRow *table, const char *name, FlRecord *record, FlNotification **added);
// fl_add_notification over the object's tables in search order (its own, the
// generic one for widgets, its base class's): the first that knows the name.
int fl_add_notification_named(FlRecord *record, const char *name, FlNotification **added);
// Appends a record for the row with `tag` of the generic table (`generic`) or
// of the class's own table, unless the object has one for such a row. 0, or
// 1000 when the record cannot be made (a lost request is an error, not silence).
int fl_add_notification_by_tag(FlRecord *record, uint32_t tag, bool generic);
// Appends a record for a row that is no row of the class's tables (a widget's
// own report), unless the object has one for it. 0 or 1000.
int fl_add_notification_row(FlRecord *record, AttributeRow *row);
// The "notify" attribute of an element: names separated by ";". 0, or the
// error of the first name that fails ("Unknown notification %s" with
// "\"name\" in line n!").
int fl_add_notify_list(FlRecord *record, const char *names, int line);
// The implicit notifications of an element: the class's row when it has an
// id, "__ContextMenu" when its creation tags hold "ContextMenu". 0 or 1000.
int fl_add_implicit_notifications(FlRecord *record);
// A window's default close handling: a record without row that reports the
// window's close request to the event loop, unless the window has a
// notification on its close request. 0 or 1000.
int fl_add_default_close(FlRecord *window);
// Makes the toolkit report the record's attribute to the application, which
// hands the record back as a return id to the event loop. Nothing happens
// while the object or the application does not exist yet, or when it is
// installed already.
void fl_install_notification(FlNotification *notification);
// Installs every notification of a record and of the records declared in it.
// Always 0: the toolkit's notification service does not fail.
int fl_install_notifications(FlRecord *record);
// The live record that a return id names, or null (an id of a record freed meanwhile).
FlNotification *fl_notification_of(uintptr_t id);
// Adds the standard fields of a notification's event to the table at
// `table`: "class", "attribute", "id", "parent", positions, "triggervalue",
// "tikouserdata", "notifydata". 0, or 1000.
int fl_event_fields(ScriptState *state, FlNotification *notification, int table);
// Frees the records; their queued events and return ids are dropped first.
void fl_free_notifications(FlRecord *record);
