// Pixel formats inside the library: the depth a format stands for and which
// numbers are formats at all.
#pragma once

#include "toolkit/pixels.h"

namespace tk {

// The depth a format stands for (8, 15, 16, 24, 32), or 0.
int formatDepth(int format);
bool validFormat(int format);

} // namespace tk
