// The scrollbar that follows the size of another widget: after each layout it
// shows as much as the widget named by its Target is wide (horizontal) or
// high (vertical).
#pragma once

#include "toolkit/object.h"

// The dispatcher of the scrollbar's private class.
tk::Word fl_scrollbar_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message);
