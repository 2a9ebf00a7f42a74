// The display adapter's entry points. The plugin shows host displays inside
// its own windows (the Kestrune widget) rather than opening displays for the
// host, so these answer as an adapter that opens nothing: no display, no
// pointer, no borders, and an event loop iteration with nothing to do.
#include "entries.h"

#include <initializer_list>

intptr_t ForceEventLoopIteration(intptr_t value) { return value; }

void DetermineBorderSizes(int32_t *left, int32_t *right, int32_t *top, int32_t *bottom)
{
    for (int32_t *border : {left, right, top, bottom})
        if (border) *border = 0;
}

void *OpenDisplay() { return nullptr; }

void *CreatePointer() { return nullptr; }
