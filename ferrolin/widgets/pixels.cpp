// The pixel arithmetic of pictures drawn straight into bitmaps. The widget
// layer draws into the same bitmaps with the same arithmetic, so the plugin
// hands these on to it rather than keeping a second copy.
#include "images.h"

#include "toolkit/pixels.h"

uint32_t fl_pack_colour(uint32_t rgb, int format) { return tk::packColour(rgb, format); }

uint32_t fl_unpack_pixel16(int format, uint32_t pixel)
{
    if (format < tk::kPixRgb15 || format > tk::kPixBgr16Pc) return pixel;
    return tk::unpackPixel16(format, uint16_t(pixel));
}

void fl_blend_argb(const uint32_t *src, int srcX, int srcY, int srcMod, uint8_t *dst, int dstX, int dstY, int dstMod,
                   int width, int height, int dstFormat)
{
    tk::blendArgb(src, srcX, srcY, srcMod, dst, dstX, dstY, dstMod, width, height, dstFormat);
}
