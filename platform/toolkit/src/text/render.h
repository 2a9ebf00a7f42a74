// Drawing lines the text engine already parsed or wrapped.
#pragma once

#include "toolkit/text.h"

#include <cstddef>

namespace tk {

// Draws `count` lines (parsed or wrapped) like drawText draws a text's lines.
void drawLines(RastPort *rp, const Rect &box, const TextLine *lines, size_t count, const TextOptions &options);

// Every kept picture of a drawn text freed, for when no application is left
// to draw them.
void releaseTextPictures();

} // namespace tk
