// The Kestrune widget's refreshes: the host's callback, the queue a full draw
// collects them in (with copies of what the host would change meanwhile), and
// drawing each kind and each source into the widget's inside.
#include "../core/plugin.h"
#include "kestrune_widget_data.h"

#include "toolkit/bitmap.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/pixels.h"
#include "toolkit/screen.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

// 32-bit ARGB buffers (format 10) are words in the machine's order, as the
// host keeps its displays: byte for byte the layer's BGRA32 on a little-endian
// machine, its ARGB32 on a big-endian one.
constexpr int kNativeArgb = std::endian::native == std::endian::little ? tk::kPixBgra32 : tk::kPixArgb32;

// The host's display pixel formats 0 to 13: bytes per pixel and the layer's
// format of the same bytes. The 16- and 24-bit formats and 11 to 13 are
// packed values stored most significant byte first; 13 is ARGB in that order.
struct DisplayFormat {
    int bytes;
    int layerFormat;
};
constexpr DisplayFormat kFormats[] = {
    {2, tk::kPixRgb15}, {2, tk::kPixBgr15},   {2, tk::kPixRgb15Pc}, {2, tk::kPixBgr15Pc}, {2, tk::kPixRgb16},
    {2, tk::kPixBgr16}, {2, tk::kPixRgb16Pc}, {2, tk::kPixBgr16Pc}, {3, tk::kPixRgb24},   {3, tk::kPixBgr24},
    {4, kNativeArgb},   {4, tk::kPixBgra32},  {4, tk::kPixRgba32},  {4, tk::kPixArgb32},
};
constexpr int kFormatCount = int(sizeof kFormats / sizeof kFormats[0]);

// Bytes per pixel of a format; 0 for a number outside 0 to 13.
int bytes_per_pixel(intptr_t format) { return format >= 0 && format < kFormatCount ? kFormats[format].bytes : 0; }

const KsGraphicsServices &G() { return *fl.api->graphics; }

void *copy_bytes(const void *from, size_t size, const char *tag)
{
    void *copy = size ? fl_system().allocMem(size, 0, tag) : nullptr;
    if (copy) std::memcpy(copy, from, size);
    return copy;
}

void free_record(FlRefreshRecord *r)
{
    if (r->ownsMask) fl_system().freeMem(r->info.mask);
    if (r->ownsPixels) fl_system().freeMem(r->info.source);
    if (r->ownsBitMap) tk::freeBitMap(static_cast<tk::BitMap *>(r->info.source));
    fl_system().freeMem(r);
}

// The record's own copy of its pixels: false without memory.
bool copy_pixels(FlRefreshRecord *r)
{
    KsRefreshInfo &info = r->info;
    switch (info.sourceKind) {
    case KS_SOURCE_PIXELS: {
        const size_t size =
            size_t(info.pixelsPerRow) * size_t(info.sourceHeight) * size_t(bytes_per_pixel(info.format));
        info.source = copy_bytes(info.source, size, "bmapcopy");
        r->ownsPixels = info.source != nullptr;
        return r->ownsPixels;
    }
    case KS_SOURCE_BITMAP: {
        const auto *from = static_cast<const tk::BitMap *>(info.source);
        tk::BitMap *copy = from ? tk::allocBitMapDepth(from->width, from->height, from->depth, from) : nullptr;
        if (!copy) return false;
        tk::bltBitMap(from, 0, 0, copy, 0, 0, from->width, from->height, 0xC0);
        info.source = copy;
        r->ownsBitMap = 1;
        return true;
    }
    case KS_SOURCE_IMAGE: {
        // The image's pixels are read, copied and given back: the record becomes a raw buffer.
        auto *image = static_cast<KsImage *>(info.source);
        KsPixelInfo pixels{};
        const uint32_t *argb = G().readImagePixels(image, &pixels);
        if (!argb) return false;
        info.source = copy_bytes(argb, size_t(pixels.pixelsPerRow) * size_t(pixels.height) * 4, "bmapcopy");
        G().releaseImagePixels(image);
        r->ownsPixels = info.source != nullptr;
        info.sourceKind = KS_SOURCE_PIXELS;
        info.format = KS_PIXEL_FORMAT_ARGB32;
        info.pixelsPerRow = pixels.pixelsPerRow;
        info.sourceHeight = pixels.height;
        return r->ownsPixels;
    }
    }
    return false;
}

// A refresh of kind 0 during a full draw joins the queue. The first record
// refers to the host's pixels, which stay as they are until the draw ends;
// later ones copy theirs, since the host may send the same buffer changed.
// Without memory the refresh is dropped: the next full draw repaints.
void enqueue(FlKestrune *k, const KsRefreshInfo &info)
{
    auto *r = static_cast<FlRefreshRecord *>(fl_system().allocMem(sizeof(FlRefreshRecord), 1, "refreshinfo"));
    if (!r) return;
    r->info = info;
    if (info.mask) {
        r->info.mask = copy_bytes(info.mask, size_t(info.maskBytesPerRow) * size_t(info.sourceHeight), "maskcopy");
        r->ownsMask = r->info.mask != nullptr;
        if (!r->ownsMask) return free_record(r);
    }
    if (k->queue && !copy_pixels(r)) return free_record(r);
    FlRefreshRecord **tail = &k->queue;
    while (*tail) tail = &(*tail)->next;
    *tail = r;
}

