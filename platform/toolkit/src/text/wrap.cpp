// Word wrapping of a line at a width. The line's runs are cut into clusters
// (pango's: a character with its combining marks, never part of a UTF-8
// sequence) measured in the layouts the text engine draws with; rows fill
// greedily and end at the last space or tab that fits, or between clusters
// when a word alone is wider than the row. A tab's width is the way to its
// next stop from the row's start, so it is found as the row fills.
#include "toolkit/text.h"

#include "text/laid_runs.h"
#include "toolkit/charset.h"
#include "toolkit/images.h"

#include <pango/pango.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace tk {

namespace {

// Drawing puts each run of a row at the whole pixel after the one before
// (measureLine), so a row's widths are summed the same way: a tab finds its
// stop from where it is drawn.
long wholePixels(long width) { return (width + PANGO_SCALE - 1) / PANGO_SCALE * PANGO_SCALE; }

// One piece of a line that a row never splits: a cluster of a text run, or an image.
struct Unit {
    size_t run = 0;
    size_t from = 0, to = 0; // bytes of the run's text
    long width = 0;          // pango units
    bool space = false;      // a space or a tab: a row may break there
    long tabStop = 0;        // a tab: its stops, in pango units
};

// The clusters of a text run with their advances, in the order of the text.
void addClusters(const TextRun &run, size_t index, int font, std::vector<Unit> *units)
{
    PangoLayout *layout = laidRun(run, font, true).layout;
    std::vector<std::pair<long, long>> clusters; // start in the UTF-8 text, width
    PangoLayoutIter *it = pango_layout_get_iter(layout);
    do {
        if (!pango_layout_iter_get_run_readonly(it)) continue; // the end of the line
        PangoRectangle logical;
        pango_layout_iter_get_cluster_extents(it, nullptr, &logical);
        clusters.emplace_back(pango_layout_iter_get_index(it), logical.width);
    } while (pango_layout_iter_next_cluster(it));
    pango_layout_iter_free(it);
    std::sort(clusters.begin(), clusters.end()); // right-to-left runs come in visual order

    // The run's text is in the system character set, the layout's in UTF-8:
    // walk both side by side unless they are the same bytes.
    const std::string_view text = run.text;
    const char *utf8 = pango_layout_get_text(layout);
    const bool same = strlen(utf8) == text.size() && memcmp(utf8, text.data(), text.size()) == 0;
    size_t at = 0, utf8At = 0;
    auto offsetOf = [&](long start) {
        if (same) return size_t(start);
        while (utf8At < size_t(start) && at < text.size()) {
            const size_t n = charLength(text, at);
            utf8At += toUtf8(text.substr(at, n)).size();
            at += n;
        }
        return at;
    };
    for (size_t c = 0; c < clusters.size(); ++c) {
        Unit u;
        u.run = index;
        u.from = offsetOf(clusters[c].first);
        u.width = clusters[c].second;
        units->push_back(u);
    }
    // Each cluster ends where the next one starts.
    const size_t first = units->size() - clusters.size();
    for (size_t i = first; i < units->size(); ++i) {
        Unit &u = (*units)[i];
        u.to = i + 1 < units->size() ? (*units)[i + 1].from : text.size();
        u.space = u.to == u.from + 1 && text[u.from] == ' ';
    }
}

// The row of units [from, to) of a line: its runs (the pieces of the line's
// runs, each with its style) and its size.
void appendRow(const TextLine &line, const std::vector<Unit> &units, size_t from, size_t to, int font,
               std::vector<TextLine> *rows, RowPlace *place)
{
    TextLine row;
    row.align = line.align;
    long width = 0;
    place->height = fontHeight(font);
    for (size_t j = from; j < to;) {
        const TextRun &source = line.runs[units[j].run];
        size_t k = j;
        long runWidth = 0;
        while (k < to && units[k].run == units[j].run) runWidth += units[k++].width;
        width += wholePixels(runWidth);
        TextRun piece;
        piece.text = std::string_view(source.text).substr(units[j].from, units[k - 1].to - units[j].from);
        piece.bold = source.bold;
        piece.italic = source.italic;
        piece.underline = source.underline;
        piece.coloured = source.coloured;
        piece.colour = source.colour;
        piece.image = source.image;
        piece.listImage = source.listImage;
        piece.shortcut = source.shortcut;
        piece.tabStop = source.tabStop;
        if (const InlineImage *image = source.image ? findImage(source.image) : nullptr)
            place->height = std::max(place->height, image->height);
        row.runs.push_back(std::move(piece));
        j = k;
    }
    place->width = int((width + PANGO_SCALE - 1) / PANGO_SCALE);
    rows->push_back(std::move(row));
}

} // namespace

void wrapLine(const TextLine &line, int font, int width, std::vector<TextLine> *rows, std::vector<RowPlace> *places)
{
    std::vector<Unit> units;
    std::vector<size_t> runStart; // where each run starts in the line's characters
    size_t characters = 0;
    for (size_t r = 0; r < line.runs.size(); ++r) {
        const TextRun &run = line.runs[r];
        runStart.push_back(characters);
        characters += run.text.size();
        if (run.image || run.text.empty()) {
            const InlineImage *image = run.image ? findImage(run.image) : nullptr;
            Unit u;
            u.run = r;
            u.width = image ? long(image->width + kImageGap) * PANGO_SCALE : 0;
            units.push_back(u);
        } else if (run.tabStop > 0) {
            Unit u;
            u.run = r;
            u.to = run.text.size();
            u.space = true;
            u.tabStop = long(run.tabStop) * PANGO_SCALE;
            units.push_back(u);
        } else {
            addClusters(run, r, font, &units);
        }
    }
    const long limit = width > 0 ? long(width) * PANGO_SCALE : -1;
    size_t start = 0;
    do {
        size_t end = units.size(), next = units.size();
        size_t spaceBreak = units.size(); // the first space after the row's last word that fits
        long x = 0;
        bool content = false;
        for (size_t j = start; j < units.size(); ++j) {
            Unit &u = units[j];
            if (j > start && u.run != units[j - 1].run) x = wholePixels(x);
            if (u.space) {
                if (content && !units[j - 1].space) spaceBreak = j;
                if (u.tabStop) u.width = tabAdvance(x, u.tabStop);
                x += u.width;
                continue;
            }
            if (content && limit >= 0 && x + u.width > limit) {
                if (spaceBreak < units.size()) {
                    end = next = spaceBreak;
                    while (units[next].space) ++next; // the break's spaces are not shown
                } else {
                    end = next = j;
                }
                break;
            }
            x += u.width;
            content = true;
        }
        RowPlace place;
        place.from = start < units.size() ? runStart[units[start].run] + units[start].from : characters;
        appendRow(line, units, start, end, font, rows, &place);
        places->push_back(place);
        start = next;
    } while (start < units.size());
}

} // namespace tk
