/*
 * Paints with cairo into rastports of any format. paintSurface runs the painter on a fresh
 * transparent ARGB32 surface, and blendSurface lays a painted surface over the rastport's visible
 * pieces. paintWithCairo does both and then destroys the surface. Where pixman holds the bitmap's
 * format with rows in whole words, the premultiplied pixels are composited directly. Otherwise
 * they are turned to straight alpha and passed to blendArgbPixels. inkBounds finds the painted
 * part, so a caller can blend only that part.
 */
#include "gfx/cairo_paint.h"

#include "gfx/pixman_view.h"
#include "gfx/rastport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tk {

cairo_surface_t *paintSurface(int width, int height, bool antialias, CairoPainter painter, void *data)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t *cr = cairo_create(surface);
    // Without antialiasing, edges come out hard, as paintCairo asks for palette bitmaps.
    if (!antialias) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    painter(cr, data);
    cairo_destroy(cr);
    // Flushed so the pixel data is complete before anyone reads it.
    cairo_surface_flush(surface);
    return surface;
}

void blendSurface(RastPort *rp, const Rect &area, cairo_surface_t *surface)
{
    // Blends the whole surface.
    blendSurface(rp, area, surface, Rect{0, 0, area.width, area.height});
}

void blendSurface(RastPort *rp, const Rect &area, cairo_surface_t *surface, const Rect &part)
{
    // The surface must be at least the area's size; its pixel (0,0) lands on the area's top-left
    // corner.
    if (!rp || !rp->bitmap || area.empty() || part.empty()) return;
    const unsigned char *bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo keeps premultiplied pixels, which pixman blends over the layouts it holds as they are.
    BitMap *bm = rp->bitmap;
    // The word check guards reading destination rows as 32-bit units.
    if (pixmanFormat(bm->format) && bm->bytesPerRow % 4 == 0) {
        // `part` is moved into rastport coordinates and clipped to the area; area at (10,20) with
        // part (2,3,5,5) gives (12,23,5,5).
        const Rect inked = intersect(area, Rect{area.x + part.x, area.y + part.y, part.width, part.height});
        for (const Rect &r : visiblePieces(rp, inked))
            compositeArgb(ArgbMode::Premultiplied, reinterpret_cast<const uint32_t *>(bytes), r.x - area.x,
                          r.y - area.y, stride / 4, bm->pixels, bm->format, bm->bytesPerRow, r.x, r.y, r.width,
                          r.height);
        return;
    }
    // The others (palettes, big-endian 16 bits) blend straight alpha.
    std::vector<uint32_t> argb(size_t(area.width) * size_t(area.height));
    for (int y = 0; y < area.height; ++y) {
        const uint32_t *row = reinterpret_cast<const uint32_t *>(bytes + long(y) * stride);
        for (int x = 0; x < area.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Fully transparent stays 0.
            uint32_t out = 0;
            if (a == 255) {
                out = p;
            } else if (a > 0) {
                // Unpremultiplies: alpha 128 with red 64 gives 64*255/128 = 127; the clamp catches
                // values pushed over 255.
                const uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a,
                               b = (p & 0xFF) * 255 / a;
                out = a << 24 | (r > 255 ? 255 : r) << 16 | (g > 255 ? 255 : g) << 8 | (b > 255 ? 255 : b);
            }
            argb[size_t(y) * size_t(area.width) + size_t(x)] = out;
        }
    }
    blendArgbPixels(rp, argb.data(), 0, 0, area.width, area.x, area.y, area.width, area.height);
}

// Scans each row for its first and last pixel that is not all zero; a fully transparent
// premultiplied pixel is all zero. Rows without ink are skipped.
Rect inkBounds(cairo_surface_t *surface)
{
    const unsigned char *bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uint32_t *row = reinterpret_cast<const uint32_t *>(bytes + long(y) * stride);
        int first = 0;
        while (first < width && row[first] == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // Ink in columns 3..7 of rows 2..4 gives (3,2,5,3); no ink at all gives an empty rect.
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

void paintWithCairo(RastPort *rp, const Rect &area, bool antialias, CairoPainter painter, void *data)
{
    // Nothing visible means no surface is made and no painting is done.
    if (!rp || !rp->bitmap || area.empty() || visiblePieces(rp, area).empty()) return;
    cairo_surface_t *surface = paintSurface(area.width, area.height, antialias, painter, data);
    if (!surface) return;
    blendSurface(rp, area, surface);
    cairo_surface_destroy(surface);
}

} // namespace tk
