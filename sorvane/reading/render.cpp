// The page renderer shared by page brushes and anim frames.
#include "render.h"

#include "../frame/plugin.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The white background over the media box `box` (left, bottom, right, top; all 0 for a
// page without one). The path starts at (left, bottom): a second move there would keep
// the engine from seeing a plain rectangle, and it would fill it the slow, general way.
struct WhiteBackground {
    float corners[4][2];
    explicit WhiteBackground(const float box[4])
        : corners{{box[0], box[1]}, {box[0], box[3]}, {box[2], box[3]}, {box[2], box[1]}}
    {
    }
    engine::PageBackground path() const { return {corners, 4, {255, 255, 255, 255}, 2}; }
};

} // namespace

bool sv_add_white_background(engine::Handle page)
{
    float box[4] = {};
    engine::FPDFPage_GetMediaBox(page, &box[0], &box[1], &box[2], &box[3]);
    const WhiteBackground white(box);
    const engine::PageBackground path = white.path();
    return engine::PrependFilledPath(page, path.points, path.count, path.colour, path.fillMode);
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

// Where and at what size a page of `pageWidth` x `pageHeight` points (as the engine
// gives them) is rendered under the 2x2 transform m, at the requested size or at the
// transformed page's bounding box when either size is 0.
struct RenderPlan {
    int width, height;
    float matrix[6];
    float clip[4];
    int rotated;
};

int plan_rendering(double pageWidth, double pageHeight, const float m[4], int width, int height, RenderPlan *plan)
{
    pageWidth = std::trunc(pageWidth);
    pageHeight = std::trunc(pageHeight);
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
    *plan = {width,
             height,
             {a, b, c, d, float(-minX), float(-minY)},
             {0, 0, float(width), float(height)},
             (b != 0 || c != 0) ? 1 : 0};
    return 0;
}

// The pixels of a rendering made in one exchange: host code 1000 when the background,
// the bitmap or the rendering failed (a bitmap made is given back).
int take_rendering(const engine::PageRendering &got, const RenderPlan &plan, SvRendering *out)
{
    if (!got.background || !got.bitmap) {
        if (got.bitmap) engine::FPDFBitmap_Destroy(got.bitmap);
        return KS_ERR_MEMORY;
    }
    return take_pixels(got.bitmap, got.rendered, plan.width, plan.height, plan.rotated, out);
}

} // namespace

int sv_render_page(engine::Handle page, const float m[4], int width, int height, bool background, SvRendering *out)
{
    RenderPlan plan;
    if (int err = plan_rendering(engine::FPDF_GetPageWidth(page), engine::FPDF_GetPageHeight(page), m, width, height,
                                 &plan)) {
        // The background goes on first, as a failure to add it is told before the size.
        if (background && !sv_add_white_background(page)) return KS_ERR_MEMORY;
        return err;
    }
    float box[4] = {};
    if (background) engine::FPDFPage_GetMediaBox(page, &box[0], &box[1], &box[2], &box[3]);
    const WhiteBackground white(box);
    const engine::PageBackground path = white.path();
    // A new bitmap is fully transparent already, with packed rows; the background, the
    // bitmap and the rendering go in one exchange.
    engine::PageRendering got = engine::RenderWithBackground(page, background ? &path : nullptr, plan.width,
                                                             plan.height, plan.matrix, plan.clip, 0);
    return take_rendering(got, plan, out);
}

int sv_load_rendered_page(engine::Handle document, int pageIndex, bool background, engine::Handle *page,
                          SvRendering *out)
{
    *page = 0;
    double width = 0, height = 0;
    float box[4] = {};
    int hasBox = 0;
    RenderPlan plan;
    const float identity[4] = {1, 0, 0, 1};
    if (!engine::KnownPageSize(document, pageIndex, &width, &height, box, &hasBox) ||
        plan_rendering(width, height, identity, 0, 0, &plan) != 0)
        return kSvSizeNotKnown;
    if (!hasBox) std::fill(box, box + 4, 0.0f); // as the media box call leaves the caller's values
    const WhiteBackground white(box);
    const engine::PageBackground path = white.path();
    engine::PageRendering got = engine::LoadPageRendered(document, pageIndex, background ? &path : nullptr, plan.width,
                                                         plan.height, plan.matrix, plan.clip, 0);
    auto fail = [&](int err) {
        if (got.bitmap) engine::FPDFBitmap_Destroy(got.bitmap);
        return err;
    };
    if (!got.page) return fail(sv_error(SV_ERR_LOAD_PAGE));
    // The page answers its size and box with the load: one that differs from what was
    // planned for (a page's size does not change while its document is open) is let go
    // of, for the caller to render it the usual way.
    float now[4] = {};
    int nowHasBox = engine::FPDFPage_GetMediaBox(got.page, &now[0], &now[1], &now[2], &now[3]);
    if (engine::FPDF_GetPageWidth(got.page) != width || engine::FPDF_GetPageHeight(got.page) != height ||
        nowHasBox != hasBox || std::memcmp(now, box, sizeof box) != 0) {
        engine::FPDF_ClosePage(got.page);
        return fail(kSvSizeNotKnown);
    }
    *page = got.page;
    return take_rendering(got, plan, out);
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
