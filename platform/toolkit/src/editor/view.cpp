/*
 * Keeps per-line row counts, widths and pango layouts for the editor's lines, cutting each long
 * line into chunks that are laid out alone. Edits enter through update, which estimates new lines
 * from their length, recuts only the touched chunks of a single edited line, and lays out a few
 * changed lines at once. Rendering, hit-testing and cursor placement call measure first, then
 * chunkLayout, so a line's counts are exact before its rows are walked. measureSome makes
 * estimated lines exact in text order, starting at next_, and refines the per-character width that
 * estimates use. held_ counts live layouts so that trim can release those far from the view.
 */
#include "editor/view.h"

#include "text/fonts.h"
#include "text/words.h"
#include "toolkit/text.h"

#include <algorithm>

namespace tk::editor {

namespace {

void addAttribute(PangoAttrList *list, PangoAttribute *a, size_t from, size_t to)
{
    // Indices are byte offsets into the layout's text, which starts at the piece's first byte, not
    // the line's.
    a->start_index = guint(from);
    a->end_index = guint(to);
    pango_attr_list_insert(list, a);
}

// The styles of characters [column, end) of a line, whose first byte is
// `byte`, as pango attributes of that piece alone, one set per run of equal style.
PangoAttrList *styleAttributes(const Line &line, long column, size_t byte, long end)
{
    // The caller owns the returned list, with one reference that it must release.
    PangoAttrList *list = pango_attr_list_new();
    const std::string_view text(line.text);
    size_t at = 0; // bytes into the piece
    // Runs from the one holding `column` are clipped to [column, end); a run starting at or after
    // `end` ends the walk.
    for (size_t k = line.runAt(column); k < line.runs.size() && long(line.runs[k].start) < end; ++k) {
        const uint32_t style = line.runs[k].style;
        const long from = std::max(column, long(line.runs[k].start)), to = std::min(end, line.runEnd(k));
        // byteOf counts the bytes of to - from characters after the bytes already covered, so
        // multibyte characters keep the indices aligned.
        const size_t toByte = at + byteOf(text.substr(byte + at), to - from);
        if (style & kBold) addAttribute(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), at, toByte);
        if (style & kItalic) addAttribute(list, pango_attr_style_new(PANGO_STYLE_ITALIC), at, toByte);
        if (style & kUnderline) addAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), at, toByte);
        if (style & kColoured) {
            // Multiplying by 257 maps 0..255 onto pango's 0..65535 range: 255 * 257 = 65535.
            const auto spread = [](uint32_t v) { return guint16(v * 257); };
            // Red, green and blue are taken from bits 16..23, 8..15 and 0..7 of the style.
            addAttribute(list,
                         pango_attr_foreground_new(spread((style >> 16) & 0xFF), spread((style >> 8) & 0xFF),
                                                   spread(style & 0xFF)),
                         at, toByte);
        }
        at = toByte;
    }
    return list;
}

// The character column of a byte index into a chunk's text, within the chunk.
long columnOf(const std::string &utf8, size_t chunkByte, size_t chunkEndByte, int index)
{
    // A negative index counts as 0, and one past the chunk's bytes is cut back to its end, so the
    // column stays inside the chunk.
    const char *from = utf8.c_str() + chunkByte;
    return long(
        g_utf8_pointer_to_offset(from, from + std::min<size_t>(size_t(std::max(0, index)), chunkEndByte - chunkByte)));
}

// A line up to kChunkMost characters is one chunk; a longer one is cut into
// chunks of about kChunkChars, after the last blank within kBlankSearch
// characters before that (or there, when there is none). Every chunk of a
// cut line holds at least kChunkMost - kChunkChars characters but its last.
constexpr long kChunkChars = 400, kChunkMost = 800, kBlankSearch = 100;

