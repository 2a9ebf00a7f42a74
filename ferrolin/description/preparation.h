// The preparation step of each class: which widget layer class realises an
// element and what the layer needs in the creation list beyond the
// element's own tags (frames, input modes, texts under the layer's tags).
#pragma once

#include "toolkit/base.h"

#include <vector>

struct FlRecord;

struct FlCreation {
    const char *className;         // the widget layer class
    int privateClass;              // the plugin's private subclass of it (1 to 22), 0 for none
    std::vector<tk::TagItem> tags; // the record's tags, then what the class adds; ended by the caller
};

// Prepares the creation of a non-container record (and of a container's
// own tags, before its children are added). 0 or an error code: the add-on
// version messages for classes the layer does not have in the needed version.
int fl_prepare_creation(FlRecord *record, FlCreation *creation);

// Creates the layer object; null on failure. Ends the list, gives the
// object its id as the robot's name.
tk::Object *fl_create_prepared(FlRecord *record, FlCreation *creation);
