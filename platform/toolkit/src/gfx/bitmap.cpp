// Bitmaps: allocation, locking for direct access, and single pixels by colour.
#include "toolkit/bitmap.h"
#include "gfx/pixels.h"

#include <cstdlib>
#include <cstring>

namespace tk {

namespace {

// Upper bound on either side of a bitmap; allocBitMap refuses anything larger.
constexpr int kMaxSide = 16384;

// Picks the pixel format for a bare depth when no friend bitmap of that depth is given. Depth 8 or
// less gives the 8-bit palette format, and 15, 16 and 24 give their packed formats. Any other
// depth, 32 but also 12, gives 32-bit ARGB.
int usualFormat(int depth)
{
    if (depth <= 8) return kPixLut8;
    if (depth == 15) return kPixRgb15;
    if (depth == 16) return kPixRgb16;
    if (depth == 24) return kPixRgb24;
    return kPixArgb32;
}

} // namespace

// Returns null for a side that is zero, negative or over kMaxSide, an unknown format, a palette
// format without a colour map, or a failed allocation. The pixels start zeroed. The colour map is
// kept only by pointer and only for palette bitmaps; freeBitMap does not free it.
BitMap *allocBitMap(int width, int height, int format, ColourMap *colours)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !validFormat(format)) return nullptr;
    if (format == kPixLut8 && !colours) return nullptr;
    BitMap *bitmap = new BitMap;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->format = format;
    bitmap->depth = format == kPixLut8 ? 8 : formatDepth(format);
    // Rows in whole 32-bit words, as pixman wants them.
    bitmap->bytesPerRow = (long(width) * bytesPerPixel(format) + 3) & ~3L;
    // The buffer holds bytesPerRow times height bytes. For example, width 5 in a 3-byte format
    // gives 15 bytes, rounded up to 16 per row, so 10 rows take 160 bytes.
    bitmap->pixels = static_cast<uint8_t *>(calloc(size_t(bitmap->bytesPerRow) * size_t(height), 1));
    bitmap->colours = format == kPixLut8 ? colours : nullptr;
    if (!bitmap->pixels) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

// A friend of the same depth lends its format and colour map, so the two share one layout for
// blits. Otherwise the usual format for the depth is used, still with the friend's colours.
// allocBitMap needs those colours whenever that format is the palette one.
BitMap *allocBitMapDepth(int width, int height, int depth, const BitMap *friendBitMap)
{
    if (friendBitMap && friendBitMap->depth == depth)
        return allocBitMap(width, height, friendBitMap->format, friendBitMap->colours);
    return allocBitMap(width, height, usualFormat(depth), friendBitMap ? friendBitMap->colours : nullptr);
}

// Null is ignored; the colour map is left alone.
void freeBitMap(BitMap *bitmap)
{
    if (!bitmap) return;
    free(bitmap->pixels);
    delete bitmap;
}

// Returns kErrBadBitMap for a null bitmap or lock, else 0. The lock count is only counted; nothing
// here waits on it or refuses while it is above zero.
int lockBitMap(BitMap *bitmap, BitMapLock *lock)
{
    if (!bitmap || !lock) return kErrBadBitMap;
    ++bitmap->locks;
    lock->address = bitmap->pixels;
    lock->bytesPerRow = bitmap->bytesPerRow;
    lock->format = bitmap->format;
    lock->width = bitmap->width;
    lock->height = bitmap->height;
    return 0;
}

void unlockBitMap(BitMap *bitmap)
{
    // The count never drops below zero, so an extra unlock does nothing.
    if (bitmap && bitmap->locks > 0) --bitmap->locks;
}

uint32_t readRgb(const BitMap *bitmap, int x, int y)
{
    // A null bitmap or a point outside it reads as 0. A palette pixel is looked up in the colour
    // map, and reads as 0 when there is none.
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return 0;
    const uint8_t *at = bitmap->pixels + long(y) * bitmap->bytesPerRow + long(x) * bytesPerPixel(bitmap->format);
    const uint32_t v = loadPixel(at, bitmap->format);
    if (bitmap->format == kPixLut8) return bitmap->colours ? bitmap->colours->rgb[v] : 0;
    return pixelToRgb(bitmap->format, v);
}

} // namespace tk
