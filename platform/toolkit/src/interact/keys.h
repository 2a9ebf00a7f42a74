// The keyboard's one table (keys.cpp): each key's raw code, the desktop's
// code for it, its name and what it types.
#pragma once

#include <SDL_scancode.h>

#include <cstdint>

namespace tk {

struct KeyRow {
    uint32_t raw;            // the layer's raw code (kKeyReturn ... in toolkit/input.h)
    SDL_Scancode desktopKey; // the desktop's code for the key, SDL_SCANCODE_UNKNOWN for none
    const char *name;        // its name in key presses and bindings ("return"), or null
    const char *plain;       // what it types (system character set), or null for nothing
    const char *shifted;     // what it types with shift
};

// The first row of a raw code, of a name (any
// case), of a desktop key; null when there is none.
const KeyRow *keyOfRaw(uint32_t raw);
const KeyRow *keyNamed(const char *name);
const KeyRow *keyOnDesktop(int desktopKey);

} // namespace tk
