// The host-memory hash index: open addressing with linear probing over a
// power-of-two slot array; removal shifts the following slots back.
#include "hash_index.h"

#include "plugin.h"

namespace {

constexpr size_t kFirstSlots = 16;

// The slot a hash starts probing at. The hash is mixed first, so that hashes
// differing only in their high bits (pointers, similar ids) spread out.
size_t home(size_t capacity, uint32_t hash)
{
    hash ^= hash >> 16;
    hash *= 0x45D9F3Bu;
    hash ^= hash >> 16;
    return hash & (capacity - 1);
}

// Files an entry into an array with a free slot; the count is the caller's.
void place(FlHashSlot *slots, size_t capacity, void *entry, uint32_t hash)
{
    size_t at = home(capacity, hash);
    while (slots[at].entry) at = (at + 1) & (capacity - 1);
    slots[at] = {hash, entry};
}

// Moves the entries to a new array of `capacity` slots: 0, or 1000 when the
// host has no memory for it (the index is unchanged then).
int resize(FlHashIndex *index, size_t capacity)
{
    auto *slots = static_cast<FlHashSlot *>(fl_system().allocMem(capacity * sizeof(FlHashSlot), 1, index->tag));
    if (!slots) return KS_ERR_MEMORY;
    for (size_t s = 0; s < index->capacity; s++)
        if (index->slots[s].entry) place(slots, capacity, index->slots[s].entry, index->slots[s].hash);
    if (index->slots) fl_system().freeMem(index->slots);
    index->slots = slots;
    index->capacity = capacity;
    return 0;
}

// The slot holding `entry` under `hash`, or the capacity when there is none.
size_t find_slot(const FlHashIndex *index, const void *entry, uint32_t hash)
{
    if (!index->slots) return index->capacity;
    const size_t mask = index->capacity - 1;
    for (size_t at = home(index->capacity, hash); index->slots[at].entry; at = (at + 1) & mask)
        if (index->slots[at].entry == entry) return at;
    return index->capacity;
}

// Empties slot `at`, then moves back each following entry that may sit there:
// one whose probe starts at or before the emptied slot. No look-up then meets
// a free slot before the entry it looks for.
void empty_slot(FlHashIndex *index, size_t at)
{
    const size_t mask = index->capacity - 1;
    FlHashSlot *slots = index->slots;
    for (size_t next = (at + 1) & mask; slots[next].entry; next = (next + 1) & mask) {
        const size_t start = home(index->capacity, slots[next].hash);
        // The entry stays when its start lies cyclically in (at, next].
        const bool stays = at <= next ? (at < start && start <= next) : (at < start || start <= next);
        if (stays) continue;
        slots[at] = slots[next];
        at = next;
    }
    slots[at] = {0, nullptr};
}

} // namespace

int fl_hash_link(FlHashIndex *index, FlHashLink *link, void *entry, uint32_t hash)
{
    if (4 * (index->count + 1) > 3 * index->capacity)
        if (int err = resize(index, index->capacity ? 2 * index->capacity : kFirstSlots)) return err;
    place(index->slots, index->capacity, entry, hash);
    index->count++;
    link->entry = entry;
    link->hash = hash;
    return 0;
}

void fl_hash_unlink(FlHashIndex *index, FlHashLink *link)
{
    if (!link->entry) return; // never filed, or taken out already
    const size_t at = find_slot(index, link->entry, link->hash);
    link->entry = nullptr;
    if (at == index->capacity) return;
    empty_slot(index, at);
    if (--index->count == 0) {
        fl_system().freeMem(index->slots);
        index->slots = nullptr;
        index->capacity = 0;
    } else if (index->capacity > kFirstSlots && 8 * index->count < index->capacity) {
        resize(index, index->capacity / 2); // without memory for it, the larger array serves on
    }
}

void fl_hash_move(FlHashIndex *index, FlHashLink *link, uint32_t hash)
{
    const size_t at = find_slot(index, link->entry, link->hash);
    if (at == index->capacity) return;
    empty_slot(index, at);
    place(index->slots, index->capacity, link->entry, hash);
    link->hash = hash;
}

void *fl_hash_next(const FlHashIndex *index, uint32_t hash, size_t *cursor)
{
    if (!index->slots) return nullptr;
    const size_t mask = index->capacity - 1, start = home(index->capacity, hash);
    for (size_t &n = *cursor; n < index->capacity; n++) {
        const FlHashSlot &slot = index->slots[(start + n) & mask];
        if (!slot.entry) break;
        if (slot.hash == hash) {
            n++;
            return slot.entry;
        }
    }
    return nullptr;
}
