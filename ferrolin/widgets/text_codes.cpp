// Backslash sequences, icon prefixes, and style codes across lines.
#include "text_codes.h"

#include "../core/plugin.h"
#include "../core/text_encoding.h"
#include "../core/toolkit_link.h"
#include "images.h"
#include "toolkit/object.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kEsc = 27;
constexpr size_t kIconPrefixLength = 13; // "\eA[" + 8 hex digits + "]" + blank

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A colour argument at `p`: "[" + exactly six hexadecimal digits + "]".
bool colour_argument(const char *p, unsigned *colour)
{
    // Checking stops at the first mismatch, so a terminating NUL ends the test before anything
    // past the string is read; "[FF8000]" yields 0xff8000.
    if (p[0] != '[') return false;
    for (int i = 1; i <= 6; i++)
        if (!is_hex(p[i])) return false;
    if (p[7] != ']') return false;
    *colour = unsigned(std::strtoul(std::string(p + 1, 6).c_str(), nullptr, 16));
    return true;
}

std::string colour_code(unsigned colour)
{
    char code[16];
    // Colours from colour_argument never exceed 0xffffff, so the code is always ten characters in
    // lower-case hex.
    std::snprintf(code, sizeof code, "\033P[%.6x]", colour);
    return code;
}

// The position after the code that starts at `p` (an escape character): a letter
// with a "[...]" argument up to its "]" (or the end), else the two characters.
const char *skip_code(const char *p)
{
    // An escape as the last character is skipped onto the terminating NUL, and an unclosed bracket
    // skips to the end of the text.
    if (!p[1]) return p + 1;
    if (p[2] == '[') {
        const char *close = std::strchr(p + 2, ']');
        return close ? close + 1 : p + std::strlen(p);
    }
    return p + 2;
}

const char *skip_codes(const char *p)
{
    while (*p == kEsc) p = skip_code(p);
    return p;
}

char *host_copy(const std::string &text, const char *tag) { return fl_copy_text(text.c_str(), text.size(), tag); }

// The toolkit draws inline images from version 20 on.
bool inline_images()
{
    int version = 0, revision = 0;
    fl_toolkit_version(&version, &revision);
    return version >= 20;
}

} // namespace

bool fl_has_image_codes(const char *text)
{
    // Most texts have no escape at all: a search for its byte alone is the cheaper test.
    return std::strchr(text, '\033') && std::strstr(text, "\033A[") != nullptr;
}

int fl_resolve_image_codes(char **text)
{
    // A null text, or one without image codes, is left as it is and counts as success.
    if (!*text || !fl_has_image_codes(*text)) return 0;
    const bool images = inline_images();
    std::string out;
    for (const char *p = *text; *p;) {
        if (std::strncmp(p, "\033A[", 3) != 0) {
            out += *p++;
            continue;
        }
        // A brush number: an optional sign, at least one digit, then "]".
        const char *digits = p[3] == '-' ? p + 4 : p + 3;
        const char *close = digits;
        while (*close >= '0' && *close <= '9') close++;
        // More than ten digits are refused before the conversion, and the range check then keeps
        // the value within 32 bits; "\033A[-5]" gives brush -5.
        if (close == digits || *close != ']' || close - digits > 10) return fl_error(FL_ERR_UNKNOWN_ESCAPE_LINE);
        const long long brush = std::strtoll(p + 3, nullptr, 10);
        if (brush < INT32_MIN || brush > INT32_MAX) return fl_error(FL_ERR_UNKNOWN_ESCAPE_LINE);
        p = close + 1;
        // Without inline images the code is dropped and the surrounding text is kept.
        if (!images) continue;
        FlBrushImage *image;
        if (int err = fl_find_brush_image(int32_t(brush), &image)) return err;
        char code[16];
        // The code is rewritten with the brush image's handle as eight hexadecimal digits, so
        // handle 42 becomes "\033A[0000002a]".
        std::snprintf(code, sizeof code, "\033A[%08x]", unsigned(image->handle));
        out += code;
    }
    char *resolved = host_copy(out, "convtext");
    if (!resolved) return KS_ERR_MEMORY;
    // Every error above returns before this point and leaves the caller's text untouched; only a
    // finished result replaces it.
    fl_system().freeMem(*text);
    *text = resolved;
    return 0;
}

int fl_prefix_list_icon(int32_t brush, char **cell)
{
    // The decimal brush code is turned into the handle form by the resolve step below, giving the
    // thirteen-character prefix counted by kIconPrefixLength.
    std::string joined = inline_images() ? "\033A[" + std::to_string(brush) + "] " : "";
    joined += *cell ? *cell : "";
    char *prefixed = host_copy(joined, "lvotext");
    if (!prefixed) return KS_ERR_MEMORY;
    if (int err = fl_resolve_image_codes(&prefixed)) {
        fl_system().freeMem(prefixed);
        return err;
    }
    if (*cell) fl_system().freeMem(*cell);
    *cell = prefixed;
    return 0;
}

int fl_unescape_markup_text(char **text)
{
    char *s = *text;
    // Checked first, so a bad sequence leaves the text as it was.
    for (const char *p = s; *p; p++) {
        if (*p != '\\') continue;
        const char next = p[1];
        if (next == 'n' || next == 't' || next == '\\')
            p++;
        else if (next == '3' && p[2] == '3')
            p += 2;
        else
            return fl_error(FL_ERR_UNKNOWN_ESCAPE_LINE);
    }
    // Each sequence shrinks, two characters to one or three to one, so the rewrite in place never
    // overtakes the reading pointer.
    char *out = s;
    for (const char *p = s; *p; p++) {
        if (*p != '\\') {
            *out++ = *p;
            continue;
        }
        switch (*++p) {
        case 'n': *out++ = '\n'; break;
        case 't': *out++ = '\t'; break;
        case '\\': *out++ = '\\'; break;
        // After the check only "\33" reaches here, so the extra step skips its second digit: a\33b
        // becomes a, an escape character, then b.
        default: *out++ = kEsc, p++; break; // "33"
        }
    }
    *out = 0;
    return 0;
}

