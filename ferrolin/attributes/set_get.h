// What Set and Get share with the rest of the plugin.
#pragma once

#include <cstdint>

// The tag the widget layer knows an attribute of a class under (most tags are
// the layer's own; a few of the plugin's private ones are renamed).
uint32_t fl_layer_tag(int classRow, uint32_t tag);

// The context menu a "ContextMenu" value names, as the layer takes it: a
// detached menu is wrapped once into a strip of its own, which later uses
// share; "(none)" gives 0. 0 or the error ("Cannot find TIKO object",
// "is not a <menu> instance", "Menubar object ... has already been used!",
// "Error building context menu!").
int fl_context_menu_strip(const char *id, uintptr_t *data);
