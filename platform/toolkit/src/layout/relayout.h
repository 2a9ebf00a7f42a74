// Laying a window out again when its contents changed.
#pragma once

#include "toolkit/layout.h"

namespace tk {

// Re-lays out the window holding the object now (nothing while it is not
// open): the window keeps its size when its contents fit, else it grows or
// shrinks to fit; then everything is drawn anew.
void requestLayout(Object *object);

} // namespace tk
