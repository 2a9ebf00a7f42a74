// The application's inline images made from host brushes. One application
// exists at a time, so the list is the plugin's. Each image is a copy of the
// brush's ARGB pixels registered with the widget layer, whose text engine
// draws it wherever a text carries its key.
#include "images.h"

#include "../core/toolkit_link.h"

#include "../core/plugin.h"

#include "toolkit/images.h"

namespace {

FlBrushImage *g_images; // in order of creation

} // namespace

int fl_lock_brush(int32_t brush, KsBrushLock *lock)
{
    *lock = KsBrushLock{};
    const KsGraphicsServices *graphics = fl.api ? fl.api->graphics : nullptr;
    const ScriptId id = {brush, nullptr};
    if (graphics && graphics->lockBrush(&id, lock) == 0) {
        if (lock->pixels && lock->width > 0 && lock->height > 0 && lock->pixelsPerRow >= lock->width) return 0;
        graphics->unlockBrush(lock);
    }
    *lock = KsBrushLock{};
    return fl_error_with_number(FL_ERR_BRUSH_DATA, brush);
}

void fl_unlock_brush(KsBrushLock *lock)
{
    if (lock->pixels) fl.api->graphics->unlockBrush(lock);
    *lock = KsBrushLock{};
}

int fl_find_brush_image(int32_t brush, FlBrushImage **record)
{
    FlBrushImage **tail = &g_images;
    for (; *tail; tail = &(*tail)->next)
        if ((*tail)->brush == brush) {
            *record = *tail;
            return 0;
        }
    KsBrushLock lock;
    if (int err = fl_lock_brush(brush, &lock)) return err;
    auto *image = static_cast<FlBrushImage *>(fl_system().allocMem(sizeof(FlBrushImage), 1, "mi"));
    if (!image) {
        fl_unlock_brush(&lock);
        return KS_ERR_MEMORY;
    }
    // Drawn at the window scale, as the text around it is.
    image->handle = tk::registerScaledImage(lock.width, lock.height, lock.pixels, lock.pixelsPerRow);
    image->brush = brush;
    image->width = lock.width;
    image->height = lock.height;
    fl_unlock_brush(&lock);
    if (!image->handle) {
        // The layer takes no picture of this size.
        fl_system().freeMem(image);
        return fl_error_with_number(FL_ERR_BRUSH_DATA, brush);
    }
    *tail = image;
    *record = image;
    return 0;
}

void fl_free_brush_images()
{
    while (g_images) {
        FlBrushImage *next = g_images->next;
        tk::unregisterImage(g_images->handle);
        fl_system().freeMem(g_images);
        g_images = next;
    }
}

int fl_free_brush_image(int32_t brush)
{
    for (FlBrushImage **link = &g_images; *link; link = &(*link)->next) {
        FlBrushImage *image = *link;
        if (image->brush != brush) continue;
        *link = image->next;
        tk::unregisterImage(image->handle);
        fl_system().freeMem(image);
        return 0;
    }
    return fl_error(FL_ERR_IMAGE_NOT_FOUND);
}

const FlBrushImage *fl_brush_images() { return g_images; }

int fl_cache_brush_image(int32_t brush)
{
    int version = 0, revision = 0;
    fl_toolkit_version(&version, &revision);
    if (version < 20) return 0;
    FlBrushImage *record = nullptr;
    return fl_find_brush_image(brush, &record);
}

int fl_check_brush_readable(int32_t brush)
{
    KsBrushLock lock{};
    if (int err = fl_lock_brush(brush, &lock)) return err;
    fl_unlock_brush(&lock);
    return 0;
}
