// The Scrollcanvas: a drawing surface larger than its window. A group
// (private class 9, over "Group.mui") holds the canvas (private class 8,
// over "Area.mui") beside a vertical scroll bar and above a horizontal one;
// the bars' totals are the virtual size. Whenever the canvas is drawn the
// element's "Paint" callback gets an off-screen brush of the visible size
// with the scroll position, and the canvas copies the brush to the window.
#pragma once

#include "toolkit/base.h"

#include <cstddef>

namespace tk {
struct Class;
struct Object;
} // namespace tk

// The instance data of the two private classes.
extern const size_t kFlScrollcanvasGroupDataSize;
extern const size_t kFlCanvasDataSize;

tk::Word fl_scrollcanvas_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message);
tk::Word fl_canvas_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message);
