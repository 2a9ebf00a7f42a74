// The script's event loop: the commands that wait for and deliver events, and
// the two services that let a plugin run the loop from inside a command (a
// modal dialog). One turn: every plugin handles its input (HandleEvents), a
// pending break fails, then the first queued event is delivered; with none
// queued the turn waits (a plugin's WaitEvents, else the signal word) and
// starts again. Plugin code never sees a Lua error: handlers run protected.
#include "displays.h"

extern "C" {
#include <lauxlib.h>
}

namespace host {
namespace {

// The bits every wait of the host includes: a posted event, input in a display's own window, and the break.
// The turn takes the event bit before it looks at the queue; the window bit is taken by the wait alone, so
// input that arrives between a turn's reading and its wait still ends the wait.
constexpr uint32_t kWaitBits = KS_SIGNAL_EVENT_QUEUED | KS_SIGNAL_DESKTOP_INPUT | KS_SIGNAL_BREAK;

// Lets every plugin handle its input, in load order; then a pending break. 0 or an error code.
int handle_input(lua_State *L)
{
    flush_displays(); // what the script drew since the last turn reaches the widgets that show it
    for (const LoadedPlugin &p : loaded_plugins()) {
        if (!p.handleEvents) continue;
        if (int err = p.handleEvents(S_of(L))) {
            if (err == KS_ERR_BREAK) take_break(); // the plugin reports the break: it is not raised twice
            return err;
        }
        if (int id = take_end_request()) return id;
    }
    return take_break() ? KS_ERR_BREAK : 0;
}

// Sleeps until a bit the host waits for arrives, through the first plugin that waits for its own input too.
int wait_for_signals(lua_State *L)
{
    uint32_t word = kWaitBits;
    bool waited = false;
    for (const LoadedPlugin &p : loaded_plugins()) {
        if (!p.waitEvents) continue;
        const KsTagItem options[] = {{KS_WAIT_TAG_SIGNALS, reinterpret_cast<uintptr_t>(&word)}, {0, 0}};
        if (int err = p.waitEvents(S_of(L), 0, options)) return err;
        if (int id = take_end_request()) return id;
        waited = true;
        break;
    }
    if (!waited) word = wait_signals(word);
    if (word & KS_SIGNAL_BREAK) note_break(); // failed by the next turn, after the plugins have seen it
    return 0;
}

// One turn, repeated until an event is queued or the loop is to end; delivers that event when `deliver`.
int turn(lua_State *L, bool deliver)
{
    for (;;) {
        if (int err = handle_input(L)) return err;
        take_signals(KS_SIGNAL_EVENT_QUEUED); // the queue itself is looked at now
        if (event_queued()) return deliver ? deliver_event(L, nullptr) : 0;
        if (quit_requested()) return 0;
        if (int err = wait_for_signals(L)) return err;
    }
}

// Delivers the events queued so far, not those their handlers queue in turn; counts the handlers run.
int deliver_queued(lua_State *L, int *handled)
{
    uint64_t last = last_event_serial();
    while (event_queued_until(last)) {
        int ran = 0;
        if (int err = deliver_event(L, &ran)) return err;
        if (handled) *handled += ran;
    }
    return 0;
}

// WaitEvent() -> true after delivering one event; false when the loop is to end (the request is then taken).
int cmd_WaitEvent(lua_State *L)
{
    finish_command(L, turn(L, true));
    bool quit = quit_requested();
    request_quit(false);
    lua_pushboolean(L, !quit);
    return 1;
}

// CheckEvents() -> how many handlers ran: the plugins handle their input once, then the events queued
// at this moment are delivered. Never waits.
int cmd_CheckEvents(lua_State *L)
{
    int handled = 0;
    int err = handle_input(L);
    if (!err) err = deliver_queued(L, &handled);
    finish_command(L, err);
    lua_pushinteger(L, handled);
    return 1;
}

// RunEventLoop(): delivers events until the loop is asked to end (EndEventLoop, or an unhandled CloseRequest).
int cmd_RunEventLoop(lua_State *L)
{
    while (!quit_requested()) finish_command(L, turn(L, true));
    request_quit(false);
    return 0;
}

int cmd_EndEventLoop(lua_State *)
{
    request_quit(true);
    return 0;
}

// HideProgram() / ShowProgram(): tell the hooks of kind 2 that the program hides (0) or shows (1).
int cmd_HideProgram(lua_State *)
{
    run_hooks(KS_HOOK_HOST_STATE, 0);
    return 0;
}

int cmd_ShowProgram(lua_State *)
{
    run_hooks(KS_HOOK_HOST_STATE, 1);
    return 0;
}

const HostCommandRow kCommands[] = {
    {"WaitEvent", cmd_WaitEvent},
    {"CheckEvents", cmd_CheckEvents},
    {"RunEventLoop", cmd_RunEventLoop},
    {"EndEventLoop", cmd_EndEventLoop},
    {"HideProgram", cmd_HideProgram},
    {"ShowProgram", cmd_ShowProgram},
    {nullptr, nullptr},
};

} // namespace

int run_pending_work(ScriptState *s, int argument)
{
    if (argument != 1) return KS_ERR_USAGE;
    flush_displays();
    run_hooks(KS_HOOK_EVENT_PUMP, 0);
    if (int id = take_end_request()) return id;
    if (take_break()) return KS_ERR_BREAK;
    return deliver_queued(L_of(s), nullptr);
}

int wait_and_dispatch(ScriptState *s, uint32_t flags, int *quit)
{
    int err = turn(L_of(s), (flags & KS_WAIT_DISPATCH) != 0);
    // The request stays: the script's own loop around this nested one ends too.
    if (quit) *quit = quit_requested() ? 1 : 0;
    return err;
}

void register_event_loop_commands(lua_State *L) { register_commands(L, kCommands); }

} // namespace host
