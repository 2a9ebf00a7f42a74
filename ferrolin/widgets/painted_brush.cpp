// The off-screen brush of script-painted widgets: its life through the
// host's raster brush services, the synchronous Paint callback and the copy
// into the window.
#include "painted_brush.h"

#include "../core/callbacks.h"
#include "../core/plugin.h"
#include "../core/records.h"

#include "toolkit/bitmap.h"
#include "toolkit/rastport.h"
#include "toolkit/screen.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds the host id for the brush from its stored pointer with the automatic kind, as the free
// and lock calls expect.
ScriptId id_of(const FlPaintedBrush &brush) { return ScriptId{KS_ID_AUTO, brush.id}; }

FlNotification *paint_request(const FlRecord *element)
{
    // Walks the element's notification list and returns the first active one whose row is named
    // "Paint"; a null element gives null.
    for (FlNotification *n = element ? element->notifications : nullptr; n; n = n->next)
        if (!n->inactive && n->row && n->row->name && std::strcmp(n->row->name, "Paint") == 0) return n;
    return nullptr;
}

void push_field(ScriptState *state, int table, const char *key, int32_t value)
{
    fl_script().pushInteger(state, value);
    fl_script().setField(state, table, key);
}

// Bundles the brush and the fields so that both travel through the single data pointer the
// synchronous callback hands to paint_fields.
struct PaintCall {
    const FlPaintedBrush *brush;
    const FlPaintFields *fields;
};

// Fills the callback's table at stack index table: "brush" as a light pointer, then the six view
// and area fields, each pushed and stored under its key.
void paint_fields(ScriptState *state, int table, void *data)
{
    const auto *call = static_cast<const PaintCall *>(data);
    const FlPaintFields &f = *call->fields;
    fl_script().pushLightPointer(state, call->brush->id);
    fl_script().setField(state, table, "brush");
    const struct {
        const char *key;
        int32_t value;
    } fields[] = {{"viewwidth", f.viewWidth}, {"viewheight", f.viewHeight}, {"x", f.x}, {"y", f.y},
                  {"width", f.width},         {"height", f.height}};
    for (const auto &field : fields) push_field(state, table, field.key, field.value);
    // Only a scrollcanvas passes scrolled, so the painted group's script sees no virtwidth,
    // virtheight, scrollx or scrolly keys.
    if (!f.scrolled) return;
    const struct {
        const char *key;
        int32_t value;
    } scrolled[] = {
        {"virtwidth", f.virtWidth}, {"virtheight", f.virtHeight}, {"scrollx", f.scrollX}, {"scrolly", f.scrollY}};
    for (const auto &field : scrolled) push_field(state, table, field.key, field.value);
}

} // namespace

int fl_fit_painted_brush(FlPaintedBrush *brush, int32_t width, int32_t height)
{
    // A zero or negative size becomes 1, so a 0 x 0 inner box gets a 1 x 1 brush and the host is
    // never asked for an empty one.
    width = std::max<int32_t>(width, 1);
    height = std::max<int32_t>(height, 1);
    // An existing brush of the same size is kept with its pixels, so repeated draws at one size
    // make nothing new.
    if (brush->id && brush->width == width && brush->height == height) return 0;
    // The old brush is freed first, so on any failure below the brush stays zeroed and later
    // copies do nothing.
    fl_free_painted_brush(brush);
    const KsGraphicsServices *graphics = fl.api ? fl.api->graphics : nullptr;
    if (!graphics || !graphics->createRasterBrush) return KS_ERR_MEMORY;
    const ScriptId automatic{KS_ID_AUTO, nullptr};
    void *id = nullptr;
    if (int err = graphics->createRasterBrush(&automatic, width, height, 0, &id)) return err;
    *brush = FlPaintedBrush{id, width, height};
    return 0;
}

void fl_free_painted_brush(FlPaintedBrush *brush)
{
    // The host is called only for a real id; the brush is zeroed either way.
    if (brush->id && fl.api && fl.api->graphics) {
        const ScriptId id = id_of(*brush);
        fl.api->graphics->freeBrush(&id);
    }
    *brush = FlPaintedBrush{};
}

bool fl_wants_paint(const FlRecord *element) { return paint_request(element) != nullptr; }

void fl_run_paint_callback(FlRecord *element, const FlPaintedBrush &brush, const FlPaintFields &fields)
{
    FlNotification *request = paint_request(element);
    // No active request or no brush means no callback; the caller's copy still runs.
    if (!request || !brush.id) return;
    PaintCall call{&brush, &fields};
    int64_t answer = 0;
    fl_sync_callback(request, paint_fields, &call, &answer);
}

void fl_copy_painted_brush(const FlPaintedBrush &brush, tk::RastPort *rp, tk::PaletteContext *palette, int srcX,
                           int srcY, int dstX, int dstY, int width, int height)
{
    if (!rp || !brush.id || width <= 0 || height <= 0) return;
    const ScriptId id = id_of(brush);
    KsBrushLock lock{};
    if (fl.api->graphics->lockBrush(&id, &lock) != 0) return; // the script freed it: nothing to show
    // Clips to the locked size: a 100-wide brush with srcX 90 and width 30 copies 10 columns.
    width = std::min(width, lock.width - srcX);
    height = std::min(height, lock.height - srcY);
    if (lock.pixels && width > 0 && height > 0) {
        if (palette)
            tk::drawArgbPalette(palette, rp, lock.pixels, srcX, srcY, lock.pixelsPerRow, dstX, dstY, width, height);
        else
            tk::writeArgbPixels(rp, lock.pixels, srcX, srcY, lock.pixelsPerRow, dstX, dstY, width, height);
    }
    // Every successful lock is unlocked, even when nothing was drawn.
    fl.api->graphics->unlockBrush(&lock);
}

void fl_painted_show(tk::PaletteContext **palette)
{
    // A palette context is made only on screens of 8 or fewer bits and only once; a second Show
    // keeps the one there.
    if (tk::screen().depth <= 8 && !*palette) *palette = tk::createPaletteContext(&tk::screen().colours);
}

void fl_painted_hide(tk::PaletteContext **palette)
{
    // Freed and nulled, so a Hide followed by Dispose frees nothing twice.
    if (*palette) tk::freePaletteContext(*palette);
    *palette = nullptr;
}
