// Blits between bitmaps (plain and through a mask) and writing pixel
// arrays: ARGB as it is, ARGB blended, raw formats converted, and ARGB
// pictures through a palette context. Copies, conversions and blends go
// through pixman wherever it holds both layouts.
#include "toolkit/rastport.h"

#include "gfx/pens.h"
#include "gfx/pixels.h"
#include "gfx/pixman_view.h"
#include "gfx/rastport.h"

#include <cstring>

namespace tk {

namespace {

// The minterms these blits know: a plain copy, a copy of the inverted source, and an inversion of
// the destination that ignores the source. The masked copy is accepted only by
// bltMaskBitMapRastPort.
constexpr Word kMintermCopy = 0xC0, kMintermInvertSource = 0x30, kMintermInvertDest = 0x50, kMintermMasked = 0xE0;

// No bounds check; x and y must lie inside the bitmap.
uint8_t *pixelAt(BitMap *bm, int x, int y)
{
    return bm->pixels + long(y) * bm->bytesPerRow + long(x) * bytesPerPixel(bm->format);
}

uint32_t valueFor(BitMap *dst, PenSet *pens, uint32_t rgb)
{
    // On a palette bitmap, a rastport's pen set gives the pen, which may allocate one and keep it.
    // Without a pen set, the nearest existing pen is used without taking it. Other formats pack
    // the colour directly.
    if (dst->format == kPixLut8) return uint32_t(pens ? pens->pen(rgb) : nearestPen(dst->colours, rgb));
    return packColour(rgb, dst->format);
}

bool maskBit(const uint8_t *mask, long maskBytesPerRow, int x, int y)
{
    // Mask rows are maskBytesPerRow bytes, with the leftmost pixel in the most significant bit.
    // For example, x = 10 reads byte 1 and shifts right by 7 - 2 = 5.
    return (mask[long(y) * maskBytesPerRow + (x >> 3)] >> (7 - (x & 7))) & 1;
}

// The part of a blit both bitmaps hold: moves the positions and shrinks the size.
bool clipToSource(const BitMap *src, int &srcX, int &srcY, int &dstX, int &dstY, int &width, int &height)
{
    // For example, srcX = -3, width 10 and dstX 20 become srcX 0, width 7 and dstX 23. Columns
    // before the source's left edge are dropped at both ends. Only the source is clipped here;
    // visiblePieces cuts the destination.
    if (srcX < 0) {
        width += srcX;
        dstX -= srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        height += srcY;
        dstY -= srcY;
        srcY = 0;
    }
    // Far edges: the size shrinks to what the source still holds from the moved start.
    if (srcX + width > src->width) width = src->width - srcX;
    if (srcY + height > src->height) height = src->height - srcY;
    return width > 0 && height > 0;
}

// Copies rows of the same layout; within one bitmap the rows go in the order that reads each before it is overwritten.
void copyRows(const BitMap *src, int srcX, int srcY, BitMap *dst, const Rect &to)
{
    // Both bitmaps share one layout here, so one pixel size serves both.
    const int bpp = bytesPerPixel(dst->format);
    const size_t row = size_t(to.width) * size_t(bpp);
    // Within one bitmap, copying to lower rows goes bottom row first. Copying rows 0..9 to rows
    // 1..10 must start with row 9, or row 0 would overwrite row 1 before it is read. memmove
    // handles overlap inside a row.
    const bool upward = src == dst && srcY < to.y;
    for (int i = 0; i < to.height; ++i) {
        const int y = upward ? to.height - 1 - i : i;
        memmove(dst->pixels + long(to.y + y) * dst->bytesPerRow + long(to.x) * bpp,
                src->pixels + long(srcY + y) * src->bytesPerRow + long(srcX) * bpp, row);
    }
}

// Copies source pixels into the pieces of the destination, by minterm: plain
// copies by rows or through pixman, the rest (palettes, inversions, masks,
// layouts pixman lacks) pixel by pixel.
void blitPieces(const BitMap *src, int srcX, int srcY, BitMap *dst, PenSet *pens, int dstX, int dstY,
                const std::vector<Rect> &pieces, Word minterm, const uint8_t *mask, long maskBytesPerRow,
                bool byPixel = false)
{
    // Same layout means the same format and, for palettes, the same colour map, since a pen number
    // only names a colour within its own map.
    const bool sameLayout = src->format == dst->format && (src->format != kPixLut8 || src->colours == dst->colours);
    const int dbpp = bytesPerPixel(dst->format);
    // Row copies and pixman conversions serve only plain copies without a mask, and never on the
    // re-entry that asks for per-pixel work.
    if (minterm == kMintermCopy && !mask && !byPixel) {
        for (const Rect &r : pieces) {
            // A piece's offset inside the destination rectangle is the same offset inside the
            // source.
            const int sx = srcX + (r.x - dstX), sy = srcY + (r.y - dstY);
            if (sameLayout) {
                copyRows(src, sx, sy, dst, r);
                continue;
            }
            // When convertPixels cannot handle the pair of formats, that one piece is redone by
            // the per-pixel loop. The recursion sets byPixel, which skips this branch.
            if (!convertPixels(src, sx, sy, dst, r))
                blitPieces(src, srcX, srcY, dst, pens, dstX, dstY, {r}, minterm, nullptr, 0, true);
        }
        return;
    }
    // Per-pixel path: palettes, inversions, masks and layouts the fast path declined.
    for (const Rect &r : pieces)
        for (int y = r.y; y < r.y + r.height; ++y) {
            const int sy = srcY + (y - dstY);
            for (int x = r.x; x < r.x + r.width; ++x) {
                const int sx = srcX + (x - dstX);
                // The mask is read in source coordinates; a clear bit leaves the destination pixel
                // as it was.
                if (mask && !maskBit(mask, maskBytesPerRow, sx, sy)) continue;
                uint8_t *d = pixelAt(dst, x, y);
                // Inverting the destination never reads the source. Pens are inverted within the
                // map's size, so pen 3 of a 16-pen map becomes 12. Other formats flip every RGB
                // bit.
                if (minterm == kMintermInvertDest) {
                    if (dst->format == kPixLut8)
                        storePixel(d, kPixLut8, ~loadPixel(d, kPixLut8) & uint32_t(dst->colours->size - 1));
                    else
                        storePixel(
                            d, dst->format,
                            packColour(pixelToRgb(dst->format, loadPixel(d, dst->format)) ^ 0xFFFFFF, dst->format));
                    continue;
                }
                const uint8_t *s = src->pixels + long(sy) * src->bytesPerRow + long(sx) * bytesPerPixel(src->format);
                // A same-layout copy, masked or forced per pixel, copies the raw bytes, so pens
                // keep their numbers.
                if (minterm == kMintermCopy && sameLayout) {
                    memcpy(d, s, size_t(dbpp));
                    continue;
                }
                // Any other case goes through RGB: read, invert if asked, then the destination's
                // value for that colour.
                uint32_t rgb = readRgb(src, sx, sy);
                if (minterm == kMintermInvertSource) rgb ^= 0xFFFFFF;
                storePixel(d, dst->format, valueFor(dst, pens, rgb));
            }
        }
}

// The masked minterm is left out, so bltBitMap and bltBitMapRastPort refuse it.
bool knownMinterm(Word minterm)
{
    return minterm == kMintermCopy || minterm == kMintermInvertSource || minterm == kMintermInvertDest;
}

} // namespace

// Wraps the bare bitmap in a local rastport with only its bitmap set, so it takes the same
// clipping and piece path as rastport blits.
int bltBitMap(const BitMap *src, int srcX, int srcY, BitMap *dst, int dstX, int dstY, int width, int height,
              Word minterm)
{
    if (!src || !dst) return kErrBadBitMap;
    if (!knownMinterm(minterm)) return kErrUnsupported;
    RastPort rp;
    rp.bitmap = dst;
    return bltBitMapRastPort(src, srcX, srcY, &rp, dstX, dstY, width, height, minterm);
}

// Returns 0 also when clipping leaves nothing, and draws only the visible pieces of the
// destination rectangle.
int bltBitMapRastPort(const BitMap *src, int srcX, int srcY, RastPort *rp, int dstX, int dstY, int width, int height,
                      Word minterm)
{
    if (!src || !rp || !rp->bitmap) return kErrBadBitMap;
    if (!knownMinterm(minterm)) return kErrUnsupported;
    if (!clipToSource(src, srcX, srcY, dstX, dstY, width, height)) return 0;
    blitPieces(src, srcX, srcY, rp->bitmap, rp->pens, dstX, dstY, visiblePieces(rp, Rect{dstX, dstY, width, height}),
               minterm, nullptr, 0);
    return 0;
}

int bltMaskBitMapRastPort(const BitMap *src, int srcX, int srcY, RastPort *rp, int dstX, int dstY, int width,
                          int height, Word minterm, const uint8_t *mask, long maskBytesPerRow)
{
    if (!src || !rp || !rp->bitmap) return kErrBadBitMap;
    // The mask must be at least as wide in bits as the source; 100 pixels need 13 bytes per row.
    // The blit then runs as a plain copy filtered by the mask.
    if (minterm != kMintermMasked || !mask || maskBytesPerRow * 8 < src->width) return kErrUnsupported;
    if (!clipToSource(src, srcX, srcY, dstX, dstY, width, height)) return 0;
    blitPieces(src, srcX, srcY, rp->bitmap, rp->pens, dstX, dstY, visiblePieces(rp, Rect{dstX, dstY, width, height}),
               kMintermCopy, mask, maskBytesPerRow);
    return 0;
}

// Draws ARGB pixels as opaque, ignoring alpha. srcMod is the source row length in pixels. Pieces
// that compositeArgb handles are done; the others fall back to the loop below.
int writeArgbPixels(RastPort *rp, const uint32_t *argb, int srcX, int srcY, int srcMod, int dstX, int dstY, int width,
                    int height)
{
    if (!rp || !rp->bitmap) return kErrBadBitMap;
    if (!argb || width < 0 || height < 0) return kErrBadArgument;
    BitMap *dst = rp->bitmap;
    for (const Rect &r : visiblePieces(rp, Rect{dstX, dstY, width, height})) {
        if (compositeArgb(ArgbMode::Opaque, argb, srcX + r.x - dstX, srcY + r.y - dstY, srcMod, dst->pixels,
                          dst->format, dst->bytesPerRow, r.x, r.y, r.width, r.height))
            continue;
        // Fallback: the top byte is dropped and each colour is converted to the destination
        // format.
        for (int y = r.y; y < r.y + r.height; ++y) {
            const uint32_t *s = argb + long(srcY + y - dstY) * srcMod + (srcX + r.x - dstX);
            uint8_t *d = pixelAt(dst, r.x, y);
            for (int x = 0; x < r.width; ++x, d += bytesPerPixel(dst->format))
                storePixel(d, dst->format, valueFor(dst, rp->pens, s[x] & 0xFFFFFF));
        }
    }
    return 0;
}

int blendArgbPixels(RastPort *rp, const uint32_t *argb, int srcX, int srcY, int srcMod, int dstX, int dstY, int width,
                    int height)
{
    if (!rp || !rp->bitmap) return kErrBadBitMap;
    if (!argb || width < 0 || height < 0) return kErrBadArgument;
    BitMap *dst = rp->bitmap;
    for (const Rect &r : visiblePieces(rp, Rect{dstX, dstY, width, height})) {
        // Straight alpha keeps the layer's own blend (the GUI plugin's pictures are specified with it).
        if (dst->format != kPixLut8) {
            // Row by row: rows are whole words, not always a whole number of pixels.
            for (int y = r.y; y < r.y + r.height; ++y)
                blendArgb(argb, srcX + r.x - dstX, srcY + y - dstY, srcMod, pixelAt(dst, 0, y), r.x, 0, dst->width,
                          r.width, 1, dst->format);
            continue;
        }
        // Palette: mix with the colour of the pen below, then the nearest pen.
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const uint32_t s = argb[long(srcY + y - dstY) * srcMod + (srcX + x - dstX)];
                // Alpha 0 leaves the pixel alone. Alpha 255 takes a pen through valueFor, which
                // may allocate one. Anything between is mixed with the colour already there, then
                // mapped to the nearest existing pen without allocating, so blended edges take no
                // pens.
                const int a = int(s >> 24);
                if (a == 0) continue;
                uint32_t rgb = s & 0xFFFFFF;
                if (a < 255) {
                    const uint32_t under = readRgb(dst, x, y);
                    rgb = uint32_t(blendChannel(int((s >> 16) & 0xFF), int((under >> 16) & 0xFF), a)) << 16 |
                          uint32_t(blendChannel(int((s >> 8) & 0xFF), int((under >> 8) & 0xFF), a)) << 8 |
                          uint32_t(blendChannel(int(s & 0xFF), int(under & 0xFF), a));
                    storePixel(pixelAt(dst, x, y), kPixLut8, uint32_t(nearestPen(dst->colours, rgb)));
                } else {
                    storePixel(pixelAt(dst, x, y), kPixLut8, valueFor(dst, rp->pens, rgb));
                }
            }
    }
    return 0;
}

