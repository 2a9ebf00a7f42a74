// The count of synchronous callbacks running, and the refusal of commands
// that would change what the interrupted operation uses.
#include "callback_guard.h"

#include "plugin.h"

namespace {

int g_depth = 0;

} // namespace

FlSyncCallbackScope::FlSyncCallbackScope() { ++g_depth; }
FlSyncCallbackScope::~FlSyncCallbackScope() { --g_depth; }

int fl_refuse_in_sync_callback(const char *command)
{
    return g_depth > 0 ? fl_error_with_string(FL_ERR_IN_SYNC_CALLBACK, command) : 0;
}
