// The keyboard's map: one row per key that types something, with what it
// types plain and with shift. Control turns a letter into its control code.
#include "toolkit/keymap.h"

#include "toolkit/input.h"

#include <cstring>

namespace tk {

namespace {

// One key of the table: its code and the text it types without and with shift. Every row here
// gives both strings, which mapRawKey hands straight to strlen.
struct KeyRow {
    uint32_t code;
    const char *plain;
    const char *shifted;
};

// The table is searched from the top, and the first row with the code wins. A code with no row,
// such as 0x0E or 0x1C, types nothing. The codes run in rising order with gaps.
const KeyRow kKeys[] = {
    {0x00, "`", "~"},
    {0x01, "1", "!"},
    {0x02, "2", "@"},
    {0x03, "3", "#"},
    {0x04, "4", "$"},
    {0x05, "5", "%"},
    {0x06, "6", "^"},
    {0x07, "7", "&"},
    {0x08, "8", "*"},
    {0x09, "9", "("},
    {0x0A, "0", ")"},
    {0x0B, "-", "_"},
    {0x0C, "=", "+"},
    {0x0D, "\\", "|"},
    {0x0F, "0", "0"},
    {0x10, "q", "Q"},
    {0x11, "w", "W"},
    {0x12, "e", "E"},
    {0x13, "r", "R"},
    {0x14, "t", "T"},
    {0x15, "y", "Y"},
    {0x16, "u", "U"},
    {0x17, "i", "I"},
    {0x18, "o", "O"},
    {0x19, "p", "P"},
    {0x1A, "[", "{"},
    {0x1B, "]", "}"},
    {0x1D, "1", "1"},
    {0x1E, "2", "2"},
    {0x1F, "3", "3"},
    {0x20, "a", "A"},
    {0x21, "s", "S"},
    {0x22, "d", "D"},
    {0x23, "f", "F"},
    {0x24, "g", "G"},
    {0x25, "h", "H"},
    {0x26, "j", "J"},
    {0x27, "k", "K"},
    {0x28, "l", "L"},
    {0x29, ";", ":"},
    {0x2A, "'", "\""},
    {0x2D, "4", "4"},
    {0x2E, "5", "5"},
    {0x2F, "6", "6"},
    {0x31, "z", "Z"},
    {0x32, "x", "X"},
    {0x33, "c", "C"},
    {0x34, "v", "V"},
    {0x35, "b", "B"},
    {0x36, "n", "N"},
    {0x37, "m", "M"},
    {0x38, ",", "<"},
    {0x39, ".", ">"},
    {0x3A, "/", "?"},
    {0x3C, ".", "."},
    {0x3D, "7", "7"},
    {0x3E, "8", "8"},
    {0x3F, "9", "9"},
    {0x40, " ", " "},
    {0x41, "\b", "\b"},
    {0x42, "\t", "\t"},
    {0x43, "\r", "\r"},
    {0x44, "\r", "\r"},
    {0x45, "\033", "\033"},
    {0x46, "\177", "\177"},
    {0x4A, "-", "-"},
    {0x4C, "\233A", "\233T"},
    {0x4D, "\233B", "\233S"},
    {0x4E, "\233C", "\233 @"},
    {0x4F, "\233D", "\233 A"},
    {0x50, "\2330~", "\23310~"},
    {0x51, "\2331~", "\23311~"},
    {0x52, "\2332~", "\23312~"},
    {0x53, "\2333~", "\23313~"},
    {0x54, "\2334~", "\23314~"},
    {0x55, "\2335~", "\23315~"},
    {0x56, "\2336~", "\23316~"},
    {0x57, "\2337~", "\23317~"},
    {0x58, "\2338~", "\23318~"},
    {0x59, "\2339~", "\23319~"},
    {0x5A, "(", "("},
    {0x5B, ")", ")"},
    {0x5C, "/", "/"},
    {0x5D, "*", "*"},
    {0x5E, "+", "+"},
    {0x5F, "\233?~", "\233?~"},
};

} // namespace

// Writes at most `size` bytes of what the key types into `out`, with no terminating zero, and
// returns how many it wrote, so the caller must read exactly that many. Example: code 0x90 is
// masked to 0x10, and with shift it gives "Q", 1 byte.
int mapRawKey(uint32_t code, uint32_t qualifier, char *out, int size)
{
    code &= 0x7F;
    for (const KeyRow &row : kKeys) {
        if (row.code != code) continue;
        const char *text = (qualifier & kQualShift) ? row.shifted : row.plain;
        int n = int(std::strlen(text));
        // Longer text is cut to `size`. With size 2, a three-byte row yields its first two bytes,
        // and since n is then 2 the control rule below does not apply.
        if (n > size) n = size;
        std::memcpy(out, text, size_t(n));
        // Control with a letter types its control code.
        if ((qualifier & kQualControl) && n == 1 && ((out[0] | 0x20) >= 'a' && (out[0] | 0x20) <= 'z'))
            out[0] = char((out[0] | 0x20) - 'a' + 1);
        // Control examples: 'c', or shift's 'C' (folded to 'c' by | 0x20), becomes 3. A digit or
        // '[' is left as typed, because neither folds to a letter.
        return n;
    }
    // An unknown code writes nothing and returns 0.
    return 0;
}

} // namespace tk
