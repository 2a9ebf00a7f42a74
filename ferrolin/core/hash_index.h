// An index by hash in host memory: one array of slots, each a hash and the
// entry filed under it, apart from the entries themselves. A look-up reads
// slots next to each other (most often one cache line) and compares hashes
// there; only a slot whose hash matches sends the caller to its entry. The
// array doubles when three quarters of it is taken and halves when less than
// an eighth is; an entry taken out moves the following ones back, so removal
// leaves no marks behind that would lengthen later look-ups. Only the slot
// array is allocated, and a failure there is the host's "Out of memory"
// (1000) like any other allocation of the plugin. Holds the id index of the
// records and the set of live notification records.
#pragma once

#include <cstddef>
#include <cstdint>

// What an entry keeps of its place in one index: the entry and the hash it is
// filed under (entry null: not filed).
struct FlHashLink {
    void *entry;
    uint32_t hash;
};

struct FlHashSlot {
    uint32_t hash;
    void *entry; // null: a free slot
};

struct FlHashIndex {
    FlHashSlot *slots; // host memory under `tag`; null while the index is empty
    size_t capacity;   // a power of two, or 0
    size_t count;      // entries filed
    const char *tag;   // the host memory tag of the slot array
};

// Files an entry under `hash`. Grows the slot array first when it would be
// more than three quarters full: 0, or 1000 when the host has no memory for it
// (nothing is filed then).
int fl_hash_link(FlHashIndex *index, FlHashLink *link, void *entry, uint32_t hash);
// Takes a filed entry out (nothing happens when it is not filed); an index
// that becomes empty gives its slot array back to the host.
void fl_hash_unlink(FlHashIndex *index, FlHashLink *link);
// Files a filed entry under a new hash; never allocates, never fails.
void fl_hash_move(FlHashIndex *index, FlHashLink *link, uint32_t hash);
// The entries filed under `hash`, one a call: start with *cursor = 0 and call
// again with the same cursor until it answers null. Entries under other hashes
// are never answered (nor read); the index must not change in between.
void *fl_hash_next(const FlHashIndex *index, uint32_t hash, size_t *cursor);

// The hash of a sequence of bytes, continued from `hash` (start with FL_HASH_START).
// Inline: its callers hash a few bytes at a time, where a call would cost more than the hashing.
constexpr uint32_t FL_HASH_START = 2166136261u;
inline uint32_t fl_hash_bytes(uint32_t hash, const void *bytes, size_t length)
{
    const auto *p = static_cast<const unsigned char *>(bytes);
    for (size_t i = 0; i < length; i++) hash = (hash ^ p[i]) * 16777619u;
    return hash;
}
