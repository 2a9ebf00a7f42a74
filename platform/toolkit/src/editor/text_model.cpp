/*
 * Turns coded UTF-8 text into lines of styled characters and back, and keeps the document as Line
 * values together with a Counts of each line's length plus its feed. Lines store their styles as
 * runs, merging equal neighbours. TextModel::replace edits the lines in place and updates the
 * counts, with one count set for a change inside a single line and a splice when lines are added
 * or removed. It also reports a LineChange for the view.
 */
#include "editor/text_model.h"

#include <algorithm>
#include <cstdio>

namespace tk::editor {

namespace {

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t sequenceLength(unsigned char lead)
{
    // By UTF-8 lead byte: F0-F7 starts four bytes, E0-EF three, C0-DF two; continuation bytes and
    // F8-FF count as one.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

void addChars(Line &line, const std::string &utf8, size_t from, size_t to, uint32_t style)
{
    long count = 0;
    // Each sequence is clipped to the bytes left, so a sequence cut off at `to` counts as one
    // character and the loop stops exactly at `to`.
    for (size_t i = from; i < to; ++count) i += std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), to - i);
    line.add(std::string_view(utf8).substr(from, to - from), count, style);
}

std::vector<long> lineLengths(const std::vector<Line> &lines, size_t from, size_t to)
{
    std::vector<long> out;
    // Every line, the last included, counts one for its feed; TextModel::length takes the extra
    // one off.
    for (size_t i = from; i < to; ++i) out.push_back(lines[i].length() + 1);
    return out;
}

} // namespace

void Line::pushRun(uint32_t start, uint32_t style)
{
    // Adjacent runs with the same style merge, so restyle and append leave no redundant runs.
    if (runs.empty() || runs.back().style != style) runs.push_back(StyleRun{start, style});
}

size_t Line::runAt(long column) const
{
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), column, [](long c, const StyleRun &r) { return c < long(r.start); });
    // upper_bound finds the first run starting after the column, and the run before it holds the
    // column. Example: with runs starting at 0 and 5, column 5 falls in run 1.
    return after == runs.begin() ? 0 : size_t(after - runs.begin()) - 1;
}

uint32_t Line::styleAt(long column) const { return runs.empty() ? 0 : runs[runAt(column)].style; }

void Line::add(std::string_view utf8, long count, uint32_t style)
{
    // Adding nothing leaves an empty line without runs.
    if (count <= 0) return;
    text.append(utf8);
    pushRun(uint32_t(chars), style);
    chars += count;
}

void Line::append(const Line &more)
{
    text += more.text;
    for (const StyleRun &r : more.runs) pushRun(uint32_t(chars + long(r.start)), r.style);
    chars += more.chars;
}

Line Line::slice(long from, long to) const
{
    Line out;
    if (to <= from) return out;
    // The end byte is found by walking from `a`, not from the line start, so each character is
    // walked only once.
    const size_t a = byteOf(text, from), b = a + byteOf(std::string_view(text).substr(a), to - from);
    out.text = text.substr(a, b - a);
    out.chars = to - from;
    for (size_t k = runAt(from); k < runs.size() && long(runs[k].start) < to; ++k)
        out.runs.push_back(StyleRun{uint32_t(std::max(long(runs[k].start), from) - from), runs[k].style});
    return out;
}

void Line::truncate(long column)
{
    if (column >= chars) return;
    text.resize(byteOf(text, column));
    while (!runs.empty() && long(runs.back().start) >= column) runs.pop_back();
    chars = column;
}

size_t byteOf(std::string_view utf8, long column)
{
    size_t i = 0;
    // The walk stops at the end of the text, so a column past the end answers the text's size.
    for (long c = 0; c < column && i < utf8.size(); ++c)
        i += std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    return i;
}

