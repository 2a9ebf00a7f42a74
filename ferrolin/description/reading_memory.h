// The memory of reading a description: what lives only until the objects it
// declares are built (expat's own memory, the collected text, the values of
// declared tree entries) is cut from a few large host blocks, apart from the
// records that stay, and given back in one go once they are built. The many
// short-lived pieces then cost no allocation each and leave no gaps between
// the records that stay; the room they leave is whole blocks, which what is
// made next takes.
#pragma once

#include <cstddef>

// Bytes of the reading's memory (aligned for any value), kept until the
// outermost FlReadingMemory ends; null when the host has no memory.
void *fl_reading_alloc(size_t size);

// Notes that the build freed `records` declared records (of tree entries
// nothing can reach). When the reading's memory goes back after many of
// them, the C library's allocator is asked to hand its free pages back to
// the system, which it would keep otherwise.
void fl_reading_let_go(long records);

// Opens the reading's memory for the span that reads a description and
// builds what it declares; the outermost one gives the memory back when it
// ends (a nested one, the parser's own, leaves it). After a failure the
// records may still point into it until they are freed: freeing them never
// reads those values (fl_free_declared_values).
struct FlReadingMemory {
    FlReadingMemory();
    ~FlReadingMemory();
    FlReadingMemory(const FlReadingMemory &) = delete;
    FlReadingMemory &operator=(const FlReadingMemory &) = delete;
};
