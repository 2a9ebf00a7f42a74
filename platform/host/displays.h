// Displays: numbered pictures a script opens and draws into. Each keeps its
// pixels (opaque ARGB words, which cairo draws into directly) and the changes
// of the current turn of the event loop, which go to the widget attached to it.
#pragma once

#include "host.h"

#include <cairo.h>

namespace host {

struct Display;

// One change of a display, in display coordinates: kinds KS_REFRESH_AREA (x, y, w, h), KS_REFRESH_RECT (x, y, w,
// h, colour), KS_REFRESH_LINE (x, y to x2, y2, colour), KS_REFRESH_PIXEL (x, y, colour). Parts outside the display
// are cut off (a line that leaves it is sent as its area).
struct Change {
    int kind;
    int x, y, w, h;
    int x2, y2;
    uint32_t colour; // 0xRRGGBB
};

Display *find_display(int number);
cairo_surface_t *display_surface(Display *d);
int display_number(const Display *d);
void display_changed(Display *d, const Change &change);
// Sends the changes of this turn to the attached widgets (one turn of the loop ends here).
void flush_displays();
// Closes every display and frees every attachment (script end).
void close_all_displays();
void register_display_commands(lua_State *L);

// display_window.cpp: the desktop window of a display no widget shows. Opening answers null when the host runs
// headless, no display server is there, or its pixels are not the display's; every other call takes null.
struct DisplayWindow;
DisplayWindow *open_display_window(int number, int width, int height);
void resize_display_window(DisplayWindow *window, int width, int height);
void mark_display_window(DisplayWindow *window, int x, int y, int width, int height); // to copy next paint
void paint_display_window(DisplayWindow *window, const uint32_t *pixels, int width, int height);
void close_display_window(DisplayWindow *window);
void pump_display_windows();    // the person's input to events, exposed parts marked
bool display_windows_pending(); // whether events the server sent wait unread
void end_display_windows();     // closes the windows and the server connection (script end)

// display_input.cpp: the script's input events of displays.
void register_display_input_classes();
int post_display_input(int display, int type, const KsInputRecord &input); // 0 or an error code
int post_display_size(int display, int width, int height);

// draw.cpp: the drawing commands, and what they keep (the target, the font).
void register_draw_commands(lua_State *L);
void draw_into_display(Display *d);        // the display becomes the drawing target
void forget_draw_target(const Display *d); // the display is closing
void free_drawing();

extern const KsDisplayServices display_services;
int adapt_to_palette_screen(PluginInfo *info, int mode, const KsTagItem *options); // screens.cpp

} // namespace host
