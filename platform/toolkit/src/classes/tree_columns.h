// The columns of a tree list: its format text read into columns (least
// width, hidden, alignment, a rule at the right), their places across a row,
// and drawing the cells of one row into them.
#pragma once

#include "toolkit/rastport.h"

#include <string>
#include <vector>

namespace tk {

struct TreeColumn {
    int minWidth = 0; // pixels
    bool hidden = false;
    int align = 0; // kAlignLeft, kAlignCentre, kAlignRight
    bool bar = false;
    int x = 0, width = 0; // placed by placeTreeColumns
};

// One column per segment of the format (segments are parted by ","; a
// segment's words by blanks): "MINWIDTH=<n>px", "HIDDEN" or "H",
// "PREPARSE=<ESC>c" or "P=<ESC>c" (centred; r right), "BAR". At least
// `count` columns come back (the ones past the format are plain).
std::vector<TreeColumn> parseTreeFormat(const std::string &format, size_t count);

// Places the shown columns across `width` pixels from `left`: each gets its
// least width, the room left is shared out evenly. Hidden columns get none.
void placeTreeColumns(std::vector<TreeColumn> &columns, int left, int width);

// Draws the texts of a row (up to columns.size(); null texts are empty) in
// their columns. The first shown column starts `indent` pixels further in.
// Rules are drawn at the right edge of the columns that ask for one.
void drawTreeCells(RastPort *rp, const Rect &row, const std::vector<TreeColumn> &columns, const char *const *texts,
                   size_t count, int indent, uint32_t colour);

} // namespace tk
