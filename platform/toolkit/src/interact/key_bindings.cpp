// Key names and the grammar of key bindings: a key named as the robot and
// the windows' bindings name it, and whether a key event matches a binding.
#include "key_bindings.h"

#include "keys.h"

#include "toolkit/charset.h"

#include <cstring>
#include <string>
#include <strings.h>

namespace tk {

bool keyByName(const char *name, bool numpad, KeySpec *key)
{
    if (!name || !*name) return false;
    // A single character (in the system character set) names the key that types it.
    if (charLength(name, 0) == std::strlen(name)) {
        key->character = lowerChar(charAt(name, 0));
        key->code = 0;
        return true;
    }
    if (const KeyRow *row = keyNamed(name)) {
        keyOfRow(*row, numpad, key);
        return true;
    }
    return false;
}

void keyOfRow(const KeyRow &row, bool numpad, KeySpec *key)
{
    // The number pad's Enter is Return from the number pad: widgets take it as Return,
    // key bindings tell the two apart.
    const bool enter = row.raw == kKeyEnter;
    key->code = enter ? kKeyReturn : row.raw;
    // A named key has a character when it types one plain character (the space bar).
    const unsigned char typed = row.plain && row.plain[0] && !row.plain[1] ? row.plain[0] : 0;
    key->character = typed >= 0x20 && typed != 0x7F ? typed : 0;
    if ((numpad && key->code == kKeyReturn) || enter) key->qualifier |= kQualNumericPad;
}

// The qualifier words of a key binding; "shift", "alt" and "control" take either key.
struct BindingQualifier {
    const char *name;
    uint32_t bits;
};
constexpr BindingQualifier kBindingQualifiers[] = {
    {"control", kQualControl},   {"ctrl", kQualControl},      {"shift", kQualShift}, {"lshift", kQualLShift},
    {"rshift", kQualRShift},     {"alt", kQualAlt},           {"lalt", kQualLAlt},   {"ralt", kQualRAlt},
    {"lcommand", kQualLCommand}, {"rcommand", kQualRCommand},
};

const BindingQualifier *bindingQualifier(const char *word)
{
    for (const BindingQualifier &q : kBindingQualifiers)
        if (!strcasecmp(word, q.name)) return &q;
    return nullptr;
}

// A key binding as windows take them: words separated by blanks, options
// ("-repeat"), qualifiers, "numpad", then the key.
bool parseBinding(const char *text, KeySpec *key)
{
    if (!text) return false;
    bool numpad = false, haveKey = false;
    std::string all(text);
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find(' ', pos);
        std::string word = all.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? all.size() : end + 1;
        // An option is "-" and its name; "-" alone is the minus key.
        if (word.empty() || (word[0] == '-' && word.size() > 1)) continue;
        const char *w = word.c_str();
        if (const BindingQualifier *q = bindingQualifier(w))
            key->qualifier |= q->bits;
        else if (!strcasecmp(w, "numpad"))
            numpad = true;
        else if (!haveKey && keyByName(w, numpad, key))
            haveKey = true;
        else
            return false;
    }
    return haveKey;
}

// Shift and alt given without a side match either side; every other
// qualifier must be exactly as pressed. Ctrl is this platform's command key:
// pressed without a Super key it counts as the left command key for a
// binding that asks for a command key and not for control.
bool qualifiersMatch(uint32_t wanted, uint32_t pressed)
{
    if ((wanted & kQualCommand) && !(wanted & kQualControl) && (pressed & kQualControl) && !(pressed & kQualCommand))
        pressed = (pressed & ~kQualControl) | kQualLCommand;
    auto group = [](uint32_t q, uint32_t both, uint32_t wantedBits) {
        if ((wantedBits & both) == both) return (q & both) != 0 ? both : 0u;
        return q & both;
    };
    const uint32_t groups[] = {kQualShift, kQualAlt};
    for (uint32_t g : groups)
        if (group(pressed, g, wanted) != (wanted & g)) return false;
    const uint32_t exact = kQualControl | kQualLCommand | kQualRCommand | kQualNumericPad;
    return (wanted & exact) == (pressed & exact);
}

bool keyMatches(const KeySpec &wanted, const InputEvent &e)
{
    if (!qualifiersMatch(wanted.qualifier, e.qualifier)) return false;
    if (wanted.character) return lowerChar(e.character) == wanted.character;
    return wanted.code == (e.code & 0x7F);
}

} // namespace tk
