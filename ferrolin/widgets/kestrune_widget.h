// The Kestrune widget: a private subclass of the area class (class 2) that
// shows a host display inside a window. It attaches to the display named by
// its creation list (fl_tag::KestruneDisplay) and fails to be made without
// one; the host tells it of every change of the display through its refresh
// callback and it paints them into its inside, keeps the display's size in
// step with its own, and posts the person's mouse, wheel and keys back to the
// display as input.
#pragma once

#include "toolkit/base.h"

#include <cstddef>

namespace tk {
struct Class;
struct Object;
} // namespace tk

// The instance data the private class gives each object.
extern const size_t kFlKestruneDataSize;

// The dispatcher of the private class (class 2, over "Area.mui").
tk::Word fl_kestrune_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message);
