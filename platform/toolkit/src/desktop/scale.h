// The desktop's resolution, which the look's scale follows.
#pragma once

namespace tk {

// The desktop's resolution in dots per inch (the X resource Xft.dpi), or 0
// when headless or the desktop does not say. Asks the display once.
double desktopDpi();

} // namespace tk