// Appends the chunks of characters [column, end) of a line, the first at byte
// `byte`; answers the byte of `end`.
size_t cutChunks(const Line &line, long column, size_t byte, long end, std::vector<Chunk> *out)
{
    const std::string_view text(line.text);
    const auto step = [&](long *c, size_t *b) {
        // Only the character's first byte is tested, which is enough to find an ASCII space or tab
        // in UTF-8.
        const bool blank = text[*b] == ' ' || text[*b] == '\t';
        *b += byteOf(text.substr(*b), 1);
        ++*c;
        return blank;
    };
    for (;;) {
        // New chunks start with rows 0, which marks them unmeasured for measure and chunkLayout.
        out->push_back(Chunk{column, byte, nullptr, 0, 0});
        // The rest fits in one chunk: walk to `end` only to find its byte.
        if (end - column <= kChunkMost) {
            long c = column;
            while (c < end) step(&c, &byte);
            return byte;
        }
        // cut stays -1 until a blank is found whose following character lies within the last
        // kBlankSearch characters of the window.
        long c = column, cut = -1;
        size_t b = byte, cutByte = 0;
        // With 1000 characters left and the last blank found at character 389, c becomes 390 after
        // it, which is at least 300, so the next chunk starts at 390 and its 610 remaining
        // characters fit in one chunk.
        while (c < column + kChunkChars)
            if (step(&c, &b) && c >= column + kChunkChars - kBlankSearch) {
                cut = c;
                cutByte = b;
            }
        // With no blank in range, the cut falls exactly kChunkChars characters in.
        column = cut < 0 ? c : cut;
        byte = cut < 0 ? b : cutByte;
    }
}

// Layouts held beyond which `trim` lets go of those far from the view.
constexpr long kHeldMost = 100;

} // namespace

// Releases every layout still held, since chunks hold their own references.
View::~View() { drop(0, chunks_.size()); }

void View::dropLayouts(std::vector<Chunk> &chunks)
{
    for (Chunk &c : chunks)
        if (c.layout) {
            g_object_unref(c.layout);
            c.layout = nullptr;
            // held_ is kept equal to the number of non-null layouts, which trim checks against
            // kHeldMost.
            --held_;
        }
}

void View::drop(size_t from, size_t count)
{
    // The range is clipped to the existing lines, so a count running past the end is harmless.
    for (size_t i = from; i < from + count && i < chunks_.size(); ++i) dropLayouts(chunks_[i]);
}

int View::rowHeight() const { return fontHeight(settings_.font); }

int View::wrapWidth() const
{
    // -1 means no wrapping, either because it is switched off or because there is no width yet.
    if (settings_.wrapBorder == 0 || settings_.width <= 0) return -1;
    if (settings_.wrapBorder < 0) return settings_.width;
    // The border is in alphabet-average character widths: with a border of 80, probeWidth_ 7 and a
    // width of 1000, rows wrap at min(1000, 560) = 560 pixels.
    return std::min(settings_.width, int(std::min(settings_.wrapBorder, 100000L)) * probeWidth_);
}

long View::estimate(const Line &line) const
{
    const int wrap = wrapWidth();
    if (wrap <= 0) return 1;
    // For 200 characters at 7 pixels on a 560-pixel wrap: 1 + long(2.5) = 3 rows.
    return 1 + long(double(line.length()) * charWidth_ / std::max(1, wrap));
}

int View::estimateWidth(const Line &line) const
{
    // Unwrapped it is the whole length's width; wrapped no row is wider than the wrap width.
    const int width = int(double(line.length()) * charWidth_), wrap = wrapWidth();
    return wrap > 0 ? std::min(width, wrap) : width;
}

void View::configure(const ViewSettings &settings, const TextModel &model)
{
    const int wrapWas = wrapWidth();
    // A zero sumChars_ also forces the probe, so the first configure and one made before anything
    // was measured set the character widths.
    const bool newFont = settings.font != settings_.font || sumChars_ == 0;
    settings_ = settings;
    // Nothing that affects layout changed and the per-line arrays still match the model, so the
    // layouts and counts stay valid.
    if (!newFont && wrapWidth() == wrapWas && chunks_.size() == size_t(model.lineCount())) return;
    if (newFont) {
        PangoLayout *probe = pango_layout_new(textContext(true));
        pango_layout_set_font_description(probe, fontDescription(settings_.font, false, false));
        pango_layout_set_text(probe, "abcdefghijklmnopqrstuvwxyz", -1);
        int w = 0;
        pango_layout_get_pixel_size(probe, &w, nullptr);
        g_object_unref(probe);
        // probeWidth_ is the integer unit for wrap borders, while charWidth_ keeps the fraction
        // for estimates; both are at least 1.
        probeWidth_ = std::max(1, w / 26);
        charWidth_ = std::max(1, w) / 26.0;
        // Measurements taken in the old font would skew the new per-character width.
        sumWidth_ = sumChars_ = 0;
    }
    reset(model);
}

