// The clipboard and the primary selection the editing widgets use: the
// layer's own, and while windows are shown on the desktop also the
// desktop's, so text copied here can be pasted in other programs and the
// other way round. The primary selection holds the text last marked, and a
// middle click pastes it, as on any X desktop.
#pragma once

#include "classes/upcalls.h"

#include <string>

namespace tk {

// Texts in the system character set.
void putSelection(Selection which, const std::string &text);
std::string takeSelection(Selection which);

} // namespace tk
