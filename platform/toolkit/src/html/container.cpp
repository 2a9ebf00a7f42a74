/*
 * Serves as litehtml's host: fonts, text, list markers, backgrounds, borders, images and imported
 * style sheets. Fonts are heap Font records passed to litehtml as opaque handles; each holds a
 * pango description, pixel metrics and a cache of measured widths, and text is measured and drawn
 * through one shared pango layout. Every drawing call gets the cairo context as its handle, saves
 * it, re-applies the clip stack built by set_clip and del_clip, paints and restores. Images and
 * imported sheets go through readResource, which counts files per page, and images are cached by
 * resolved URL, with null recording a failure. startPage clears this per-page state before a new
 * page, and the destructor calls it to free the cached surfaces.
 */
#include "html/container.h"

#include "html/limits.h"
#include "html/page_source.h"
#include "html/style_bounds.h"
#include "text/fonts.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tk::html {

// A font handle as litehtml holds it: create_font allocates it and delete_font frees it together
// with its pango description.
struct Container::Font {
    PangoFontDescription *description = nullptr;
    unsigned decoration = 0;
    // Ascent and descent are whole pixels rounded up, and height is their sum, so text boxes never
    // come out shorter than the glyphs.
    int ascent = 0, descent = 0, height = 0;
    std::unordered_map<std::string, int> widths; // measured words: pages repeat them
};

