#include "gfx/pixman_view.h"

#include <algorithm>
#include <cstring>

namespace tk {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the pixman formats below are those of a little-endian machine");

namespace {

// A pixman image over memory it does not own, released with the image.
struct Wrapped {
    pixman_image_t *image = nullptr;
    Wrapped(pixman_format_code_t format, int width, int height, const void *bits, long bytesPerRow)
    {
        if (format && bytesPerRow % 4 == 0 && width > 0 && height > 0)
            image = pixman_image_create_bits_no_clear(
                format, width, height, static_cast<uint32_t *>(const_cast<void *>(bits)), int(bytesPerRow));
    }
    ~Wrapped()
    {
        if (image) pixman_image_unref(image);
    }
    Wrapped(const Wrapped &) = delete;
    Wrapped &operator=(const Wrapped &) = delete;
};

// A fill by copies: one pixel stored, doubled along the first row, then the row copied down.
void fillByCopies(uint8_t *pixels, long bytesPerRow, int format, const Rect &area, uint32_t value)
{
    const int bpp = bytesPerPixel(format);
    uint8_t *first = pixels + long(area.y) * bytesPerRow + long(area.x) * bpp;
    storePixel(first, format, value);
    const size_t row = size_t(area.width) * size_t(bpp);
    for (size_t done = size_t(bpp); done < row; done *= 2) memcpy(first + done, first, std::min(done, row - done));
    for (int y = 1; y < area.height; ++y) memcpy(first + long(y) * bytesPerRow, first, row);
}

} // namespace

pixman_format_code_t pixmanFormat(int format)
{
    switch (format) {
    case kPixRgb15Pc: return PIXMAN_a1r5g5b5;
    case kPixBgr15Pc: return PIXMAN_a1b5g5r5;
    case kPixRgb16Pc: return PIXMAN_r5g6b5;
    case kPixBgr16Pc: return PIXMAN_b5g6r5;
    case kPixRgb24: return PIXMAN_b8g8r8;
    case kPixBgr24: return PIXMAN_r8g8b8;
    case kPixArgb32: return PIXMAN_b8g8r8a8;
    case kPixBgra32: return PIXMAN_a8r8g8b8;
    case kPixRgba32: return PIXMAN_a8b8g8r8;
    }
    return pixman_format_code_t(0);
}

void fillPixels(uint8_t *pixels, long bytesPerRow, int format, const Rect &area, uint32_t value)
{
    if (area.empty()) return;
    const int bpp = bytesPerPixel(format);
    // Stored most significant byte first: the word pixman writes is the value with its bytes turned round.
    const uint32_t native = bpp == 4 ? __builtin_bswap32(value) : bpp == 2 ? __builtin_bswap16(uint16_t(value)) : value;
    if (bpp != 3 && bytesPerRow % 4 == 0 &&
        pixman_fill(reinterpret_cast<uint32_t *>(pixels), int(bytesPerRow / 4), bpp * 8, area.x, area.y, area.width,
                    area.height, native))
        return;
    // 24 bits, or rows not in whole words (a bitmap handed in from outside).
    fillByCopies(pixels, bytesPerRow, format, area, value);
}

bool compositeArgb(ArgbMode mode, const uint32_t *argb, int srcX, int srcY, int srcMod, uint8_t *dst, int dstFormat,
                   long dstBytesPerRow, int dstX, int dstY, int width, int height)
{
    if (width <= 0 || height <= 0) return true;
    Wrapped to(pixmanFormat(dstFormat), dstX + width, dstY + height, dst, dstBytesPerRow);
    if (!to.image) return false;
    // Opaque writes see the source without its alpha; premultiplied pictures are pixman's own a8r8g8b8.
    Wrapped colours(mode == ArgbMode::Premultiplied ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, srcX + width, srcY + height,
                    argb, long(srcMod) * 4);
    if (!colours.image) return false;
    pixman_image_composite32(mode == ArgbMode::Opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, colours.image, nullptr,
                             to.image, srcX, srcY, srcX, srcY, dstX, dstY, width, height);
    return true;
}

bool copyPixelsTo(const BitMap *src, int srcX, int srcY, void *dst, pixman_format_code_t dstFormat, int dstWidth,
                  int dstHeight, long dstBytesPerRow, const Rect &to)
{
    // Sources of 8-bit channels only: widening 5- and 6-bit channels would repeat their top bits, which the
    // layer's own arithmetic does not. Their alpha is not looked at: a copy is opaque.
    if (bytesPerPixel(src->format) < 3 || to.empty()) return false;
    pixman_format_code_t from = pixmanFormat(src->format);
    switch (src->format) {
    case kPixArgb32: from = PIXMAN_b8g8r8x8; break;
    case kPixBgra32: from = PIXMAN_x8r8g8b8; break;
    case kPixRgba32: from = PIXMAN_x8b8g8r8; break;
    }
    Wrapped source(from, src->width, src->height, src->pixels, src->bytesPerRow);
    Wrapped into(dstFormat, dstWidth, dstHeight, dst, dstBytesPerRow);
    if (!source.image || !into.image) return false;
    pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, into.image, srcX, srcY, 0, 0, to.x, to.y, to.width,
                             to.height);
    return true;
}

bool convertPixels(const BitMap *src, int srcX, int srcY, BitMap *dst, const Rect &to)
{
    return copyPixelsTo(src, srcX, srcY, dst->pixels, pixmanFormat(dst->format), dst->width, dst->height,
                        dst->bytesPerRow, to);
}

} // namespace tk
