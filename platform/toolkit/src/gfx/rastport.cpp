// Clipping and the simple primitives: rectangles (filled by pixman), lines,
// stipples and pixels. Each primitive finds its visible pieces once.
#include "toolkit/rastport.h"

#include "gfx/pens.h"
#include "gfx/pixman_view.h"
#include "gfx/rastport.h"

#include <algorithm>
#include <cstdlib>

namespace tk {

// When the boxes miss each other, the size clamps to 0; {0,0,10,10} and {5,8,10,10} give
// {5,8,5,2}.
Rect intersect(const Rect &a, const Rect &b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Limits stack up: each pushed limit narrows what visiblePieces returns until popLimit removes the
// latest one; popping an empty stack does nothing.
void pushLimit(RastPort *rp, const Rect &limit) { rp->limits.push_back(limit); }

void popLimit(RastPort *rp)
{
    if (!rp->limits.empty()) rp->limits.pop_back();
}

// Clips the area to the bitmap, then to every limit, then splits it into one piece per clip
// rectangle it meets; with no clip rectangles, the single clipped area is the only piece.
std::vector<Rect> visiblePieces(const RastPort *rp, const Rect &area)
{
    std::vector<Rect> pieces;
    if (!rp || !rp->bitmap) return pieces;
    Rect within = intersect(area, Rect{0, 0, rp->bitmap->width, rp->bitmap->height});
    for (const Rect &limit : rp->limits) within = intersect(within, limit);
    if (within.empty()) return pieces;
    if (rp->clipRects.empty()) {
        pieces.push_back(within);
        return pieces;
    }
    for (const Rect &clip : rp->clipRects) {
        Rect piece = intersect(within, clip);
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

namespace {

uint32_t pixelValue(RastPort *rp, uint32_t rgb)
{
    const BitMap *bm = rp->bitmap;
    // A palette bitmap needs a pen number: the rastport's pens map the colour when present,
    // otherwise the nearest entry of the bitmap's colours is used.
    if (bm->format == kPixLut8) return uint32_t(rp->pens ? rp->pens->pen(rgb) : nearestPen(bm->colours, rgb));
    return packColour(rgb, bm->format);
}

// No bounds check here: callers only pass points inside a visible piece.
uint8_t *pixelAt(BitMap *bm, int x, int y)
{
    return bm->pixels + long(y) * bm->bytesPerRow + long(x) * bytesPerPixel(bm->format);
}

} // namespace

void rectFill(RastPort *rp, int x0, int y0, int x1, int y1, uint32_t rgb)
{
    if (!rp || !rp->bitmap) return;
    // Corners are inclusive and may come in either order: x0 5 and x1 2 become a box at x 2, four
    // pixels wide.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const std::vector<Rect> pieces = visiblePieces(rp, Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1});
    if (pieces.empty()) return;
    BitMap *bm = rp->bitmap;
    const uint32_t value = pixelValue(rp, rgb);
    for (const Rect &r : pieces) fillPixels(bm->pixels, bm->bytesPerRow, bm->format, r, value);
}

void writePixel(RastPort *rp, int x, int y, uint32_t rgb)
{
    if (!rp || !rp->bitmap) return;
    if (visiblePieces(rp, Rect{x, y, 1, 1}).empty()) return;
    storePixel(pixelAt(rp->bitmap, x, y), rp->bitmap->format, pixelValue(rp, rgb));
}

void fillStipple(RastPort *rp, const Rect &box, uint32_t rgb)
{
    if (!rp || !rp->bitmap) return;
    BitMap *bm = rp->bitmap;
    const uint32_t value = pixelValue(rp, rgb);
    const int bpp = bytesPerPixel(bm->format);
    for (const Rect &r : visiblePieces(rp, box))
        for (int y = r.y; y < r.y + r.height; ++y) {
            // Every other pixel, starting on the box's own grid so neighbouring pieces line up.
            const int first = r.x + ((r.x - box.x + y - box.y) & 1);
            uint8_t *at = pixelAt(bm, first, y);
            for (int x = first; x < r.x + r.width; x += 2, at += 2 * bpp) storePixel(at, bm->format, value);
        }
}

void drawLine(RastPort *rp, int x0, int y0, int x1, int y1, uint32_t rgb)
{
    if (!rp || !rp->bitmap) return;
    // Horizontal and vertical lines are rectangles one pixel thick.
    if (x0 == x1 || y0 == y1) {
        rectFill(rp, x0, y0, x1, y1, rgb);
        return;
    }
    // The pieces of the line's bounding box, found once; each point is tested against them.
    const std::vector<Rect> pieces =
        visiblePieces(rp, Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1});
    if (pieces.empty()) return;
    BitMap *bm = rp->bitmap;
    const uint32_t value = pixelValue(rp, rgb);
    // Integer Bresenham stepping with dy negated: from (0,0) to (3,1), error starts at 2 and the
    // points drawn are (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        // Points outside every piece are skipped but the stepping goes on, so a clipped line keeps
        // its shape.
        if (std::any_of(pieces.begin(), pieces.end(), [&](const Rect &r) { return r.contains(x0, y0); }))
            storePixel(pixelAt(bm, x0, y0), bm->format, value);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

} // namespace tk
