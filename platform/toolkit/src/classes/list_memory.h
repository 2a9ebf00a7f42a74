// Memory a list, a tree or the text editor gives back after letting much go
// at once.
#pragma once

#include "toolkit/memory.h" // returnFreedMemory

#include <cstddef>

namespace tk {

// The C library's allocator hands the free pages it keeps back to the system
// (a pass over its free lists: worth it only after much was freed).
void returnFreedPages();

// As returnFreedMemory (toolkit/memory.h), after copies of a text of `bytes`
// bytes were let go of: a long text's copies on its way in or out (the
// caller's, the conversions') leave pages behind that only a pass over the
// free lists gives back.
void returnFreedText(size_t bytes);

} // namespace tk
