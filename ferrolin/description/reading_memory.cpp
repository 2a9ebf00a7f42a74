// The reading's memory (reading_memory.h): host blocks of growing size, each
// cut from the front; nothing is given back before the whole goes.
#include "reading_memory.h"

#include "../core/plugin.h"
#include "toolkit/memory.h"

#include <algorithm>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct Block {
    Block *previous;
    size_t size, used; // bytes after the header
};

constexpr size_t kAlign = 16;
constexpr size_t kHeader = (sizeof(Block) + kAlign - 1) & ~(kAlign - 1);
// A small description fits the first block; each further block doubles the room, up to this.
constexpr size_t kFirstBlock = 16 * 1024, kLargestBlock = 256 * 1024;

Block *g_last = nullptr;
size_t g_nextSize = kFirstBlock;
int g_depth = 0;
long g_letGo = 0; // records the build freed since the reading began

char *room_of(Block *block) { return reinterpret_cast<char *>(block) + kHeader; }

// Under the address sanitizer the room of a block not yet handed out is
// poisoned, so reading or writing past a piece is caught as it would be past
// a block of its own; a piece handed out, or a block given back, is usable.
void mark_usable(const char *at, size_t size, bool usable)
{
#if defined(__SANITIZE_ADDRESS__)
    if (usable)
        ASAN_UNPOISON_MEMORY_REGION(at, size);
    else
        ASAN_POISON_MEMORY_REGION(at, size);
#else
    (void)at, (void)size, (void)usable;
#endif
}

void give_back()
{
    while (Block *block = g_last) {
        g_last = block->previous;
        mark_usable(room_of(block), block->size, true);
        fl_system().freeMem(block);
    }
    g_nextSize = kFirstBlock;
}

} // namespace

void *fl_reading_alloc(size_t size)
{
    if (size > (SIZE_MAX >> 2)) return nullptr; // more than any host block can be
    const size_t taken = size ? (size + kAlign - 1) & ~(kAlign - 1) : kAlign;
    if (!g_last || g_last->size - g_last->used < taken) {
        const size_t room = std::max(g_nextSize, taken);
        auto *block = static_cast<Block *>(fl_system().allocMem(kHeader + room, 0, "reading"));
        if (!block) return nullptr;
        *block = Block{g_last, room, 0};
        mark_usable(room_of(block), room, false);
        g_last = block;
        g_nextSize = std::min(g_nextSize * 2, kLargestBlock);
    }
    char *at = room_of(g_last) + g_last->used;
    g_last->used += taken;
    mark_usable(at, size, true);
    return at;
}

FlReadingMemory::FlReadingMemory() { g_depth++; }

void fl_reading_let_go(long records) { g_letGo += records; }

FlReadingMemory::~FlReadingMemory()
{
    if (--g_depth != 0) return;
    give_back();
    tk::returnFreedMemory(g_letGo);
    g_letGo = 0;
}
