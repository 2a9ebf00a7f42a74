// The system character set inside the library: the setting itself, counting
// and cutting texts by characters, and conversions the public calls do not
// need (charset.h in the public headers has those).
#pragma once

#include "toolkit/charset.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// One setting for the process, shared by every module that links the layer.
void setSystemCharset(Charset charset);
Charset systemCharset();
// The set a host names: "UTF-8", else (also for no name) ISO-8859-1.
Charset charsetNamed(const char *name);

// The number of characters.
size_t charCount(std::string_view text);
// The byte offset of character number `index`; the text's size past its end.
size_t charOffset(std::string_view text, size_t index);
// The first `count` characters.
std::string_view firstChars(std::string_view text, size_t count);

// UTF-8 (file names from the desktop, typed text) in the system character
// set; characters the set cannot hold are left out.
std::string fromUtf8(std::string_view utf8);
// Case mapping of one code point to upper case.
uint32_t upperChar(uint32_t code);

} // namespace tk
