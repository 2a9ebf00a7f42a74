// The editor's rows: each logical line laid out by pango (wrapping, cursor
// places, hit-testing, word boundaries) when it is first needed and kept
// until the line changes, and the rows and width of every line counted so
// that a row deep in a long text is found at once. A line is measured (its
// rows and width made exact) when it is laid out, when it changes, and in
// rounds of a bounded number of characters (the first at a new text); until
// then it counts the rows and width its length suggests, at the width per
// character of the lines measured so far.
#pragma once

#include "editor/counts.h"
#include "editor/text_model.h"

#include <pango/pango.h>

#include <vector>

namespace tk::editor {

struct ViewSettings {
    int width = 0;        // the inside's width in pixels
    long wrapBorder = -1; // 0 no wrapping; -1 at the width; n at n characters
    int font = 0;
    friend bool operator==(const ViewSettings &, const ViewSettings &) = default;
};

class View {
public:
    View() = default;
    View(const View &) = delete;
    View &operator=(const View &) = delete;
    ~View();

    // New settings lay every line out anew (when needed).
    void configure(const ViewSettings &settings, const TextModel &model);
    // The model's lines changed.
    void update(const TextModel &model, const LineChange &change);
    void reset(const TextModel &model);

    int rowHeight() const;
    long rows() const { return rows_.total(); }
    // The widest row of the text in pixels (lines not measured yet estimated).
    int widest();
    // Lines not measured yet.
    long unmeasured() const { return unmeasured_; }
    // Measures lines not measured yet, in text order, until about `chars`
    // characters are measured; answers whether any count changed.
    bool measureSome(const TextModel &model, long chars);
    // The layout of a line (made now when needed); its rows become exact.
    PangoLayout *layout(const TextModel &model, long line);
    long rowsOf(long line) const { return rows_.at(size_t(line)); }
    // The first row of a line, and the line holding a row.
    long firstRowOf(long line) const { return rows_.before(size_t(line)); }
    long lineAtRow(long row) const { return long(rows_.find(row)); }

    // The row (within its line) and x of a position.
    void place(const TextModel &model, Pos pos, long *rowInLine, int *x);
    // Where the row holding a position starts, and where End goes in it: the
    // line's end on its last row, else before the blank it was wrapped at.
    void rowEdges(const TextModel &model, Pos pos, long *start, long *end);
    // The position at x on a row (of the whole text).
    Pos hit(const TextModel &model, long row, int x);
    // The start and end of the word around a position (or the position twice).
    void wordAt(const TextModel &model, Pos pos, long *from, long *to);
    // The next word start after / the previous one before a column, in the line.
    long nextWordEdge(const TextModel &model, Pos pos, bool forward);
    // Where a row of a line starts when aligned (kAlignLeft, kAlignCentre, kAlignRight).
    int rowOffset(PangoLayoutLine *row, int align) const;

private:
    long estimate(const Line &line) const;
    int estimateWidth(const Line &line) const;
    int wrapWidth() const;
    void drop(size_t from, size_t count);
    // Takes a line's exact rows and width from its layout.
    void measured(size_t index, PangoLayout *layout, long chars);
    PangoLayout *makeLayout(const Line &line) const;
    void setWidth(size_t index, int width);
    // Estimates every line not measured yet again (after the width per character changed).
    void estimateAll(const TextModel &model);
    ViewSettings settings_;
    int probeWidth_ = 7;                 // pixels per character of the alphabet (the wrap border's unit)
    double charWidth_ = 7;               // pixels per character, estimated
    double sumWidth_ = 0, sumChars_ = 0; // of the lines measured, for charWidth_
    std::vector<PangoLayout *> layouts_;
    std::vector<char> exact_; // per line: measured
    std::vector<int> widths_; // per line: its widest row in pixels
    long unmeasured_ = 0;
    size_t next_ = 0; // no line before this one is unmeasured
    int widest_ = -1; // -1: to be found again
    Counts rows_;
};

} // namespace tk::editor
