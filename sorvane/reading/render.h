// Rendering a page into pixels for brushes and anim frames.
#pragma once

#include "../frame/plugin.h"
#include "document.h"

// Rendered pixels: width x height words 0xAARRGGBB, rows packed. Small renderings are
// copied into a host block ("rgbbuf") and the engine's bitmap is given back at once, so
// that any number of small brushes or frames hold no engine resources besides their
// page. A large one keeps the engine's bitmap and uses its pixels where the engine
// wrote them (copying megabytes written on another processor costs a fair part of a
// rendering), for a few renderings at a time; the rest are copied.
struct SvRendering {
    uint32_t *pixels;
    int width;
    int height;
    int rotated;           // the transform had rotation or shear
    engine::Handle bitmap; // the engine bitmap whose pixels these are, or 0 for a host block
};

// A page brush's page loaded, given its white background (when `background`) and
// rendered at one pixel per point, all in one exchange with the engine: possible when
// the page was loaded before, so that its size is known. Returns 0 with *page and *out
// set; an error as the steps one by one give it (the page-load error with *page 0,
// others with *page loaded, for the caller to close); or kSvSizeNotKnown, *page 0,
// when the page is to be loaded and rendered the usual way.
inline constexpr int kSvSizeNotKnown = -1;
int sv_load_rendered_page(engine::Handle document, int pageIndex, bool background, engine::Handle *page,
                          SvRendering *out);

// Lets go of rendered pixels, whichever way they are held.
void sv_release_pixels(uint32_t *pixels, engine::Handle bitmap);

// Renders the page under the 2x2 transform m (brush coordinates, y down) at the
// requested size, or at the transformed page's bounding box when either size is 0; with
// `background`, first puts an opaque white rectangle over the media box behind
// everything on the page (as sv_add_white_background), in the same exchange.
// Returns 0, or an error: the page-size error for a size no bitmap can have (bigger
// than the engine's limit, or empty), host code 1000 when memory or the engine fails.
int sv_render_page(engine::Handle page, const float m[4], int width, int height, bool background, SvRendering *out);

// What brush and vector frame records share: the page, its pixels and their size,
// the transparent and rotated flags, and the engine connection the page came from.

// The host's pixel callback: size, row length and alpha, and the pixels.
template <typename Record> uint32_t *sv_record_pixels(Record *r, KsPixelInfo *out)
{
    *out = {r->width, r->height, r->width, r->transparent ? 1 : r->rotated};
    return r->pixels;
}

// The host's transform callback: renders the page again under the host's matrix
// at the given size. On success the old pixels are released and replaced with
// the size and rotated flag, and 1 is returned; on failure (the engine lost, or
// the rendering failed) the record keeps its pixels and 0 is returned.
template <typename Record> int sv_record_render_again(Record *r, const double matrix[4], int width, int height)
{
    if (sv_engine_lost(r->session)) return 0;
    const float m[4] = {float(matrix[0]), float(matrix[1]), float(matrix[2]), float(matrix[3])};
    SvRendering fresh;
    if (sv_render_page(r->page, m, width, height, false, &fresh) != 0) return 0;
    sv_release_pixels(r->pixels, r->bitmap);
    r->pixels = fresh.pixels;
    r->bitmap = fresh.bitmap;
    r->width = fresh.width;
    r->height = fresh.height;
    r->rotated = fresh.rotated;
    return 1;
}

// Puts an opaque white rectangle over the media box behind everything on the page.
// Returns false when the engine could not add it.
bool sv_add_white_background(engine::Handle page);

// Whether a page of this size in points can be rendered one pixel per point.
bool sv_page_size_fits(double width, double height);

// Copies an engine bitmap into a new pixel buffer; 0 when memory or the engine fails.
uint32_t *sv_copy_bitmap(engine::Handle bitmap, int width, int height);
