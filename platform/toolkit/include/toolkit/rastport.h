// Drawing into bitmaps: a rastport is a bitmap with the rectangles drawing
// may touch (a window's clip rectangles, narrowed further by a stack of
// limits such as a virtual group's visible part) and the pens it uses on a
// palette bitmap. Every primitive works clip rectangle by clip rectangle and
// leaves everything outside them alone. Coordinates are the bitmap's.
#pragma once

#include "toolkit/api.h"
#include "toolkit/base.h"
#include "toolkit/bitmap.h"

#include <cstdint>
#include <vector>

namespace tk {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct RastPort {
    BitMap *bitmap = nullptr;
    std::vector<Rect> clipRects; // where drawing may land (they must not overlap); empty: the whole bitmap
    std::vector<Rect> limits;    // further narrowing, innermost last
    PenSet *pens = nullptr;      // palette bitmaps: pens obtained for colours
    // What a full draw already painted, so no pixel is filled twice: a group
    // names the child it draws next and the solid colour that child's box
    // holds (an area of that background then fills nothing); an area leaves
    // the colour its inside holds after its own drawing, when it is one.
    const void *paintedFor = nullptr;
    uint32_t painted = 0;
    bool insideKnown = false;
    uint32_t inside = 0;
    // An update draw that changed pixels only inside a part of its area names
    // that part (window coordinates, empty when nothing changed): the window
    // learns only of that part, and the desktop copies no more.
    bool partChanged = false;
    Rect changedPart;
};

// Narrows drawing to a rectangle until the matching pop.
TK_API void pushLimit(RastPort *rp, const Rect &limit);
TK_API void popLimit(RastPort *rp);

// Fills the rectangle with corners (x0, y0) and (x1, y1), both included.
TK_API void rectFill(RastPort *rp, int x0, int y0, int x1, int y1, uint32_t rgb);
TK_API void drawLine(RastPort *rp, int x0, int y0, int x1, int y1, uint32_t rgb);
TK_API void writePixel(RastPort *rp, int x, int y, uint32_t rgb);
// Sets every other pixel of a box, in a checkerboard starting at its top-left corner.
TK_API void fillStipple(RastPort *rp, const Rect &box, uint32_t rgb);

// Blits. Minterms: 0xC0 copies the source, 0x30 copies it inverted, 0x50
// inverts the destination; anything else is refused (kErrUnsupported).
// Pixels are converted when the formats differ.
TK_API int bltBitMap(const BitMap *src, int srcX, int srcY, BitMap *dst, int dstX, int dstY, int width, int height,
                     Word minterm);
TK_API int bltBitMapRastPort(const BitMap *src, int srcX, int srcY, RastPort *rp, int dstX, int dstY, int width,
                             int height, Word minterm);
// A blit through a mask of one bit per pixel (most significant bit first,
// `maskBytesPerRow` per row, covering the source bitmap): minterm 0xE0 copies
// the pixels whose mask bit is set and leaves the others.
TK_API int bltMaskBitMapRastPort(const BitMap *src, int srcX, int srcY, RastPort *rp, int dstX, int dstY, int width,
                                 int height, Word minterm, const uint8_t *mask, long maskBytesPerRow);

// Writes ARGB pixels (`srcMod` pixels per row) as they are, alpha ignored.
TK_API int writeArgbPixels(RastPort *rp, const uint32_t *argb, int srcX, int srcY, int srcMod, int dstX, int dstY,
                           int width, int height);
// Blends ARGB pixels over what is drawn: alpha 0 keeps, 255 replaces.
TK_API int blendArgbPixels(RastPort *rp, const uint32_t *argb, int srcX, int srcY, int srcMod, int dstX, int dstY,
                           int width, int height);
// Writes pixels of any true-colour format, converted to the bitmap's; with
// a mask (one bit per pixel as for masked blits) masked-out pixels are left.
TK_API int writePixelArray(RastPort *rp, const uint8_t *src, int srcFormat, long srcBytesPerRow, int srcX, int srcY,
                           int dstX, int dstY, int width, int height, const uint8_t *mask = nullptr,
                           long maskBytesPerRow = 0);
// Draws an ARGB picture on a palette bitmap through a palette context
// (each colour gets the context's best pen; alpha below 128 is left out).
TK_API int drawArgbPalette(PaletteContext *context, RastPort *rp, const uint32_t *argb, int srcX, int srcY, int srcMod,
                           int dstX, int dstY, int width, int height);

} // namespace tk
