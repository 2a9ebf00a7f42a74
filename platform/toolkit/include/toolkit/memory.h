// Memory the layer's users give back after letting much go at once.
#pragma once

#include "toolkit/api.h"

namespace tk {

// After `entries` rows, entries or records were freed together: when they
// were many, the C library's allocator hands its free pages back to the
// system (it keeps them for reuse otherwise, and the process stays as large
// as it was at its fullest).
TK_API void returnFreedMemory(long entries);

} // namespace tk
