// The clipboard the editing widgets use: the layer's own, and while windows
// are shown on the desktop also the desktop's, so text copied here can be
// pasted in other programs and the other way round.
#pragma once

#include <string>

namespace tk {

// Texts in the system character set.
void putClipboard(const std::string &text);
std::string takeClipboard();

} // namespace tk
