// Drawing with cairo into a rastport of any format: the painter draws into
// a transparent ARGB surface the size of the area (its origin at the area's
// top-left corner), which is then blended over the rastport, clip rectangle
// by clip rectangle (by pixman, premultiplied as cairo left it, where pixman
// holds the rastport's layout).
#pragma once

#include "toolkit/rastport.h"

#include <cairo.h>

namespace tk {

using CairoPainter = void (*)(cairo_t *cr, void *data);

void paintWithCairo(RastPort *rp, const Rect &area, bool antialias, CairoPainter painter, void *data);
// Paints into a new transparent ARGB surface of that size (null when cairo cannot make one).
cairo_surface_t *paintSurface(int width, int height, bool antialias, CairoPainter painter, void *data);
// Blends a painted surface (kept by the caller) over the rastport at `area`.
void blendSurface(RastPort *rp, const Rect &area, cairo_surface_t *surface);
// The same, blending only `part` of the surface (in its own coordinates): the pixels outside it are transparent,
// so leaving them out changes nothing and saves blending them.
void blendSurface(RastPort *rp, const Rect &area, cairo_surface_t *surface, const Rect &part);
// The smallest rectangle of a painted surface that holds every pixel that is not fully transparent (empty: none).
Rect inkBounds(cairo_surface_t *surface);

template <class F> cairo_surface_t *paintToSurface(int width, int height, bool antialias, F &&painter)
{
    return paintSurface(
        width, height, antialias, [](cairo_t *cr, void *data) { (*static_cast<F *>(data))(cr); }, &painter);
}

template <class F> void paintCairo(RastPort *rp, const Rect &area, F &&painter)
{
    const bool antialias = !(rp && rp->bitmap && rp->bitmap->format == kPixLut8);
    paintWithCairo(
        rp, area, antialias, [](cairo_t *cr, void *data) { (*static_cast<F *>(data))(cr); }, &painter);
}

} // namespace tk
