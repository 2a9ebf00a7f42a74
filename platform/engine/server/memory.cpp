#include "memory.h"

#include <malloc.h>

namespace engine::server {

void keepFreedMemory()
{
    // Explicit values also stop the allocator from moving these limits by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

void giveBackFreedMemory() { malloc_trim(0); }

} // namespace engine::server