// Drawing goes into the widget's inside, through the palette context's pens on a palette screen.
struct Canvas {
    tk::RastPort *rp = nullptr;
    tk::Rect inside;
    tk::PenSet *pens = nullptr;
    bool palette = false;
    bool open(FlKestrune *k)
    {
        rp = tk::rastPortOf(k->self);
        inside = tk::innerBox(k->self);
        if (!rp || inside.empty()) return false;
        tk::pushLimit(rp, inside);
        palette = k->palette != nullptr;
        pens = rp->pens;
        if (palette) rp->pens = &k->palette->pens;
        return true;
    }
    ~Canvas()
    {
        if (!rp || inside.empty()) return;
        rp->pens = pens;
        tk::popLimit(rp);
    }
};

void draw_pixels(const Canvas &c, const void *source, intptr_t format, const KsRefreshInfo &info, int dx, int dy)
{
    if (!source || bytes_per_pixel(format) == 0) return;
    const DisplayFormat &f = kFormats[format];
    if (format == KS_PIXEL_FORMAT_ARGB32 && !info.mask && !c.palette) {
        tk::writeArgbPixels(c.rp, static_cast<const uint32_t *>(source), int(info.sourceX), int(info.sourceY),
                            int(info.pixelsPerRow), dx, dy, int(info.width), int(info.height));
        return;
    }
    // Converted pixel by pixel; masked-out pixels are left as they are.
    tk::writePixelArray(c.rp, static_cast<const uint8_t *>(source), f.layerFormat, long(info.pixelsPerRow) * f.bytes,
                        int(info.sourceX), int(info.sourceY), dx, dy, int(info.width), int(info.height),
                        static_cast<const uint8_t *>(info.mask), long(info.maskBytesPerRow));
}

void draw_info(const Canvas &c, const KsRefreshInfo &info)
{
    if (!info.source) return;
    const int dx = c.inside.x + int(info.destX), dy = c.inside.y + int(info.destY);
    const int sx = int(info.sourceX), sy = int(info.sourceY), w = int(info.width), h = int(info.height);
    switch (info.sourceKind) {
    case KS_SOURCE_BITMAP: {
        const auto *bitmap = static_cast<const tk::BitMap *>(info.source);
        if (!bitmap) return;
        if (info.mask)
            tk::bltMaskBitMapRastPort(bitmap, sx, sy, c.rp, dx, dy, w, h, 0xE0, static_cast<const uint8_t *>(info.mask),
                                      long(info.maskBytesPerRow));
        else
            tk::bltBitMapRastPort(bitmap, sx, sy, c.rp, dx, dy, w, h, 0xC0);
        return;
    }
    case KS_SOURCE_PIXELS: draw_pixels(c, info.source, info.format, info, dx, dy); return;
    case KS_SOURCE_IMAGE: {
        auto *image = static_cast<KsImage *>(info.source);
        KsPixelInfo pixels{};
        const uint32_t *argb = G().readImagePixels(image, &pixels);
        if (!argb) return;
        KsRefreshInfo read = info;
        read.pixelsPerRow = pixels.pixelsPerRow;
        draw_pixels(c, argb, KS_PIXEL_FORMAT_ARGB32, read, dx, dy);
        G().releaseImagePixels(image);
        return;
    }
    }
}

// Fills a rectangle of the display's area in the window.
void fill(const Canvas &c, const tk::Rect &r, uint32_t rgb)
{
    if (r.empty()) return;
    tk::rectFill(c.rp, c.inside.x + r.x, c.inside.y + r.y, c.inside.x + r.x + r.width - 1,
                 c.inside.y + r.y + r.height - 1, rgb);
}

