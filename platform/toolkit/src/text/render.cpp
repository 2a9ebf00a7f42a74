// Measuring and drawing texts: each run is a pango layout in its font and
// style, runs follow each other on a common baseline, images sit centred in
// their line.
#include "toolkit/text.h"

#include "gfx/cairo_paint.h"
#include "gfx/rastport.h"
#include "text/charset.h"
#include "text/laid_runs.h"
#include "text/render.h"
#include "toolkit/charset.h"
#include "toolkit/images.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

namespace tk {

namespace {

void paintImage(cairo_t *cr, const InlineImage *image, int x, int y)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width, image->height);
    cairo_surface_flush(surface);
    unsigned char *bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < image->height; ++row) {
        uint32_t *out = reinterpret_cast<uint32_t *>(bytes + long(row) * stride);
        for (int col = 0; col < image->width; ++col) {
            const uint32_t p = image->argb[size_t(row) * size_t(image->width) + size_t(col)];
            const uint32_t a = p >> 24;
            out[col] = a << 24 | (((p >> 16) & 0xFF) * a / 255) << 16 | (((p >> 8) & 0xFF) * a / 255) << 8 |
                       ((p & 0xFF) * a / 255);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(surface);
}

} // namespace

TextExtent measureText(const char *text, const TextOptions &options)
{
    TextExtent extent;
    for (const TextLine &line : parseText(text, options.markShortcut)) {
        const LaidLine laid = measureLine(line, options.font);
        extent.width = std::max(extent.width, laid.width);
        extent.height += laid.height;
    }
    return extent;
}

namespace {

// Paints the laid-out lines of a text into a transparent picture of the box's size.
cairo_surface_t *paintText(const Rect &box, const TextLine *lines, size_t count, const TextOptions &options,
                           bool antialias)
{
    std::vector<LaidLine> laid;
    int total = 0;
    for (size_t i = 0; i < count; ++i) {
        laid.push_back(measureLine(lines[i], options.font));
        total += laid.back().height;
    }
    const int top = options.fromTop ? 0 : std::max(0, (box.height - total) / 2);
    return paintToSurface(box.width, box.height, antialias, [&](cairo_t *cr) {
        int y = top;
        for (size_t i = 0; i < count; ++i) {
            const LaidLine &l = laid[i];
            const int align = lines[i].align != kAlignLeft ? lines[i].align : options.align;
            int x = align == kAlignCentre ? (box.width - l.width) / 2 : align == kAlignRight ? box.width - l.width : 0;
            x = std::max(0, x);
            for (size_t r = 0; r < lines[i].runs.size(); ++r) {
                const TextRun &run = lines[i].runs[r];
                if (l.runs[r].image) {
                    paintImage(cr, l.runs[r].image, x, y + (l.height - l.runs[r].image->height) / 2);
                } else if (!run.text.empty() && !run.tabStop) { // a tab only moves on
                    const CachedRun &laidOut = laidRun(run, options.font, antialias);
                    const uint32_t c = run.coloured ? run.colour : options.colour;
                    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
                    cairo_move_to(cr, x, y + l.baseline - laidOut.baseline);
                    pango_cairo_show_layout(cr, laidOut.layout);
                }
                x += l.runs[r].width;
            }
            y += l.height;
        }
    });
}

// Pictures of texts as drawn, by everything that decides their pixels: a
// widget drawn again with the same text, font, colour and size blends its
// picture without laying out or rasterising anything. Texts with inline
// images are painted each time (an image may change under its key).
// A picture is kept while a place of a bitmap (its top-left corner) shows
// it: a place that shows another text gives its old picture up, so a label
// or a title set to ever new texts keeps one picture, not one per text,
// while rows that move to other places find theirs again.
struct TextPicture {
    cairo_surface_t *surface = nullptr;
    Rect ink;         // where its pixels are not transparent: only that part is blended
    size_t bytes = 0; // what it counts against the cache's size
    int places = 0;   // the places that show it
};
struct TextPlace {
    const BitMap *bitmap;
    int x, y;
    bool operator==(const TextPlace &o) const { return bitmap == o.bitmap && x == o.x && y == o.y; }
};
struct TextPlaceHash {
    size_t operator()(const TextPlace &p) const
    {
        return std::hash<const void *>()(p.bitmap) ^ (size_t(uint32_t(p.x)) << 1) ^ (size_t(uint32_t(p.y)) << 17);
    }
};
struct TextPictures {
    std::unordered_map<std::string, TextPicture> byKey;
    std::unordered_map<TextPlace, std::string, TextPlaceHash> byPlace; // the key of the picture each place shows
    size_t bytes = 0;
    void dropPictures();
};

// Every picture goes; the maps keep their buckets.
void TextPictures::dropPictures()
{
    for (auto &entry : byKey) cairo_surface_destroy(entry.second.surface);
    byKey.clear();
    byPlace.clear();
    bytes = 0;
}

TextPictures &textPictures()
{
    static TextPictures pictures;
    return pictures;
}

// A place now shows the picture of `key`: the picture it showed before is
// freed when no other place shows it.
void showAt(TextPictures &pictures, const TextPlace &place, const std::string &key)
{
    auto [at, fresh] = pictures.byPlace.try_emplace(place, key);
    if (!fresh) {
        if (at->second == key) return;
        if (auto old = pictures.byKey.find(at->second); old != pictures.byKey.end() && --old->second.places <= 0) {
            cairo_surface_destroy(old->second.surface);
            pictures.bytes -= old->second.bytes;
            pictures.byKey.erase(old);
        }
        at->second = key;
    }
    pictures.byKey[key].places++;
}
// Past this (pixels and keys, which hold the text) the cache starts again.
constexpr size_t kTextPictureBytes = size_t(16) << 20;

std::string pictureKey(const Rect &box, const char *text, const TextOptions &options, bool antialias)
{
    // Everything but the text as raw numbers (no formatting: this runs for every text drawn), then the text.
    const int32_t head[] = {options.font,
                            int32_t(options.colour),
                            options.markShortcut ? 1 : 0,
                            options.align,
                            options.fromTop ? 1 : 0,
                            antialias ? 1 : 0,
                            box.width,
                            box.height,
                            int32_t(systemCharset())}; // the same bytes read differently in another character set
    const size_t length = text ? strlen(text) : 0;
    std::string key;
    key.reserve(sizeof head + length);
    key.append(reinterpret_cast<const char *>(head), sizeof head);
    key.append(text ? text : "", length);
    return key;
}

} // namespace

