// The system character set of every text the layer takes and returns: UTF-8
// (the default) or ISO-8859-1, one setting for the whole process. Whatever
// counts, indexes, cuts or moves through a text goes through the character
// set's functions (these, and the library's own counting and cutting ones),
// so it counts characters, never bytes, and never splits a UTF-8 sequence.
// In UTF-8 a byte that does not start a valid sequence counts as one
// character of its own, so a broken text is still walked safely.
#pragma once

#include "toolkit/api.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct KsSystemServices;

namespace tk {

enum class Charset { Utf8, Latin1 };

// Asks the host for its system character set (KS_INFO_SYSTEM_CHARSET), makes
// it the setting and answers it. A host that does not answer (or no host)
// gets ISO-8859-1.
TK_API Charset useHostCharset(const KsSystemServices *system);

// The length in bytes of the character at `offset` (0 at the end).
TK_API size_t charLength(std::string_view text, size_t offset);
// The character at `offset` as a code point (U+FFFD for a broken byte in UTF-8).
TK_API uint32_t charAt(std::string_view text, size_t offset);

// A code point in the system character set; empty when the set cannot hold it.
TK_API std::string encodeChar(uint32_t code);
// The text as valid UTF-8 for the text engine (broken bytes become U+FFFD).
TK_API std::string toUtf8(std::string_view text);

// One code point in lower case.
TK_API uint32_t lowerChar(uint32_t code);

} // namespace tk
