// The few calls that run against the include order: a lower layer reaches
// code above it only through this table, which the frame fills.
#pragma once

#include "kestrune.h"

struct FlNotification;
struct FlRecord;

struct FlUpcalls {
    // attributes: the standard fields of an event table ("class", "id", ...), for
    // the synchronous callbacks of the core. 0, or 1000.
    int (*eventFields)(ScriptState *state, FlNotification *notification, int table);
    // frame: the host hooks of the event loop, registered once by the first
    // application the description layer builds.
    void (*registerEventHooks)();
    // description: frees a dialog made by CreateDialog (out of the application first). 0 or an error id; a
    // dialog the description declared lives as long as the application and is refused.
    int (*freeDialog)(FlRecord *dialog);
    // description: frees a record and the records under it, taken out of the records around it already
    // (the entries a treeview's Remove took out).
    void (*freeRecordTree)(FlRecord *record);
    // description: frees what the description gave a record (its creation tag list, items and icons) once the
    // layer holds its own copies (a treeview's entry once it is in the tree).
    void (*freeDeclaredValues)(FlRecord *record);
};

extern const FlUpcalls fl_upcalls;
