// The pixel arithmetic of pictures drawn straight into bitmaps is the widget
// layer's (toolkit/pixels.h); the plugin only reads 16-bit pixels its way.
#include "images.h"

#include "toolkit/pixels.h"

uint32_t fl_unpack_pixel16(int format, uint32_t pixel)
{
    if (format < tk::kPixRgb15 || format > tk::kPixBgr16Pc) return pixel;
    return tk::unpackPixel16(format, uint16_t(pixel));
}
