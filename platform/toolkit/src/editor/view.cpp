#include "editor/view.h"

#include "text/fonts.h"
#include "text/words.h"
#include "toolkit/text.h"

#include <algorithm>

namespace tk::editor {

namespace {

void addAttribute(PangoAttrList *list, PangoAttribute *a, size_t from, size_t to)
{
    a->start_index = guint(from);
    a->end_index = guint(to);
    pango_attr_list_insert(list, a);
}

// The styles of a line as pango attributes, one set per run of equal style.
PangoAttrList *styleAttributes(const Line &line)
{
    PangoAttrList *list = pango_attr_list_new();
    size_t byte = 0;
    for (long c = 0; c < line.length();) {
        const uint32_t style = line.styles[size_t(c)];
        long end = c;
        while (end < line.length() && line.styles[size_t(end)] == style) ++end;
        const size_t to = byte + byteOf(std::string_view(line.text).substr(byte), end - c);
        if (style & kBold) addAttribute(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), byte, to);
        if (style & kItalic) addAttribute(list, pango_attr_style_new(PANGO_STYLE_ITALIC), byte, to);
        if (style & kUnderline) addAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), byte, to);
        if (style & kColoured) {
            const auto spread = [](uint32_t v) { return guint16(v * 257); };
            addAttribute(list,
                         pango_attr_foreground_new(spread((style >> 16) & 0xFF), spread((style >> 8) & 0xFF),
                                                   spread(style & 0xFF)),
                         byte, to);
        }
        byte = to;
        c = end;
    }
    return list;
}

// The character column of a byte index in a line.
long columnOf(const std::string &utf8, int index)
{
    return long(g_utf8_pointer_to_offset(utf8.c_str(), utf8.c_str() + std::min<size_t>(size_t(index), utf8.size())));
}

} // namespace

View::~View() { drop(0, layouts_.size()); }

void View::drop(size_t from, size_t count)
{
    for (size_t i = from; i < from + count && i < layouts_.size(); ++i)
        if (layouts_[i]) g_object_unref(layouts_[i]);
}

int View::rowHeight() const { return fontHeight(settings_.font); }

int View::wrapWidth() const
{
    if (settings_.wrapBorder == 0 || settings_.width <= 0) return -1;
    if (settings_.wrapBorder < 0) return settings_.width;
    return std::min(settings_.width, int(std::min(settings_.wrapBorder, 100000L)) * probeWidth_);
}

long View::estimate(const Line &line) const
{
    const int wrap = wrapWidth();
    if (wrap <= 0) return 1;
    return 1 + long(double(line.length()) * charWidth_ / std::max(1, wrap));
}

int View::estimateWidth(const Line &line) const
{
    const int width = int(double(line.length()) * charWidth_), wrap = wrapWidth();
    return wrap > 0 ? std::min(width, wrap) : width;
}

void View::configure(const ViewSettings &settings, const TextModel &model)
{
    const int wrapWas = wrapWidth();
    const bool newFont = settings.font != settings_.font || sumChars_ == 0;
    settings_ = settings;
    if (!newFont && wrapWidth() == wrapWas && layouts_.size() == size_t(model.lineCount())) return;
    if (newFont) {
        PangoLayout *probe = pango_layout_new(textContext(true));
        pango_layout_set_font_description(probe, fontDescription(settings_.font, false, false));
        pango_layout_set_text(probe, "abcdefghijklmnopqrstuvwxyz", -1);
        int w = 0;
        pango_layout_get_pixel_size(probe, &w, nullptr);
        g_object_unref(probe);
        probeWidth_ = std::max(1, w / 26);
        charWidth_ = std::max(1, w) / 26.0;
        sumWidth_ = sumChars_ = 0;
    }
    reset(model);
}

void View::reset(const TextModel &model)
{
    drop(0, layouts_.size());
    const size_t n = size_t(model.lineCount());
    layouts_.assign(n, nullptr);
    exact_.assign(n, 0);
    widths_.assign(n, 0);
    unmeasured_ = long(n);
    next_ = 0;
    estimateAll(model);
}

