// The creation list of a widget layer object: which layer class realises an
// element, the element's tags and what its class adds to them (frames, input
// modes, texts under the layer's tags), and making the object from it.
#pragma once

#include "toolkit/base.h"

#include <vector>

struct FlRecord;

struct FlCreation {
    const char *className;         // the widget layer class
    int privateClass;              // the plugin's private subclass of it (1 to 22), 0 for none
    std::vector<tk::TagItem> tags; // the record's tags, then what the class adds; ended by the caller
};

// Adds a pair at the end of the list.
void fl_creation_add(FlCreation *c, tk::Word tag, tk::Word data);
// Replaces the data of a tag already in the list, or adds it.
void fl_creation_put(FlCreation *c, tk::Word tag, tk::Word data);
// Moves the pair of a tag to the front: the layer applies a list in order, and
// an item list's entries must be there before its active entry is chosen.
void fl_creation_to_front(FlCreation *c, tk::Word tag);
// The class's tag list keeps an empty pair for what construction fills in
// (a single child, page titles, a list); without one the pair is added.
void fl_creation_fill_slot(FlCreation *c, tk::Word tag, tk::Word data);
// Whether a text has a shortcut marker the layer is to underline (unless NoAutoKey).
bool fl_marks_shortcut(const FlRecord *record, const char *text);

// Creates the layer object; null on failure. Ends the list, gives the
// object its id as the robot's name.
tk::Object *fl_create_prepared(FlRecord *record, FlCreation *creation);

// The error of an element whose object could not be made.
int fl_create_failed(const FlRecord *record);
// The records of a subtree forget their objects: they were disposed of with a
// parent that could not be made.
void fl_forget_objects(FlRecord *record);
