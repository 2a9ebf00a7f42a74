// Open-addressing set of handles, grown by doubling before it is half full.
#include "handle_set.h"

#include "../frame/plugin.h"

namespace {

size_t slot_of(engine::Handle handle, size_t capacity)
{
    uint64_t h = uint64_t(handle);
    h ^= h >> 29;
    h *= 0x9E3779B97F4A7C15ull;
    // Keeps the high half of the mixed value, masked to the table. Capacity is always a power of
    // two (64, then doubled), so the mask keeps the slot in range.
    return size_t(h >> 32) & (capacity - 1);
}

// Inserts into a table known to have room; returns whether the handle was new.
bool insert(engine::Handle *slots, size_t capacity, engine::Handle handle)
{
    // Linear probing wraps around the table. It always stops, since adds keep the table under half
    // full and an empty (zero) slot exists.
    for (size_t i = slot_of(handle, capacity);; i = (i + 1) & (capacity - 1)) {
        if (slots[i] == handle) return false;
        if (slots[i] == 0) {
            slots[i] = handle;
            return true;
        }
    }
}

bool grow(SvHandleSet *set)
{
    size_t capacity = set->capacity ? set->capacity * 2 : 64;
    auto *slots =
        static_cast<engine::Handle *>(sv_system().allocMem(capacity * sizeof(engine::Handle), 1, "handleset"));
    if (!slots) return false;
    // Slots depend on capacity, so each stored handle is placed again in the larger table.
    for (size_t i = 0; i < set->capacity; i++)
        if (set->slots[i]) insert(slots, capacity, set->slots[i]);
    sv_system().freeMem(set->slots);
    set->slots = slots;
    set->capacity = capacity;
    return true;
}

} // namespace

int sv_handle_set_add(SvHandleSet *set, engine::Handle handle)
{
    // With count 32 and capacity 64, 33*2=66>64 grows to 128. On an empty set, capacity 0
    // allocates 64.
    if ((set->count + 1) * 2 > set->capacity && !grow(set)) return -KS_ERR_MEMORY;
    // A duplicate answers 0 and leaves the count unchanged.
    if (!insert(set->slots, set->capacity, handle)) return 0;
    set->count++;
    return 1;
}

void sv_handle_set_free(SvHandleSet *set)
{
    sv_system().freeMem(set->slots);
    *set = {nullptr, 0, 0};
}
