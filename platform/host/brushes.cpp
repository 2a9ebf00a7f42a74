// Brushes: raster brushes the host owns, and vector brushes whose pixels a
// plugin renders. Transforming a vector brush asks the plugin to render the
// original again under the accumulated matrix, so it stays sharp; a raster
// brush is resampled with cairo. PNG files go through libpng.
#include "brushes.h"
#include "images.h"

extern "C" {
#include <lauxlib.h>
}

#include <bit>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <new>
#include <png.h>

static_assert(std::endian::native == std::endian::little,
              "pixel words are read as A,R,G,B from the most significant byte: memory order B,G,R,A");

namespace host {
namespace {

// Every live brush in creation order; a numbered brush replaces any old one of that number and
// automatic ids come from a counter, so each id names at most one brush.
std::vector<Brush *> g_brushes;

// Two ids are equal only when number and pointer both match.
bool same(const ScriptId &a, const ScriptId &b) { return a.number == b.number && a.pointer == b.pointer; }

// luaL_error leaves by a long jump, so the second call runs only for numbered ids and a missing
// brush never comes back.
Brush *check_brush(lua_State *L, int pos)
{
    ScriptId id;
    read_id(L, pos, &id);
    Brush *b = find_brush(id);
    if (!b) {
        if (id.number == KS_ID_AUTO) luaL_error(L, "Brush %p does not exist", id.pointer);
        luaL_error(L, "Brush %d does not exist", int(id.number));
    }
    return b;
}

// Registers a new brush under `requested` (freeing an old one of that number); null without memory.
// Brushes are the script's, not a plugin's: they stay out of the plugins' memory count.
Brush *new_brush(const ScriptId &requested)
{
    if (requested.number != KS_ID_AUTO)
        if (Brush *old = find_brush(requested)) free_brush(old);
    auto *b = new (std::nothrow) Brush;
    if (!b) return nullptr;
    // Automatic ids come from a counter, never from the brush's address: a freed brush's id names no
    // later brush while the process lives.
    static uintptr_t lastAutomatic = 0;
    // The first automatic brush gets pointer 1, the next 2, and so on; an explicit id is kept as
    // given.
    b->id =
        requested.number == KS_ID_AUTO ? ScriptId{KS_ID_AUTO, reinterpret_cast<void *>(++lastAutomatic)} : requested;
    g_brushes.push_back(b);
    return b;
}

// Returns the Lua result count: 1 with the new automatic id pushed, 0 for an explicit id the
// script already has.
int push_new_id(lua_State *L, const ScriptId &requested, Brush *b)
{
    if (requested.number != KS_ID_AUTO) return 0;
    lua_pushlightuserdata(L, b->id.pointer);
    return 1;
}

// Resamples a raster brush under matrix m (column-major 2x2) into width x height.
bool resample(Brush *b, const double m[4], int width, int height, double tx, double ty)
{
    // Raster pixels are packed, so the row length is the width; the source is premultiplied for
    // cairo and turned back to straight alpha below.
    cairo_surface_t *src = pixels_to_surface(b->pixels.data(), b->width, b->height, b->width, b->alpha);
    cairo_surface_t *dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Both surfaces are destroyed on every path out, failure included.
    bool ok = cairo_surface_status(src) == CAIRO_STATUS_SUCCESS && cairo_surface_status(dst) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_t *cr = cairo_create(dst);
        cairo_matrix_t matrix;
        // cairo's xx, yx, xy, yy order matches the column-major m; tx,ty shift the transformed
        // bounding box so its top-left corner lands at 0,0.
        cairo_matrix_init(&matrix, m[0], m[1], m[2], m[3], tx, ty);
        cairo_set_matrix(cr, &matrix);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Flushed before the data is read so cairo's pending drawing is in memory.
        cairo_surface_flush(dst);
        unsigned char *data = cairo_image_surface_get_data(dst);
        int stride = cairo_image_surface_get_stride(dst);
        std::vector<uint32_t> out;
        // If the new buffer cannot be made, the brush keeps its old pixels and size.
        if (!assign_pixels(out, size_t(width) * height, 0)) {
            cairo_surface_destroy(src);
            cairo_surface_destroy(dst);
            return false;
        }
        for (int y = 0; y < height; y++) {
            auto *row = reinterpret_cast<uint32_t *>(data + size_t(y) * stride);
            // Each pixel goes back to straight alpha, the form brushes keep.
            for (int x = 0; x < width; x++) out[size_t(y) * width + x] = unpremultiply(row[x]);
        }
        // The brush changes only once the whole result is ready.
        b->pixels.swap(out);
        b->width = width;
        b->height = height;
        // Corners outside the original become transparent unless only scaled.
        if (m[1] != 0 || m[2] != 0) b->alpha = true;
    }
    cairo_surface_destroy(src);
    cairo_surface_destroy(dst);
    return ok;
}

// Applies transform t (column-major 2x2) to brush b; width/height 0 means the bounding box.
void transform_brush(lua_State *L, Brush *b, const double t[4], int width, int height)
{
    // A vector brush starts from its accumulated matrix and original size, so the plugin always
    // renders from the source rather than a copy of a copy. Turning it 90° twice multiplies base
    // {0,-1,1,0} by t {0,-1,1,0} into {-1,0,0,-1}, a half turn of the original. A raster brush
    // starts from the identity on its current pixels.
    double base[4];
    int baseW, baseH;
    if (b->vector) {
        std::memcpy(base, b->matrix, sizeof base);
        baseW = b->originalWidth;
        baseH = b->originalHeight;
    } else {
        base[0] = 1, base[1] = 0, base[2] = 0, base[3] = 1;
        baseW = b->width;
        baseH = b->height;
    }
    // total = t * base
    double m[4] = {t[0] * base[0] + t[2] * base[1], t[1] * base[0] + t[3] * base[1], t[0] * base[2] + t[2] * base[3],
                   t[1] * base[2] + t[3] * base[3]};
    // Bounding box of the four corners under m: turning a 100 x 50 raster by 90° with t =
    // {0,-1,1,0} gives x from 0 to 50 and y from -100 to 0, so 50 x 100 with a vertical shift of
    // 100.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double corners[4][2] = {{0, 0}, {double(baseW), 0}, {0, double(baseH)}, {double(baseW), double(baseH)}};
    for (const auto &c : corners) {
        double x = m[0] * c[0] + m[2] * c[1], y = m[1] * c[0] + m[3] * c[1];
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Width and height 0 ask for the bounding box size; RotateBrush and TransformBrush always ask
    // for it.
    if (!width || !height) {
        // Sized in floating point first: a huge matrix gives a size no int holds.
        double w = std::round(maxX - minX), h = std::round(maxY - minY);
        // The negated test also rejects NaN, which fails every comparison.
        if (!(w >= 1 && h >= 1 && w <= 32768 && h <= 32768))
            luaL_error(L, "Cannot transform brush to %f x %f pixels", w, h);
        width = int(w);
        height = int(h);
    }
    // This check covers sizes given explicitly, such as those ScaleBrush passes.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        luaL_error(L, "Cannot transform brush to %d x %d pixels", width, height);
    if (b->vector) {
        if (!b->transform(b->record, m, width, height)) luaL_error(L, "The brush's plugin could not render it again");
        // Stored only after the plugin has rendered, so a failed render keeps the old matrix; the
        // size is read back from the pixel callback rather than taken from the width and height
        // asked for.
        std::memcpy(b->matrix, m, sizeof m);
        KsPixelInfo info{};
        b->pixel(b->record, &info);
        b->width = info.width;
        b->height = info.height;
    } else if (!resample(b, m, width, height, -minX, -minY)) {
        luaL_error(L, "Out of memory while transforming brush");
    }
}

// ---- script commands

// CreateBrush(id|nil, w, h[, argb]) -> automatic id when id is nil
int cmd_CreateBrush(lua_State *L)
{
    ScriptId id;
    read_id(L, 1, &id);
    lua_Integer w = luaL_checkinteger(L, 2), h = luaL_checkinteger(L, 3);
    // The default colour is opaque black; the brush gets alpha only when the colour's top byte is
    // not 0xFF, so 0x80FF0000 makes a half-transparent red brush.
    auto argb = uint32_t(luaL_optinteger(L, 4, 0xFF000000));
    luaL_argcheck(L, w > 0 && w <= 32768, 2, "width out of range");
    luaL_argcheck(L, h > 0 && h <= 32768, 3, "height out of range");
    std::vector<uint32_t> pixels;
    // Pixels are allocated before new_brush, so a failed allocation leaves any brush under that
    // number untouched.
    if (!assign_pixels(pixels, size_t(w) * size_t(h), argb)) raise_error(L, KS_ERR_MEMORY);
    Brush *b = new_brush(id);
    if (!b) {
        std::vector<uint32_t>().swap(pixels); // the error below leaves without running destructors
        raise_error(L, KS_ERR_MEMORY);
    }
    b->width = int(w), b->height = int(h);
    b->pixels.swap(pixels);
    b->alpha = (argb >> 24) != 0xFF;
    return push_new_id(L, id, b);
}

// LoadBrush(id|nil, file) -> automatic id when id is nil. PNG or JPEG, told by the file's contents.
int cmd_LoadBrush(lua_State *L)
{
    ScriptId id;
    read_id(L, 1, &id);
    const char *file = luaL_checkstring(L, 2);
    DecodedImage image;
    Brush *b = nullptr;
    bool failed;
    {
        std::string reason;
        failed = decode_image_file(file, &image, reason) != 0;
        if (failed) lua_pushfstring(L, "Cannot load brush from \"%s\": %s", file, reason.c_str());
    }
    if (failed) return lua_error(L); // raised only once the locals above are gone
    // Decoded rows are packed, so the row length is the width; the brush keeps its own copy and
    // the decoded buffer is freed straight after.
    b = make_raster_brush(id, image.width, image.height, image.pixels, image.width, image.alpha);
    free_decoded(&image);
    if (!b) raise_error(L, KS_ERR_MEMORY);
    return push_new_id(L, id, b);
}

// SaveBrush(id, file): writes a PNG, with an alpha channel only when the brush has alpha.
int cmd_SaveBrush(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    const char *file = luaL_checkstring(L, 2);
    KsPixelInfo info{};
    const uint32_t *src = brush_pixels(b, &info);
    if (!src) return luaL_error(L, "Brush has no pixels");
    int ok;
    {
        // Words A,R,G,B lie in memory as B,G,R,A: a brush without alpha leaves out every fourth byte.
        const size_t channels = info.alpha ? 4 : 3;
        std::vector<uint32_t> words;
        // Whole 32-bit words, rounded up: a 3 x 1 brush without alpha needs 9 bytes, so 3 words.
        if (!assign_pixels(words, (size_t(info.width) * info.height * channels + 3) / 4, 0))
            raise_error(L, KS_ERR_MEMORY);
        auto *rows = reinterpret_cast<unsigned char *>(words.data());
        for (int y = 0; y < info.height; y++)
            for (int x = 0; x < info.width; x++) {
                const auto *p = reinterpret_cast<const unsigned char *>(&src[size_t(y) * info.pixelsPerRow + x]);
                // Copies the first 3 or 4 bytes of each pixel (B, G, R, and A when kept) into rows
                // with no padding.
                std::memcpy(rows + (size_t(y) * info.width + x) * channels, p, channels);
            }
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(info.width);
        image.height = png_uint_32(info.height);
        image.format = info.alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
        // A row stride of 0 tells libpng the rows are packed for this width and format; a nonzero
        // result means success.
        ok = png_image_write_to_file(&image, file, 0, rows, 0, nullptr);
    }
    // Raised only after the block above, so the pixel buffer is already freed.
    if (!ok) return luaL_error(L, "Cannot save brush to \"%s\"", file);
    return 0;
}

int cmd_FreeBrush(lua_State *L)
{
    free_brush(check_brush(L, 1));
    return 0;
}

int cmd_GetBrushSize(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    lua_pushinteger(L, b->width);
    lua_pushinteger(L, b->height);
    return 2;
}

// ReadPixel(id, x, y) -> 0xAARRGGBB (opaque unless the brush has alpha)
int cmd_ReadPixel(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    lua_Integer x = luaL_checkinteger(L, 2), y = luaL_checkinteger(L, 3);
    KsPixelInfo info{};
    // Read through brush_pixels, so a vector brush gives its plugin's current rendering with that
    // rendering's own row length.
    const uint32_t *p = brush_pixels(b, &info);
    if (!p || x < 0 || y < 0 || x >= info.width || y >= info.height)
        return luaL_error(L, "Pixel %d,%d is outside the brush", int(x), int(y));
    uint32_t v = p[size_t(y) * info.pixelsPerRow + size_t(x)];
    // Without alpha the stored top byte is ignored and reported as 0xFF.
    lua_pushinteger(L, info.alpha ? v : (v | 0xFF000000u));
    return 1;
}

// WritePixel(id, x, y, argb): sets one pixel of a raster brush as it is (no blending).
int cmd_WritePixel(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    lua_Integer x = luaL_checkinteger(L, 2), y = luaL_checkinteger(L, 3);
    auto argb = uint32_t(luaL_checkinteger(L, 4));
    if (b->vector) return luaL_error(L, "Cannot write pixels into a vector brush");
    if (x < 0 || y < 0 || x >= b->width || y >= b->height)
        return luaL_error(L, "Pixel %d,%d is outside the brush", int(x), int(y));
    // Raster rows are packed, so the index is y*width+x; the value is stored with straight alpha,
    // as the brush keeps it.
    b->pixels[size_t(y) * b->width + size_t(x)] = argb;
    return 0;
}

// CopyBrush(source, id|nil) -> automatic id when id is nil: a raster copy of the brush's current pixels.
int cmd_CopyBrush(lua_State *L)
{
    Brush *source = check_brush(L, 1);
    ScriptId id;
    read_id(L, 2, &id);
    // make_raster_brush frees an old brush of the target number before it copies, which would free
    // the source before its pixels are read.
    if (find_brush(id) == source) return luaL_error(L, "A brush cannot be copied onto itself");
    KsPixelInfo info{};
    const uint32_t *pixels = brush_pixels(source, &info);
    if (!pixels) return luaL_error(L, "Brush has no pixels");
    // The copy is always raster, even from a vector brush, taken at the source's current size.
    Brush *b = make_raster_brush(id, info.width, info.height, pixels, info.pixelsPerRow, info.alpha != 0);
    if (!b) raise_error(L, KS_ERR_MEMORY);
    return push_new_id(L, id, b);
}

int cmd_IsVectorBrush(lua_State *L)
{
    lua_pushboolean(L, check_brush(L, 1)->vector);
    return 1;
}

// BrushHasAlpha(id): whether the pixels carry alpha (a vector brush answers through its pixel callback).
int cmd_BrushHasAlpha(lua_State *L)
{
    KsPixelInfo info{};
    brush_pixels(check_brush(L, 1), &info);
    lua_pushboolean(L, info.alpha);
    return 1;
}

int cmd_ScaleBrush(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    lua_Integer w = luaL_checkinteger(L, 2), h = luaL_checkinteger(L, 3);
    luaL_argcheck(L, w > 0 && w <= 32768, 2, "width out of range");
    luaL_argcheck(L, h > 0 && h <= 32768, 3, "height out of range");
    // Factors are relative to the current size, and the exact target size is passed on so rounding
    // cannot change it: 100 x 50 to 200 x 25 gives t = {2,0,0,0.5}.
    const double t[4] = {double(w) / b->width, 0, 0, double(h) / b->height};
    transform_brush(L, b, t, int(w), int(h));
    return 0;
}

// RotateBrush(id, degrees): counter-clockwise on the screen.
int cmd_RotateBrush(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    double r = luaL_checknumber(L, 2) * M_PI / 180.0;
    double c = std::cos(r), s = std::sin(r);
    // Snap the exact quarter turns so sizes come out whole.
    if (std::fabs(c) < 1e-12) c = 0;
    if (std::fabs(s) < 1e-12) s = 0;
    // Column-major, with width and height 0 so transform_brush sizes the result from the rotated
    // bounding box.
    const double t[4] = {c, -s, s, c};
    transform_brush(L, b, t, 0, 0);
    return 0;
}

int cmd_TransformBrush(lua_State *L)
{
    Brush *b = check_brush(L, 1);
    const double t[4] = {luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4),
                         luaL_checknumber(L, 5)};
    // A zero determinant would flatten the brush onto a line or a point.
    luaL_argcheck(L, t[0] * t[3] - t[1] * t[2] != 0, 2, "the matrix is singular");
    transform_brush(L, b, t, 0, 0);
    return 0;
}

// The null row ends the table for register_commands.
const HostCommandRow kBrushCommands[] = {
    {"CreateBrush", cmd_CreateBrush},       {"LoadBrush", cmd_LoadBrush},
    {"SaveBrush", cmd_SaveBrush},           {"FreeBrush", cmd_FreeBrush},
    {"GetBrushSize", cmd_GetBrushSize},     {"ReadPixel", cmd_ReadPixel},
    {"WritePixel", cmd_WritePixel},         {"CopyBrush", cmd_CopyBrush},
    {"IsVectorBrush", cmd_IsVectorBrush},   {"BrushHasAlpha", cmd_BrushHasAlpha},
    {"ScaleBrush", cmd_ScaleBrush},         {"RotateBrush", cmd_RotateBrush},
    {"TransformBrush", cmd_TransformBrush}, {nullptr, nullptr},
};

// ---- services for plugins

int createVectorBrush(const ScriptId *id, int width, int height, const KsVectorBrushRequest *r, void **autoId)
{
    // All three callbacks are required because brush_pixels, transform_brush and free_brush call
    // them without checking.
    if (!id || !r || !r->pixelCallback || !r->freeCallback || !r->transformCallback || width <= 0 || height <= 0)
        return KS_ERR_USAGE;
    Brush *b =
        make_vector_brush(*id, width, height, r->record, r->pixelCallback, r->transformCallback, r->freeCallback);
    if (!b) return KS_ERR_MEMORY;
    // autoId receives the new automatic id, or null when the id was explicit.
    if (autoId) *autoId = id->number == KS_ID_AUTO ? b->id.pointer : nullptr;
    return 0;
}

int lockBrush(const ScriptId *id, KsBrushLock *lock)
{
    Brush *b = id ? find_brush(*id) : nullptr;
    if (!b || !lock) return KS_ERR_USAGE;
    KsPixelInfo info{};
    lock->pixels = brush_pixels(b, &info);
    if (!lock->pixels) return KS_ERR_USAGE;
    lock->width = info.width;
    lock->height = info.height;
    lock->pixelsPerRow = info.pixelsPerRow;
    lock->alpha = info.alpha;
    lock->brush = b;
    // While the count is above 0, createRasterBrush and freeBrush refuse to replace or free this
    // brush.
    b->locks++;
    return 0;
}

void unlockBrush(KsBrushLock *lock)
{
    // Clearing the brush pointer makes a second unlock of the same lock do nothing.
    if (!lock || !lock->brush) return;
    static_cast<Brush *>(lock->brush)->locks--;
    lock->brush = nullptr;
    lock->pixels = nullptr;
}

int createRasterBrush(const ScriptId *id, int width, int height, int alpha, void **autoId)
{
    if (!id || width <= 0 || height <= 0 || width > 32768 || height > 32768) return KS_ERR_USAGE;
    // Refused while the brush to be replaced is locked, because new_brush would free it.
    if (Brush *old = find_brush(*id); old && old->locks) return KS_ERR_USAGE;
    std::vector<uint32_t> pixels;
    // With alpha the pixels start fully transparent (0), otherwise opaque black.
    if (!assign_pixels(pixels, size_t(width) * size_t(height), alpha ? 0u : 0xFF000000u)) return KS_ERR_MEMORY;
    Brush *b = new_brush(*id);
    if (!b) return KS_ERR_MEMORY;
    b->width = width;
    b->height = height;
    b->alpha = alpha != 0;
    b->pixels.swap(pixels);
    if (autoId) *autoId = id->number == KS_ID_AUTO ? b->id.pointer : nullptr;
    return 0;
}

int freeBrush(const ScriptId *id)
{
    Brush *b = id ? find_brush(*id) : nullptr;
    if (!b || b->locks) return KS_ERR_USAGE;
    free_brush(b);
    return 0;
}

int getBrushSize(const ScriptId *id, int *width, int *height)
{
    Brush *b = id ? find_brush(*id) : nullptr;
    if (!b) return KS_ERR_USAGE;
    // Either output may be null to skip it.
    if (width) *width = b->width;
    if (height) *height = b->height;
    return 0;
}

} // namespace

