// The editor's rows: each logical line laid out by pango (wrapping, cursor
// places, hit-testing, word boundaries) when it is first needed, and the
// rows and width of every line counted so that a row deep in a long text is
// found at once. A long line is laid out in pieces (chunks of a bounded
// number of characters, cut after a blank where there is one): a change
// shapes only the chunk it falls in, and only the chunks in view are drawn.
// Wrapped, a line's rows are its chunks' rows one after the other; not
// wrapped, its one row is its chunks side by side.
//
// A line is measured (its rows and width made exact) when it is laid out,
// when it changes, and in rounds of a bounded number of characters (the
// first at a new text); until then it counts the rows and width its length
// suggests, at the width per character of the lines measured so far.
// Layouts are kept until their text, style or width changes, but only for a
// bounded number of chunks: `trim` lets go of those far from the view.
#pragma once

#include "editor/counts.h"
#include "editor/text_model.h"

#include <pango/pango.h>

#include <cstdint>
#include <vector>

namespace tk::editor {

struct ViewSettings {
    int width = 0;        // the inside's width in pixels
    long wrapBorder = -1; // 0 no wrapping; -1 at the width; n at n characters
    int font = 0;
    friend bool operator==(const ViewSettings &, const ViewSettings &) = default;
};

// A piece of a row as drawn: one pango row of a chunk, the pixels of the row
// before it, and the chunk's first character, first byte and end byte in its line.
struct RowPart {
    PangoLayoutLine *row = nullptr;
    int x = 0;
    long column = 0;
    size_t byte = 0, endByte = 0;
};

// A part of a line laid out alone: from its first character to the next
// chunk's (the line's end for the last). Rows and width are exact once measured.
struct Chunk {
    long column = 0;
    size_t byte = 0;
    PangoLayout *layout = nullptr;
    int rows = 1, width = 0;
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
    // Measures a line (laying out what it has not yet); its rows become exact.
    // With `keep` a line of one chunk keeps the layout it was measured by.
    void measure(const TextModel &model, long line, bool keep = true);
    long rowsOf(long line) const { return rows_.at(size_t(line)); }
    // The first row of a line, and the line holding a row.
    long firstRowOf(long line) const { return rows_.before(size_t(line)); }
    long lineAtRow(long row) const { return long(rows_.find(row)); }
    // A number of a line's text and style, never the same for two lines (nor
    // for a line before and after a change).
    uint64_t stampOf(long line) const { return stamps_[size_t(line)]; }

    // The parts of a row of a line (measured) that lie between x pixels `from`
    // and `to` of the row, laid out as needed.
    void rowParts(const TextModel &model, long line, long rowInLine, int from, int to, std::vector<RowPart> *parts);
    // The width of a row of a line in pixels.
    int rowWidth(const TextModel &model, long line, long rowInLine);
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
    int rowOffset(const TextModel &model, long line, long rowInLine, int align);
    // Lets go of the layouts of lines outside [first, last] once more than a
    // bounded number are held.
    void trim(long first, long last);

private:
    long estimate(const Line &line) const;
    int estimateWidth(const Line &line) const;
    int wrapWidth() const;
    void drop(size_t from, size_t count);
    void dropLayouts(std::vector<Chunk> &chunks);
    // The line's chunks (made when it has none yet: one for a short line).
    std::vector<Chunk> &chunksOf(const TextModel &model, long line);
    // The chunk holding a column: the one it is inside, or ends (the last).
    size_t chunkAt(const std::vector<Chunk> &chunks, long column) const;
    // The characters and bytes of a chunk.
    long chunkEnd(const Line &line, const std::vector<Chunk> &chunks, size_t k) const;
    size_t chunkEndByte(const Line &line, const std::vector<Chunk> &chunks, size_t k) const;
    PangoLayout *chunkLayout(const TextModel &model, long line, size_t k);
    // Takes a line's exact rows and width from its chunks.
    void measured(size_t index, const Line &line, const std::vector<Chunk> &chunks);
    PangoLayout *makeLayout(const Line &line, long column, size_t byte, long end, size_t endByte) const;
    void takeMeasures(Chunk &chunk, PangoLayout *layout, long chars);
    // A changed line keeps the chunks the change did not touch.
    void updateChunks(const TextModel &model, size_t index, const LineChange &change);
    void setWidth(size_t index, int width);
    // Estimates every line not measured yet again (after the width per character changed).
    void estimateAll(const TextModel &model);
    // The chunk and its row holding a row of a line (wrapped lines).
    size_t chunkOfRow(const std::vector<Chunk> &chunks, long rowInLine, long *rowInChunk) const;
    // The x of a chunk in its row (lines not wrapped: the chunks before it).
    int chunkX(const std::vector<Chunk> &chunks, size_t k) const;
    ViewSettings settings_;
    int probeWidth_ = 7;                     // pixels per character of the alphabet (the wrap border's unit)
    double charWidth_ = 7;                   // pixels per character, estimated
    double sumWidth_ = 0, sumChars_ = 0;     // of the lines measured, for charWidth_
    std::vector<std::vector<Chunk>> chunks_; // per line (empty: one chunk, not laid out)
    std::vector<char> exact_;                // per line: measured
    std::vector<int> widths_;                // per line: its widest row in pixels
    std::vector<uint64_t> stamps_;           // per line: see stampOf
    uint64_t nextStamp_ = 0;
    long held_ = 0; // layouts held
    long unmeasured_ = 0;
    size_t next_ = 0; // no line before this one is unmeasured
    int widest_ = -1; // -1: to be found again
    Counts rows_;
};

} // namespace tk::editor
