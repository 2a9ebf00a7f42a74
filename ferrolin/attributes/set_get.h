// What Set and Get share with the rest of the plugin.
#pragma once

#include <cstdint>

// The tag the widget layer knows an attribute of a class under (most tags are
// the layer's own; a few of the plugin's private ones are renamed).
uint32_t fl_layer_tag(int classRow, uint32_t tag);