const char *fl_keep_icon_prefix(const char *old, const char *text, char **owned)
{
    *owned = nullptr;
    if (!old || std::strncmp(old, "\033A[", 3) != 0) return text;
    // Up to thirteen characters of the old label, its icon prefix, are joined to the new text, and
    // the caller owns the copy.
    const std::string joined = std::string(old, strnlen(old, kIconPrefixLength)) + (text ? text : "");
    *owned = host_copy(joined, "fmtstring");
    return *owned;
}

const char *fl_strip_icon_prefix(const char *label)
{
    if (!label || std::strncmp(label, "\033A[", 3) != 0) return label;
    const char *close = std::strchr(label, ']');
    if (!close) return label;
    // One blank after the closing bracket is skipped as well, matching the prefix that
    // fl_prefix_list_icon builds.
    return close[1] == ' ' ? close + 2 : close + 1;
}

char *fl_carry_line_styles(const char *text)
{
    bool bold = false, italic = false, underline = false, coloured = false;
    unsigned colour = 0;
    std::string out;
    for (const char *p = text ? text : ""; *p; p++) {
        out += *p;
        if (*p == '\n') {
            // After each line break the styles still on are written again, in the order bold,
            // underline, italic, colour, so "\033bA\nB" becomes "\033bA\n\033bB".
            if (bold) out += "\033b";
            if (underline) out += "\033u";
            if (italic) out += "\033i";
            if (coloured) out += colour_code(colour);
            continue;
        }
        if (*p != kEsc) continue;
        const char letter = *++p;
        switch (letter) {
        case 'P':
            if (!colour_argument(p + 1, &colour)) return nullptr;
            coloured = true;
            // The escape was copied above; the argument follows in lower-case hex, and the
            // eight-character step leaves p on the closing bracket for the loop's increment.
            out += colour_code(colour).substr(1); // the letter and its argument
            p += 8;
            break;
        case 'b': out += letter, bold = true; break;
        case 'i': out += letter, italic = true; break;
        case 'u': out += letter, underline = true; break;
        // The reset ends bold, italic and underline but keeps the colour, which is still carried
        // to later lines.
        case 'n': out += letter, bold = italic = underline = false; break;
        default: return nullptr; // another code, or an escape at the end
        }
    }
    return host_copy(out, "fmtstringbuf");
}

char *fl_normalize_styled_text(const char *text)
{
    bool bold = false, italic = false, underline = false, written = false;
    unsigned last = 0;
    std::string out;
    for (const char *p = text ? text : ""; *p;) {
        if (*p != kEsc) {
            out += *p++;
            continue;
        }
        const char letter = p[1];
        if (letter == 'P') {
            unsigned colour;
            if (!colour_argument(p + 2, &colour)) return nullptr;
            p += 10;
            // A colour equal to the last one written is dropped, and so is one followed only by
            // codes up to the end.
            if (written && colour == last) continue;
            const char *next = skip_codes(p);
            if (!*next) continue; // nothing follows it
            if (*next == '\n') {
                // The next line sets its own colour before any text.
                bool recoloured = false;
                for (const char *q = next + 1; *q == kEsc; q = skip_code(q))
                    if (q[1] == 'P') recoloured = true;
                if (recoloured) continue;
            }
            out += colour_code(colour);
            last = colour, written = true;
        } else if (letter == 'b' || letter == 'i' || letter == 'u') {
            bool &on = letter == 'b' ? bold : letter == 'i' ? italic : underline;
            if (!on) out += std::string{kEsc, letter};
            on = true;
            p += 2;
        } else if (letter == 'n') {
            p += 2;
            const char *next = skip_codes(p);
            if (!*next) continue;
            // The styles then stay on, so the next line's codes for them are skipped as
            // duplicates: "\033bA\033n\n\033bB" becomes "\033bA\nB".
            if (*next == '\n') {
                bool b = false, i = false, u = false;
                for (const char *q = next + 1; *q == kEsc; q = skip_code(q)) {
                    if (q[1] == 'b') b = true;
                    if (q[1] == 'i') i = true;
                    if (q[1] == 'u') u = true;
                }
                // The styles come back at once on the next line: they stay on.
                if ((!bold || b) && (!italic || i) && (!underline || u)) continue;
            }
            out += "\033n";
            bold = italic = underline = false;
        } else {
            // Any other code, an image code included, is left out of the result.
            p = skip_code(p);
        }
    }
    return host_copy(out, "freestr");
}

void fl_drop_shortcut_marker(char *text)
{
    // Only the first underscore is removed; the move includes the terminating NUL.
    if (char *mark = text ? std::strchr(text, '_') : nullptr) std::memmove(mark, mark + 1, std::strlen(mark));
}

const char *fl_check_mark_code(FlCheckMarkCodes &codes, tk::Object *widget, uint32_t method, bool ticked,
                               uint32_t disabled, size_t column)
{
    // Column 3 with disabled bits 0b1000 picks the faint row; columns from 32 on are never faint.
    const bool faint = column < 32 && (disabled >> column & 1);
    char *code = codes[faint][ticked];
    // An empty slot is filled once from the widget's method, its result written as eight
    // hexadecimal digits, and later calls reuse the stored code.
    if (!code[0])
        std::snprintf(code, 32, "\033O[%08lx]",
                      static_cast<unsigned long>(tk::doMethod(widget, method, tk::Word(ticked), tk::Word(faint))));
    return code;
}
