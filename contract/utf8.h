/*
 * What both sides of the contract take as UTF-8: the host's text conversion
 * refuses anything else, and the widget layer walks texts by the same rule.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

/*
 * One UTF-8 sequence at p, of which `left` bytes may be read: its length (1
 * to 4) with its code point in *code, or 0 when it is not valid UTF-8 (a stray
 * or missing continuation byte, an overlong form, a UTF-16 surrogate, a value
 * beyond U+10FFFF, or a sequence cut by `left`). A byte below 0x80 is one
 * character, the terminator included.
 */
static inline size_t ks_decode_utf8(const unsigned char *p, size_t left, uint32_t *code)
{
    const unsigned lead = p[0];
    size_t n, i;
    uint32_t c, least;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        n = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (n > left) return 0;
    for (i = 1; i < n; i++) {
        if ((p[i] & 0xC0) != 0x80) return 0; /* also stops at a terminator */
        c = (c << 6) | (p[i] & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    *code = c;
    return n;
}
