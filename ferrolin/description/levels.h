// The parser's level stack: one entry per open element, entry 0 the root.
#pragma once

#include "../core/nesting.h"

#include <cstddef>
#include <cstdint>

struct FlLevel {
    uint32_t typeBit; // the kind of the level (class registry type bits)
    void *record;     // the element record that opened it; null for the root and item levels
    size_t textStart; // where the level's text begins in the parser's collected text
};

extern FlLevel fl_levels[FL_LEVELS];
extern int fl_level; // index of the current level