void View::estimateAll(const TextModel &model)
{
    std::vector<long> rows(exact_.size());
    for (size_t i = 0; i < exact_.size(); ++i) {
        const Line &line = model.line(long(i));
        rows[i] = exact_[i] ? rows_.at(i) : estimate(line);
        if (!exact_[i]) widths_[i] = estimateWidth(line);
    }
    rows_.assign(std::move(rows));
    widest_ = -1;
}

void View::setWidth(size_t index, int width)
{
    const int was = widths_[index];
    widths_[index] = width;
    if (widest_ < 0) return;
    if (width >= widest_)
        widest_ = width;
    else if (was == widest_)
        widest_ = -1;
}

int View::widest()
{
    if (widest_ < 0) widest_ = widths_.empty() ? 0 : *std::max_element(widths_.begin(), widths_.end());
    return widest_;
}

void View::measured(size_t index, PangoLayout *layout, long chars)
{
    int natural = 0, widest = 0;
    for (GSList *r = pango_layout_get_lines_readonly(layout); r; r = r->next) {
        PangoRectangle logical;
        pango_layout_line_get_pixel_extents(static_cast<PangoLayoutLine *>(r->data), nullptr, &logical);
        natural += logical.width;
        widest = std::max(widest, logical.width);
    }
    rows_.set(index, std::max(1, pango_layout_get_line_count(layout)));
    setWidth(index, widest);
    if (!exact_[index]) {
        exact_[index] = 1;
        --unmeasured_;
    }
    sumWidth_ += natural;
    sumChars_ += double(chars);
}

void View::update(const TextModel &model, const LineChange &change)
{
    const long first = long(change.first), removed = long(change.removed), inserted = long(change.inserted);
    drop(change.first, change.removed);
    unmeasured_ -= long(std::count(exact_.begin() + first, exact_.begin() + first + removed, 0));
    unmeasured_ += inserted;
    next_ = std::min(next_, change.first);
    if (removed == 1 && inserted == 1) {
        // One line changed (typing): laid out again below, its counts change in place.
        layouts_[change.first] = nullptr;
        exact_[change.first] = 0;
    } else {
        layouts_.erase(layouts_.begin() + first, layouts_.begin() + first + removed);
        layouts_.insert(layouts_.begin() + first, change.inserted, nullptr);
        exact_.erase(exact_.begin() + first, exact_.begin() + first + removed);
        exact_.insert(exact_.begin() + first, change.inserted, 0);
        std::vector<int> widths;
        std::vector<long> rows;
        for (long i = 0; i < inserted; ++i) {
            const Line &line = model.line(first + i);
            rows.push_back(estimate(line));
            widths.push_back(estimateWidth(line));
        }
        widths_.erase(widths_.begin() + first, widths_.begin() + first + removed);
        widths_.insert(widths_.begin() + first, widths.begin(), widths.end());
        rows_.splice(change.first, change.removed, rows);
        widest_ = -1;
    }
    // The changed lines are where the cursor is, shown next: a few are laid out at once, so
    // the counts stay exact; a long piece is left to the rounds of measuring.
    constexpr long kLayOutAtOnce = 100;
    if (inserted <= kLayOutAtOnce)
        for (long i = 0; i < inserted; ++i) layout(model, first + i);
}

bool View::measureSome(const TextModel &model, long chars)
{
    if (unmeasured_ == 0) return false;
    long done = 0;
    bool any = false;
    for (; next_ < exact_.size() && done < chars; ++next_) {
        if (exact_[next_]) continue;
        const Line &line = model.line(long(next_));
        if (layouts_[next_]) {
            measured(next_, layouts_[next_], line.length());
        } else {
            PangoLayout *l = makeLayout(line);
            measured(next_, l, line.length());
            g_object_unref(l);
        }
        done += line.length() + 1;
        any = true;
    }
    // What is left is estimated again at the width per character measured so far.
    if (unmeasured_ > 0 && sumChars_ > 0) {
        charWidth_ = std::max(1.0, sumWidth_ / sumChars_);
        estimateAll(model);
    }
    return any;
}

