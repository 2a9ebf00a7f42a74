// What the plugin asks of the widget layer itself: its version, its character
// set and the depth of the active screen.
#pragma once

// The widget layer's version and revision.
void fl_toolkit_version(int *version, int *revision);

// Asks the host for its system character set, in which the widget layer then
// takes and returns every text: UTF-8, or ISO-8859-1 for a host that does not
// say. Sets fl.systemUtf8.
void fl_use_system_charset();

// The number of bit planes of the screen that is active now.
int fl_screen_depth();
