// An index by hash in host memory: the entries carry their own links, so
// linking one never allocates; only the bucket array does, when the index
// grows, and a failure there is the host's "Out of memory" (1000) like any
// other allocation of the plugin. Holds the id index of the records and the
// set of live notification records.
#pragma once

#include <cstddef>
#include <cstdint>

// The link an entry carries for one index.
struct FlHashLink {
    FlHashLink *next; // next link of the same bucket
    uint32_t hash;
    void *entry; // the entry the link belongs to
};

struct FlHashIndex {
    FlHashLink **buckets; // host memory under `tag`; null while the index is empty
    size_t bucketCount;   // a power of two, or 0
    size_t count;         // links held
    const char *tag;      // the host memory tag of the bucket array
};

// Links an entry under `hash`. Grows the bucket array first when every bucket
// holds one link on average (the hash is then taken modulo twice the count):
// 0, or 1000 when the host has no memory for it (nothing is linked then).
int fl_hash_link(FlHashIndex *index, FlHashLink *link, void *entry, uint32_t hash);
// Unlinks a link (nothing happens when it is not linked); an index that
// becomes empty gives its bucket array back to the host.
void fl_hash_unlink(FlHashIndex *index, FlHashLink *link);
// Moves a linked link under a new hash; never allocates.
void fl_hash_move(FlHashIndex *index, FlHashLink *link, uint32_t hash);
// The first link of the bucket `hash` falls in, or null; follow `next` and
// compare `hash` and the entry.
FlHashLink *fl_hash_bucket(const FlHashIndex *index, uint32_t hash);

// The hash of a sequence of bytes, continued from `hash` (start with FL_HASH_START).
constexpr uint32_t FL_HASH_START = 2166136261u;
uint32_t fl_hash_bytes(uint32_t hash, const void *bytes, size_t length);
