// Notification requests of an object: one record per attribute row whose
// changes the script wants to hear about. The records are kept in the
// object's list until the object is freed.
#pragma once

#include "vocabulary.h"

#include <cstdint>

struct FlRecord;

struct FlNotification {
    FlNotification *next;
    AttributeRow *row;     // the row whose change is reported
    FlRecord *element;     // the notifying object
    int inactive;          // events of an inactive record are dropped
    uint32_t extra;        // filled by widgets before posting (drop position, column)
    char *parentText;      // optional id of a parent entry (owned)
    char *fileList;        // optional dropped file names (owned)
    int installed;         // the toolkit reports its changes
};

// No row of that name: the caller tries the next table.
constexpr int FL_NOT_FOUND = -1;

// Appends a record for the first Notify row of `table` named `name`
// (ignoring case). 0, FL_NOT_FOUND, the id of "Double notification on event
// type "%s"!" when the object has one for that row already, or 1000.
int fl_add_notification(AttributeRow *table, const char *name, FlRecord *record, FlNotification **added);
// Appends a record for the row with `tag` of the generic table (`generic`) or
// of the class's own table, unless the object has one for such a row. 0, or
// 1000 when the record cannot be made (a lost request is an error, not silence).
int fl_add_notification_by_tag(FlRecord *record, uint32_t tag, bool generic);
// The "notify" attribute of an element: names separated by ";". 0, or the
// error of the first name that fails ("Unknown notification %s" with
// "\"name\" in line n!").
int fl_add_notify_list(FlRecord *record, const char *names, int line);
// The implicit notifications of an element: the class's row when it has an
// id, "__ContextMenu" when its creation tags hold "ContextMenu". 0 or 1000.
int fl_add_implicit_notifications(FlRecord *record);
void fl_free_notifications(FlRecord *record);
