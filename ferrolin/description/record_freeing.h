// Freeing element records and the whole application.
#pragma once

struct FlRecord;

// Frees a record and everything it owns, with its declared children; the
// toolkit objects are not touched (their owner disposes of them).
void fl_free_record_tree(FlRecord *record);

// Frees what the description gave a record (its creation tag list with the
// values it owns, its items and their icons) and leaves it without them.
void fl_free_declared_values(FlRecord *record);

// Frees the whole application: toolkit objects, records, dynamic objects,
// the parser's state.
void fl_free_everything();

// Frees a dialog made by CreateDialog or declared in the description (the end of a modal run with keep
// 0): taken out of the application when it is in it (a declared one also out of the window list), its
// toolkit object disposed, its records freed. 0 or an error id.
int fl_free_dialog(FlRecord *dialog);
