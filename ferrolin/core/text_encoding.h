// Texts between scripts (UTF-8 in UTF-8 mode) and the toolkit (the system
// character set). Pure 7-bit texts never need converting.
#pragma once

#include "kestrune.h"

#include <cstddef>

// A copy of `length` bytes of a text, ended by a zero byte, in host memory
// allocated with `tag` (freed with the host's freeMem); null when out of memory.
char *fl_copy_text(const char *text, size_t length, const char *tag);
// True when the text has a line feed, carriage return or tab (what a single-line
// text may not hold).
bool fl_has_control_characters(const char *text);

// True when the text has a byte of 128 or more.
bool fl_has_high_bytes(const char *text);

// A new text in the system character set (host memory, freed with the
// host's freeMem), or null when out of memory. Uses the host's converter; when
// that refuses the text, falls back to decoding two-byte sequences itself
// (ISO-8859-1) or to keeping the valid characters with U+FFFD for each broken
// byte (UTF-8). Never reads past `length`.
char *fl_utf8_to_system(const char *text, size_t length);
// A new text in UTF-8 (host memory), or null when out of memory or, in
// ISO-8859-1, when the host cannot convert it.
char *fl_system_to_utf8(const char *text);

struct ScriptState;
// Pushes a text of the system character set as a script string (converted to
// UTF-8 in UTF-8 mode; null pushes the empty text). 1, or 1000.
int fl_push_text(ScriptState *state, const char *text);
