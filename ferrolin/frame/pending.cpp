// What later work builds answers clearly until then: the commands (after the
// require check), the event loop, the event converter and freeing the
// application.
#include "../widgets/text_codes.h"
#include "commands.h"
#include "entries.h"
#include "plugin.h"

#define FL_PENDING(name)                                                                     \
    int fl_##name(ScriptState *)                                                             \
    {                                                                                        \
        if (int err = fl_check_required()) return err;                                       \
        return fl_error_with_string(FL_ERR_NOT_AVAILABLE, "tiko." #name " is not available yet"); \
    }

FL_PENDING(Request)
FL_PENDING(Notify)

// Without an application there is no input to handle and nothing to wait for.
int HandleEvents(ScriptState *) { return 0; }
int WaitEvents(ScriptState *, intptr_t, const KsTagItem *) { return 0; }
uint32_t fl_event_pump() { return 0xFFFFFFFFu; }

// Events of the class "Ferrolin" carry no fields yet.
int fl_event_converter(ScriptState *, KsEventType *, void *) { return 0; }


// No icon loader yet: an IconFile attribute carries no icon.
void *fl_load_icon(const char *) { return nullptr; }
