// The columns of a tree list (tree_columns.h).
#include "classes/tree_columns.h"

#include "toolkit/draw.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

#include <algorithm>
#include <cstdlib>

namespace tk {

namespace {

// The escape character comes before the alignment letter in a PREPARSE or P= word.
constexpr char kEscape = '\033';

// Applies one word of a segment to its column.
void readWord(const std::string &word, TreeColumn *column)
{
    // A word counts only if it matches whole or by its prefix; words the reader does not know
    // leave the column as it is.
    if (word == "HIDDEN" || word == "H") {
        column->hidden = true;
    } else if (word == "BAR") {
        column->bar = true;
    } else if (word.rfind("MINWIDTH=", 0) == 0) {
        // atoi reads the digits after the 9 characters of "MINWIDTH=" and stops at "px". For
        // example, "MINWIDTH=40px" gives 40 before scaling, and a negative number becomes 0.
        column->minWidth = scaled(std::max(0, std::atoi(word.c_str() + 9)));
    } else if (word.rfind("PREPARSE=", 0) == 0 || word.rfind("P=", 0) == 0) {
        const size_t code = word.find(kEscape);
        // The letter right after the escape picks the alignment. With no escape, or nothing after
        // it, the column is left-aligned, so "P=\033c" centres and "P=" alone aligns left.
        const char how = code != std::string::npos && code + 1 < word.size() ? word[code + 1] : 'l';
        column->align = how == 'c' ? kAlignCentre : how == 'r' ? kAlignRight : kAlignLeft;
    }
}

} // namespace

std::vector<TreeColumn> parseTreeFormat(const std::string &format, size_t count)
{
    std::vector<TreeColumn> columns;
    if (!format.empty()) {
        size_t start = 0;
        for (;;) {
            // find gives npos when no comma is left, and min turns that into the format's length,
            // so the last segment runs to the end.
            const size_t end = std::min(format.find(',', start), format.size());
            TreeColumn column;
            const std::string segment = format.substr(start, end - start);
            for (size_t w = 0; w < segment.size();) {
                const size_t blank = std::min(segment.find(' ', w), segment.size());
                // Two blanks in a row give an empty word, which is skipped.
                if (blank > w) readWord(segment.substr(w, blank - w), &column);
                w = blank + 1;
            }
            columns.push_back(column);
            // A trailing comma still adds one plain column, for its empty segment.
            if (end == format.size()) break;
            start = end + 1;
        }
    }
    // Plain columns are added until there are `count`.
    if (columns.size() < count) columns.resize(std::max<size_t>(count, 1));
    // With an empty format and a count of 0, one plain column still comes back.
    if (columns.empty()) columns.resize(1);
    return columns;
}

void placeTreeColumns(std::vector<TreeColumn> &columns, int left, int width)
{
    int shown = 0, least = 0;
    for (const TreeColumn &c : columns) {
        if (c.hidden) continue;
        ++shown;
        least += c.minWidth;
    }
    // Each shown column gets the same whole share of the spare room, and any remainder stays
    // unused at the right. For example, width 101 with least widths 20 and 30 gives extra 25 and
    // widths 45 and 55, leaving 1 pixel. When the least widths exceed `width`, extra is 0.
    const int extra = shown ? std::max(0, width - least) / shown : 0;
    int x = left;
    for (TreeColumn &c : columns) {
        // A hidden column takes the x of the column after it and no width, so it never moves the
        // others.
        c.x = x;
        c.width = c.hidden ? 0 : c.minWidth + extra;
        x += c.width;
    }
}

void drawTreeCells(RastPort *rp, const Rect &row, const std::vector<TreeColumn> &columns, const char *const *texts,
                   size_t count, int indent, uint32_t colour)
{
    TextOptions o;
    o.colour = colour;
    bool first = true;
    for (size_t i = 0; i < columns.size(); ++i) {
        const TreeColumn &c = columns[i];
        if (c.hidden) continue;
        // The indent applies to the first shown column, even when that column is not column 0.
        const int in = first ? indent : 0;
        first = false;
        const char *text = i < count && texts[i] ? texts[i] : "";
        o.align = c.align;
        if (*text) {
            const int pad = scaled(2);
            // Two scaled pixels of padding go on each side, after the indent, and the text's width
            // never goes below 0.
            drawText(rp, Rect{c.x + in + pad, row.y, std::max(0, c.width - in - 2 * pad), row.height}, text, o);
        }
        // The rule is drawn even when the cell is empty, on the column's last pixel column, over
        // the full row height.
        if (c.bar) drawLine(rp, c.x + c.width - 1, row.y, c.x + c.width - 1, row.y + row.height - 1, kColShadow);
    }
}

} // namespace tk