// Converts raw pixels of any non-palette format; palette sources are refused because no colour map
// comes with them. An optional mask is read in source coordinates, as in the masked blit.
int writePixelArray(RastPort *rp, const uint8_t *src, int srcFormat, long srcBytesPerRow, int srcX, int srcY, int dstX,
                    int dstY, int width, int height, const uint8_t *mask, long maskBytesPerRow)
{
    if (!rp || !rp->bitmap) return kErrBadBitMap;
    if (!src || width < 0 || height < 0) return kErrBadArgument;
    if (srcFormat == kPixLut8 || !validFormat(srcFormat)) return kErrUnsupported;
    BitMap *dst = rp->bitmap;
    const int sbpp = bytesPerPixel(srcFormat);
    for (const Rect &r : visiblePieces(rp, Rect{dstX, dstY, width, height}))
        for (int y = r.y; y < r.y + r.height; ++y) {
            const int sy = srcY + y - dstY;
            for (int x = r.x; x < r.x + r.width; ++x) {
                const int sx = srcX + x - dstX;
                if (mask && !maskBit(mask, maskBytesPerRow, sx, sy)) continue;
                const uint32_t rgb =
                    pixelToRgb(srcFormat, loadPixel(src + long(sy) * srcBytesPerRow + long(sx) * sbpp, srcFormat));
                storePixel(pixelAt(dst, x, y), dst->format, valueFor(dst, rp->pens, rgb));
            }
        }
    return 0;
}

// Only for palette rastports. Each colour drawn takes a pen from the context's pen set, held until
// freePaletteContext releases them.
int drawArgbPalette(PaletteContext *context, RastPort *rp, const uint32_t *argb, int srcX, int srcY, int srcMod,
                    int dstX, int dstY, int width, int height)
{
    if (!rp || !rp->bitmap) return kErrBadBitMap;
    if (!context || !argb) return kErrBadArgument;
    if (rp->bitmap->format != kPixLut8) return kErrUnsupported;
    BitMap *dst = rp->bitmap;
    for (const Rect &r : visiblePieces(rp, Rect{dstX, dstY, width, height}))
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const uint32_t s = argb[long(srcY + y - dstY) * srcMod + (srcX + x - dstX)];
                // No blending: alpha 127 or less is skipped and 128 or more is drawn fully, so
                // alpha 128 is drawn.
                if ((s >> 24) < 128) continue;
                storePixel(pixelAt(dst, x, y), kPixLut8, uint32_t(context->pens.pen(s & 0xFFFFFF)));
            }
    return 0;
}

} // namespace tk
