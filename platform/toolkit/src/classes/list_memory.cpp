// Memory a list, a tree or the text editor gives back (list_memory.h).
#include "classes/list_memory.h"

// A C library header first: it says which C library this is (__GLIBC__), and only glibc has malloc_trim.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tk {

namespace {

// Fewer entries than this leave too little behind to be worth a pass over the allocator's free lists.
constexpr long kManyEntries = 10000;
// Nor do shorter texts: their copies fit in the pages the allocator keeps anyway.
constexpr size_t kLongText = 256 * 1024;

} // namespace

void returnFreedPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnFreedMemory(long entries)
{
    if (entries >= kManyEntries) returnFreedPages();
}

void returnFreedText(size_t bytes)
{
    if (bytes >= kLongText) returnFreedPages();
}

} // namespace tk
