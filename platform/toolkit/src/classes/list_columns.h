// Columns of a list or tree: the format text that describes them, where each
// column stands in a row, and the drawing of one row's cells. Nothing here
// knows how rows are stored: the owner hands in a row's cell texts and its
// disabled-cell mask, or asks for the title row.
//
// Format: one segment per column, segments separated by ",". A segment is a
// series of words separated by blanks:
//   MINWIDTH=<n>px   the column is never narrower than n pixels (n up to kMaxMax)
//   HIDDEN (or H)    the column takes no room and is not drawn
//   PREPARSE=<codes> text codes put in front of every cell; "\ec" centres
//                    the cell, "\er" puts it at the right
//   BAR              a vertical rule at the column's right edge
#pragma once

#include "toolkit/rastport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct ColumnFormat {
    int minWidth = 0; // pixels, before scaling: 0 to kMaxMax
    bool hidden = false;
    bool bar = false;
    std::string preparse;
};

// The columns a format describes; an empty format is one plain column.
std::vector<ColumnFormat> parseColumnFormat(const char *format);
// Whether the segment of `column` holds the word HIDDEN or H.
bool formatColumnHidden(const char *format, int column);

// Where the columns stand inside a row of `width` pixels from `x`: hidden
// columns get no room, the others share the width equally but never less
// than their minimum width.
struct ColumnSpan {
    int x = 0, width = 0;
};
std::vector<ColumnSpan> layoutColumns(const std::vector<ColumnFormat> &columns, int count, int x, int width);
// The column under x, or -1.
int columnAtX(const std::vector<ColumnSpan> &spans, int x);

// One row's cells, as the owner gives them.
struct RowCells {
    const char *const *texts = nullptr; // `count` texts (a null one is empty)
    int count = 0;
    uint32_t disabled = 0; // bit n: the cell of column n is greyed
};

// Draws the cells of one row (or of the title row) into `row`, with the
// vertical rules the format asks for. `colour` is the text colour.
void drawRowCells(RastPort *rp, const Rect &row, const std::vector<ColumnFormat> &columns,
                  const std::vector<ColumnSpan> &spans, const RowCells &cells, uint32_t colour);

// The key of the registered picture of a check box, ticked or not, drawn at
// the size of the normal font (faint: mixed with the field's colour, for a
// disabled cell); made on first use and kept while the layer lives.
uint32_t checkMarkImage(bool ticked, bool faint = false);

} // namespace tk
