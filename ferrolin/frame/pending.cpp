// What later work builds answers clearly until then: DoMethod (after the
// require check) and icons.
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

FL_PENDING(DoMethod)



// No icon loader yet: an IconFile attribute carries no icon.
void *fl_load_icon(const char *) { return nullptr; }
