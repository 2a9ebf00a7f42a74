// Asking a window to lay itself out again.
#include "toolkit/layout.h"

#include "base/class_support.h"
#include "layout/relayout.h"

namespace tk {

// Both entry points here go through the window's relayout method; this one passes -1 for both
// sizes, and does nothing while the window is not open.
void requestLayout(Object *object)
{
    Object *window = windowOf(object);
    if (window && getOr(window, attr::WinOpen, 0)) doMethod(window, kMethodWindowRelayout, SWord(-1), SWord(-1));
}

// Returns kErrNotOpen unless the object is alive, is its own window rather than something inside
// one, and is open; otherwise relays out at the given inner size and returns 0.
int resizeWindow(Object *window, long innerWidth, long innerHeight)
{
    if (!isAlive(window) || windowOf(window) != window || !getOr(window, attr::WinOpen, 0)) return kErrNotOpen;
    doMethod(window, kMethodWindowRelayout, SWord(innerWidth), SWord(innerHeight));
    return 0;
}

} // namespace tk