void drawText(RastPort *rp, const Rect &box, const char *text, const TextOptions &options)
{
    if (!rp || box.empty() || visiblePieces(rp, box).empty()) return;
    const bool antialias = rp->bitmap && rp->bitmap->format != kPixLut8;
    TextPictures &pictures = textPictures();
    const std::string key = pictureKey(box, text, options, antialias);
    TextPicture kept;
    if (auto found = pictures.byKey.find(key); found != pictures.byKey.end()) {
        kept = found->second;
    } else {
        const std::vector<TextLine> lines = parseText(text, options.markShortcut);
        cairo_surface_t *picture = paintText(box, lines.data(), lines.size(), options, antialias);
        if (!picture) return;
        const bool images = std::any_of(lines.begin(), lines.end(), [](const TextLine &line) {
            return std::any_of(line.runs.begin(), line.runs.end(), [](const TextRun &run) { return run.image != 0; });
        });
        if (images) {
            blendSurface(rp, box, picture);
            cairo_surface_destroy(picture);
            return;
        }
        const size_t size = size_t(box.width) * size_t(box.height) * 4 + key.size();
        if (pictures.bytes + size > kTextPictureBytes) pictures.dropPictures();
        kept = TextPicture{picture, inkBounds(picture), size, 0};
        pictures.byKey.emplace(key, kept);
        pictures.bytes += size;
    }
    showAt(pictures, TextPlace{rp->bitmap, box.x, box.y}, key);
    blendSurface(rp, box, kept.surface, kept.ink);
}

void releaseTextPictures()
{
    TextPictures &pictures = textPictures();
    pictures.dropPictures();
    // The maps' buckets too.
    decltype(pictures.byKey)().swap(pictures.byKey);
    decltype(pictures.byPlace)().swap(pictures.byPlace);
}

void drawLines(RastPort *rp, const Rect &box, const TextLine *lines, size_t count, const TextOptions &options)
{
    if (!rp || box.empty() || visiblePieces(rp, box).empty()) return;
    const bool antialias = rp->bitmap && rp->bitmap->format != kPixLut8;
    cairo_surface_t *picture = paintText(box, lines, count, options, antialias);
    if (!picture) return;
    blendSurface(rp, box, picture);
    cairo_surface_destroy(picture);
}

} // namespace tk
