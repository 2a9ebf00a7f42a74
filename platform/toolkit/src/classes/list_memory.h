// Memory a list, a tree or the text editor gives back after letting much go
// at once.
#pragma once

#include <cstddef>

namespace tk {

// The C library's allocator hands the free pages it keeps back to the system
// (a pass over its free lists: worth it only after much was freed).
void returnFreedPages();

// After `entries` rows or entries were freed together: when they were many,
// the C library's allocator hands its free pages back to the system (it
// keeps them for reuse otherwise, and the process stays as large as it was
// at its fullest).
void returnFreedMemory(long entries);

// The same after copies of a text of `bytes` bytes were let go of: a long
// text's copies on its way in or out (the caller's, the conversions') leave
// pages behind that only a pass over the free lists gives back.
void returnFreedText(size_t bytes);

} // namespace tk
