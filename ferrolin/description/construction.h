// Building widget layer objects for parsed element records.
#pragma once

struct FlRecord;

// The whole of CreateApp after its require check: frees an application that
// exists, parses and builds the description, opens the windows. After a
// failure nothing of it is left. 0 or an error code.
int fl_create_app(const char *xml);

// Builds a window or dialog with its tree (menu bar and accelerator links,
// root group, default object). 0 or an error; after an error the window has
// no object and what it linked is detached again.
int fl_build_window(FlRecord *window);
// Builds a dynamic menu bar, menu, menu item or accelerator.
int fl_build_dynamic(FlRecord *record);
// Builds a record made by CreateObject that is no window: a container or a widget.
int fl_build_detached(FlRecord *record);
