// The host-memory hash index: chained buckets, a power-of-two bucket count.
#include "hash_index.h"

#include "plugin.h"

namespace {

constexpr size_t kFirstBuckets = 16;

size_t slot(size_t bucketCount, uint32_t hash) { return hash & (bucketCount - 1); }

} // namespace

int fl_hash_link(FlHashIndex *index, FlHashLink *link, void *entry, uint32_t hash)
{
    if (index->count >= index->bucketCount) {
        const size_t grown = index->bucketCount ? 2 * index->bucketCount : kFirstBuckets;
        auto **buckets = static_cast<FlHashLink **>(fl_system().allocMem(grown * sizeof(FlHashLink *), 1, index->tag));
        if (!buckets) return KS_ERR_MEMORY;
        for (size_t b = 0; b < index->bucketCount; b++)
            for (FlHashLink *l = index->buckets[b], *next; l; l = next) {
                next = l->next;
                l->next = buckets[slot(grown, l->hash)];
                buckets[slot(grown, l->hash)] = l;
            }
        if (index->buckets) fl_system().freeMem(index->buckets);
        index->buckets = buckets;
        index->bucketCount = grown;
    }
    link->hash = hash;
    link->entry = entry;
    FlHashLink **head = &index->buckets[slot(index->bucketCount, hash)];
    link->next = *head;
    *head = link;
    index->count++;
    return 0;
}

void fl_hash_unlink(FlHashIndex *index, FlHashLink *link)
{
    if (!link->entry || !index->buckets) return; // never linked, or unlinked already
    for (FlHashLink **at = &index->buckets[slot(index->bucketCount, link->hash)]; *at; at = &(*at)->next) {
        if (*at != link) continue;
        *at = link->next;
        link->next = nullptr;
        link->entry = nullptr;
        if (--index->count == 0) {
            fl_system().freeMem(index->buckets);
            index->buckets = nullptr;
            index->bucketCount = 0;
        }
        return;
    }
}

void fl_hash_move(FlHashIndex *index, FlHashLink *link, uint32_t hash)
{
    for (FlHashLink **at = &index->buckets[slot(index->bucketCount, link->hash)]; *at; at = &(*at)->next) {
        if (*at != link) continue;
        *at = link->next;
        link->hash = hash;
        FlHashLink **head = &index->buckets[slot(index->bucketCount, hash)];
        link->next = *head;
        *head = link;
        return;
    }
}

FlHashLink *fl_hash_bucket(const FlHashIndex *index, uint32_t hash)
{
    return index->buckets ? index->buckets[slot(index->bucketCount, hash)] : nullptr;
}

uint32_t fl_hash_bytes(uint32_t hash, const void *bytes, size_t length)
{
    const auto *p = static_cast<const unsigned char *>(bytes);
    for (size_t i = 0; i < length; i++) hash = (hash ^ p[i]) * 16777619u;
    return hash;
}
