// The fonts of the text engine: pango over a fontconfig configuration that
// sees only the DejaVu files the layer names, at a fixed resolution and at
// sizes times the look's scale, so text measures and draws the same on every
// machine that has those files.
#pragma once

#include <pango/pango.h>

namespace tk {

// The pango context for drawing, antialiased or not (palette screens).
PangoContext *textContext(bool antialias);
// The description of a font kind with bold and italic.
const PangoFontDescription *fontDescription(int font, bool bold, bool italic);
// The baseline of a font kind, in pixels (the line height is fontHeight).
int fontBaseline(int font);
// Starts building the fonts (the configuration, pango's font map and the
// measures of the title and normal kinds) on a thread of their own, so the
// work overlaps the caller's until the layer's thread first needs them and
// takes them over. Only the layer's thread calls it; nothing when the fonts
// are built or being built already.
void warmFonts();
// The layer's thread takes the fonts over now: it waits for a warm-up still
// running (or builds them when none was started).
void takeFonts();

} // namespace tk
