// Memory a list or tree gives back after letting many entries go at once.
#pragma once

namespace tk {

// After `entries` rows or entries were freed together: when they were many,
// the C library's allocator hands its free pages back to the system (it
// keeps them for reuse otherwise, and the process stays as large as it was
// at its fullest).
void returnFreedMemory(long entries);

} // namespace tk
