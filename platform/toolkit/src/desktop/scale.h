// The desktop's resolution, which the look's scale follows.
#pragma once

namespace tk {

// The desktop's resolution in dots per inch (the X resource Xft.dpi), or 0
// when headless or the desktop does not say. Asks the display once.
double desktopDpi();
// Closes the connection the resolution was read through (once SDL has a
// connection of its own, see scale.cpp). Only the thread that pumps calls
// it, after the resolution was read or when it never will be.
void dropDpiConnection();

} // namespace tk
