// Memory a list or tree gives back (list_memory.h).
#include "classes/list_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tk {

namespace {

// Fewer entries than this leave too little behind to be worth a pass over the allocator's free lists.
constexpr long kManyEntries = 10000;

} // namespace

void returnFreedMemory(long entries)
{
    if (entries < kManyEntries) return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tk
