// tiko.FreeImage(brush): drops the application's inline image of a brush, so
// that the next text naming the brush reads its pixels anew. It works with
// or without a required plugin, like freeing any other leftover.
#include "../core/commands.h"
#include "../core/plugin.h"
#include "images.h"

#include <cstdint>

int fl_FreeImage(ScriptState *state)
{
    const int64_t brush = fl_script().checkInteger(state, 1);
    if (brush < INT32_MIN || brush > INT32_MAX) return fl_error(FL_ERR_IMAGE_NOT_FOUND);
    return fl_free_brush_image(int32_t(brush));
}
