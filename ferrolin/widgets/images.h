// Host brushes as pictures of the widget layer: the application's cache of
// inline images made from brushes (the images the "\eA[...]" text codes
// name), reading a brush's pixels, and the pixel arithmetic used when an ARGB
// picture is drawn straight into a bitmap of one of the 13 true-colour
// formats.
#pragma once

#include "kestrune.h"

#include <cstdint>

// One brush turned into an inline image. The application keeps one list of
// these, in order of creation; a brush number occurs at most once.
struct FlBrushImage {
    FlBrushImage *next;
    uint32_t handle; // the widget layer's key of the image, written as 8 hex digits in text codes
    int32_t brush;
    int32_t width, height;
};

// The image record of a brush: the one in the list, or a new one made from
// the brush's pixels and appended at the tail. 0, the id of "Error obtaining
// graphics data from brush %d!" (number set) when the brush cannot be read,
// or 1000 when memory runs out (nothing is kept then).
int fl_find_brush_image(int32_t brush, FlBrushImage **record);
// A brush number given where an image is meant (a description's brush
// attribute, a tree item's icon): with a toolkit that shows inline images
// (version 20 and later) the brush goes into the cache now, so a brush that
// cannot be read fails here; an older toolkit needs nothing. 0 or the error of
// fl_find_brush_image.
int fl_cache_brush_image(int32_t brush);
// Whether the host lets the brush's pixels be read: 0, or the id of "Error
// obtaining graphics data from brush %d!" with the number set.
int fl_check_brush_readable(int32_t brush);
// Frees every record and its image; the list is empty afterwards. Called
// when the application is freed.
void fl_free_brush_images();
// Frees the record of one brush and its image (tiko.FreeImage): 0, or the id
// of "Could not find specified image!" when the list holds none.
int fl_free_brush_image(int32_t brush);
// The first record of the list, or null.
const FlBrushImage *fl_brush_images();

// Locks a host brush for reading its ARGB pixels: 0, or the id of "Error
// obtaining graphics data from brush %d!" with the number set when the host
// refuses or answers no pixels. A locked brush is released with
// fl_unlock_brush.
int fl_lock_brush(int32_t brush, KsBrushLock *lock);
void fl_unlock_brush(KsBrushLock *lock);

// A 16-bit pixel of format 1 to 8 (its value read most significant byte
// first) as an RGB16 value; other formats answer the value unchanged.
uint32_t fl_unpack_pixel16(int format, uint32_t pixel);