void View::reset(const TextModel &model)
{
    // Layouts must be unreferenced before the vectors holding them are cleared.
    drop(0, chunks_.size());
    const size_t n = size_t(model.lineCount());
    chunks_.clear();
    chunks_.resize(n);
    exact_.assign(n, 0);
    widths_.assign(n, 0);
    stamps_.resize(n);
    // Every line gets a fresh stamp, so nothing cached under an old stamp matches after a reset.
    for (uint64_t &stamp : stamps_) stamp = ++nextStamp_;
    // next_ at 0 makes the next rounds of measuring start at the top.
    unmeasured_ = long(n);
    next_ = 0;
    estimateAll(model);
}

void View::estimateAll(const TextModel &model)
{
    std::vector<long> rows(exact_.size());
    for (size_t i = 0; i < exact_.size(); ++i) {
        const Line &line = model.line(long(i));
        // Measured lines keep their exact rows; only estimates are redone, with the current
        // charWidth_.
        rows[i] = exact_[i] ? rows_.at(i) : estimate(line);
        if (!exact_[i]) widths_[i] = estimateWidth(line);
    }
    rows_.assign(std::move(rows));
    // Widths were replaced wholesale, so the widest is found again on demand.
    widest_ = -1;
}

void View::setWidth(size_t index, int width)
{
    const int was = widths_[index];
    widths_[index] = width;
    // While the widest is unknown there is nothing to keep in step.
    if (widest_ < 0) return;
    // A row that grows keeps the cache; shrinking the row that was the widest invalidates it,
    // since another line may now be widest.
    if (width >= widest_)
        widest_ = width;
    else if (was == widest_)
        widest_ = -1;
}

int View::widest()
{
    // A full scan happens only after invalidation; the empty text has width 0.
    if (widest_ < 0) widest_ = widths_.empty() ? 0 : *std::max_element(widths_.begin(), widths_.end());
    return widest_;
}

std::vector<Chunk> &View::chunksOf(const TextModel &model, long line)
{
    std::vector<Chunk> &chunks = chunks_[size_t(line)];
    // A line without chunks is cut on demand, so a short line gets one chunk at column 0, byte 0.
    if (chunks.empty()) cutChunks(model.line(line), 0, 0, model.line(line).length(), &chunks);
    return chunks;
}

size_t View::chunkAt(const std::vector<Chunk> &chunks, long column) const
{
    // Finds the first chunk starting after the column and steps back one. For chunks at 0, 450 and
    // 870, column 450 gives chunk 1, and a column at the line's end gives the last chunk.
    const auto after = std::upper_bound(chunks.begin(), chunks.end(), column,
                                        [](long c, const Chunk &chunk) { return c < chunk.column; });
    return after == chunks.begin() ? 0 : size_t(after - chunks.begin()) - 1;
}

long View::chunkEnd(const Line &line, const std::vector<Chunk> &chunks, size_t k) const
{
    return k + 1 < chunks.size() ? chunks[k + 1].column : line.length();
}

size_t View::chunkEndByte(const Line &line, const std::vector<Chunk> &chunks, size_t k) const
{
    return k + 1 < chunks.size() ? chunks[k + 1].byte : line.text.size();
}

PangoLayout *View::makeLayout(const Line &line, long column, size_t byte, long end, size_t endByte) const
{
    PangoLayout *l = pango_layout_new(textContext(true));
    pango_layout_set_font_description(l, fontDescription(settings_.font, false, false));
    // The layout holds only the chunk's bytes, so pango indices from it are relative to
    // chunk.byte.
    pango_layout_set_text(l, line.text.data() + byte, int(endByte - byte));
    PangoAttrList *attrs = styleAttributes(line, column, byte, end);
    pango_layout_set_attributes(l, attrs);
    pango_attr_list_unref(attrs);
    const int wrap = wrapWidth();
    // pango widths are in pango units; -1 lets a row run unbroken.
    pango_layout_set_width(l, wrap > 0 ? wrap * PANGO_SCALE : -1);
    // Rows break between words, and inside a word only when the word alone is wider than a row.
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    return l;
}