Piece parseCoded(const std::string &utf8)
{
    Piece piece(1);
    uint32_t style = 0;
    size_t runStart = 0, i = 0;
    // Adds the bytes since the last code or feed in the current style.
    auto flush = [&](size_t to) { addChars(piece.back(), utf8, runStart, to, style); };
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (c == '\n') {
            flush(i);
            piece.emplace_back();
            // The style does not carry over a line feed.
            style = 0;
            runStart = ++i;
        } else if (c == '\033') {
            flush(i);
            const char code = i + 1 < utf8.size() ? utf8[i + 1] : 0;
            // An escape at the very end of the text consumes only itself.
            i += code ? 2 : 1;
            // A colour code needs "[", six hex digits and "]", which is eight bytes after the
            // code; the colour replaces the old one while faces stay.
            if (code == 'P' && i + 8 <= utf8.size() && utf8[i] == '[' && utf8[i + 7] == ']' &&
                std::all_of(utf8.begin() + long(i) + 1, utf8.begin() + long(i) + 7, isHex)) {
                style = withColour(style, uint32_t(std::stoul(utf8.substr(i + 1, 6), nullptr, 16)));
                i += 8;
            } else if (code == 'b') {
                style |= kBold;
            } else if (code == 'i') {
                style |= kItalic;
            } else if (code == 'u') {
                style |= kUnderline;
            } else if (code == 'n') {
                style &= ~kFaces;
            } else if (i < utf8.size() && utf8[i] == '[') {
                const size_t close = utf8.find(']', i);
                i = close == std::string::npos ? utf8.size() : close + 1;
            }
            runStart = i;
        } else {
            ++i;
        }
    }
    // The final line needs no trailing feed to be kept.
    flush(utf8.size());
    return piece;
}

std::string writeCoded(std::span<const Line> piece)
{
    std::string out;
    for (size_t l = 0; l < piece.size(); ++l) {
        if (l) out += '\n';
        const Line &line = piece[l];
        uint32_t style = 0;
        size_t byte = 0;
        for (size_t k = 0; k < line.runs.size(); ++k) {
            const uint32_t want = line.runs[k].style;
            // Codes can only add faces, so dropping any face means writing n first and then adding
            // back the faces wanted. Example: going from bold italic to italic writes n and then
            // i.
            if ((style & kFaces & ~want) != 0) {
                out += "\033n";
                style &= ~kFaces;
            }
            const uint32_t faces[] = {kBold, kItalic, kUnderline};
            const char letters[] = {'b', 'i', 'u'};
            for (int f = 0; f < 3; ++f)
                if ((want & faces[f]) && !(style & faces[f])) out += {'\033', letters[f]};
            // A colour code is written when the colour changes, turns on, or turns off; for an
            // uncoloured run the low 24 bits are written, and withColour leaves them zero.
            if ((want & kColoured) ? (want & 0xFFFFFFu) != (style & 0xFFFFFFu) || !(style & kColoured)
                                   : (style & kColoured) != 0) {
                char code[16];
                std::snprintf(code, sizeof code, "\033P[%.6x]", unsigned(want & 0xFFFFFFu));
                out += code;
            }
            style = want;
            // The run's bytes: the walk goes on from the last run, never from the line's start.
            const size_t next =
                byte + byteOf(std::string_view(line.text).substr(byte), line.runEnd(k) - line.runs[k].start);
            out.append(line.text, byte, next - byte);
            byte = next;
        }
        // Every line starts plain, while a reader that carries styles over line feeds takes a
        // style or colour still on at the end as going on: a line that ends bold, italic or
        // underlined says so before its line feed, and so does a colour the next line with
        // characters does not start with, so that either reader gets the same text.
        if (l + 1 == piece.size()) break;
        if (style & kFaces) out += "\033n";
        size_t next = l + 1;
        while (next < piece.size() && piece[next].length() == 0) ++next;
        if ((style & kColoured) && (next == piece.size() || !(piece[next].styleAt(0) & kColoured)))
            out += "\033P[000000]";
    }
    return out;
}

uint32_t withColour(uint32_t style, uint32_t rgb)
{
    rgb &= 0xFFFFFFu;
    // Colour 0 clears the colour bit, leaving only the faces; any other colour replaces the
    // previous one.
    return rgb ? (style & kFaces) | kColoured | rgb : style & kFaces;
}

Piece plainPiece(const std::string &utf8, uint32_t style)
{
    Piece piece(1);
    size_t start = 0;
    // The end of the text acts as a final feed, so text with n feeds gives n + 1 lines and an
    // empty text gives one empty line.
    for (size_t i = 0; i <= utf8.size(); ++i)
        if (i == utf8.size() || utf8[i] == '\n') {
            addChars(piece.back(), utf8, start, i, style);
            if (i < utf8.size()) piece.emplace_back();
            start = i + 1;
        }
    return piece;
}

