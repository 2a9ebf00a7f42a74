// The painted group: a group element with a "Paint" handler is made from
// private class 10 (over "Group.mui"), which back-fills its own box and the
// boxes of the children standing on it from an off-screen brush of its inner
// size that the script paints, so the children are drawn over the picture.
#pragma once

#include "toolkit/base.h"

#include <cstddef>

namespace tk {
struct Class;
struct Object;
} // namespace tk

extern const size_t kFlPaintedGroupDataSize;

tk::Word fl_painted_group_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message);
