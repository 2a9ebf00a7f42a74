// The keyboard's one table: every key the layer knows, by its raw code (the
// layer's code for its place on the keyboard), the desktop's code for the
// same key, the name key presses and bindings give it, and what it types
// plain and with shift. Control turns a letter into its control code.
#include "keys.h"

#include "toolkit/input.h"
#include "toolkit/keymap.h"

#include <cstring>
#include <strings.h>

namespace tk {

namespace {

// Rows in the order of the raw codes; a second name of a key (an alias) follows
// its first row and has neither a desktop code nor characters.
const KeyRow kKeys[] = {
    {0x00, SDL_SCANCODE_GRAVE, nullptr, "`", "~"},
    {0x01, SDL_SCANCODE_1, nullptr, "1", "!"},
    {0x02, SDL_SCANCODE_2, nullptr, "2", "@"},
    {0x03, SDL_SCANCODE_3, nullptr, "3", "#"},
    {0x04, SDL_SCANCODE_4, nullptr, "4", "$"},
    {0x05, SDL_SCANCODE_5, nullptr, "5", "%"},
    {0x06, SDL_SCANCODE_6, nullptr, "6", "^"},
    {0x07, SDL_SCANCODE_7, nullptr, "7", "&"},
    {0x08, SDL_SCANCODE_8, nullptr, "8", "*"},
    {0x09, SDL_SCANCODE_9, nullptr, "9", "("},
    {0x0A, SDL_SCANCODE_0, nullptr, "0", ")"},
    {0x0B, SDL_SCANCODE_MINUS, nullptr, "-", "_"},
    {0x0C, SDL_SCANCODE_EQUALS, nullptr, "=", "+"},
    {0x0D, SDL_SCANCODE_BACKSLASH, nullptr, "\\", "|"},
    {0x0F, SDL_SCANCODE_KP_0, nullptr, "0", "0"},
    {0x10, SDL_SCANCODE_Q, nullptr, "q", "Q"},
    {0x11, SDL_SCANCODE_W, nullptr, "w", "W"},
    {0x12, SDL_SCANCODE_E, nullptr, "e", "E"},
    {0x13, SDL_SCANCODE_R, nullptr, "r", "R"},
    {0x14, SDL_SCANCODE_T, nullptr, "t", "T"},
    {0x15, SDL_SCANCODE_Y, nullptr, "y", "Y"},
    {0x16, SDL_SCANCODE_U, nullptr, "u", "U"},
    {0x17, SDL_SCANCODE_I, nullptr, "i", "I"},
    {0x18, SDL_SCANCODE_O, nullptr, "o", "O"},
    {0x19, SDL_SCANCODE_P, nullptr, "p", "P"},
    {0x1A, SDL_SCANCODE_LEFTBRACKET, nullptr, "[", "{"},
    {0x1B, SDL_SCANCODE_RIGHTBRACKET, nullptr, "]", "}"},
    {0x1D, SDL_SCANCODE_KP_1, nullptr, "1", "1"},
    {0x1E, SDL_SCANCODE_KP_2, nullptr, "2", "2"},
    {0x1F, SDL_SCANCODE_KP_3, nullptr, "3", "3"},
    {0x20, SDL_SCANCODE_A, nullptr, "a", "A"},
    {0x21, SDL_SCANCODE_S, nullptr, "s", "S"},
    {0x22, SDL_SCANCODE_D, nullptr, "d", "D"},
    {0x23, SDL_SCANCODE_F, nullptr, "f", "F"},
    {0x24, SDL_SCANCODE_G, nullptr, "g", "G"},
    {0x25, SDL_SCANCODE_H, nullptr, "h", "H"},
    {0x26, SDL_SCANCODE_J, nullptr, "j", "J"},
    {0x27, SDL_SCANCODE_K, nullptr, "k", "K"},
    {0x28, SDL_SCANCODE_L, nullptr, "l", "L"},
    {0x29, SDL_SCANCODE_SEMICOLON, nullptr, ";", ":"},
    {0x2A, SDL_SCANCODE_APOSTROPHE, nullptr, "'", "\""},
    {0x2D, SDL_SCANCODE_KP_4, nullptr, "4", "4"},
    {0x2E, SDL_SCANCODE_KP_5, nullptr, "5", "5"},
    {0x2F, SDL_SCANCODE_KP_6, nullptr, "6", "6"},
    {0x31, SDL_SCANCODE_Z, nullptr, "z", "Z"},
    {0x32, SDL_SCANCODE_X, nullptr, "x", "X"},
    {0x33, SDL_SCANCODE_C, nullptr, "c", "C"},
    {0x34, SDL_SCANCODE_V, nullptr, "v", "V"},
    {0x35, SDL_SCANCODE_B, nullptr, "b", "B"},
    {0x36, SDL_SCANCODE_N, nullptr, "n", "N"},
    {0x37, SDL_SCANCODE_M, nullptr, "m", "M"},
    {0x38, SDL_SCANCODE_COMMA, nullptr, ",", "<"},
    {0x39, SDL_SCANCODE_PERIOD, nullptr, ".", ">"},
    {0x3A, SDL_SCANCODE_SLASH, nullptr, "/", "?"},
    {0x3C, SDL_SCANCODE_KP_PERIOD, nullptr, ".", "."},
    {0x3D, SDL_SCANCODE_KP_7, nullptr, "7", "7"},
    {0x3E, SDL_SCANCODE_KP_8, nullptr, "8", "8"},
    {0x3F, SDL_SCANCODE_KP_9, nullptr, "9", "9"},
    {kKeySpace, SDL_SCANCODE_SPACE, "space", " ", " "},
    {kKeyBackspace, SDL_SCANCODE_BACKSPACE, "backspace", "\b", "\b"},
    {kKeyTab, SDL_SCANCODE_TAB, "tab", "\t", "\t"},
    {kKeyEnter, SDL_SCANCODE_KP_ENTER, "enter", "\r", "\r"},
    {kKeyReturn, SDL_SCANCODE_RETURN, "return", "\r", "\r"},
    {kKeyEscape, SDL_SCANCODE_ESCAPE, "escape", "\033", "\033"},
    {kKeyEscape, SDL_SCANCODE_UNKNOWN, "esc", nullptr, nullptr},
    {kKeyDelete, SDL_SCANCODE_DELETE, "del", "\177", "\177"},
    {kKeyDelete, SDL_SCANCODE_UNKNOWN, "delete", nullptr, nullptr},
    {kKeyInsert, SDL_SCANCODE_INSERT, "insert", "\23340~", "\23350~"},
    {kKeyPageUp, SDL_SCANCODE_PAGEUP, "pageup", "\23341~", "\23351~"},
    {kKeyPageDown, SDL_SCANCODE_PAGEDOWN, "pagedown", "\23342~", "\23352~"},
    {0x4A, SDL_SCANCODE_KP_MINUS, nullptr, "-", "-"},
    {kKeyF11, SDL_SCANCODE_F11, nullptr, "\23320~", "\23330~"},
    {kKeyUp, SDL_SCANCODE_UP, "up", "\233A", "\233T"},
    {kKeyDown, SDL_SCANCODE_DOWN, "down", "\233B", "\233S"},
    {kKeyRight, SDL_SCANCODE_RIGHT, "right", "\233C", "\233 @"},
    {kKeyLeft, SDL_SCANCODE_LEFT, "left", "\233D", "\233 A"},
    {kKeyF1, SDL_SCANCODE_F1, "f1", "\2330~", "\23310~"},
    {kKeyF2, SDL_SCANCODE_F2, "f2", "\2331~", "\23311~"},
    {kKeyF3, SDL_SCANCODE_F3, "f3", "\2332~", "\23312~"},
    {kKeyF4, SDL_SCANCODE_F4, "f4", "\2333~", "\23313~"},
    {kKeyF5, SDL_SCANCODE_F5, "f5", "\2334~", "\23314~"},
    {kKeyF6, SDL_SCANCODE_F6, "f6", "\2335~", "\23315~"},
    {kKeyF7, SDL_SCANCODE_F7, "f7", "\2336~", "\23316~"},
    {kKeyF8, SDL_SCANCODE_F8, "f8", "\2337~", "\23317~"},
    {kKeyF9, SDL_SCANCODE_F9, "f9", "\2338~", "\23318~"},
    {kKeyF10, SDL_SCANCODE_F10, "f10", "\2339~", "\23319~"},
    {0x5A, SDL_SCANCODE_KP_LEFTPAREN, nullptr, "(", "("},
    {0x5B, SDL_SCANCODE_KP_RIGHTPAREN, nullptr, ")", ")"},
    {0x5C, SDL_SCANCODE_KP_DIVIDE, nullptr, "/", "/"},
    {0x5D, SDL_SCANCODE_KP_MULTIPLY, nullptr, "*", "*"},
    {0x5E, SDL_SCANCODE_KP_PLUS, nullptr, "+", "+"},
    {kKeyHelp, SDL_SCANCODE_HELP, "help", "\233?~", "\233?~"},
    {kKeyLShift, SDL_SCANCODE_LSHIFT, nullptr, nullptr, nullptr},
    {kKeyRShift, SDL_SCANCODE_RSHIFT, nullptr, nullptr, nullptr},
    {kKeyCapsLock, SDL_SCANCODE_CAPSLOCK, nullptr, nullptr, nullptr},
    {kKeyControl, SDL_SCANCODE_LCTRL, nullptr, nullptr, nullptr},
    {kKeyControl, SDL_SCANCODE_RCTRL, nullptr, nullptr, nullptr},
    {kKeyLAlt, SDL_SCANCODE_LALT, nullptr, nullptr, nullptr},
    {kKeyRAlt, SDL_SCANCODE_RALT, nullptr, nullptr, nullptr},
    {kKeyLCommand, SDL_SCANCODE_LGUI, nullptr, nullptr, nullptr},
    {kKeyRCommand, SDL_SCANCODE_RGUI, nullptr, nullptr, nullptr},
    {kKeyMenu, SDL_SCANCODE_APPLICATION, "menu", nullptr, nullptr},
    {0x6C, SDL_SCANCODE_UNKNOWN, nullptr, "\23346~", "\23356~"},
    {0x6E, SDL_SCANCODE_UNKNOWN, nullptr, "\23347~", "\23357~"},
    {kKeyF12, SDL_SCANCODE_F12, nullptr, "\23321~", "\23331~"},
    {kKeyHome, SDL_SCANCODE_HOME, "home", "\23344~", "\23354~"},
    {kKeyEnd, SDL_SCANCODE_END, "end", "\23345~", "\23355~"},
};

} // namespace

// Searches from the top. An alias row follows the first row of its raw code, so
// keyOfRaw(kKeyEscape) gives the "escape" row that types characters, never the "esc" alias whose
// characters are null. An alias placed above its first row would make mapRawKey type nothing for
// that key.
const KeyRow *keyOfRaw(uint32_t raw)
{
    // Two rows may share a raw code with different desktop codes: both control keys use
    // kKeyControl. Only the first of them, the left one, is found here.
    for (const KeyRow &row : kKeys)
        if (row.raw == raw) return &row;
    // A raw code with no row, such as 0x0E, gives null.
    return nullptr;
}

// Names compare without regard to case, so "Return", "RETURN" and "return" all find the return
// row. `name` must not be null, because it goes straight to strcasecmp.
const KeyRow *keyNamed(const char *name)
{
    // Rows with no name are skipped. An alias name gives the alias row: "esc" finds a row whose
    // plain and shifted are null, but whose raw code still leads keyOfRaw to the row that types.
    for (const KeyRow &row : kKeys)
        if (row.name && strcasecmp(name, row.name) == 0) return &row;
    return nullptr;
}

// Maps the desktop's key code to its row. Both control keys end on rows with raw kKeyControl, and
// a desktop key with no row gives null.
const KeyRow *keyOnDesktop(int desktopKey)
{
    // The test against SDL_SCANCODE_UNKNOWN keeps an unknown desktop key from matching the many
    // rows marked unknown. Without it, the first of those rows, the "esc" alias, would be
    // returned.
    for (const KeyRow &row : kKeys)
        if (row.desktopKey == desktopKey && desktopKey != SDL_SCANCODE_UNKNOWN) return &row;
    return nullptr;
}

// Same contract as the keyboard map: up to `size` bytes go into `out` with no terminating zero,
// and the count is returned, or 0 when the key types nothing.
int mapRawKey(uint32_t code, uint32_t qualifier, char *out, int size)
{
    // Only the low seven bits pick the row, so 0x90 and 0x10 both reach the "q" row.
    const KeyRow *row = keyOfRaw(code & 0x7F);
    // Modifier rows, the menu row and alias rows have a null plain, so those keys type nothing.
    if (!row || !row->plain) return 0;
    // Every row here with plain text also has shifted text, so `text` is never null once the check
    // above has passed.
    const char *text = (qualifier & kQualShift) ? row->shifted : row->plain;
    int n = int(std::strlen(text));
    // Longer text is cut to `size`, so a multi-byte row may end part way.
    if (n > size) n = size;
    std::memcpy(out, text, size_t(n));
    // Control with a letter types its control code.
    if ((qualifier & kQualControl) && n == 1 && ((out[0] | 0x20) >= 'a' && (out[0] | 0x20) <= 'z'))
        out[0] = char((out[0] | 0x20) - 'a' + 1);
    // Example with control: "m", or shift's "M", folds through | 0x20 to 'm' and gives 13.
    // Return's character is no letter, so control leaves it unchanged.
    return n;
}

} // namespace tk
