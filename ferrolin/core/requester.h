// The message requester: tiko.Request and the plugin's own reports.
#pragma once

// Shows the widget layer's modal requester for the application (or without
// one): title, body (shown as it is: every "%" is doubled before the layer
// formats it), the buttons text as given and the icon by name. 0, or 1000;
// `button` receives the number of the pressed button.
int fl_show_requester(const char *title, const char *body, const char *buttons, const char *icon, int *button);
