// What the accessibility part needs from the desktop above it, filled by
// desktop/upcalls.cpp: the windows on the desktop and where they stand.
#pragma once

#include <vector>

namespace tk {

struct Object;

struct DesktopPlace {
    int x = 0, y = 0;          // the layer window's top-left corner (borders included) on the desktop
    int width = 0, height = 0; // the desktop window's size: what lies inside the layer's borders
    bool active = false;       // the desktop window has the keyboard
    bool modal = false;        // a requester standing over another window
};

struct A11yUpcalls {
    // The layer windows shown on the desktop, in the order they opened.
    void (*shownWindows)(std::vector<Object *> &windows);
    // Where a shown window stands; false when it is not shown.
    bool (*placeOf)(Object *window, DesktopPlace *place);
    // Whether the display names an accessibility bus (the AT_SPI_BUS property
    // of its root window, where the bridge looks without a session bus).
    bool (*busOnDisplay)();
};

extern const A11yUpcalls kA11yUpcalls;

} // namespace tk
