// The editor's text: logical lines of UTF-8 characters, each character with a
// style word (bold, italic, underline, colour), and the edits on it. Every
// change is one replacement of a range by a styled piece, so undo and redo
// are the same replacement the other way round. Positions are characters.
#pragma once

#include "editor/counts.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk::editor {

// A character's style: the block style bits (editor.h) shifted up by 24, the
// colour 0xRRGGBB below (used while the colour bit is set).
constexpr uint32_t kColoured = 0x01000000u, kBold = 0x02000000u, kItalic = 0x04000000u, kUnderline = 0x08000000u;
constexpr uint32_t kFaces = kBold | kItalic | kUnderline;

// Where a line's style changes: from character `start` on, `style`.
struct StyleRun {
    uint32_t start = 0;
    uint32_t style = 0;
};

// A line: its characters and their styles as runs (the first at 0; none
// while the line is empty), so styles cost little beside the text itself.
struct Line {
    std::string text; // UTF-8
    std::vector<StyleRun> runs;
    long chars = 0;
    long length() const { return chars; }
    // The style of a character.
    uint32_t styleAt(long column) const;
    // The end of run `k` (the next one's start, or the line's end).
    long runEnd(size_t k) const { return k + 1 < runs.size() ? long(runs[k + 1].start) : chars; }
    // The run holding a character.
    size_t runAt(long column) const;
    // Appends `count` characters of one style (their UTF-8 bytes).
    void add(std::string_view utf8, long count, uint32_t style);
    // Appends another line's characters.
    void append(const Line &more);
    // Characters [from, to) as a line of their own.
    Line slice(long from, long to) const;
    // Keeps the characters before `column`.
    void truncate(long column);
    // Gives every character the style `f` makes of its own.
    template <class F> void restyle(F f)
    {
        std::vector<StyleRun> was;
        was.swap(runs);
        for (StyleRun r : was) pushRun(r.start, f(r.style));
    }

private:
    void pushRun(uint32_t start, uint32_t style);
};
// A styled piece of text: one or more lines (a piece of one empty line is empty).
using Piece = std::vector<Line>;

struct Pos {
    long line = 0, column = 0;
    friend bool operator==(const Pos &, const Pos &) = default;
    friend auto operator<=>(const Pos &a, const Pos &b) = default;
};

// What one replacement did to the lines: from `first` on, `removed` lines
// became `inserted` ones (the views of those lines are out of date). A
// change within one line also says where: from `column` on, `removedChars`
// characters became `insertedChars` ones (-1: not known, the whole line).
struct LineChange {
    size_t first = 0, removed = 0, inserted = 0;
    long column = 0, removedChars = -1, insertedChars = -1;
};

// A style with a colour instead of its own: colour 0 is the text's own colour
// (the code P[000000] sets it back), no colour bit.
uint32_t withColour(uint32_t style, uint32_t rgb);

// Parses a coded text (UTF-8) into a piece: codes b, i, u, n and P[RRGGBB]
// set the style, other codes are skipped with their "[...]" argument; each
// line starts plain, as the text engine shows it.
Piece parseCoded(const std::string &utf8);
// Writes lines (a piece, or the text's own) as a coded text: a style code wherever the style changes,
// n to take faces off (also at the end of a line that ends with faces on),
// and the colour code where the colour changes (also at the end of a line
// whose colour the next line does not start with).
std::string writeCoded(std::span<const Line> piece);
// A piece of unstyled characters.
Piece plainPiece(const std::string &utf8, uint32_t style);

class TextModel {
public:
    TextModel();
    const std::vector<Line> &lines() const { return lines_; }
    long lineCount() const { return long(lines_.size()); }
    const Line &line(long index) const { return lines_[size_t(index)]; }
    // Offsets: characters from the start, a line feed counting one.
    long length() const { return lengths_.total() - 1; }
    long offsetOf(Pos pos) const;
    Pos posOf(long offset) const;
    // A position moved into the text.
    Pos clamp(Pos pos) const;
    Pos end() const { return Pos{lineCount() - 1, lines_.back().length()}; }

    // The text becomes the piece (taken over, not copied).
    void assign(Piece piece);
    Piece copy(Pos from, Pos to) const;
    // Replaces [from, to) by the piece; answers the end of the inserted piece.
    Pos replace(Pos from, Pos to, const Piece &piece, LineChange *change);
    // Where a piece inserted at `from` ends.
    static Pos endOf(Pos from, const Piece &piece);

private:
    std::vector<Line> lines_;
    Counts lengths_; // characters of each line plus its line feed
};

// The byte offset of character `column` in a UTF-8 line.
size_t byteOf(std::string_view utf8, long column);

} // namespace tk::editor
