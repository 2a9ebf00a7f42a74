// The reading's memory (reading_memory.h): host blocks of growing size, each
// cut from the front; nothing is given back before the whole goes.
#include "reading_memory.h"

#include "../core/plugin.h"

#include <algorithm>
#include <cstdint>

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

void give_back()
{
    while (Block *block = g_last) {
        g_last = block->previous;
        fl_system().freeMem(block);
    }
    g_nextSize = kFirstBlock;
}

} // namespace

void *fl_reading_alloc(size_t size)
{
    size = (size + kAlign - 1) & ~(kAlign - 1);
    if (!size) size = kAlign;
    if (!g_last || g_last->size - g_last->used < size) {
        const size_t room = std::max(g_nextSize, size);
        auto *block = static_cast<Block *>(fl_system().allocMem(kHeader + room, 0, "reading"));
        if (!block) return nullptr;
        *block = Block{g_last, room, 0};
        g_last = block;
        g_nextSize = std::min(g_nextSize * 2, kLargestBlock);
    }
    char *at = reinterpret_cast<char *>(g_last) + kHeader + g_last->used;
    g_last->used += size;
    return at;
}

FlReadingMemory::FlReadingMemory() { g_depth++; }

FlReadingMemory::~FlReadingMemory()
{
    if (--g_depth == 0) give_back();
}
