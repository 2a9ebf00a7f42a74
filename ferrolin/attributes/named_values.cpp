// Values given as names or numbers.
#include "named_values.h"

#include "../core/plugin.h"

#include <string>
#include <strings.h>

// Compares byte by byte and stops at the first pair that differs even after folding A–Z to lower
// case. So "Left" and "LEFT" match, while "Left" and "Lefty" fail when the terminator meets 'y'.
// Reaching a terminator with no mismatch means both texts ended together, because lower() turns
// only a zero byte into zero.
bool fl_same_name(const char *tableName, const char *name)
{
    // ASCII letters ignoring case, as strcasecmp compares them in the C locale the host runs in, inline:
    // names are short and most differ early, where a library call would cost more than the comparing.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : int(c); };
    for (;; tableName++, name++) {
        const auto a = static_cast<unsigned char>(*tableName), b = static_cast<unsigned char>(*name);
        if (a != b && lower(a) != lower(b)) return false;
        if (!a) return true;
    }
}

const EnumEntry *fl_find_name(const EnumEntry *table, const char *name)
{
    // A null table finds nothing. A table ends at its first entry with a null name. When two
    // entries share a name, the earlier one wins.
    for (const EnumEntry *e = table; e && e->name; e++)
        if (fl_same_name(e->name, name)) return e;
    return nullptr;
}

const char *fl_name_of(const EnumEntry *table, int32_t value)
{
    // Scans in table order, so when several names share a value the first of them is returned.
    for (const EnumEntry *e = table; e && e->name; e++)
        if (e->value == value) return e->name;
    return nullptr;
}

int32_t fl_decimal(const char *text)
{
    if (!text) return 0;
    const char *p = text;
    while (*p == ' ' || *p == '\t') p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') p++;
    // Example: "  -12x" skips the blanks, takes the sign, reads 12 and stops at 'x', giving -12.
    // "4294967297" keeps only its low 32 bits, giving 1.
    uint64_t value = 0; // wraps; only the low 32 bits are kept
    for (; *p >= '0' && *p <= '9'; p++) value = value * 10 + uint64_t(*p - '0');
    uint32_t low = uint32_t(value);
    // Negating in unsigned arithmetic lets "-2147483648" come out as INT32_MIN without a signed
    // overflow.
    return int32_t(negative ? 0u - low : low);
}

bool fl_is_numeric(const char *text)
{
    // This test accepts no leading blanks and no "+", unlike fl_decimal, so " 5" and "+5" fall
    // through to the name lookup. The text must not be null.
    if (text[0] >= '0' && text[0] <= '9') return true;
    return text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

int32_t fl_boolean(const char *text)
{
    static const EnumEntry kWords[] = {{"true", 1}, {"yes", 1}, {"on", 1},   {"false", 0},
                                       {"no", 0},   {"off", 0}, {nullptr, 0}};
    // The words are tried first: "Yes" gives 1, "2" gives 2, and an unknown word such as "maybe"
    // gives 0.
    if (const EnumEntry *e = fl_find_name(kWords, text)) return e->value;
    return fl_decimal(text);
}

int fl_choice(const EnumEntry *table, const char *text, int32_t *out)
{
    const EnumEntry *e = fl_find_name(table, text);
    if (!e) return fl_error_with_string(FL_ERR_UNKNOWN_VALUE, text);
    *out = e->value;
    return 0;
}

int fl_number_or_name(const EnumEntry *table, const char *text, int32_t *out)
{
    // A text starting with a digit, or with '-' and a digit, is read as a number and never looked
    // up, even when the table has a name like that.
    if (fl_is_numeric(text)) {
        *out = fl_decimal(text);
        return 0;
    }
    return fl_choice(table, text, out);
}

int fl_param_number_or_name(const ParamEnumEntry *table, const char *text, int32_t *out)
{
    if (fl_is_numeric(text)) {
        *out = fl_decimal(text);
        return 0;
    }
    for (const ParamEnumEntry *e = table; e && e->name; e++) {
        if (e->function) {
            size_t n = __builtin_strlen(e->name);
            // An entry with a function matches only as a prefix followed by a colon. Example: an
            // entry "x" with function f and the text "X:12" gives f(12). The bare text "x" does
            // not match such an entry.
            if (strncasecmp(text, e->name, n) == 0 && text[n] == ':') {
                *out = e->function(fl_decimal(text + n + 1));
                return 0;
            }
        } else if (strcasecmp(text, e->name) == 0) {
            *out = e->value;
            return 0;
        }
    }
    return fl_error_with_string(FL_ERR_UNKNOWN_VALUE, text);
}

int fl_flag_set(const EnumEntry *table, const char *text, int32_t *out)
{
    int32_t flags = 0;
    const char *p = text;
    // Splits the text on ';' and ORs the values of all parts. With a=1 and b=4, "a; b" gives 5 and
    // an empty text gives 0. Only leading blanks are skipped, so blanks before a ';' stay part of
    // the name.
    for (;;) {
        while (*p == ' ') p++;
        if (!*p) break;
        const char *end = p;
        while (*end && *end != ';') end++;
        std::string part(p, end);
        // A part "0" adds no flag, so "0" alone gives the empty set.
        if (part != "0") {
            const EnumEntry *e = fl_find_name(table, part.c_str());
            if (!e) return fl_error_with_string(FL_ERR_UNKNOWN_VALUE, part.c_str());
            flags |= e->value;
        }
        if (!*end) break;
        p = end + 1;
    }
    *out = flags;
    return 0;
}
