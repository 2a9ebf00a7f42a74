// The page renderer shared by page brushes and anim frames.
#include "render.h"

#include "../frame/plugin.h"

#include <algorithm>
#include <cmath>
#include <cstring>

bool sv_add_white_background(engine::Handle page)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    engine::FPDFPage_GetMediaBox(page, &left, &bottom, &right, &top);
    // The path starts at (left, bottom): a second move there would keep the engine
    // from seeing a plain rectangle, and it would fill it the slow, general way.
    const float corners[4][2] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    return engine::PrependFilledPath(page, corners, 4, {255, 255, 255, 255}, 2);
}

bool sv_page_size_fits(double width, double height)
{
    // Compared as doubles: a page size need not fit in an int at all.
    if (!(width >= 1 && height >= 1)) return false;
    return width * 4 <= double(INT32_MAX) && width * height * 4 <= double(engine::kMaxBitmapBytes);
}

uint32_t *sv_copy_bitmap(engine::Handle bitmap, int width, int height)
{
    const auto *src = static_cast<const unsigned char *>(engine::FPDFBitmap_GetBuffer(bitmap));
    int stride = engine::FPDFBitmap_GetStride(bitmap);
    if (!src || stride < width * 4) return nullptr;
    auto *pixels = static_cast<uint32_t *>(sv_system().allocMem(size_t(width) * size_t(height) * 4, 0, "rgbbuf"));
    if (!pixels) return nullptr;
    // The engine keeps B, G, R, A in memory: read as a little-endian word that is A, R, G, B from the top byte down.
    for (int y = 0; y < height; y++)
        std::memcpy(pixels + size_t(y) * width, src + size_t(y) * stride, size_t(width) * 4);
    return pixels;
}

namespace {

// Renderings of at least this size keep their engine bitmap, at most this many at a
// time: each holds a descriptor in the engine server and a mapping here, so a script
// with thousands of brushes has them copied.
constexpr size_t kKeptBitmapMinBytes = size_t{64} << 10;
constexpr int kMostKeptBitmaps = 8;
int keptBitmaps = 0;

// Takes the pixels of a new rendered bitmap into *out, in place or copied (the bitmap
// then destroyed). A rendering the engine did not do (a page it no longer has) gives
// no pixels: host code 1000, as when memory fails.
int take_pixels(engine::Handle bitmap, bool rendered, int width, int height, int rotated, SvRendering *out)
{
    size_t bytes = size_t(width) * size_t(height) * 4;
    const void *mapped = rendered ? engine::MappedPixels(bitmap) : nullptr;
    if (mapped && bytes >= kKeptBitmapMinBytes && keptBitmaps < kMostKeptBitmaps) {
        // The engine keeps B, G, R, A in memory: a little-endian word that is A, R, G, B from the top byte down.
        *out = {static_cast<uint32_t *>(engine::KeepPixels(bitmap)), width, height, rotated, bitmap};
        keptBitmaps++;
        return 0;
    }
    uint32_t *pixels = nullptr;
    if (mapped) {
        pixels = static_cast<uint32_t *>(sv_system().allocMem(bytes, 0, "rgbbuf"));
        if (pixels) std::memcpy(pixels, mapped, bytes);
    }
    engine::FPDFBitmap_Destroy(bitmap);
    if (!pixels) return KS_ERR_MEMORY;
    *out = {pixels, width, height, rotated, 0};
    return 0;
}

} // namespace

int sv_render_page(engine::Handle page, const float m[4], int width, int height, SvRendering *out)
{
    double pageWidth = std::trunc(engine::FPDF_GetPageWidth(page));
    double pageHeight = std::trunc(engine::FPDF_GetPageHeight(page));
    if (!sv_page_size_fits(pageWidth, pageHeight)) return sv_error(SV_ERR_PAGE_SIZE);
    // The engine applies the page's own orientation (y flipped to grow downward)
    // before this matrix, so the brush-space transform is handed over as it is.
    float a = m[0], b = m[1], c = m[2], d = m[3];
    double minX = 100000, minY = 100000, maxX = -100000, maxY = -100000;
    const double corners[4][2] = {{0, 0}, {pageWidth, 0}, {0, pageHeight}, {pageWidth, pageHeight}};
    for (const auto &p : corners) {
        double x = a * p[0] + c * p[1], y = b * p[0] + d * p[1];
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (!width || !height) {
        double w = std::trunc(maxX - minX), h = std::trunc(maxY - minY);
        if (!sv_page_size_fits(w, h)) return sv_error(SV_ERR_PAGE_SIZE);
        width = int(w);
        height = int(h);
    }
    if (!sv_page_size_fits(width, height)) return sv_error(SV_ERR_PAGE_SIZE);
    const float matrix[6] = {a, b, c, d, float(-minX), float(-minY)};
    const float clip[4] = {0, 0, float(width), float(height)};

    // A new bitmap is fully transparent already, with packed rows; it is made and
    // rendered into in one exchange.
    bool done = false;
    engine::Handle bitmap = engine::RenderIntoNewBitmap(page, width, height, matrix, clip, 0, &done);
    if (!bitmap) return KS_ERR_MEMORY;
    return take_pixels(bitmap, done, width, height, (b != 0 || c != 0) ? 1 : 0, out);
}

void sv_release_pixels(uint32_t *pixels, engine::Handle bitmap)
{
    if (!bitmap) {
        sv_system().freeMem(pixels);
        return;
    }
    engine::ReleaseKeptPixels(bitmap, pixels);
    keptBitmaps--;
}
