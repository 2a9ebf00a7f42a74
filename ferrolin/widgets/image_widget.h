// The Image widget: a private subclass of the area class that shows a host
// brush. Its creation tag list names the brush with fl_tag::ImageBrush (the
// number as a signed word); creation fails when the brush cannot be read.
// Setting fl_tag::ImageBrush later shows another brush (one that cannot be read
// leaves the picture as it was) and re-lays out the window when the size
// changed. An opaque brush is written as it is; a brush with alpha is
// blended over the area's background.
#pragma once

#include "../core/tags.h"
#include "toolkit/base.h"

#include <cstddef>

namespace tk {
struct Class;
struct Object;
} // namespace tk

// The private attribute of the Image element's "Brush".
// The instance data the private class gives each object.
constexpr size_t kFlImageWidgetDataSize = 20;

// The dispatcher of the private class (class 3, over "Area.mui").
tk::Word fl_image_widget_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message);
