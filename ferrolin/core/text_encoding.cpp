// Texts between scripts and the toolkit.
#include "text_encoding.h"

#include "plugin.h"
#include "toolkit/charset.h"

#include <cstring>

char *fl_copy_text(const char *text, size_t length, const char *tag)
{
    auto *copy = static_cast<char *>(fl_system().allocMem(length + 1, 0, tag));
    if (!copy) return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

bool fl_has_control_characters(const char *text) { return std::strpbrk(text, "\n\r\t") != nullptr; }

namespace {

char *copy_of(const char *text, size_t length) { return fl_copy_text(text, length, "convtext"); }

// Takes the host's converted text into a block of our own.
char *adopt(char *converted)
{
    if (!converted) return nullptr;
    char *copy = copy_of(converted, std::strlen(converted));
    fl_system().freeText(converted);
    return copy;
}

// A valid UTF-8 copy: broken bytes become U+FFFD.
char *valid_utf8(const char *text)
{
    const std::string valid = tk::toUtf8(text);
    return copy_of(valid.c_str(), valid.size());
}

} // namespace

bool fl_has_high_bytes(const char *text)
{
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); p && *p; p++)
        if (*p >= 0x80) return true;
    return false;
}

char *fl_utf8_to_system(const char *text, size_t length)
{
    char *bounded = copy_of(text, length);
    if (!bounded || !fl_has_high_bytes(bounded)) return bounded;
    if (char *converted = adopt(fl_system().convertText(bounded, KS_ENCODING_UTF8, KS_ENCODING_SYSTEM))) {
        fl_system().freeMem(bounded);
        return converted;
    }
    // The converter refuses a text that is not valid UTF-8. When the system set is UTF-8
    // too, its valid characters stay and each broken byte becomes U+FFFD.
    if (fl.systemUtf8) {
        char *valid = valid_utf8(bounded);
        fl_system().freeMem(bounded);
        return valid;
    }
    // Fallback: a byte of 128 or more leads a two-byte sequence taken as one character.
    size_t out = 0;
    for (size_t i = 0; i < length && bounded[i]; i++) {
        auto lead = static_cast<unsigned char>(bounded[i]);
        if (lead < 0x80) {
            bounded[out++] = char(lead);
        } else if (i + 1 < length && bounded[i + 1]) {
            auto second = static_cast<unsigned char>(bounded[++i]);
            bounded[out++] = char(((lead & 0x1F) << 6) | (second & 0x3F));
        }
    }
    bounded[out] = 0;
    return bounded;
}

char *fl_system_to_utf8(const char *text)
{
    if (!fl_has_high_bytes(text)) return copy_of(text, std::strlen(text));
    if (char *converted = adopt(fl_system().convertText(text, KS_ENCODING_SYSTEM, KS_ENCODING_UTF8))) return converted;
    // A UTF-8 system text with broken bytes (a script without UTF-8 mode may set any bytes)
    // still reaches the script, as valid UTF-8.
    return fl.systemUtf8 ? valid_utf8(text) : nullptr;
}

int fl_push_text(ScriptState *state, const char *text)
{
    text = text ? text : "";
    if (!fl.utf8 || !fl_has_high_bytes(text)) {
        fl_script().pushString(state, text);
        return 1;
    }
    char *utf8 = fl_system_to_utf8(text);
    if (!utf8) return KS_ERR_MEMORY;
    fl_script().pushString(state, utf8);
    fl_system().freeMem(utf8);
    return 1;
}
