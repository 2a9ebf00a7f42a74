// The preparation step of each element: the layer class and the creation
// list its class definition names (core/class_def.h), with the element's own
// tags first and what the class adds after them.
#pragma once

#include "../widgets/creation.h"

// Prepares the creation of a non-container record (and of a container's
// own tags, before its children are added). 0 or an error code: the add-on
// version messages for classes the layer does not have in the needed version.
int fl_prepare_creation(FlRecord *record, FlCreation *creation);
