// The few calls the graphics layer makes against the layer order: it reaches
// the layers above it only through this table, which desktop/upcalls.cpp fills.
#pragma once

namespace tk {

struct Object;
struct Screen;

struct GfxUpcalls {
    // desktop: the presenter follows the screen's windows (desktop/presenter.cpp).
    void (*desktopAttach)(Screen &s);
    // desktop: the desktop's resolution in dots per inch, 0 when unknown.
    double (*desktopDpi)();
    // menus: a window's menu bar drawn again (a menu opened from it closed).
    void (*redrawMenuBar)(Object *window);
};

extern const GfxUpcalls kGfxUpcalls;

} // namespace tk
