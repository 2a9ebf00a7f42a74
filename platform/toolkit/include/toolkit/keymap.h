// The keyboard's map: which characters a raw key types. Raw key codes are the
// layer's (kKeyReturn, kKeyTab, ... in input.h; letters, digits and signs by
// their place on the keyboard, 0x60 to 0x67 the modifier keys). The map is
// the plain English layout; the cursor, function and help keys type an
// escape sequence that starts with 0x9B, the modifier keys type nothing.
#pragma once

#include "toolkit/api.h"

#include <cstdint>

namespace tk {

// Raw codes of the modifier keys (they type nothing).
constexpr uint32_t kKeyLShift = 0x60, kKeyRShift = 0x61, kKeyCapsLock = 0x62, kKeyControl = 0x63;
constexpr uint32_t kKeyLAlt = 0x64, kKeyRAlt = 0x65, kKeyLCommand = 0x66, kKeyRCommand = 0x67;

// Writes the characters (system character set bytes) the key types with the
// qualifiers into `out` (at most `size`), without an end byte, and answers
// how many there are: 0 for a key that types nothing. Bit 7 of the code (a
// release) is ignored.
TK_API int mapRawKey(uint32_t code, uint32_t qualifier, char *out, int size);

} // namespace tk
