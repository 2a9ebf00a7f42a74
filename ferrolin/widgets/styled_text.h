// The texts of a Textview and a Texteditor: the style and colour codes in
// force are carried across line breaks on the way in, and codes that change
// nothing are dropped on the way out.
#pragma once

#include "kestrune.h"

#include <cstdint>

// Whether `tag` is the text attribute of a Textview or Texteditor record of class `classRow`.
bool fl_is_styled_text(int classRow, uint32_t tag);

// Replaces `*text` (host memory) by the text the widget gets: its styles
// carried to each line. A text with a code the widget cannot show, or a colour
// code without six hexadecimal digits, leaves the widget empty. 0 or 1000.
int fl_carry_styles(char **text);

// Pushes a text read from such a widget, its styles normalized (nothing for a
// malformed colour code). The result count, or 1000.
int fl_push_styled_text(ScriptState *state, const char *text);
