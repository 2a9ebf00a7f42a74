// The system character set, chosen once at start: UTF-8 (the default) or
// ISO-8859-1. Text conversion between UTF-8 and it, and its case mapping:
// one byte a character in ISO-8859-1, one UTF-8 sequence a character in UTF-8.
#include "host.h"

#include "utf8.h"

#include <clocale>
#include <cstring>
#include <cwctype>
#include <strings.h>

namespace host {
namespace {

// Case mapping of code points beyond ASCII, independent of the process locale.
locale_t unicode_locale()
{
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

int latin1_lower(int c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    return c;
}

int latin1_upper(int c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    return c;
}

int unicode_lower(int c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    locale_t l = unicode_locale();
    return l ? int(towlower_l(wint_t(c), l)) : c;
}

int unicode_upper(int c)
{
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    locale_t l = unicode_locale();
    return l ? int(towupper_l(wint_t(c), l)) : c;
}

// One character of a text in the system character set at `p`: its code (a
// code point in UTF-8; a byte that is not valid UTF-8 counts as a character
// of its own) and its length in bytes.
size_t next_char(const unsigned char *p, uint32_t *code)
{
    if (options().charset == Charset::Utf8) {
        if (size_t n = decode_utf8(p, code)) return n;
    }
    *code = *p;
    return 1;
}

} // namespace

Charset parse_charset(const char *name)
{
    if (name && (strcasecmp(name, "utf-8") == 0 || strcasecmp(name, "utf8") == 0)) return Charset::Utf8;
    if (name && (strcasecmp(name, "iso-8859-1") == 0 || strcasecmp(name, "latin1") == 0)) return Charset::Latin1;
    return Charset::Unknown;
}

const char *charset_name() { return options().charset == Charset::Utf8 ? KS_CHARSET_UTF8 : KS_CHARSET_ISO_8859_1; }

size_t decode_utf8(const unsigned char *p, uint32_t *code)
{
    // At the terminator there is no character; the shared rule counts it as one.
    return *p ? ks_decode_utf8(p, SIZE_MAX, code) : 0;
}

int system_lower(int c) { return options().charset == Charset::Utf8 ? unicode_lower(c) : latin1_lower(c); }
int system_upper(int c) { return options().charset == Charset::Utf8 ? unicode_upper(c) : latin1_upper(c); }

int compare_no_case(const char *a, const char *b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(a);
    const auto *q = reinterpret_cast<const unsigned char *>(b);
    // ASCII compares the same in both sets: the common case needs no decoding.
    while (*p < 0x80 && *q < 0x80) {
        const int la = *p >= 'A' && *p <= 'Z' ? *p + 32 : *p, lb = *q >= 'A' && *q <= 'Z' ? *q + 32 : *q;
        if (la != lb || !la) return la - lb;
        p++, q++;
    }
    for (;;) {
        uint32_t ca = 0, cb = 0;
        p += *p ? next_char(p, &ca) : 0;
        q += *q ? next_char(q, &cb) : 0;
        const int la = system_lower(int(ca)), lb = system_lower(int(cb));
        if (la != lb || !la) return la - lb;
    }
}

void lower_case(char *buffer)
{
    auto *p = reinterpret_cast<unsigned char *>(buffer);
    while (p && *p) {
        uint32_t c;
        const size_t n = next_char(p, &c);
        const uint32_t lower = uint32_t(system_lower(int(c)));
        if (options().charset == Charset::Latin1 || n == 1) {
            if (lower < 0x100) *p = static_cast<unsigned char>(lower);
        } else if (std::string encoded = encode_utf8(lower); encoded.size() == n) {
            // A lower case form of another length cannot be written in place: that character stays.
            std::memcpy(p, encoded.data(), n);
        }
        p += n;
    }
}

std::string encode_utf8(uint32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// UTF-8 to the system character set: with UTF-8 on both sides the text is
// checked and passed through; ISO-8859-1 takes the characters up to 0xFF.
// Either way a text that is not valid UTF-8, or has a character the set
// cannot hold, is not converted.
char *convert_text(const char *text, int from, int to)
{
    if (!text) return nullptr;
    std::string out;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    const bool latin1 = options().charset == Charset::Latin1;
    if (from == to) {
        out = text;
    } else if (from == KS_ENCODING_UTF8 && to == KS_ENCODING_SYSTEM) {
        out.reserve(std::strlen(text)); // a character takes no more bytes in either set than in UTF-8
        while (*p) {
            uint32_t c;
            const size_t n = decode_utf8(p, &c);
            if (!n || (latin1 && c > 0xFF)) return nullptr;
            if (latin1)
                out += char(c);
            else
                out.append(reinterpret_cast<const char *>(p), n);
            p += n;
        }
    } else if (from == KS_ENCODING_SYSTEM && to == KS_ENCODING_UTF8) {
        out.reserve(std::strlen(text) * (latin1 ? 2 : 1)); // an ISO-8859-1 character takes at most two in UTF-8
        for (; *p; p++) {
            if (!latin1) {
                uint32_t c;
                const size_t n = decode_utf8(p, &c);
                if (!n) return nullptr; // the system text is not valid UTF-8
                out.append(reinterpret_cast<const char *>(p), n);
                p += n - 1;
            } else {
                out += encode_utf8(*p);
            }
        }
    } else {
        return nullptr;
    }
    char *copy = static_cast<char *>(alloc_mem(out.size() + 1, 0, "convtext"));
    if (copy) std::memcpy(copy, out.c_str(), out.size() + 1);
    return copy;
}

void free_text(char *text) { free_mem(text); }

} // namespace host