void View::takeMeasures(Chunk &chunk, PangoLayout *layout, long chars)
{
    int natural = 0, widest = 0;
    // Summing row widths gives the chunk's natural unwrapped width, which feeds the per-character
    // average; the widest row is the chunk's own width.
    for (GSList *r = pango_layout_get_lines_readonly(layout); r; r = r->next) {
        PangoRectangle logical;
        pango_layout_line_get_pixel_extents(static_cast<PangoLayoutLine *>(r->data), nullptr, &logical);
        natural += logical.width;
        widest = std::max(widest, logical.width);
    }
    // A layout always counts at least one row, even for empty text.
    chunk.rows = std::max(1, pango_layout_get_line_count(layout));
    chunk.width = widest;
    sumWidth_ += natural;
    sumChars_ += double(chars);
}

void View::measured(size_t index, const Line &, const std::vector<Chunk> &chunks)
{
    const bool wrapped = wrapWidth() > 0;
    long rows = 0;
    int width = 0;
    for (const Chunk &c : chunks) {
        rows += c.rows;
        // Wrapped chunks stack, so the widest chunk counts; unwrapped they sit side by side, so
        // the widths add.
        width = wrapped ? std::max(width, c.width) : width + c.width;
    }
    // Unwrapped, a line is always one row, whatever its chunks count.
    rows_.set(index, wrapped ? std::max(1L, rows) : 1);
    setWidth(index, width);
    // unmeasured_ drops only on the first measurement of a line, so measuring a line again leaves
    // it unchanged.
    if (!exact_[index]) {
        exact_[index] = 1;
        --unmeasured_;
    }
}

void View::measure(const TextModel &model, long line, bool keep)
{
    // A line already exact is not laid out again here, even if some of its chunks lost their
    // layouts.
    if (exact_[size_t(line)]) return;
    const Line &text = model.line(line);
    std::vector<Chunk> &chunks = chunksOf(model, line);
    // A short line measured to be shown keeps its layout: it is drawn next.
    if (keep && chunks.size() == 1) chunkLayout(model, line, 0);
    for (size_t k = 0; k < chunks.size(); ++k) {
        Chunk &c = chunks[k];
        // Chunks kept from before an edit still carry their rows; only freshly cut ones (rows 0)
        // are laid out.
        if (c.rows > 0) continue;
        const long end = chunkEnd(text, chunks, k);
        // A chunk laid out for drawing is measured from that layout, so no second layout is made.
        if (c.layout) {
            takeMeasures(c, c.layout, end - c.column);
            continue;
        }
        // Measuring without keeping uses a throwaway layout, which does not count in held_.
        PangoLayout *l = makeLayout(text, c.column, c.byte, end, chunkEndByte(text, chunks, k));
        takeMeasures(c, l, end - c.column);
        g_object_unref(l);
    }
    measured(size_t(line), text, chunks);
    // A line of one chunk keeps no chunk while it has no layout: its counts are the line's.
    if (chunks.size() == 1 && !chunks[0].layout) std::vector<Chunk>().swap(chunks);
}

PangoLayout *View::chunkLayout(const TextModel &model, long line, size_t k)
{
    const Line &text = model.line(line);
    std::vector<Chunk> &chunks = chunksOf(model, line);
    Chunk &c = chunks[k];
    if (!c.layout) {
        c.layout = makeLayout(text, c.column, c.byte, chunkEnd(text, chunks, k), chunkEndByte(text, chunks, k));
        ++held_;
        // A chunk laid out before being measured takes its measures from this layout; the line's
        // totals are updated only by measure.
        if (c.rows == 0) takeMeasures(c, c.layout, chunkEnd(text, chunks, k) - c.column);
    }
    return c.layout;
}

