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
        const size_t to = byteOf(line.text, end);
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
    return std::min(settings_.width, int(settings_.wrapBorder) * charWidth_);
}

long View::estimate(const Line &line) const
{
    const int wrap = wrapWidth();
    if (wrap <= 0) return 1;
    return 1 + line.length() * charWidth_ / std::max(1, wrap);
}

void View::configure(const ViewSettings &settings, const TextModel &model)
{
    if (settings == settings_ && layouts_.size() == size_t(model.lineCount())) return;
    settings_ = settings;
    PangoLayout *probe = pango_layout_new(textContext(true));
    pango_layout_set_font_description(probe, fontDescription(settings_.font, false, false));
    pango_layout_set_text(probe, "abcdefghijklmnopqrstuvwxyz", -1);
    int w = 0;
    pango_layout_get_pixel_size(probe, &w, nullptr);
    g_object_unref(probe);
    charWidth_ = std::max(1, w / 26);
    reset(model);
}

void View::reset(const TextModel &model)
{
    drop(0, layouts_.size());
    layouts_.assign(size_t(model.lineCount()), nullptr);
    std::vector<long> rows;
    for (const Line &line : model.lines()) rows.push_back(estimate(line));
    rows_.assign(std::move(rows));
}

void View::update(const TextModel &model, const LineChange &change)
{
    drop(change.first, change.removed);
    const auto at = layouts_.begin() + long(change.first);
    layouts_.erase(at, at + long(change.removed));
    layouts_.insert(layouts_.begin() + long(change.first), change.inserted, nullptr);
    if (change.removed == 1 && change.inserted == 1) {
        rows_.set(change.first, estimate(model.line(long(change.first))));
        return;
    }
    std::vector<long> rows;
    for (size_t i = 0; i < change.inserted; ++i) rows.push_back(estimate(model.line(long(change.first + i))));
    rows_.splice(change.first, change.removed, rows);
}

PangoLayout *View::layout(const TextModel &model, long index)
{
    PangoLayout *&slot = layouts_[size_t(index)];
    if (slot) return slot;
    const Line &line = model.line(index);
    slot = pango_layout_new(textContext(true));
    pango_layout_set_font_description(slot, fontDescription(settings_.font, false, false));
    pango_layout_set_text(slot, line.text.data(), int(line.text.size()));
    PangoAttrList *attrs = styleAttributes(line);
    pango_layout_set_attributes(slot, attrs);
    pango_attr_list_unref(attrs);
    const int wrap = wrapWidth();
    pango_layout_set_width(slot, wrap > 0 ? wrap * PANGO_SCALE : -1);
    pango_layout_set_wrap(slot, PANGO_WRAP_WORD_CHAR);
    rows_.set(size_t(index), std::max(1, pango_layout_get_line_count(slot)));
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
