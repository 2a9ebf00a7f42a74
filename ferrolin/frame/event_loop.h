// The plugin's input handling as the host's loops drive it.
#pragma once

#include <cstdint>

// One pass of input handling: the widget layer's next return id becomes a
// host event (or the default close handling of a window). Answers the signal
// mask to wait for next; 0xFFFFFFFF without an application.
uint32_t fl_event_pump();
// Registers the hooks of kinds 0 (the pump) and 2 (shown or hidden) once.
void fl_register_event_hooks();
// Keeps the widget layer's signal bits in the host's signal word (on), or
// back in the layer's own (off), so one wait of the host covers both.
void fl_use_host_signals(bool on);