void View::updateChunks(const TextModel &model, size_t index, const LineChange &change)
{
    std::vector<Chunk> &chunks = chunks_[index];
    // A single chunk, or a change with no character counts (removedChars < 0), makes the whole
    // line be recut lazily.
    if (chunks.size() <= 1 || change.removedChars < 0) {
        dropLayouts(chunks);
        chunks.clear();
        return;
    }
    const Line &line = model.line(long(index));
    const long column = change.column, removed = change.removedChars, delta = change.insertedChars - removed;
    // The chunks the change touches: the one it starts in (the one before, at a chunk's start,
    // so typing at the end of a chunk goes on in it) to the one holding its last removed character.
    size_t a = chunkAt(chunks, column);
    // A change at column 390 where chunk 1 starts at 390 goes to chunk 0, so text typed at its end
    // joins chunk 0.
    if (a > 0 && chunks[a].column == column) --a;
    // With nothing removed only one chunk is touched; otherwise up to the chunk of the last
    // removed character.
    const size_t b = removed > 0 ? std::max(a, chunkAt(chunks, column + removed - 1)) : a;
    // For the last chunk, the line's old length is its new length minus delta.
    const long oldEnd = b + 1 < chunks.size() ? chunks[b + 1].column : line.length() - delta;
    // Without a following chunk no bytes are shifted, so 0 is never used.
    const size_t oldEndByte = b + 1 < chunks.size() ? chunks[b + 1].byte : 0;
    // These layouts go away with the erased chunks, so no pointer to them needs clearing.
    for (size_t k = a; k <= b; ++k)
        if (chunks[k].layout) {
            g_object_unref(chunks[k].layout);
            --held_;
        }
    std::vector<Chunk> fresh;
    // The touched span is recut in the new text from chunk a's unchanged start; fresh chunks have
    // rows 0 and are measured later.
    const size_t endByte = cutChunks(line, chunks[a].column, chunks[a].byte, oldEnd + delta, &fresh);
    // Inserting 5 characters at column 100 of chunks at 0 and 390 (ASCII) makes the recut end at
    // 395, so chunk 1 moves to column 395, byte 390 - 390 + 395 = 395.
    for (size_t k = b + 1; k < chunks.size(); ++k) {
        chunks[k].column += delta;
        // Subtracting first cannot wrap: a later chunk's byte is never below oldEndByte.
        chunks[k].byte = chunks[k].byte - oldEndByte + endByte;
    }
    // Kept chunks after b retain their layouts and measures; only a..b are replaced.
    chunks.erase(chunks.begin() + long(a), chunks.begin() + long(b) + 1);
    chunks.insert(chunks.begin() + long(a), fresh.begin(), fresh.end());
}

void View::update(const TextModel &model, const LineChange &change)
{
    const long first = long(change.first), removed = long(change.removed), inserted = long(change.inserted);
    // Removed lines that were still unmeasured leave the count, and every inserted line joins it.
    unmeasured_ -= long(std::count(exact_.begin() + first, exact_.begin() + first + removed, 0));
    unmeasured_ += inserted;
    // Measuring rounds resume no later than the change, so next_ still has no unmeasured line
    // before it.
    next_ = std::min(next_, change.first);
    if (removed == 1 && inserted == 1) {
        // One line changed (typing): its untouched chunks stay, its counts change in place.
        updateChunks(model, change.first, change);
        exact_[change.first] = 0;
        // A new stamp marks the line's text as changed for anything cached by stamp.
        stamps_[change.first] = ++nextStamp_;
    } else {
        // Layouts of the removed lines are released before their chunk vectors are erased.
        drop(change.first, change.removed);
        chunks_.erase(chunks_.begin() + first, chunks_.begin() + first + removed);
        chunks_.insert(chunks_.begin() + first, change.inserted, std::vector<Chunk>());
        exact_.erase(exact_.begin() + first, exact_.begin() + first + removed);
        exact_.insert(exact_.begin() + first, change.inserted, 0);
        stamps_.erase(stamps_.begin() + first, stamps_.begin() + first + removed);
        stamps_.insert(stamps_.begin() + first, change.inserted, 0);
        // The zeros inserted just before are replaced by fresh stamps, so no two lines share one.
        for (long i = 0; i < inserted; ++i) stamps_[size_t(first + i)] = ++nextStamp_;
        std::vector<int> widths;
        std::vector<long> rows;
        for (long i = 0; i < inserted; ++i) {
            const Line &line = model.line(first + i);
            rows.push_back(estimate(line));
            widths.push_back(estimateWidth(line));
        }
        widths_.erase(widths_.begin() + first, widths_.begin() + first + removed);
        widths_.insert(widths_.begin() + first, widths.begin(), widths.end());
        // Row counts of the inserted lines enter as estimates until they are measured below or in
        // later rounds.
        rows_.splice(change.first, change.removed, rows);
        widest_ = -1;
    }
    // The changed lines are where the cursor is, shown next: a few are laid out at once
    // (the chunk the cursor is in kept), so the counts stay exact; a long piece is left to
    // the rounds of measuring.
    constexpr long kLayOutAtOnce = 100;
    // A large paste is left estimated, so one edit does not lay out hundreds of lines.
    if (inserted > kLayOutAtOnce) return;
    for (long i = 0; i < inserted; ++i) {
        const long line = first + i;
        // Earlier inserted lines keep their first chunk; the last keeps the cursor's chunk: after
        // the typed text in a one-line edit, else the line's end.
        const long at = i + 1 < inserted ? 0
                        : removed == 1 && inserted == 1 && change.insertedChars >= 0
                            ? change.column + change.insertedChars
                            : model.line(line).length();
        // Laying out the cursor's chunk first means measure takes it from that layout and keeps it
        // for drawing.
        chunkLayout(model, line, chunkAt(chunksOf(model, line), at));
        measure(model, line);
    }
}

