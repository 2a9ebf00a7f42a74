// The layer's pixel formats as pixman sees them, and the few raster
// operations the primitives hand to pixman: solid fills, copies between
// formats, and ARGB composited over a bitmap. Every function answers false
// (and does nothing) when pixman cannot hold a layout; the caller then
// works through the pixel arithmetic of toolkit/pixels.h instead.
#pragma once

#include "toolkit/rastport.h"

#include <pixman.h>

namespace tk {

// The pixman format whose memory layout is the layer's `format`, or 0: pixels
// are stored most significant byte first, so on a little-endian machine the
// 32-bit ARGB layout is pixman's b8g8r8a8; the big-endian 16-bit layouts and
// the palette have no pixman equivalent.
pixman_format_code_t pixmanFormat(int format);

// Fills `area` of pixels laid out `bytesPerRow` apart with a packed pixel
// value (as storePixel would write it). Pixman fills 8, 16 and 32 bits;
// 24-bit rows are built from one pixel by doubling copies.
void fillPixels(uint8_t *pixels, long bytesPerRow, int format, const Rect &area, uint32_t value);

// How an ARGB source (0xAARRGGBB words) goes onto a destination.
enum class ArgbMode {
    Opaque,        // copied, alpha ignored
    Premultiplied, // blended, colours premultiplied by alpha (cairo's image surfaces)
};

// Composites `width` x `height` ARGB pixels from (srcX, srcY) of a source
// `srcMod` pixels wide onto (dstX, dstY) of a destination in `dstFormat`.
bool compositeArgb(ArgbMode mode, const uint32_t *argb, int srcX, int srcY, int srcMod, uint8_t *dst, int dstFormat,
                   long dstBytesPerRow, int dstX, int dstY, int width, int height);

// Copies a rectangle of a bitmap with 8-bit channels (24 and 32 bits) to
// `to` in pixels pixman holds, converting; alpha ends opaque.
bool copyPixelsTo(const BitMap *src, int srcX, int srcY, void *dst, pixman_format_code_t dstFormat, int dstWidth,
                  int dstHeight, long dstBytesPerRow, const Rect &to);
// The same between two bitmaps.
bool convertPixels(const BitMap *src, int srcX, int srcY, BitMap *dst, const Rect &to);

} // namespace tk
