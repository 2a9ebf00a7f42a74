// The registry of inline images, kept in the world so both modules that
// link the layer see the same keys.
#include "toolkit/images.h"

#include "base/world.h"
#include "gfx/theme.h"
#include "toolkit/theme.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

namespace tk {

// Copies the picture without row padding; mod is the source row length in pixels. Returns 0 for a
// side of zero, or more than 4096, null data, or mod below width. The registry owns the copy until
// unregisterImage or reset.
uint32_t registerImage(int width, int height, const uint32_t *argb, long mod)
{
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || !argb || mod < width) return 0;
    ImagesState &i = world().images;
    InlineImage *image = new InlineImage;
    image->width = width;
    image->height = height;
    image->argb.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->argb[size_t(y) * size_t(width) + size_t(x)] = argb[long(y) * mod + x];
    // Key 0 means "none"; keys count up and are not handed out twice.
    if (i.nextKey == 0) i.nextKey = 1;
    const uint32_t key = i.nextKey++;
    i.byKey[key] = image;
    return key;
}

namespace {

// Straight to premultiplied, rounded: alpha 128 with red 255 gives (255*128+127)/255 = 128.
uint32_t premultiplied(uint32_t p)
{
    const uint32_t a = p >> 24;
    if (a == 0xFF) return p;
    auto part = [&](int shift) { return ((p >> shift & 0xFF) * a + 127) / 255 << shift; };
    return a << 24 | part(16) | part(8) | part(0);
}

// The reverse, rounded and capped at 255: alpha 128 with 128 gives (128*255+64)/128 = 255. Alpha 0
// gives 0 whatever the colour.
uint32_t straight(uint32_t p)
{
    const uint32_t a = p >> 24;
    if (a == 0xFF || a == 0) return a == 0 ? 0 : p;
    auto part = [&](int shift) { return std::min(255u, ((p >> shift & 0xFF) * 255 + a / 2) / a) << shift; };
    return a << 24 | part(16) | part(8) | part(0);
}

} // namespace

// Writes outWidth by outHeight pixels to `out` with no row padding. Returns false on bad arguments
// or any cairo failure, in which case `out` is not written.
bool scalePicture(const uint32_t *argb, int width, int height, long mod, uint32_t *out, int outWidth, int outHeight)
{
    if (!argb || !out || width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0 || mod < width) return false;
    // Cairo takes premultiplied pixels, rows at its own stride.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0) return false;
    std::vector<uint32_t> in(size_t(stride / 4) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            in[size_t(y) * size_t(stride / 4) + size_t(x)] = premultiplied(argb[long(y) * mod + x]);
    // The surface wraps `in` without copying, and `from` is destroyed before `in` goes out of
    // scope.
    cairo_surface_t *from = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char *>(in.data()),
                                                                CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_surface_t *to = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outWidth, outHeight);
    bool ok = cairo_surface_status(from) == CAIRO_STATUS_SUCCESS && cairo_surface_status(to) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_t *cr = cairo_create(to);
        cairo_scale(cr, double(outWidth) / width, double(outHeight) / height);
        cairo_set_source_surface(cr, from, 0, 0);
        // A smooth filter: a picture at 1.5 times its size is not blown up pixel by pixel.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD); // the edges keep their colour
        // SOURCE replaces the target pixels, alpha included, rather than drawing over them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        cairo_surface_flush(to);
    }
    if (ok) {
        const unsigned char *bytes = cairo_image_surface_get_data(to);
        const int outStride = cairo_image_surface_get_stride(to);
        for (int y = 0; y < outHeight; ++y) {
            // Back to straight alpha, as the registry keeps pictures.
            const uint32_t *row = reinterpret_cast<const uint32_t *>(bytes + size_t(y) * size_t(outStride));
            for (int x = 0; x < outWidth; ++x) out[size_t(y) * size_t(outWidth) + size_t(x)] = straight(row[x]);
        }
    }
    // Both surfaces are destroyed on every path, including when one failed.
    cairo_surface_destroy(to);
    cairo_surface_destroy(from);
    return ok;
}

// Scales by the look's scale, keeping at least one pixel per side, then registers the result. At
// scale 1, or for input registerImage would refuse anyway, the picture is passed straight through.
// A failed scale gives 0.
uint32_t registerScaledImage(int width, int height, const uint32_t *argb, long mod)
{
    if (lookScale() == 1.0 || width <= 0 || height <= 0 || width > 4096 || height > 4096 || !argb || mod < width)
        return registerImage(width, height, argb, mod);
    const int w = std::max(1, scaled(width)), h = std::max(1, scaled(height));
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    if (!scalePicture(argb, width, height, mod, pixels.data(), w, h)) return 0;
    return registerImage(w, h, pixels.data(), w);
}

// False for a key that is not registered, 0 included.
bool unregisterImage(uint32_t key)
{
    ImagesState &i = world().images;
    auto it = i.byKey.find(key);
    if (it == i.byKey.end()) return false;
    delete it->second;
    i.byKey.erase(it);
    return true;
}

const InlineImage *findImage(uint32_t key)
{
    ImagesState &i = world().images;
    auto it = i.byKey.find(key);
    return it == i.byKey.end() ? nullptr : it->second;
}

size_t registeredImages() { return world().images.byKey.size(); }

// Frees every image and restarts the keys at 1, so keys from before the reset can be handed out
// again.
void ImagesState::reset()
{
    for (auto &entry : byKey) delete entry.second;
    byKey.clear();
    nextKey = 1;
}

} // namespace tk
