// Freeing element records and the whole application.
#pragma once

struct FlRecord;

// Frees a record and everything it owns, with its declared children; the
// toolkit objects are not touched (their owner disposes of them).
void fl_free_record_tree(FlRecord *record);

// Frees the whole application: toolkit objects, records, dynamic objects,
// the parser's state.
void fl_free_everything();
