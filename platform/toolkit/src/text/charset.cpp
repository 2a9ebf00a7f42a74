// Walking texts in the system character set.
#include "toolkit/charset.h"

#include "base/world.h"
#include "text/charset.h"
#include "utf8.h"

#include <glib.h>

#include <algorithm>

namespace tk {

namespace {

// Stands in for a byte that starts no valid UTF-8 sequence, so charAt and charLength both treat
// such a byte as one character.
constexpr uint32_t kReplacement = 0xFFFD;

// A valid UTF-8 sequence at `offset`: its length and code point, or 0.
size_t decodeUtf8(std::string_view text, size_t offset, uint32_t *code)
{
    // The decoder is bounded by the bytes left after offset, so a sequence cut short by the end of
    // the view decodes as invalid.
    return ks_decode_utf8(reinterpret_cast<const unsigned char *>(text.data()) + offset, text.size() - offset, code);
}

void appendUtf8(std::string &out, uint32_t c)
{
    // g_unichar_to_utf8 writes at most six bytes and returns how many, and only those are
    // appended.
    char buffer[6];
    out.append(buffer, size_t(g_unichar_to_utf8(gunichar(c), buffer)));
}

} // namespace

void setSystemCharset(Charset charset) { world().text.charset = charset; }
Charset systemCharset() { return world().text.charset; }

Charset charsetNamed(const char *name)
{
    // The comparison is exact and case-sensitive, so "utf-8" or "UTF8" also give Latin-1.
    return name && std::string_view(name) == "UTF-8" ? Charset::Utf8 : Charset::Latin1;
}

size_t charLength(std::string_view text, size_t offset)
{
    if (offset >= text.size()) return 0;
    uint32_t c;
    // Latin-1 is one byte per character. In UTF-8 an invalid byte also counts as one, so every
    // walk advances at least one byte: C3 A9 gives 2 in UTF-8 and 1 in Latin-1.
    if (systemCharset() == Charset::Utf8)
        if (size_t n = decodeUtf8(text, offset, &c)) return n;
    return 1;
}

uint32_t charAt(std::string_view text, size_t offset)
{
    if (offset >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (systemCharset() == Charset::Latin1) return byte;
    uint32_t c;
    return decodeUtf8(text, offset, &c) ? c : kReplacement;
}

size_t charCount(std::string_view text)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += charLength(text, at)) count++;
    return count;
}

size_t charOffset(std::string_view text, size_t index)
{
    size_t at = 0;
    // An index past the last character stops at text.size().
    for (; index > 0 && at < text.size(); index--) at += charLength(text, at);
    return at;
}

std::string_view firstChars(std::string_view text, size_t count) { return text.substr(0, charOffset(text, count)); }

std::string encodeChar(uint32_t code)
{
    std::string out;
    if (systemCharset() == Charset::Latin1) {
        if (code <= 0xFF) out += char(code);
    } else if (code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
        appendUtf8(out, code);
    }
    return out;
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); at += charLength(text, at)) {
        // Valid multibyte sequences are copied as they are. A single byte goes through charAt, so
        // a Latin-1 0xE9 becomes C3 A9 and an invalid UTF-8 byte becomes the replacement
        // character.
        if (systemCharset() == Charset::Utf8 && charLength(text, at) > 1)
            out.append(text.substr(at, charLength(text, at)));
        else
            appendUtf8(out, charAt(text, at));
    }
    return out;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        uint32_t c;
        const size_t n = decodeUtf8(utf8, at, &c);
        if (n) out += encodeChar(c);
        // An invalid byte is skipped by one and adds nothing, so it is dropped from the result.
        at += n ? n : 1;
    }
    return out;
}

uint32_t lowerChar(uint32_t code) { return uint32_t(g_unichar_tolower(gunichar(code))); }
uint32_t upperChar(uint32_t code) { return uint32_t(g_unichar_toupper(gunichar(code))); }

} // namespace tk