// cairo wants premultiplied alpha; brushes keep it straight.
uint32_t premultiply(uint32_t p)
{
    uint32_t a = p >> 24;
    // Rounded to nearest: red 255 at alpha 128 gives (255*128+127)/255 = 128, so 0x80FF0000
    // becomes 0x80800000.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
}

uint32_t unpremultiply(uint32_t p)
{
    uint32_t a = p >> 24;
    // A fully transparent pixel carries no colour and comes back as 0.
    if (a == 0) return 0;
    // Rounded, then clamped to 255 because a channel can exceed its alpha after resampling: 128 at
    // alpha 128 gives (32640+64)/128 = 255.
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

cairo_surface_t *pixels_to_surface(const uint32_t *pixels, int width, int height, int pixelsPerRow, bool alpha)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // A failed surface is returned as it is; the caller checks its status and still destroys it.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
    // Flushed before writing straight into the data, then marked dirty after, so cairo sees the
    // change.
    cairo_surface_flush(surface);
    unsigned char *data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; y++) {
        auto *row = reinterpret_cast<uint32_t *>(data + size_t(y) * stride);
        // pixelsPerRow lets the source rows be longer than width, as a plugin's rendering may be.
        const uint32_t *src = pixels + size_t(y) * pixelsPerRow;
        // An opaque brush gets its alpha byte forced to 0xFF, whatever it held.
        for (int x = 0; x < width; x++) row[x] = alpha ? premultiply(src[x]) : (src[x] | 0xFF000000u);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Linear search over all live brushes.
Brush *find_brush(const ScriptId &id)
{
    for (Brush *b : g_brushes)
        if (same(b->id, id)) return b;
    return nullptr;
}

Brush *make_vector_brush(const ScriptId &id, int width, int height, void *record, KsPixelCallback pixel,
                         KsTransformCallback transform, KsFreeCallback freeRecord)
{
    Brush *b = new_brush(id);
    if (!b) return nullptr;
    b->vector = true;
    // The original size is kept apart from the current one, because transform_brush always maps
    // from it.
    b->width = b->originalWidth = width;
    b->height = b->originalHeight = height;
    b->record = record;
    b->pixel = pixel;
    b->transform = transform;
    b->freeRecord = freeRecord;
    return b;
}

Brush *make_raster_brush(const ScriptId &id, int width, int height, const uint32_t *pixels, int pixelsPerRow,
                         bool alpha)
{
    // The copy buffer is made before new_brush, which may free an old brush of this number.
    std::vector<uint32_t> copy;
    if (!assign_pixels(copy, size_t(width) * height, 0)) return nullptr;
    Brush *b = new_brush(id);
    if (!b) return nullptr;
    b->width = width;
    b->height = height;
    b->alpha = alpha;
    b->pixels.swap(copy);
    // Copied row by row because the source rows may be longer than the width.
    for (int y = 0; y < height; y++)
        std::memcpy(&b->pixels[size_t(y) * width], pixels + size_t(y) * pixelsPerRow, size_t(width) * 4);
    return b;
}

bool assign_pixels(std::vector<uint32_t> &pixels, size_t count, uint32_t value)
{
    // The one place a script's size meets the allocator: its failure becomes an answer, not an exception.
    try {
        std::vector<uint32_t> made(count, value);
        pixels.swap(made);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

uint32_t *brush_pixels(Brush *b, KsPixelInfo *info)
{
    // A vector brush answers through its plugin, which fills info; a raster brush reports its
    // packed rows and alpha flag.
    if (b->vector) return b->pixel(b->record, info);
    *info = {b->width, b->height, b->width, b->alpha ? 1 : 0};
    return b->pixels.data();
}

void free_brush(Brush *b)
{
    for (auto it = g_brushes.begin(); it != g_brushes.end(); ++it)
        if (*it == b) {
            g_brushes.erase(it);
            break;
        }
    // A vector brush's record goes back to its plugin's free callback before the brush is deleted.
    if (b->vector) b->freeRecord(b->record);
    delete b;
}

// free_brush erases each brush from g_brushes, so taking the last one each time empties the list.
void free_all_brushes()
{
    while (!g_brushes.empty()) free_brush(g_brushes.back());
}

void register_brush_commands(lua_State *L) { register_commands(L, kBrushCommands); }

// The functions plugins use to reach brushes and images; aggregate initialisation fills the
// KsGraphicsServices fields in this order.
const KsGraphicsServices graphics_services = {
    createVectorBrush, lockBrush,         unlockBrush,       createRasterBrush,    freeBrush,  getBrushSize,
    load_image_file,   load_image_memory, read_image_pixels, release_image_pixels, free_image,
};

} // namespace host
