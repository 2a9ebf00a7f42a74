// Column formats, column places and the cells of a row.
#include "classes/list_columns.h"

#include "toolkit/images.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tk {

namespace {

// Calls `word(text, length)` for each word of a segment ending at `end`.
template <class Fn> void forEachWord(const char *segment, const char *end, Fn word)
{
    // Only the space character separates words, so a tab stays inside a word; runs of spaces and
    // spaces at either end yield no empty words.
    for (const char *p = segment; p < end;) {
        while (p < end && *p == ' ') ++p;
        const char *start = p;
        while (p < end && *p != ' ') ++p;
        // After trailing spaces the inner loop finds nothing, so the length test keeps an empty
        // word from reaching the callback.
        if (p > start) word(start, size_t(p - start));
    }
}

bool isWord(const char *text, size_t length, const char *word)
{
    // The length check comes first, so "HIDDENX" does not match "HIDDEN" even though its first six
    // characters do.
    return length == std::strlen(word) && std::strncmp(text, word, length) == 0;
}

bool hasPrefix(const char *text, size_t length, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    // Unlike isWord, a longer word still matches, which lets "MINWIDTH=40px" pass and leaves its
    // value and unit to the caller.
    return length >= n && std::strncmp(text, prefix, n) == 0;
}

ColumnFormat parseSegment(const char *segment, const char *end)
{
    ColumnFormat c;
    forEachWord(segment, end, [&](const char *w, size_t n) {
        // Unknown words are ignored. When a word repeats, the later one wins for MINWIDTH and
        // PREPARSE; the flags stay set.
        if (isWord(w, n, "HIDDEN") || isWord(w, n, "H"))
            c.hidden = true;
        else if (isWord(w, n, "BAR"))
            c.bar = true;
        else if (hasPrefix(w, n, "MINWIDTH="))
            c.minWidth = int(std::clamp(std::strtol(w + 9, nullptr, 10), 0L, kMaxMax));
        else if (hasPrefix(w, n, "PREPARSE="))
            c.preparse.assign(w + 9, n - 9);
    });
    return c;
}

// The segment of `column`: its start, and its end in *end; null when the format has fewer columns.
const char *segmentOf(const char *format, int column, const char **end)
{
    // A null format counts as empty, so column 0 gets an empty segment and any later column gets
    // null.
    const char *p = format ? format : "";
    for (int c = 0; c < column; ++c) {
        // Each pass skips one comma. With "a,b" and column 2, the second search finds no comma and
        // returns null.
        p = std::strchr(p, ',');
        if (!p) return nullptr;
        ++p;
    }
    const char *comma = std::strchr(p, ',');
    *end = comma ? comma : p + std::strlen(p);
    return p;
}

int alignOf(const std::string &preparse)
{
    // The last alignment code of the preparse text wins, as it would in the text.
    int align = kAlignLeft;
    for (size_t i = 0; i + 1 < preparse.size(); ++i)
        if (preparse[i] == '\033' || (preparse[i] == '\\' && preparse[i + 1] == 'e')) {
            // A real escape byte puts the code one place on; the two-character "\e" puts it two
            // places on.
            const size_t at = preparse[i] == '\033' ? i + 1 : i + 2;
            // An escape at the very end of the text has no code after it, so the scan stops there.
            if (at >= preparse.size()) break;
            if (preparse[at] == 'c') align = kAlignCentre;
            if (preparse[at] == 'r') align = kAlignRight;
            if (preparse[at] == 'l') align = kAlignLeft;
        }
    return align;
}

} // namespace

std::vector<ColumnFormat> parseColumnFormat(const char *format)
{
    std::vector<ColumnFormat> columns;
    const char *p = format ? format : "";
    for (;;) {
        // A trailing comma makes one more, empty column: "a,b," gives three columns, and "" gives
        // one.
        const char *comma = std::strchr(p, ',');
        const char *end = comma ? comma : p + std::strlen(p);
        columns.push_back(parseSegment(p, end));
        if (!comma) break;
        p = comma + 1;
    }
    return columns;
}

bool formatColumnHidden(const char *format, int column)
{
    const char *end = nullptr;
    // A negative column returns false without searching the format.
    const char *segment = column < 0 ? nullptr : segmentOf(format, column, &end);
    if (!segment) return false;
    return parseSegment(segment, end).hidden;
}

std::vector<ColumnSpan> layoutColumns(const std::vector<ColumnFormat> &columns, int count, int x, int width)
{
    std::vector<ColumnSpan> spans(size_t(std::max(0, count)));
    // Columns past the end of the format get the defaults: shown, no minimum and no bar.
    auto formatOf = [&](int c) { return size_t(c) < columns.size() ? columns[size_t(c)] : ColumnFormat{}; };
    // Columns below their minimum at an equal share take the minimum; the rest share what is left.
    std::vector<bool> fixed(spans.size(), false);
    int shown = 0;
    for (int c = 0; c < count; ++c) shown += formatOf(c).hidden ? 0 : 1;
    int left = width, open = shown;
    // Each pass compares minimums against the share at the start of that pass and repeats until
    // nothing new is fixed. Example, assuming scaled() leaves the numbers as they are: width 300,
    // minimums 0, 150, 0. The share is 100, so column 1 is fixed at 150. The next pass has a share
    // of 150/2 = 75, and no other column is fixed.
    for (bool again = true; again && open > 0;) {
        again = false;
        const int share = left / open;
        for (int c = 0; c < count; ++c) {
            const ColumnFormat f = formatOf(c);
            if (f.hidden || fixed[size_t(c)] || scaled(f.minWidth) <= share) continue;
            fixed[size_t(c)] = true;
            spans[size_t(c)].width = scaled(f.minWidth);
            left -= spans[size_t(c)].width;
            --open;
            again = true;
        }
    }
    // If the fixed minimums add up to more than the width, left is negative and the open columns
    // get 0.
    const int share = open > 0 ? std::max(0, left) / open : 0;
    int at = x;
    for (int c = 0; c < count; ++c) {
        ColumnSpan &s = spans[size_t(c)];
        s.x = at;
        if (formatOf(c).hidden)
            s.width = 0;
        else if (!fixed[size_t(c)])
            s.width = share;
        // Hidden columns still get an x, the running edge, but a width of 0.
        at += s.width;
    }
    return spans;
}

