// The off-screen brush a script paints into for a widget (a scrollcanvas's
// canvas, a painted group): a host raster brush of the widget's visible
// size, handed to the element's "Paint" callback and then copied to the
// window. Also the palette drawing context such a widget keeps while shown.
#pragma once

#include <cstdint>

struct FlRecord;

namespace tk {
struct PaletteContext;
struct RastPort;
} // namespace tk

// An automatic host brush id (null: none yet) and its size.
struct FlPaintedBrush {
    void *id;
    int32_t width, height;
};

// What the Paint callback is told besides the brush.
struct FlPaintFields {
    int32_t viewWidth, viewHeight; // the brush's size
    int32_t x, y, width, height;   // the part to draw
    bool scrolled;                 // a scrollcanvas: the four below go along
    int32_t virtWidth, virtHeight, scrollX, scrollY;
};

// Makes the brush width x height: kept when it has that size, else the old
// one is freed and a new opaque black one made. 0, or the host's error (the
// widget then has no brush).
int fl_fit_painted_brush(FlPaintedBrush *brush, int32_t width, int32_t height);
// Frees the brush through the host (one the script freed already is gone).
void fl_free_painted_brush(FlPaintedBrush *brush);

// Runs the element's "Paint" callback at once, when it asked for one and the
// request is active, with "brush" and the fields. A failing callback has been
// reported when this returns; the caller copies the brush all the same.
void fl_run_paint_callback(FlRecord *element, const FlPaintedBrush &brush, const FlPaintFields &fields);
// Whether the element asked for "Paint" (an active request).
bool fl_wants_paint(const FlRecord *element);

// Copies width x height pixels of the brush from (srcX, srcY) to (dstX, dstY)
// of the rastport, through the palette context on a palette screen.
void fl_copy_painted_brush(const FlPaintedBrush &brush, tk::RastPort *rp, tk::PaletteContext *palette, int srcX,
                           int srcY, int dstX, int dstY, int width, int height);

// The palette drawing context of a widget while it is shown (palette screens only).
void fl_painted_show(tk::PaletteContext **palette);
void fl_painted_hide(tk::PaletteContext **palette);