bool View::measureSome(const TextModel &model, long chars)
{
    // false tells the caller every count is already exact.
    if (unmeasured_ == 0) return false;
    long done = 0;
    bool any = false;
    // The loop stops after the first line that reaches `chars`, so a round may overshoot by one
    // line.
    for (; next_ < exact_.size() && done < chars; ++next_) {
        if (exact_[next_]) continue;
        measure(model, long(next_), false);
        // The +1 makes empty lines count toward the budget, so a text of empty lines still ends
        // its rounds.
        done += model.line(long(next_)).length() + 1;
        any = true;
    }
    // What is left is estimated again at the width per character measured so far.
    if (unmeasured_ > 0 && sumChars_ > 0) {
        // Measured widths replace the probe's guess; with 1400 pixels over 200 characters, the
        // estimate becomes 7 pixels per character.
        charWidth_ = std::max(1.0, sumWidth_ / sumChars_);
        estimateAll(model);
    }
    return any;
}

size_t View::chunkOfRow(const std::vector<Chunk> &chunks, long rowInLine, long *rowInChunk) const
{
    // The last chunk takes whatever rows remain, so rowInChunk can exceed its row count; callers
    // check it.
    size_t k = 0;
    while (k + 1 < chunks.size() && rowInLine >= chunks[k].rows) rowInLine -= chunks[k++].rows;
    *rowInChunk = rowInLine;
    return k;
}

int View::chunkX(const std::vector<Chunk> &chunks, size_t k) const
{
    // Wrapped chunks stack vertically, so each starts at x 0.
    if (wrapWidth() > 0) return 0;
    int x = 0;
    for (size_t i = 0; i < k; ++i) x += chunks[i].width;
    return x;
}

void View::rowParts(const TextModel &model, long line, long rowInLine, int from, int to, std::vector<RowPart> *parts)
{
    parts->clear();
    // Measuring first makes the chunks' rows and widths exact, which the walks below rely on.
    measure(model, line);
    const std::vector<Chunk> &chunks = chunksOf(model, line);
    const auto add = [&](size_t k, long rowInChunk, int x) {
        PangoLayout *l = chunkLayout(model, line, k);
        // A row past the layout's end, as chunkOfRow can return for the last chunk, gives no part.
        if (rowInChunk < 0 || rowInChunk >= pango_layout_get_line_count(l)) return;
        parts->push_back(RowPart{pango_layout_get_line_readonly(l, int(rowInChunk)), x, chunks[k].column,
                                 chunks[k].byte, chunkEndByte(model.line(line), chunks, k)});
    };
    // A wrapped line, or a single chunk, contributes one pango row, and `from` and `to` are not
    // used.
    if (wrapWidth() > 0 || chunks.size() == 1) {
        long rowInChunk = 0;
        const size_t k = chunkOfRow(chunks, rowInLine, &rowInChunk);
        add(k, rowInChunk, 0);
        return;
    }
    int x = 0;
    // Unwrapped, chunks overlapping [from, to] are kept: with widths 3000 and 2800 and a range
    // from 2900 to 3500, both are added, at x 0 and 3000.
    for (size_t k = 0; k < chunks.size() && x <= to; x += chunks[k++].width)
        if (x + chunks[k].width >= from) add(k, 0, x);
}

