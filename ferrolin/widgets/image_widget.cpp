// The Image widget: an area that shows a host brush at its own size. It keeps
// a copy of the brush's pixels from creation (or the last change of its
// brush) until it is disposed, so a script may free or change the brush
// meanwhile without the widget reading freed pixels.
#include "image_widget.h"

#include "../core/plugin.h"
#include "../core/toolkit_link.h"
#include "images.h"

#include "toolkit/attributes.h"
#include "toolkit/draw.h"
#include "toolkit/images.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/theme.h"

#include <algorithm>
#include <cstring>

namespace {

// The instance data of the private class (20 bytes on every platform).
#pragma pack(push, 4)
struct ImageData {
    uint32_t *pixels; // ARGB, rows packed (host memory)
    int32_t width, height;
    int32_t alpha; // the brush has an alpha channel: it is blended over what lies behind it
};
#pragma pack(pop)
static_assert(sizeof(ImageData) <= kFlImageWidgetDataSize);

void release_brush(ImageData *image);

// The picture at the window scale, as the text around it is drawn: smoothly
// resampled at any scale but 1. 0 or 1000.
int scale_picture(ImageData *image)
{
    const int width = std::max(1, tk::scaled(image->width)), height = std::max(1, tk::scaled(image->height));
    if (width == image->width && height == image->height) return 0;
    auto *pixels =
        static_cast<uint32_t *>(fl_system().allocMem(size_t(width) * size_t(height) * sizeof(uint32_t), 0, "imgbrush"));
    if (!pixels) return KS_ERR_MEMORY;
    if (!tk::scalePicture(image->pixels, image->width, image->height, image->width, pixels, width, height)) {
        fl_system().freeMem(pixels);
        return KS_ERR_MEMORY;
    }
    fl_system().freeMem(image->pixels);
    image->pixels = pixels;
    image->width = width;
    image->height = height;
    return 0;
}

// A copy of a brush's pixels: 0, the brush error, or 1000.
int read_brush(int32_t brush, ImageData *image)
{
    KsBrushLock lock;
    if (int err = fl_lock_brush(brush, &lock)) return err;
    const size_t width = size_t(lock.width), height = size_t(lock.height);
    uint32_t *pixels = nullptr;
    if (width <= SIZE_MAX / sizeof(uint32_t) / height)
        pixels = static_cast<uint32_t *>(fl_system().allocMem(width * height * sizeof(uint32_t), 0, "imgbrush"));
    if (!pixels) {
        fl_unlock_brush(&lock);
        return KS_ERR_MEMORY;
    }
    for (size_t y = 0; y < height; y++)
        std::memcpy(pixels + y * width, lock.pixels + y * size_t(lock.pixelsPerRow), width * sizeof(uint32_t));
    image->pixels = pixels;
    image->width = lock.width;
    image->height = lock.height;
    if (int err = scale_picture(image)) {
        fl_unlock_brush(&lock);
        release_brush(image);
        return err;
    }
    image->alpha = lock.alpha != 0;
    fl_unlock_brush(&lock);
    return 0;
}

void release_brush(ImageData *image)
{
    if (image->pixels) fl_system().freeMem(image->pixels);
    *image = ImageData{};
}

int32_t brush_number(tk::Word data) { return int32_t(tk::SWord(data)); }

// The last Brush item of a tag list (repeated items apply in order), or null.
const tk::TagItem *brush_item(const tk::Word *msg)
{
    const tk::TagItem *brush = nullptr;
    for (const tk::TagItem *tag = reinterpret_cast<const tk::TagItem *>(msg[1]);
         (tag = tk::findTag(tag, fl_tag::ImageBrush)) != nullptr; tag++)
        brush = tag;
    return brush;
}

tk::Word dispatch(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    switch (msg[0]) {
    case tk::method::New: {
        if (!tk::doSuperMethodA(cls, object, msg)) return 0;
        ImageData *image = tk::instance<ImageData>(cls, object);
        const tk::TagItem *brush = brush_item(msg);
        if (read_brush(brush ? brush_number(brush->data) : -1, image) != 0) {
            tk::doSuperMethod(cls, object, tk::method::Dispose);
            return 0;
        }
        // An opaque picture covers its whole inside: nothing needs painting under it.
        if (!image->alpha) tk::setQuiet(object, tk::attr::FillArea, 0);
        return reinterpret_cast<tk::Word>(object);
    }
    case tk::method::Dispose: release_brush(tk::instance<ImageData>(cls, object)); break;
    case tk::method::Set: {
        const tk::TagItem *brush = brush_item(msg);
        ImageData fresh{};
        // A brush that cannot be read leaves the picture as it was.
        if (brush && read_brush(brush_number(brush->data), &fresh) == 0) {
            ImageData *image = tk::instance<ImageData>(cls, object);
            release_brush(image);
            *image = fresh;
            tk::setQuiet(object, tk::attr::FillArea, image->alpha ? 1 : 0);
            const tk::Word result = tk::doSuperMethodA(cls, object, msg);
            tk::contentChanged(object); // the size may have changed
            return result;
        }
        break;
    }
    case tk::method::AskMinMax: {
        tk::doSuperMethodA(cls, object, msg);
        const ImageData *image = tk::instance<ImageData>(cls, object);
        auto *mm = reinterpret_cast<tk::MinMax *>(msg[1]);
        mm->minWidth += image->width, mm->defWidth += image->width, mm->maxWidth += image->width;
        mm->minHeight += image->height, mm->defHeight += image->height, mm->maxHeight += image->height;
        return 0;
    }
    case tk::method::Draw: {
        tk::doSuperMethodA(cls, object, msg);
        const ImageData *image = tk::instance<ImageData>(cls, object);
        tk::RastPort *rp = tk::rastPortOf(object);
        const tk::Rect inside = tk::innerBox(object);
        // Only whole draws: the picture never changes without a whole draw.
        if (!(msg[1] & tk::kDrawObject) || !rp || !image->pixels || inside.empty()) return 0;
        tk::pushLimit(rp, inside);
        if (image->alpha)
            tk::blendArgbPixels(rp, image->pixels, 0, 0, image->width, inside.x, inside.y, image->width, image->height);
        else
            tk::writeArgbPixels(rp, image->pixels, 0, 0, image->width, inside.x, inside.y, image->width, image->height);
        tk::popLimit(rp);
        return 0;
    }
    }
    return tk::doSuperMethodA(cls, object, msg);
}

} // namespace

tk::Word fl_image_widget_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    return dispatch(cls, object, message);
}
