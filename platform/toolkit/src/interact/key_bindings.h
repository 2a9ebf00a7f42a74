// Key names and the grammar of key bindings (key_bindings.cpp).
#pragma once

#include "toolkit/input.h"

#include <cstdint>

namespace tk {

struct KeyRow;

struct KeySpec {
    uint32_t code = 0;      // raw key, when the key has no character
    uint32_t character = 0; // the character (a code point), lower case
    uint32_t qualifier = 0;
};

// A key by its name ("return", "f1", a single character); `numpad`: from the number pad.
bool keyByName(const char *name, bool numpad, KeySpec *key);
// The key of a row of the key table (keys.h), as keyByName gives it for the row's name.
void keyOfRow(const KeyRow &row, bool numpad, KeySpec *key);
// A key binding as windows take them: words separated by blanks, options
// ("-repeat"), qualifiers, "numpad", then the key.
bool parseBinding(const char *text, KeySpec *key);
// Whether a key event is the bound key with the bound qualifiers.
bool keyMatches(const KeySpec &wanted, const InputEvent &e);

} // namespace tk
