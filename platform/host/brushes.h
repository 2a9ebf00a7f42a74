// Host brushes, shared by the brush commands, the graphics services and anims.
#pragma once

#include "host.h"

#include <cairo.h>

namespace host {

struct Brush {
    ScriptId id{};
    int width = 0, height = 0;
    // Raster brushes: the host's pixels.
    std::vector<uint32_t> pixels;
    bool alpha = false;
    // Vector brushes: the plugin's record, its callbacks, and the matrix that
    // maps the original (untransformed) brush to the current one.
    bool vector = false;
    void *record = nullptr;
    KsPixelCallback pixel = nullptr;
    KsTransformCallback transform = nullptr;
    KsFreeCallback freeRecord = nullptr;
    int originalWidth = 0, originalHeight = 0;
    double matrix[4] = {1, 0, 0, 1};
    int locks = 0;
};

Brush *find_brush(const ScriptId &id);
Brush *make_vector_brush(const ScriptId &id, int width, int height, void *record, KsPixelCallback pixel,
                         KsTransformCallback transform, KsFreeCallback freeRecord);
Brush *make_raster_brush(const ScriptId &id, int width, int height, const uint32_t *pixels, int pixelsPerRow,
                         bool alpha);
uint32_t *brush_pixels(Brush *b, KsPixelInfo *info);
// Sets `pixels` to `count` words of `value`; false, the vector untouched, when there is no memory for them.
bool assign_pixels(std::vector<uint32_t> &pixels, size_t count, uint32_t value);
void free_brush(Brush *b);

// Pixel words with straight alpha to cairo's premultiplied ones and back.
uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t argb);
// A new ARGB32 surface holding a copy of the pixels (opaque when `alpha` is false); check its status.
cairo_surface_t *pixels_to_surface(const uint32_t *pixels, int width, int height, int pixelsPerRow, bool alpha);

} // namespace host
