// Callbacks: the fields every callback table carries, the callbacks that
// ask the script for an answer at once, and the report of a callback error.
#pragma once

#include "kestrune.h"

struct FlNotification;

// What a synchronous callback answered.
enum FlCallbackOutcome {
    FL_CALLBACK_NONE,      // no function registered
    FL_CALLBACK_IGNORED,   // the registered value is no function
    FL_CALLBACK_ANSWERED,  // a number or numeric text came back
    FL_CALLBACK_NO_NUMBER, // something else came back (the answer is 0)
    FL_CALLBACK_FAILED     // the function raised an error (reported; the answer is 0)
};

// Pushes a new callback table holding "action" = "Ferrolin", with room for
// `fields` more, and answers its stack index. Every table a callback gets
// starts here.
int fl_new_callback_table(ScriptState *state, int fields);

// Calls the script's function for the event class "Ferrolin" with a new
// table: "action" = "Ferrolin", the fields `own` adds (may be null), then the
// standard fields. `answer` receives the function's first result as an
// integer (numbers and numeric texts; anything else 0). Without a function
// the outcome is FL_CALLBACK_NONE (the caller goes on with its default);
// with a value that is no function, FL_CALLBACK_IGNORED and 0. A function
// that fails is reported to the user (fl_report_callback_error) and counts
// as answering 0.
FlCallbackOutcome fl_sync_callback(FlNotification *notification, void (*own)(ScriptState *, int table, void *data),
                                   void *data, int64_t *answer);

// Shows the error of the last failed script callback in a requester and
// tells the host it was handled.
void fl_report_callback_error();
