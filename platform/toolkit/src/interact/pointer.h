// Iconifying an application from one of its windows (the desktop's
// minimise, the robot's Iconify action).
#pragma once

namespace tk {

struct Object;

// The application of the window iconified (1) or shown again (0).
void iconify(Object *window, bool on);

} // namespace tk