int columnAtX(const std::vector<ColumnSpan> &spans, int x)
{
    for (size_t c = 0; c < spans.size(); ++c)
        if (spans[c].width > 0 && x >= spans[c].x && x < spans[c].x + spans[c].width) return int(c);
    return -1;
}

void drawRowCells(RastPort *rp, const Rect &row, const std::vector<ColumnFormat> &columns,
                  const std::vector<ColumnSpan> &spans, const RowCells &cells, uint32_t colour)
{
    const int pad = scaled(2);
    for (size_t c = 0; c < spans.size(); ++c) {
        const ColumnSpan &s = spans[c];
        if (s.width <= 0) continue;
        const ColumnFormat f = c < columns.size() ? columns[c] : ColumnFormat{};
        if (int(c) < cells.count && cells.texts[c]) {
            TextOptions o;
            // Only 32 bits of mask exist, so columns from 32 on always use the given colour.
            o.colour = c < 32 && (cells.disabled >> c & 1) ? kColGhost : colour;
            o.align = alignOf(f.preparse);
            // Clipping to the whole column keeps long text out of the next cell; the text itself
            // is inset by pad on each side.
            pushLimit(rp, Rect{s.x, row.y, s.width, row.height});
            drawText(rp, Rect{s.x + pad, row.y, std::max(0, s.width - 2 * pad), row.height}, cells.texts[c], o);
            popLimit(rp);
        }
        // The rule is drawn even when the cell has no text.
        if (f.bar) drawLine(rp, s.x + s.width - 1, row.y, s.x + s.width - 1, row.y + row.height - 1, kColShadow);
    }
}

namespace {

// A picture drawn faint, as a disabled cell's text is: every pixel mixed
// with the field's colour a little more than half way.
uint32_t faintImage(uint32_t key)
{
    const InlineImage *image = findImage(key);
    if (!image) return 0;
    std::vector<uint32_t> argb = image->argb;
    for (uint32_t &p : argb) {
        // Alpha is kept; each of the three low bytes is mixed separately. Example: a black channel
        // against a field channel of 255 gives (0 + 2805) / 20 = 140.
        uint32_t mixed = p & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t c = p >> shift & 0xFF, f = kColField >> shift & 0xFF;
            mixed |= (c * 9 + f * 11) / 20 << shift;
        }
        p = mixed;
    }
    return registerImage(image->width, image->height, argb.data(), image->width);
}

} // namespace

uint32_t checkMarkImage(bool ticked, bool faint)
{
    // A key of 0 means the picture is not made yet. The array is indexed [faint][ticked].
    static uint32_t keys[2][2];
    uint32_t &key = keys[faint ? 1 : 0][ticked ? 1 : 0];
    if (key) return key;
    // The faint picture is made from the plain one's key, so this call also creates and caches the
    // plain picture.
    if (faint) return key = faintImage(checkMarkImage(ticked, false));
    // The box is never smaller than 8 pixels across.
    const int size = std::max(8, fontHeight(kFontNormal) - 2);
    std::vector<uint32_t> argb(size_t(size * size), 0xFF000000u | kColField);
    auto put = [&](int x, int y, uint32_t rgb) {
        if (x >= 0 && y >= 0 && x < size && y < size) argb[size_t(y * size + x)] = 0xFF000000u | rgb;
    };
    // A whole box: all four edges dark, as the field around it is white.
    for (int i = 0; i < size; ++i) {
        put(i, 0, kColShadow), put(0, i, kColShadow);
        put(i, size - 1, kColShadow), put(size - 1, i, kColShadow);
    }
    if (ticked) {
        // A tick: down from the left third, then up to the top right, two pixels thick.
        const int x0 = size / 5, y0 = size / 2, x1 = size * 2 / 5, y1 = size * 4 / 5, x2 = size * 4 / 5, y2 = size / 5;
        // Seventeen steps cover each stroke, and each point also sets the pixel above it. Example
        // at size 20: from (4,10) to (8,16), then on to (16,4).
        for (int t = 0; t <= 16; ++t) {
            const int ax = x0 + (x1 - x0) * t / 16, ay = y0 + (y1 - y0) * t / 16;
            const int bx = x1 + (x2 - x1) * t / 16, by = y1 + (y2 - y1) * t / 16;
            for (int d = 0; d < 2; ++d) put(ax, ay - d, kColText), put(bx, by - d, kColText);
        }
    }
    key = registerImage(size, size, argb.data(), size);
    return key;
}

} // namespace tk