// The smallest rectangle holding both; an empty one adds nothing.
tk::Rect unite(const tk::Rect &a, const tk::Rect &b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return tk::Rect{x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Notes an area the update draw painted over the flat colour; past the limit the marks become one.
void mark(FlKestrune *k, const tk::Rect &r)
{
    if (!k->flat || r.empty()) return;
    if (k->markCount == kFlFlatMarks) {
        for (int i = 1; i < k->markCount; ++i) k->marks[0] = unite(k->marks[0], k->marks[i]);
        k->markCount = 1;
    }
    k->marks[k->markCount++] = r;
}

// A filled rectangle; the part of the display it changed. One that covers the whole display (a Clear, most often
// each frame) leaves the area flat; when it already is flat in that colour only the marks drawn since are filled:
// the rest holds the colour.
tk::Rect draw_rect(FlKestrune *k, const Canvas &c)
{
    const KsRefreshRect &r = k->rect;
    tk::Rect changed{r.x, r.y, r.width, r.height};
    const uint32_t rgb = r.colour & 0xFFFFFF;
    const bool whole = r.x <= 0 && r.y <= 0 && r.x + r.width >= k->width && r.y + r.height >= k->height;
    if (!whole) {
        fill(c, changed, rgb);
        mark(k, changed);
        return changed;
    }
    if (k->flat && k->flatColour == rgb) {
        changed = tk::Rect{};
        for (int i = 0; i < k->markCount; ++i) {
            fill(c, k->marks[i], rgb);
            changed = unite(changed, k->marks[i]);
        }
    } else {
        fill(c, changed, rgb);
    }
    k->flat = 1;
    k->flatColour = rgb;
    k->markCount = 0;
    return changed;
}

// Unless the window is being laid out for a new display size, the display
// follows the widget's inside.
void keep_size(FlKestrune *k)
{
    if (k->resizing || !k->display) return;
    const tk::Rect inside = tk::innerBox(k->self);
    if (inside.empty() || (inside.width == k->width && inside.height == k->height)) return;
    if (fl.api->display->resizeDisplay(k->display, inside.width, inside.height) == 0) {
        fl_kestrune_forget_flat(k);
        k->width = inside.width;
        k->height = inside.height;
    }
}

} // namespace

void fl_kestrune_refresh_callback(void *data, int kind, const void *record)
{
    auto *k = static_cast<FlKestrune *>(data);
    if (!record) return;
    if (k->deferred && kind == KS_REFRESH_AREA) return enqueue(k, *static_cast<const KsRefreshInfo *>(record));
    if (k->deferred && kind == KS_REFRESH_SIZE) {
        // A new size while the window draws: the window is laid out again once the draw is over.
        k->pendingSize = 1;
        k->size = *static_cast<const KsRefreshSize *>(record);
        return;
    }
    tk::doMethod(k->self, fl_method::KestruneRefresh, kind, record);
}

void fl_kestrune_refresh(FlKestrune *k, int kind, const void *data)
{
    switch (kind) {
    case KS_REFRESH_AREA: k->info = *static_cast<const KsRefreshInfo *>(data); break;
    case KS_REFRESH_RECT: k->rect = *static_cast<const KsRefreshRect *>(data); break;
    case KS_REFRESH_LINE: k->line = *static_cast<const KsRefreshLine *>(data); break;
    case KS_REFRESH_PIXEL: k->pixel = *static_cast<const KsRefreshPixel *>(data); break;
    default: return;
    }
    tk::redraw(k->self, tk::kDrawUpdate);
    // The host's pixels are valid during its call only: no later draw may read them.
    if (kind == KS_REFRESH_AREA) k->info.source = nullptr;
}

void fl_kestrune_draw_all(FlKestrune *k)
{
    keep_size(k);
    fl_kestrune_forget_flat(k);
    if (!k->display) return;
    k->deferred = 1;
    fl.api->display->repaintDisplay(k->display);
    k->deferred = 0;
    {
        Canvas c;
        if (c.open(k))
            for (const FlRefreshRecord *r = k->queue; r; r = r->next) draw_info(c, r->info);
    }
    fl_kestrune_free_queue(k);
    if (k->pendingSize) {
        k->pendingSize = 0;
        if (tk::Object *app = tk::applicationOf(k->self))
            tk::doMethod(app, tk::method::AppPushMethod, k->self, 3, fl_method::KestruneRefresh, KS_REFRESH_SIZE,
                         &k->size);
    }
}

void fl_kestrune_draw_update(FlKestrune *k)
{
    keep_size(k);
    Canvas c;
    if (!c.open(k)) return fl_kestrune_forget_flat(k);
    tk::Rect changed; // in the display
    switch (k->lastKind) {
    case KS_REFRESH_AREA:
        if (k->info.source)
            changed = tk::Rect{int(k->info.destX), int(k->info.destY), int(k->info.width), int(k->info.height)};
        draw_info(c, k->info);
        mark(k, changed);
        break;
    case KS_REFRESH_RECT: changed = draw_rect(k, c); break;
    case KS_REFRESH_LINE: {
        const KsRefreshLine &l = k->line;
        changed =
            tk::Rect{std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::abs(l.x2 - l.x1) + 1, std::abs(l.y2 - l.y1) + 1};
        tk::drawLine(c.rp, c.inside.x + l.x1, c.inside.y + l.y1, c.inside.x + l.x2, c.inside.y + l.y2,
                     l.colour & 0xFFFFFF);
        mark(k, changed);
        break;
    }
    case KS_REFRESH_PIXEL:
        changed = tk::Rect{k->pixel.x, k->pixel.y, 1, 1};
        tk::writePixel(c.rp, c.inside.x + k->pixel.x, c.inside.y + k->pixel.y, k->pixel.colour & 0xFFFFFF);
        mark(k, changed);
        break;
    }
    // The window learns only of the part that changed.
    c.rp->partChanged = true;
    c.rp->changedPart = tk::Rect{c.inside.x + changed.x, c.inside.y + changed.y, changed.width, changed.height};
}

void fl_kestrune_forget_flat(FlKestrune *k)
{
    k->flat = 0;
    k->markCount = 0;
}

void fl_kestrune_free_queue(FlKestrune *k)
{
    while (FlRefreshRecord *r = k->queue) {
        k->queue = r->next;
        free_record(r);
    }
}