int View::rowWidth(const TextModel &model, long line, long rowInLine)
{
    measure(model, line);
    // Unwrapped, a line is one row, so its row width is the line's width.
    if (wrapWidth() <= 0) return widths_[size_t(line)];
    std::vector<RowPart> parts;
    // Wrapped, rowParts yields one part, the pango row itself, whatever the range.
    rowParts(model, line, rowInLine, 0, 0, &parts);
    if (parts.empty()) return 0;
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(parts[0].row, nullptr, &logical);
    return logical.width;
}

void View::place(const TextModel &model, Pos pos, long *rowInLine, int *x)
{
    measure(model, pos.line);
    const Line &line = model.line(pos.line);
    const std::vector<Chunk> &chunks = chunksOf(model, pos.line);
    const size_t k = chunkAt(chunks, pos.column);
    PangoLayout *l = chunkLayout(model, pos.line, k);
    int row = 0, xPos = 0;
    // The cursor column becomes a byte index within the chunk's own text, as the layout sees it.
    const size_t index = byteOf(std::string_view(line.text).substr(chunks[k].byte), pos.column - chunks[k].column);
    // trailing 0 asks for the character's leading edge; x comes back in pango units.
    pango_layout_index_to_line_x(l, int(index), 0, &row, &xPos);
    long before = 0;
    // Wrapped, rows of earlier chunks come first; unwrapped, every chunk is on row 0 and chunkX
    // gives the offset instead.
    if (wrapWidth() > 0)
        for (size_t i = 0; i < k; ++i) before += chunks[i].rows;
    *rowInLine = before + row;
    *x = chunkX(chunks, k) + PANGO_PIXELS(xPos);
}

void View::rowEdges(const TextModel &model, Pos pos, long *start, long *end)
{
    // Unwrapped, the row is the whole line, so these defaults stand.
    const Line &line = model.line(pos.line);
    *start = 0;
    *end = line.length();
    long rowInLine = 0;
    int x = 0;
    place(model, pos, &rowInLine, &x);
    // place also measures the line, so the row counts read below are exact.
    if (wrapWidth() <= 0) return;
    const std::vector<Chunk> &chunks = chunksOf(model, pos.line);
    long rowInChunk = 0;
    const size_t k = chunkOfRow(chunks, rowInLine, &rowInChunk);
    PangoLayout *l = chunkLayout(model, pos.line, k);
    // rowInLine came from place on this same line, so it names a row that exists in chunk k.
    const PangoLayoutLine *r = pango_layout_get_line_readonly(l, int(rowInChunk));
    const size_t endByte = chunkEndByte(line, chunks, k);
    *start = chunks[k].column + columnOf(line.text, chunks[k].byte, endByte, r->start_index);
    // A wrapped row ends where the next begins: End stays before the blank it broke at.
    if (rowInLine + 1 < rowsOf(pos.line))
        *end = std::max(*start, chunks[k].column +
                                    columnOf(line.text, chunks[k].byte, endByte, r->start_index + r->length) - 1);
}

Pos View::hit(const TextModel &model, long row, int x)
{
    // An empty view still clamps to row 0 rather than to -1.
    row = std::clamp(row, 0L, std::max(0L, rows() - 1));
    // The row counts may still be estimates here, so this only picks a first guess at the line.
    long line = lineAtRow(row);
    measure(model, line);
    // Measuring the line may have changed the row counts: find it again.
    line = lineAtRow(row);
    measure(model, line);
    const Line &text = model.line(line);
    const std::vector<Chunk> &chunks = chunksOf(model, line);
    // Clamping keeps rowInLine within the line should the row fall outside the line found.
    const long rowInLine = std::clamp(row - firstRowOf(line), 0L, rowsOf(line) - 1);
    long rowInChunk = 0;
    size_t k = 0;
    // Wrapped, the row picks the chunk; unwrapped, x picks it and becomes relative to it.
    if (wrapWidth() > 0) {
        k = chunkOfRow(chunks, rowInLine, &rowInChunk);
    } else {
        while (k + 1 < chunks.size() && x >= chunkX(chunks, k + 1)) ++k;
        x -= chunkX(chunks, k);
    }
    PangoLayout *l = chunkLayout(model, line, k);
    // chunkOfRow can overshoot on the last chunk, so the row is clamped to the layout.
    rowInChunk = std::min(rowInChunk, long(pango_layout_get_line_count(l)) - 1);
    PangoLayoutLine *r = pango_layout_get_line_readonly(l, int(std::max(0L, rowInChunk)));
    int index = 0, trailing = 0;
    // x_to_index gives the byte of the character under x, and trailing is nonzero when x lies in
    // its right half.
    pango_layout_line_x_to_index(r, x * PANGO_SCALE, &index, &trailing);
    const size_t byte = chunks[k].byte, endByte = chunkEndByte(text, chunks, k);
    // Adding trailing puts the column after the clicked character when the click was past its
    // middle.
    long column = chunks[k].column + columnOf(text.text, byte, endByte, index) + trailing;
    // A wrapped row's end is the next row's start: stay on this row.
    const long rowEnd = chunks[k].column + columnOf(text.text, byte, endByte, r->start_index + r->length);
    // Without this, a click past a wrapped row's end would place the cursor at the start of the
    // next row.
    if (trailing && rowInLine + 1 < rowsOf(line) && column >= rowEnd) column = rowEnd - 1;
    // Columns are clamped to [0, length], so a stray index never leaves the line.
    return Pos{line, std::clamp(column, 0L, text.length())};
}

