// The application's icon file: a PNG or JPEG picture, loaded through the
// host's files and registered with the widget layer, whose desktop windows
// show it as their icon.
#pragma once

#include <cstdint>

// The layer's key of the picture in the file `name`, or 0 when the file
// cannot be read or holds no PNG or JPEG picture.
uint32_t fl_load_icon(const char *name);
// Gives the picture of a key from fl_load_icon back to the layer.
void fl_free_icon(uint32_t key);
