// The table through which lower layers call up (core/upcalls.h).
#include "../core/upcalls.h"

#include "../attributes/notifications.h"
#include "../description/record_freeing.h"
#include "event_loop.h"

const FlUpcalls fl_upcalls = {fl_event_fields, fl_register_event_hooks, fl_free_dialog, fl_free_record_tree,
                              fl_free_declared_values};
