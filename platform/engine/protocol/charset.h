// File names between the character set in which they reach the engine (the calling host's
// system character set, named with each name) and the UTF-8 bytes the operating system uses.
#pragma once

#include <cstddef>

namespace engine::protocol {

// The character sets a name may be given in.
inline constexpr char kCharsetUtf8[] = "UTF-8";
inline constexpr char kCharsetLatin1[] = "ISO-8859-1";

// True for one of the names above.
bool knownCharset(const char *charset);

// Converts the NUL-terminated `in` into `out` (room for `outSize` bytes including the
// terminator). Returns 0, EILSEQ when a character has no representation in the target
// set (or `in` is not valid in its own), EINVAL for an unknown set, or E2BIG when the
// result does not fit. On failure `out` holds an empty string. UTF-8 to UTF-8 checks the
// text and copies it unchanged.
int toUtf8(const char *charset, const char *in, char *out, size_t outSize);
int fromUtf8(const char *charset, const char *in, char *out, size_t outSize);

} // namespace engine::protocol