namespace {

constexpr int kDefaultFontSize = 14;

void setColour(cairo_t *cr, const litehtml::web_color &c)
{
    // litehtml gives channels as 0–255 and cairo wants 0.0–1.0, so 128 becomes about 0.502.
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// A CSS family list ("Georgia", serif) as pango's comma-separated list, the
// generic names mapped to the families the layer's fonts provide.
std::string familyList(const char *faces)
{
    std::string out;
    std::string face;
    // Trims spaces, tabs and quotes from the collected face and maps generic names; `"Georgia",
    // serif` yields "Georgia" and then "DejaVu Serif,DejaVu Sans".
    auto flush = [&] {
        const size_t a = face.find_first_not_of(" \t\"'"), b = face.find_last_not_of(" \t\"'");
        // A face of only blanks or quotes gives npos here, so the name is empty and is dropped
        // rather than cut with a bad substr.
        std::string name = a == std::string::npos ? "" : face.substr(a, b - a + 1);
        if (name == "monospace") name = "DejaVu Sans Mono";
        if (name == "sans-serif" || name == "serif")
            name = name == "serif" ? "DejaVu Serif,DejaVu Sans" : "DejaVu Sans";
        if (!name.empty()) out += (out.empty() ? "" : ",") + name;
        face.clear();
    };
    // A null list is read as empty, so only the fallback family is returned.
    for (const char *p = faces ? faces : ""; *p; ++p) {
        if (*p == ',')
            flush();
        else
            face += *p;
    }
    flush();
    // The fallback always comes last; the example above ends as "Georgia,DejaVu Serif,DejaVu
    // Sans,DejaVu Sans".
    return out.empty() ? "DejaVu Sans" : out + ",DejaVu Sans";
}

// A rectangle with rounded corners (radii as the box gives them).
void roundedBox(cairo_t *cr, const litehtml::position &p, const litehtml::border_radiuses &r)
{
    // Only the x radii are read; each corner is drawn as a quarter circle of that radius.
    if (!r.top_left_x && !r.top_right_x && !r.bottom_right_x && !r.bottom_left_x) {
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        return;
    }
    const double x = p.x, y = p.y, w = p.width, h = p.height;
    // A new sub-path keeps cairo from joining the current point to the first arc. Each later arc
    // is joined to the previous one by a straight side, going clockwise from the top right.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r.top_right_x, y + r.top_right_x, r.top_right_x, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r.bottom_right_x, y + h - r.bottom_right_x, r.bottom_right_x, 0, M_PI / 2);
    cairo_arc(cr, x + r.bottom_left_x, y + h - r.bottom_left_x, r.bottom_left_x, M_PI / 2, M_PI);
    cairo_arc(cr, x + r.top_left_x, y + r.top_left_x, r.top_left_x, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The drawing handle litehtml passes back is the cairo context the view handed it.
cairo_t *contextOf(litehtml::uint_ptr hdc) { return reinterpret_cast<cairo_t *>(hdc); }

// Roman numerals and letters for ordered list markers.
std::string markerText(litehtml::list_style_type type, int index)
{
    using namespace litehtml;
    if (type == list_style_type_lower_alpha || type == list_style_type_lower_latin ||
        type == list_style_type_upper_alpha || type == list_style_type_upper_latin) {
        std::string s;
        // Counts in base 26 with no zero digit: 28 gives 'b' and then 'a' in front, so "ab", while
        // 26 gives "z". An index of 0 or below gives only ".".
        for (int n = index; n > 0; n = (n - 1) / 26) s.insert(s.begin(), char('a' + (n - 1) % 26));
        if (type == list_style_type_upper_alpha || type == list_style_type_upper_latin)
            for (char &c : s) c = char(c - 'a' + 'A');
        return s + ".";
    }
    if (type == list_style_type_lower_roman || type == list_style_type_upper_roman) {
        static const struct {
            int value;
            const char *digits;
        } kRoman[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                      {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        std::string s;
        int n = index;
        // Greedy subtraction from the largest value: 1994 takes m, cm, xc and iv, giving
        // "mcmxciv".
        for (const auto &r : kRoman)
            while (n >= r.value) {
                s += r.digits;
                n -= r.value;
            }
        if (type == list_style_type_upper_roman)
            for (char &c : s) c = char(c - 'a' + 'A');
        return s + ".";
    }
    // Single digits get a leading zero, so 7 becomes "07." and 12 stays "12.".
    if (type == list_style_type_decimal_leading_zero && index < 10) return "0" + std::to_string(index) + ".";
    return std::to_string(index) + ".";
}

} // namespace

// One layout serves all measuring and drawing; layoutFor resets its font and text before each use.
Container::Container() { measure_ = pango_layout_new(textContext(true)); }

Container::~Container()
{
    // Destroys the cached image surfaces before the shared layout is released.
    startPage();
    g_object_unref(measure_);
}

void Container::setClientSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void Container::setPageUrl(const std::string &url, const std::string &root)
{
    url_ = url;
    base_ = url;
    root_ = root;
}

// The click is handed out once; the flag stays clear until the next anchor click. The href is
// already resolved against the base that was current at click time.
bool Container::takeClick(std::string *href, std::string *target)
{
    if (!clicked_) return false;
    clicked_ = false;
    *href = clickHref_;
    *target = clickTarget_;
    return true;
}

// The page URL, root and size are kept, since setPageUrl and setClientSize own them. The file
// count goes back to zero so each page gets its own allowance, and null image entries are skipped
// when freeing.
void Container::startPage()
{
    caption_.clear();
    cursor_ = "auto";
    clicked_ = false;
    clips_.clear();
    resources_ = 0;
    imported_.clear();
    for (auto &entry : images_)
        if (entry.second) cairo_surface_destroy(entry.second);
    images_.clear();
}

litehtml::uint_ptr Container::create_font(const litehtml::tchar_t *faceName, int size, int weight,
                                          litehtml::font_style italic, unsigned int decoration,
                                          litehtml::font_metrics *fm)
{
    // The record goes to litehtml as a raw pointer and must come back through delete_font to be
    // freed.
    Font *font = new Font;
    font->description = pango_font_description_new();
    pango_font_description_set_family(font->description, familyList(faceName).c_str());
    // The size is clamped to 1..kMaxFontSize pixels before scaling to pango units, so a zero or
    // huge size never reaches pango.
    pango_font_description_set_absolute_size(font->description, std::clamp(size, 1, kMaxFontSize) * PANGO_SCALE);
    // CSS weights and PangoWeight share one numeric scale (400 normal, 700 bold), so the clamped
    // value is passed as it is.
    pango_font_description_set_weight(font->description, PangoWeight(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(font->description,
                                     italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    font->decoration = decoration;
    PangoFontMetrics *metrics = pango_context_get_metrics(textContext(true), font->description, nullptr);
    font->ascent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(metrics));
    font->descent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(metrics));
    font->height = font->ascent + font->descent;
    if (fm) {
        fm->ascent = font->ascent;
        fm->descent = font->descent;
        fm->height = font->height;
        // The x-height is taken as half the average character width plus one: an 8 px average
        // gives 5.
        fm->x_height = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics)) / 2 + 1;
        // Italic or decorated fonts ask litehtml to pass spaces to draw_text as well.
        fm->draw_spaces = italic == litehtml::fontStyleItalic || decoration != 0;
    }
    // The metrics are only needed here; the description lives until delete_font.
    pango_font_metrics_unref(metrics);
    return reinterpret_cast<litehtml::uint_ptr>(font);
}

void Container::delete_font(litehtml::uint_ptr hFont)
{
    Font *font = reinterpret_cast<Font *>(hFont);
    if (!font) return;
    pango_font_description_free(font->description);
    delete font;
}

PangoLayout *Container::layoutFor(const Font *font, const char *text)
{
    // The layout returned is shared, so its contents only hold until the next call.
    pango_layout_set_font_description(measure_, font->description);
    pango_layout_set_text(measure_, text, -1);
    return measure_;
}

int Container::text_width(const litehtml::tchar_t *text, litehtml::uint_ptr hFont)
{
    Font *font = reinterpret_cast<Font *>(hFont);
    if (!font || !text) return 0;
    // The whole string is the key, and a hit skips pango. Entries stay until the font is deleted.
    auto found = font->widths.find(text);
    if (found != font->widths.end()) return found->second;
    int width = 0;
    pango_layout_get_pixel_size(layoutFor(font, text), &width, nullptr);
    font->widths.emplace(text, width);
    return width;
}

void Container::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t *text, litehtml::uint_ptr hFont,
                          litehtml::web_color color, const litehtml::position &pos)
{
    cairo_t *cr = contextOf(hdc);
    Font *font = reinterpret_cast<Font *>(hFont);
    if (!font || !text) return;
    cairo_save(cr);
    // The clips are applied inside save, so restore removes them along with the colour.
    applyClips(cr);
    setColour(cr, color);
    PangoLayout *layout = layoutFor(font, text);
    // The layout's baseline is put where litehtml expects the font's: its ascent below the box's top.
    const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    // With an ascent of 13 and a pango baseline of 12.5, the layout's top lands at pos.y + 0.5.
    cairo_move_to(cr, pos.x, pos.y + font->ascent - baseline);
    pango_cairo_show_layout(cr, layout);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    // Decorations: a one-pixel line under, through or over the text.
    const double line = std::max(1.0, std::round(font->height / 14.0));
    cairo_set_line_width(cr, line);
    auto rule = [&](double y) {
        // Flooring and adding half the width centres the stroke on pixel rows; y = 20.3 with a 1
        // px line strokes at 20.5.
        cairo_move_to(cr, pos.x, std::floor(y) + line / 2);
        cairo_line_to(cr, pos.x + width, std::floor(y) + line / 2);
        cairo_stroke(cr);
    };
    // Each decoration bit is tested on its own, so an underline and a line-through can both be
    // drawn.
    if (font->decoration & litehtml::font_decoration_underline) rule(pos.y + font->ascent + 1);
    if (font->decoration & litehtml::font_decoration_linethrough) rule(pos.y + font->ascent * 0.65);
    if (font->decoration & litehtml::font_decoration_overline) rule(pos.y);
    cairo_restore(cr);
}

int Container::pt_to_px(int pt) const
{
    // Points become 96 dpi pixels after clamping: 12 pt gives 16 px and 10 pt gives 13.33, rounded
    // to 13.
    return int(std::lround(std::clamp(pt, -kMaxFontSize, kMaxFontSize) * 96.0 / 72.0));
}
int Container::get_default_font_size() const { return kDefaultFontSize; }
const litehtml::tchar_t *Container::get_default_font_name() const { return "DejaVu Sans"; }

void Container::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker &marker)
{
    cairo_t *cr = contextOf(hdc);
    cairo_save(cr);
    applyClips(cr);
    const litehtml::position &p = marker.pos;
    // An image marker is painted at its natural size at the box's corner; an unreadable image
    // draws nothing but still returns.
    if (!marker.image.empty()) {
        if (cairo_surface_t *picture = image(marker.image, marker.baseurl ? marker.baseurl : "")) {
            cairo_set_source_surface(cr, picture, p.x, p.y);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        return;
    }
    setColour(cr, marker.color);
    using namespace litehtml;
    switch (marker.marker_type) {
    case list_style_type_none: break;
    case list_style_type_disc:
    case list_style_type_circle:
        // The radius is half a pixel short so the 1 px circle stroke stays inside the box.
        cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, p.width / 2.0 - 0.5, 0, 2 * M_PI);
        if (marker.marker_type == list_style_type_disc) {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        break;
    case list_style_type_square:
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_fill(cr);
        break;
    default: {
        // Numbers and letters stand right-aligned before the item, on its first line.
        Font *font = reinterpret_cast<Font *>(marker.font);
        if (!font) break;
        const std::string text = markerText(marker.marker_type, marker.index);
        PangoLayout *layout = layoutFor(font, text.c_str());
        int width = 0;
        pango_layout_get_pixel_size(layout, &width, nullptr);
        const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        // The marker box is a small square centred on the line's x-height.
        const double lineTop = p.y + p.height / 2.0 - font->height / 2.0 - 1;
        // The text's right edge sits on the box's right edge, and the font's line is centred one
        // pixel above the box's centre.
        cairo_move_to(cr, p.x + p.width - width, lineTop + font->ascent - baseline);
        pango_cairo_show_layout(cr, layout);
        break;
    }
    }
    cairo_restore(cr);
}

bool Container::readResource(const std::string &url, size_t limit, std::string *text)
{
    // The count rises even when the read then fails, and once it reaches kMaxResources no further
    // file is read for the page.
    if (resources_ >= kMaxResources) return false;
    ++resources_;
    std::string error;
    bool cut = false;
    // A read that readUrl reports as cut at the limit counts as a failure, so no truncated image
    // or sheet is used.
    return readUrl(url, root_, limit, text, &cut, &error) && !cut;
}

namespace {

// A PNG file's picture size, from its header (the first chunk, IHDR, before any
// pixel data); false when the bytes are no PNG.
bool pngSize(const std::string &bytes, long *width, long *height)
{
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the 8-byte signature, the 4-byte chunk length, the chunk type at 12 and the
    // width and height at 16 and 20.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    auto word = [&](size_t at) {
        long v = 0;
        // Big-endian: bytes 00 00 01 2C give 300.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    *width = word(16);
    *height = word(20);
    return true;
}

struct PngReader {
    const std::string *bytes;
    size_t at;
};

cairo_status_t readPng(void *closure, unsigned char *data, unsigned int length)
{
    auto *r = static_cast<PngReader *>(closure);
    // Keeps `at` within the string: a short remainder returns a read error so cairo stops instead
    // of copying past the end.
    if (r->bytes->size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

cairo_surface_t *Container::image(const std::string &src, const std::string &base)
{
    // An empty base falls back to the page's base, and the resolved URL is the cache key.
    const std::string url = resolveUrl(base.empty() ? base_ : base, src);
    auto found = images_.find(url);
    // A cached null is returned too, so a failed image is not read again and does not use up
    // another file of the count.
    if (found != images_.end()) return found->second;
    std::string bytes;
    long width = 0, height = 0;
    cairo_surface_t *surface = nullptr;
    // The picture's size is checked from its header before anything is decoded.
    if (readResource(url, kMaxImageBytes, &bytes) && pngSize(bytes, &width, &height) && width > 0 && height > 0 &&
        width <= kMaxImagePixels / height) {
        PngReader reader{&bytes, 0};
        surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
        // A decode failure is stored as null, like a refused read.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
    // Every result is stored, success or not.
    images_[url] = surface;
    return surface;
}

void Container::load_image(const litehtml::tchar_t *src, const litehtml::tchar_t *baseurl, bool)
{
    // Only fills the cache: the image is read on the spot, so the redraw flag is not needed.
    if (src && *src) image(src, baseurl ? baseurl : "");
}

void Container::get_image_size(const litehtml::tchar_t *src, const litehtml::tchar_t *baseurl, litehtml::size &sz)
{
    // A missing or unreadable image reports 0 by 0.
    cairo_surface_t *picture = src && *src ? image(src, baseurl ? baseurl : "") : nullptr;
    sz.width = picture ? cairo_image_surface_get_width(picture) : 0;
    sz.height = picture ? cairo_image_surface_get_height(picture) : 0;
}

void Container::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint &bg)
{
    cairo_t *cr = contextOf(hdc);
    cairo_save(cr);
    applyClips(cr);
    // The rounded border box and clip_box are both intersected with the page clips before anything
    // is painted.
    roundedBox(cr, bg.border_box, bg.border_radius);
    cairo_clip(cr);
    cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
    cairo_clip(cr);
    // A fully transparent colour is skipped.
    if (bg.color.alpha) {
        setColour(cr, bg.color);
        cairo_paint(cr);
    }
    cairo_surface_t *picture = bg.image.empty() ? nullptr : image(bg.image, bg.baseurl);
    // The image is scaled from its natural size to image_size and anchored at position_x/y. Any
    // value other than no-repeat tiles the pattern.
    if (picture && bg.image_size.width > 0 && bg.image_size.height > 0) {
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        cairo_translate(cr, bg.position_x, bg.position_y);
        cairo_scale(cr, double(bg.image_size.width) / w, double(bg.image_size.height) / h);
        cairo_pattern_t *pattern = cairo_pattern_create_for_surface(picture);
        const bool repeat = bg.repeat != litehtml::background_repeat_no_repeat;
        cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
        cairo_set_source(cr, pattern);
        if (repeat)
            cairo_paint(cr);
        else {
            // In the translated and scaled space this rectangle covers exactly one image_size
            // copy.
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
        }
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr);
}

void Container::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders &borders,
                             const litehtml::position &draw_pos, bool)
{
    cairo_t *cr = contextOf(hdc);
    cairo_save(cr);
    applyClips(cr);
    const litehtml::position &p = draw_pos;
    auto side = [&](const litehtml::border &b, double x, double y, double w, double h) {
        // Each side is a filled rectangle in its own colour. Sides are drawn top, bottom, left,
        // right, so the left and right ones cover the corners.
        if (b.width <= 0 || b.style == litehtml::border_style_none || b.style == litehtml::border_style_hidden) return;
        setColour(cr, b.color);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    };
    side(borders.top, p.x, p.y, p.width, borders.top.width);
    side(borders.bottom, p.x, p.y + p.height - borders.bottom.width, p.width, borders.bottom.width);
    side(borders.left, p.x, p.y, borders.left.width, p.height);
    side(borders.right, p.x + p.width - borders.right.width, p.y, borders.right.width, p.height);
    cairo_restore(cr);
}

void Container::set_caption(const litehtml::tchar_t *caption) { caption_ = caption ? caption : ""; }
void Container::set_base_url(const litehtml::tchar_t *base_url)
{
    // A relative base is resolved against the page URL; an empty one leaves the base as it was.
    if (base_url && *base_url) base_ = resolveUrl(url_, base_url);
}
void Container::link(const std::shared_ptr<litehtml::document> &, const litehtml::element::ptr &) {}

void Container::on_anchor_click(const litehtml::tchar_t *url, const litehtml::element::ptr &el)
{
    clicked_ = true;
    // The view collects this through takeClick; an element with no target attribute gives an empty
    // target.
    clickHref_ = resolveUrl(base_, url ? url : "");
    const char *target = el ? el->get_attr("target") : nullptr;
    clickTarget_ = target ? target : "";
}

void Container::set_cursor(const litehtml::tchar_t *cursor) { cursor_ = cursor ? cursor : "auto"; }

void Container::transform_text(litehtml::tstring &text, litehtml::text_transform tt)
{
    gchar *changed = nullptr;
    // glib allocates the new string, which is freed once it has been copied into text.
    if (tt == litehtml::text_transform_uppercase) changed = g_utf8_strup(text.c_str(), -1);
    if (tt == litehtml::text_transform_lowercase) changed = g_utf8_strdown(text.c_str(), -1);
    if (tt == litehtml::text_transform_capitalize && !text.empty()) {
        // Only the first UTF-8 character of the whole text is upper-cased, using its byte length,
        // so "élan" becomes "Élan".
        const gchar *second = g_utf8_next_char(text.c_str());
        gchar *head = g_utf8_strup(text.c_str(), second - text.c_str());
        text = std::string(head) + second;
        g_free(head);
    }
    if (!changed) return;
    text = changed;
    g_free(changed);
}

void Container::import_css(litehtml::tstring &text, const litehtml::tstring &url, litehtml::tstring &baseurl)
{
    const std::string resolved = resolveUrl(baseurl.empty() ? base_ : baseurl, url);
    // Each sheet is read once for a page: a sheet importing itself, or two importing
    // each other, end there; the page's count of files bounds how deep imports go.
    const bool again = std::find(imported_.begin(), imported_.end(), resolved) != imported_.end();
    // Cleared first so a repeated or failed import adds nothing.
    text.clear();
    if (!again) {
        // The URL is recorded before reading, so a failed sheet is not retried and a cycle back to
        // it stops.
        imported_.push_back(resolved);
        if (readResource(resolved, kMaxStyleSheetBytes, &text))
            text = boundedStyleSheet(text);
        else
            text.clear();
    }
    // Relative URLs inside the sheet then resolve against the sheet itself.
    baseurl = resolved;
}

void Container::set_clip(const litehtml::position &pos, const litehtml::border_radiuses &bdr_radius, bool, bool)
{
    // valid_x and valid_y are ignored; the clip lasts until del_clip, and each drawing call
    // applies it.
    clips_.push_back(Clip{pos, bdr_radius});
}

void Container::del_clip()
{
    // A pop on an empty stack is ignored.
    if (!clips_.empty()) clips_.pop_back();
}

void Container::applyClips(cairo_t *cr)
{
    // Successive clips intersect, so nested boxes only narrow the drawable area.
    for (const Clip &clip : clips_) {
        roundedBox(cr, clip.box, clip.radius);
        cairo_clip(cr);
    }
}

void Container::get_client_rect(litehtml::position &client) const
{
    client.x = 0;
    client.y = 0;
    client.width = width_;
    client.height = height_;
}

std::shared_ptr<litehtml::element> Container::create_element(const litehtml::tchar_t *, const litehtml::string_map &,
                                                             const std::shared_ptr<litehtml::document> &)
{
    // Returning null leaves litehtml to create its own element for every tag.
    return nullptr;
}

void Container::get_media_features(litehtml::media_features &media) const
{
    media.type = litehtml::media_type_screen;
    media.width = width_;
    media.height = height_;
    media.device_width = width_;
    media.device_height = height_;
    // Reports 8 bits per colour, 256 palette entries and 96 dpi, the same ratio pt_to_px uses.
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void Container::get_language(litehtml::tstring &language, litehtml::tstring &culture) const
{
    // The language is fixed and the culture is left empty.
    language = "en";
    culture.clear();
}

} // namespace tk::html
