// Synchronous callbacks run in the middle of a widget operation that keeps
// using what it walks (a sort keeps the list's entries and the listview's
// record). While one runs, the commands that build, change or free objects
// are refused with a script error; reading (Get, HaveObject), Notify and
// Request stay open.
#pragma once

#include "kestrune.h"

// Marks a synchronous callback as running for the scope's life (they nest).
struct FlSyncCallbackScope {
    FlSyncCallbackScope();
    ~FlSyncCallbackScope();
    FlSyncCallbackScope(const FlSyncCallbackScope &) = delete;
    FlSyncCallbackScope &operator=(const FlSyncCallbackScope &) = delete;
};

// 0, or the error "%s cannot be used inside a synchronous callback!" naming
// `command` while a synchronous callback runs.
int fl_refuse_in_sync_callback(const char *command);

// A command that runs only outside synchronous callbacks.
template <KsCommand command, const char *name> int fl_outside_sync_callbacks(ScriptState *state)
{
    if (int err = fl_refuse_in_sync_callback(name)) return err;
    return command(state);
}
