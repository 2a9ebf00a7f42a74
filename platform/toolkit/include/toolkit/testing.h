// For tests and benchmarks: starting over, and the counts of the layer's
// bookkeeping that tests of disposal and custom classes check.
#pragma once

#include "toolkit/api.h"

#include <cstddef>
#include <string>

namespace tk {

// Disposes every object, deletes custom classes and restores every knob,
// queue and log to its starting state.
TK_API void resetWorld();

// Objects not yet freed (disposed ones still waiting included).
TK_API size_t liveObjectCount();
// Disposed objects whose memory waits until no method runs on them.
TK_API size_t zombieCount();
// Deferred methods (AppPushMethod) not yet run.
TK_API size_t pushedMethodCount();
// Custom classes that exist.
TK_API size_t customClassCount();
// How many objects must be freed after an object before its memory may hold
// a new one: until then a pointer to it reads as not alive.
TK_API size_t objectQuarantineSlots();

// The clipboard (or with `primary` the primary selection) as the editing
// widgets read and write it: the layer's own, the desktop's while windows
// are shown there. Texts in the system character set.
TK_API std::string selectionText(bool primary);
TK_API void setSelectionText(bool primary, const char *text);

} // namespace tk
