// The slider subclass that reports the release of its knob.
#pragma once

#include "toolkit/object.h"

tk::Word fl_slider_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message);
