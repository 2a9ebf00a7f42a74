// Synchronous callbacks and the callback error report.
#include "callbacks.h"

#include "callback_guard.h"
#include "plugin.h"
#include "requester.h"
#include "script_values.h"
#include "upcalls.h"

#include <cstdio>
#include <cstdlib>

int fl_new_callback_table(ScriptState *state, int fields)
{
    // Room for one more field than asked, for "action".
    fl_script().newTable(state, 0, fields + 1);
    const int table = fl_script().top(state);
    fl_script().pushString(state, "Ferrolin");
    fl_script().setField(state, table, "action");
    return table;
}

FlCallbackOutcome fl_sync_callback(FlNotification *n, void (*own)(ScriptState *, int, void *), void *data,
                                   int64_t *answer)
{
    ScriptState *state = fl.state;
    *answer = 0;
    // A missing state, no host events or no room for four stack slots count as no function, so the
    // caller keeps its default.
    if (!state || !fl.hostEvents || !fl_script().ensureStack(state, 4)) return FL_CALLBACK_NONE;
    const int type = fl_system().pushEventHandler(state, fl.eventType);
    if (type < 0) return FL_CALLBACK_NONE;
    if (type != KS_TYPE_FUNCTION) {
        fl_script().pop(state, 1);
        return FL_CALLBACK_IGNORED;
    }
    // The table gets room for 12 fields besides "action", for what `own` and the standard fields
    // add.
    const int table = fl_new_callback_table(state, 12);
    if (own) own(state, table, data);
    if (fl_upcalls.eventFields(state, n, table)) {
        // Pops the table and the handler.
        fl_script().pop(state, 2);
        return FL_CALLBACK_NO_NUMBER; // no memory for the fields: the call is skipped, the answer is 0
    }
    FlSyncCallbackScope running; // the operation that asked keeps its data until the answer is in
    // One argument, the table, and one result; a failing function is reported to the user and
    // answers 0.
    if (fl_script().call(state, 1, 1)) {
        fl_report_callback_error();
        return FL_CALLBACK_FAILED;
    }
    FlCallbackOutcome outcome = FL_CALLBACK_NO_NUMBER;
    const int resultType = fl_script().typeOf(state, -1);
    if (resultType == KS_TYPE_NUMBER) {
        outcome = FL_CALLBACK_ANSWERED;
        int isNumber = 0;
        *answer = fl_script_number(fl_script().toNumber(state, -1, &isNumber));
    } else if (resultType == KS_TYPE_STRING) {
        size_t length = 0;
        const char *text = fl_script().toString(state, -1, &length);
        char *end = nullptr;
        // A text counts only when it is a whole base-10 integer: "42" answers 42, while "42x" or
        // "" leave the outcome NO_NUMBER and the answer 0.
        const long long parsed = std::strtoll(text, &end, 10);
        if (end != text && *end == 0) {
            *answer = fl_script_number(double(parsed));
            outcome = FL_CALLBACK_ANSWERED;
        }
    }
    // Pops the result, so the stack is back where it was before the handler was pushed.
    fl_script().pop(state, 1);
    return outcome;
}

void fl_report_callback_error()
{
    // These defaults stand for any field that lastCallError leaves unset.
    KsCallError error{"", -1, "?", "?"};
    fl_system().lastCallError(&error);
    char body[1024];
    std::snprintf(body, sizeof body, "A callback error has occurred:\n\n%s\n\nLine: %d\nFunction: %s\nFile: %s",
                  error.text ? error.text : "", error.line, error.function ? error.function : "?",
                  error.file ? error.file : "?");
    int button = 0;
    fl_show_requester("Ferrolin", body, "OK", "error", &button);
    // The host is told the error was already shown to the user.
    fl_system().applicationRequest(KS_REQUEST_CALLBACK_HANDLED, 0);
}