// An empty text has one empty line with count 1, so length() is 0.
TextModel::TextModel() : lines_(1) { lengths_.assign({1}); }

void TextModel::assign(Piece piece)
{
    // lines_ is never left empty; clamp and end rely on there being at least one line.
    if (piece.empty()) piece.resize(1);
    lines_ = std::move(piece);
    lines_.shrink_to_fit();
    lengths_.assign(lineLengths(lines_, 0, lines_.size()));
}

long TextModel::offsetOf(Pos pos) const
{
    pos = clamp(pos);
    // Example: with lines "ab" and "cde", position (1,2) gives 3 + 2 = 5.
    return lengths_.before(size_t(pos.line)) + pos.column;
}

Pos TextModel::posOf(long offset) const
{
    offset = std::clamp(offset, 0L, length());
    const size_t line = lengths_.find(offset);
    // The inverse of offsetOf. Example: offset 2 is (0,2), the end of "ab", and offset 3 is (1,0).
    return Pos{long(line), offset - lengths_.before(line)};
}

Pos TextModel::clamp(Pos pos) const
{
    pos.line = std::clamp(pos.line, 0L, lineCount() - 1);
    // The line is clamped first, so the column is checked against a line that exists.
    pos.column = std::clamp(pos.column, 0L, line(pos.line).length());
    return pos;
}

Piece TextModel::copy(Pos from, Pos to) const
{
    from = clamp(from);
    to = clamp(to);
    if (to < from) std::swap(from, to);
    Piece piece;
    // Gives one line per text line spanned, so an empty range copies one empty line. Example:
    // (0,1) to (1,1) over "ab", "cde" gives "b", "c".
    for (long l = from.line; l <= to.line; ++l) {
        const Line &src = line(l);
        const long a = l == from.line ? from.column : 0, b = l == to.line ? to.column : src.length();
        Line out = src.slice(a, b);
        piece.push_back(std::move(out));
    }
    return piece;
}

Pos TextModel::endOf(Pos from, const Piece &piece)
{
    if (piece.empty()) return from;
    if (piece.size() == 1) return Pos{from.line, from.column + piece[0].length()};
    // A piece of several lines ends on its last line, at that line's length; the start column no
    // longer matters.
    return Pos{from.line + long(piece.size()) - 1, piece.back().length()};
}

Pos TextModel::replace(Pos from, Pos to, const Piece &piece, LineChange *change)
{
    from = clamp(from);
    to = clamp(to);
    if (to < from) std::swap(from, to);
    const Piece add = piece.empty() ? Piece(1) : piece;
    Line &first = lines_[size_t(from.line)];
    const Line &last = lines_[size_t(to.line)];
    // What stays after the range, then the piece's first line in place of the range.
    const Line tail = last.slice(to.column, last.length());
    first.truncate(from.column);
    first.append(add[0]);
    const size_t removed = size_t(to.line - from.line);
    if (add.size() == 1 && removed == 0) {
        // Within one line: the common case of typing, one count changes.
        first.append(tail);
        lengths_.set(size_t(from.line), first.length() + 1);
        if (change)
            *change = LineChange{size_t(from.line), 1, 1, from.column, to.column - from.column, add[0].length()};
        return endOf(from, add);
    }
    std::vector<Line> middle(add.begin() + 1, add.end());
    (middle.empty() ? first : middle.back()).append(tail);
    const auto at = lines_.begin() + from.line + 1;
    lines_.erase(at, at + long(removed));
    lines_.insert(lines_.begin() + from.line + 1, middle.begin(), middle.end());
    // Replaces the counts of the first line and the removed lines with those of the piece's lines.
    // Example: a single-line piece over (0,1)..(2,1) replaces three counts with one.
    lengths_.splice(size_t(from.line), removed + 1,
                    lineLengths(lines_, size_t(from.line), size_t(from.line) + add.size()));
    // No column range is given here, so the view redoes the whole lines.
    if (change) *change = LineChange{size_t(from.line), removed + 1, add.size()};
    return endOf(from, add);
}

} // namespace tk::editor
