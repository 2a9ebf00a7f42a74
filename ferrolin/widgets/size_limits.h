// The size-limited subclass of many standard widgets: the element's Width and
// Height are the least size, FixWidth and FixHeight fix it.
#pragma once

#include "toolkit/object.h"

// The dispatcher of the private classes that carry size limits.
tk::Word fl_size_limits_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message);
