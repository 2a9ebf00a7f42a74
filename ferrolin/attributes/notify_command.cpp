// tiko.Notify(id$, attr$, enable): asks for, silences or revives the
// callback events of one attribute of an object.
#include "../core/commands.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "notifications.h"
#include "toolkit/attributes.h"

#include <cstdio>

FL_COMMAND(Notify)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *id = fl_script().checkString(state, 1, &length);
    const char *name = fl_script().checkString(state, 2, &length);
    const double enable = fl_script().checkNumber(state, 3);
    FlRecord *record = fl_find_object(id);
    if (!record) return fl_error_with_string(FL_ERR_NO_OBJECT, id);

    FlNotification *n = nullptr;
    int result = fl_add_notification_named(record, name, &n);
    if (result == fl_error(FL_ERR_DOUBLE_NOTIFICATION)) {
        // Asked for before: the record exists and is installed; find it.
        for (FlNotification *m = record->notifications; m; m = m->next)
            if (m->row && m->row->name && fl_runtime().compareNoCase(m->row->name, name) == 0) n = m;
        result = 0;
    }
    if (result == FL_NOT_FOUND) {
        char argument[256];
        std::snprintf(argument, sizeof argument, "\"%s\"!", name);
        return fl_error_with_string(FL_ERR_UNKNOWN_NOTIFICATION, argument);
    }
    if (result) return result;
    fl_install_notification(n);
    n->inactive = enable == 0 ? 1 : 0;
    // While the script listens to a window's close request, the default handling rests.
    if (n->row->tag == tk::attr::WinCloseRequest)
        for (FlNotification *m = record->notifications; m; m = m->next)
            if (m->closeRequest) m->inactive = n->inactive ? 0 : 1;
    return 0;
}