void View::wordAt(const TextModel &model, Pos pos, long *from, long *to)
{
    const Line &line = model.line(pos.line);
    const std::vector<Chunk> &chunks = chunksOf(model, pos.line);
    const size_t k = chunkAt(chunks, pos.column);
    PangoLayout *l = chunkLayout(model, pos.line, k);
    int n = 0;
    // pango's log attributes cover the chunk's characters plus one past the end, so n is one more
    // than its length.
    const PangoLogAttr *attrs = pango_layout_get_log_attrs_readonly(l, &n);
    const long base = chunks[k].column;
    // The bound keeps wordAround inside both the chunk and the attributes it was given; offsets
    // are chunk-relative until base is added back.
    wordAround(attrs, std::min(chunkEnd(line, chunks, k) - base, long(n) - 1), pos.column - base, from, to);
    *from += base;
    *to += base;
}

long View::nextWordEdge(const TextModel &model, Pos pos, bool forward)
{
    const Line &line = model.line(pos.line);
    const std::vector<Chunk> &chunks = chunksOf(model, pos.line);
    size_t k = chunkAt(chunks, pos.column);
    // Back from a chunk's start, the word before it is in the chunk before.
    if (!forward && k > 0 && pos.column == chunks[k].column) --k;
    // column is carried across chunks: after ++k it equals the next chunk's base, so the search
    // starts there.
    long column = pos.column;
    for (;;) {
        PangoLayout *l = chunkLayout(model, pos.line, k);
        int n = 0;
        const PangoLogAttr *attrs = pango_layout_get_log_attrs_readonly(l, &n);
        const long base = chunks[k].column, end = chunkEnd(line, chunks, k);
        // wordEdge works on the chunk alone, so edges are only found within one chunk at a time.
        column = base + wordEdge(attrs, end - base, column - base, forward);
        // A chunk ends after a blank: no word ends in it after the position, the next word is in the next chunk.
        if (!forward || column < end || k + 1 >= chunks.size()) return column;
        ++k;
    }
}

int View::rowOffset(const TextModel &model, long line, long rowInLine, int align)
{
    if (align == kAlignLeft) return 0;
    // A row wider than the view leaves no room, so it is not shifted left.
    const int room = std::max(0, settings_.width - rowWidth(model, line, rowInLine));
    // With a width of 800 and a row of 500, centring shifts by 150 and right alignment by 300.
    return align == kAlignCentre ? room / 2 : room;
}

void View::trim(long first, long last)
{
    // Below the limit, layouts are kept even off screen.
    if (held_ <= kHeldMost) return;
    for (size_t i = 0; i < chunks_.size(); ++i) {
        // Lines in [first, last] keep their layouts, since they are drawn next.
        if (long(i) >= first && long(i) <= last) continue;
        dropLayouts(chunks_[i]);
        // A single-chunk line's counts live in the per-line arrays, so its vector can be freed and
        // recut when needed.
        if (chunks_[i].size() == 1) std::vector<Chunk>().swap(chunks_[i]);
    }
}

} // namespace tk::editor
