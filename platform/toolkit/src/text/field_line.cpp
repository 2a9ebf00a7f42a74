/*
 * Keeps one pango layout of a field's text, converted to UTF-8, and answers positions counted in
 * characters by mapping them to byte indices of that UTF-8 text. update must run before the
 * queries; until then they answer 0 or the position unchanged. follow keeps scroll_, which draw
 * uses to shift the text left. draw paints the text, the marked band and the caret through
 * paintCairo, laying out an extra unsmoothed copy on palette screens.
 */
#include "text/field_line.h"

#include "toolkit/theme.h"

#include "gfx/cairo_paint.h"
#include "text/fonts.h"
#include "text/words.h"
#include "toolkit/charset.h"
#include "toolkit/text.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace tk {

namespace {

PangoLayout *lineLayout(bool antialias, const std::string &utf8, int font)
{
    PangoLayout *layout = pango_layout_new(textContext(antialias));
    pango_layout_set_font_description(layout, fontDescription(font, false, false));
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
    return layout;
}

void setColour(cairo_t *cr, uint32_t c)
{
    // The colour is 0xRRGGBB: 0xFF8000 gives 1.0, about 0.5 and 0.0.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

} // namespace

FieldLine::~FieldLine()
{
    if (layout_) g_object_unref(layout_);
}

void FieldLine::update(const std::string &shown, int font)
{
    std::string utf8 = toUtf8(shown);
    // The converted text is compared, so the same bytes under a changed character set are laid out
    // again.
    if (layout_ && font == font_ && utf8 == utf8_) return;
    if (layout_) g_object_unref(layout_);
    utf8_ = std::move(utf8);
    font_ = font;
    // Measured smooth on every screen, as the text engine measures.
    layout_ = lineLayout(true, utf8_, font_);
    // Positions count UTF-8 characters, not bytes.
    length_ = g_utf8_strlen(utf8_.c_str(), long(utf8_.size()));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout_, nullptr, &logical);
    width_ = logical.width;
}

int FieldLine::byteOf(long position) const
{
    // Clamped first because g_utf8_offset_to_pointer does not check bounds.
    const long p = std::clamp(position, 0L, length_);
    return int(g_utf8_offset_to_pointer(utf8_.c_str(), p) - utf8_.c_str());
}

int FieldLine::xOf(long position) const
{
    if (!layout_) return 0;
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, byteOf(position), &strong, nullptr);
    return PANGO_PIXELS(strong.x);
}

long FieldLine::positionAt(int x) const
{
    if (!layout_ || length_ == 0) return 0;
    // Points outside the text answer its ends without asking pango.
    if (x <= 0) return 0;
    if (x >= width_) return length_;
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout_, x * PANGO_SCALE, 0, &index, &trailing);
    const char *at = utf8_.c_str() + index;
    long position = g_utf8_pointer_to_offset(utf8_.c_str(), at);
    // A trailing hit counts the characters of the cluster clicked past.
    for (; trailing > 0 && position < length_; --trailing) position++;
    return std::clamp(position, 0L, length_);
}

void FieldLine::wordAround(long position, long *from, long *to) const
{
    *from = *to = position;
    if (!layout_) return;
    int n = 0;
    const PangoLogAttr *attrs = pango_layout_get_log_attrs_readonly(layout_, &n);
    // Pango gives one attribute per character plus one at the end, so at most n - 1 characters are
    // passed.
    tk::wordAround(attrs, std::min(length_, long(n) - 1), position, from, to);
}

long FieldLine::wordEdge(long position, bool forward) const
{
    if (!layout_) return position;
    int n = 0;
    const PangoLogAttr *attrs = pango_layout_get_log_attrs_readonly(layout_, &n);
    return tk::wordEdge(attrs, std::min(length_, long(n) - 1), position, forward);
}

int FieldLine::follow(long position, int view)
{
    // With a 100-pixel view, room is 99. A caret at x 250 with no scroll sets the scroll to 151.
    const int room = std::max(1, view - 1); // the caret's own pixel stays inside
    const int x = xOf(position);
    if (x - scroll_ > room) scroll_ = x - room;
    if (x < scroll_) scroll_ = x;
    // Once scrolled, if the text's end would sit left of room, the view scrolls back so the end is
    // at room, never below 0.
    if (scroll_ > 0 && width_ - scroll_ < room) scroll_ = std::max(0, width_ - room);
    return scroll_;
}

void FieldLine::draw(RastPort *rp, const Rect &box, const FieldLook &look) const
{
    if (!rp || box.empty() || !layout_) return;
    // Palette screens get glyphs without smoothing, as the text engine draws them.
    const bool antialias = !(rp->bitmap && rp->bitmap->format == kPixLut8);
    // This temporary layout is released at the end of draw.
    PangoLayout *layout = antialias ? layout_ : lineLayout(false, utf8_, font_);
    const int height = fontHeight(font_);
    const int top = std::max(0, (box.height - height) / 2);
    // Places the layout so its baseline lands on the font's baseline, in a line centred in the
    // box: box height 20 and font height 15 give top 2.
    const int y = top + fontBaseline(font_) - pango_layout_get_baseline(layout) / PANGO_SCALE;
    const double left = -scroll_;
    paintCairo(rp, box, [&](cairo_t *cr) {
        setColour(cr, look.colour);
        cairo_move_to(cr, left, y);
        pango_cairo_show_layout(cr, layout);
        if (look.markFrom < look.markTo) {
            // The marked band on the fill colour, its text in the colour for text on it.
            int *ranges = nullptr, n = 0;
            pango_layout_line_get_x_ranges(pango_layout_get_line_readonly(layout, 0), byteOf(look.markFrom),
                                           byteOf(look.markTo), &ranges, &n);
            for (int i = 0; i < n; ++i)
                cairo_rectangle(cr, left + ranges[2 * i] / double(PANGO_SCALE), top,
                                (ranges[2 * i + 1] - ranges[2 * i]) / double(PANGO_SCALE), height);
            g_free(ranges);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            setColour(cr, kColFill);
            cairo_fill(cr);
            setColour(cr, kColFillText);
            cairo_move_to(cr, left, y);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
        }
        if (look.caret >= 0) {
            setColour(cr, look.colour);
            // The caret is one scaled pixel wide, the line's height tall, at the caret's x.
            cairo_rectangle(cr, left + xOf(look.caret), top, scaled(1), height);
            cairo_fill(cr);
        }
    });
    if (layout != layout_) g_object_unref(layout);
}

} // namespace tk