PangoLayout *View::makeLayout(const Line &line) const
{
    PangoLayout *l = pango_layout_new(textContext(true));
    pango_layout_set_font_description(l, fontDescription(settings_.font, false, false));
    pango_layout_set_text(l, line.text.data(), int(line.text.size()));
    PangoAttrList *attrs = styleAttributes(line);
    pango_layout_set_attributes(l, attrs);
    pango_attr_list_unref(attrs);
    const int wrap = wrapWidth();
    pango_layout_set_width(l, wrap > 0 ? wrap * PANGO_SCALE : -1);
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    return l;
}

PangoLayout *View::layout(const TextModel &model, long index)
{
    PangoLayout *&slot = layouts_[size_t(index)];
    if (slot) return slot;
    const Line &line = model.line(index);
    slot = makeLayout(line);
    measured(size_t(index), slot, line.length());
    return slot;
}

void View::place(const TextModel &model, Pos pos, long *rowInLine, int *x)
{
    PangoLayout *l = layout(model, pos.line);
    const std::string &text = model.line(pos.line).text;
    int row = 0, xPos = 0;
    pango_layout_index_to_line_x(l, int(byteOf(text, pos.column)), 0, &row, &xPos);
    *rowInLine = row;
    *x = PANGO_PIXELS(xPos);
}

void View::rowEdges(const TextModel &model, Pos pos, long *start, long *end)
{
    long rowInLine = 0;
    int x = 0;
    place(model, pos, &rowInLine, &x);
    PangoLayout *l = layout(model, pos.line);
    const PangoLayoutLine *r = pango_layout_get_line_readonly(l, int(rowInLine));
    const std::string &text = model.line(pos.line).text;
    *start = columnOf(text, r->start_index);
    *end = model.line(pos.line).length();
    // A wrapped row ends where the next begins: End stays before the blank it broke at.
    if (rowInLine + 1 < pango_layout_get_line_count(l))
        *end = std::max(*start, columnOf(text, r->start_index + r->length) - 1);
}

Pos View::hit(const TextModel &model, long row, int x)
{
    row = std::clamp(row, 0L, std::max(0L, rows() - 1));
    long line = lineAtRow(row);
    PangoLayout *l = layout(model, line);
    // Laying the line out may have changed the row counts: find it again.
    line = lineAtRow(row);
    l = layout(model, line);
    const long rowInLine = std::min(row - firstRowOf(line), long(pango_layout_get_line_count(l)) - 1);
    PangoLayoutLine *r = pango_layout_get_line_readonly(l, int(std::max(0L, rowInLine)));
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(r, x * PANGO_SCALE, &index, &trailing);
    const std::string &text = model.line(line).text;
    long column = columnOf(text, index) + trailing;
    // A wrapped row's end is the next row's start: stay on this row.
    if (trailing && r->start_index + r->length < int(text.size()) &&
        columnOf(text, r->start_index + r->length) == column)
        --column;
    return Pos{line, std::min(column, model.line(line).length())};
}

void View::wordAt(const TextModel &model, Pos pos, long *from, long *to)
{
    PangoLayout *l = layout(model, pos.line);
    int n = 0;
    const PangoLogAttr *attrs = pango_layout_get_log_attrs_readonly(l, &n);
    wordAround(attrs, std::min(model.line(pos.line).length(), long(n) - 1), pos.column, from, to);
}

long View::nextWordEdge(const TextModel &model, Pos pos, bool forward)
{
    PangoLayout *l = layout(model, pos.line);
    int n = 0;
    const PangoLogAttr *attrs = pango_layout_get_log_attrs_readonly(l, &n);
    return wordEdge(attrs, model.line(pos.line).length(), pos.column, forward);
}

int View::rowOffset(PangoLayoutLine *row, int align) const
{
    if (align == kAlignLeft) return 0;
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(row, nullptr, &logical);
    const int room = std::max(0, settings_.width - logical.width);
    return align == kAlignCentre ? room / 2 : room;
}

} // namespace tk::editor
