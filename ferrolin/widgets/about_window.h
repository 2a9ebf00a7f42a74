// The About window of the application method AboutFerrolin: a window
// titled "About Ferrolin" with a register of two pages ("About" with the
// logo, "License" with the About text) and two buttons for the widget
// layer's own About and settings. Made on the first call, added to the
// application and kept; later calls open the same window again.
#pragma once

struct FlMethodCall;
struct FlAboutLogo;

namespace tk {
struct Object;
}

// Opens the About window of the application `app`, building it first when
// there is none. 0, or the id of "Error creating TIKO object "%s"!" with
// "Aboutwindow" (nothing is kept; a later call tries again).
int fl_show_about_window(tk::Object *app, const FlAboutLogo &logo, const char *text);
// The method handler of AboutFerrolin: decodes the logo, shows the window.
int fl_about_ferrolin(FlMethodCall *call, bool *handled);
// Deletes the logo's class (FreeLibrary, after the application is gone).
void fl_free_about_window_class();
