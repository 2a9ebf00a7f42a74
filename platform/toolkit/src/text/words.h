// Word boundaries of a laid-out text, by character positions: the word a
// double click picks and the edges Ctrl+Left and Ctrl+Right move to. Pango
// finds the boundaries (its log attributes, one per character and one past
// the end), so every script's words are found as the text engine sees them.
#pragma once

#include <pango/pango.h>

namespace tk {

// The start and end of the word around a position; both are the position
// when it stands between words.
void wordAround(const PangoLogAttr *attrs, long length, long position, long *from, long *to);
// The next word end after a position (forward), or the previous word start
// before it; the text's end or start when there is none.
long wordEdge(const PangoLogAttr *attrs, long length, long position, bool forward);

} // namespace tk
