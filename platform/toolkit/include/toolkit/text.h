// The text engine: texts in the system character set (charset.h) with the
// layer's formatting codes, laid out in lines and drawn with fixed fonts.
//
// Codes (ESC, then a letter): b bold, i italic, u underline, n all three off
// (the colour stays); c, r, l centre, right- or left-align the line;
// P[RRGGBB] text colour; A[8 hex digits] an inline image, O[8 hex digits] a
// list image (both name a key of images.h). Any other letter is skipped,
// with its "[...]" argument when one follows. A line feed ends a line and the
// next line starts plain: left-aligned, no style, the default colour.
// With shortcut marking on, the first underscore is not shown and the
// character after it is underlined.
#pragma once

#include "toolkit/api.h"
#include "toolkit/rastport.h"
#include "toolkit/theme.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

enum TextAlign : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

struct TextRun {
    std::string text; // system character set; empty for an image
    bool bold = false, italic = false, underline = false;
    bool coloured = false;
    uint32_t colour = 0; // 0xRRGGBB when coloured
    uint32_t image = 0;  // an image run: its key
    bool listImage = false;
    bool shortcut = false; // the marked shortcut character
    // A tab run (its text is the tab): it advances to the next multiple of
    // this many pixels from the start of its row.
    int tabStop = 0;
};

struct TextLine {
    int align = kAlignLeft;
    std::vector<TextRun> runs;
};

// Splits a text into lines of runs. Malformed codes are skipped like
// unknown ones. A tab is a space, or with `tabStop` (pixels) a tab run of
// its own that advances to the next stop.
TK_API std::vector<TextLine> parseText(const char *text, bool markShortcut, int tabStop = 0);
// The characters a person reads, codes and the shortcut marker removed,
// lines joined by line feeds.
TK_API std::string shownText(const char *text, bool markShortcut);

struct TextOptions {
    int font = kFontNormal;
    uint32_t colour = kColText; // for runs without a colour code
    bool markShortcut = false;
    int align = kAlignLeft; // for lines without an alignment code
    bool fromTop = false;   // lines start at the top of the box (else the block is centred)
};

struct TextExtent {
    int width = 0, height = 0;
};

// The height of one line of a font, in pixels.
TK_API int fontHeight(int font);
// The width and height the text needs.
TK_API TextExtent measureText(const char *text, const TextOptions &options);
// Draws the text inside `box` (window coordinates): lines from the top of
// the block, which is centred vertically; each line aligned in the width.
// Nothing is drawn outside the box.
TK_API void drawText(RastPort *rp, const Rect &box, const char *text, const TextOptions &options);

// Where a wrapped row starts in its line (a byte offset into the line's
// characters, codes not counted), and its height and width in pixels.
struct RowPlace {
    size_t from = 0;
    int height = 0, width = 0;
};
// Word-wraps one line (from parseText) into rows no wider than `width`,
// appended to `rows` with their places: a row breaks at spaces and tabs,
// which are not shown at its end; a word wider than the row breaks between characters
// (clusters, so never inside a character). Each row keeps the line's
// alignment, and its runs keep their style and colour, so a style that is on
// at a break goes on in the next row. A line without characters is one
// empty row. Widths are the text engine's, as measureText measures them;
// tab stops count from the start of each row.
TK_API void wrapLine(const TextLine &line, int font, int width, std::vector<TextLine> *rows,
                     std::vector<RowPlace> *places);

} // namespace tk
