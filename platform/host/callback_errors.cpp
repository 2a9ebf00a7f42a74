// Script functions that plugins and the host's loops call: the protected call,
// where its last failure happened, the error value kept for re-raising, and
// the application requests that forget it or end the running function.
#include "host.h"

extern "C" {
#include <lauxlib.h>
}

#include <cctype>
#include <cstring>

namespace host {
namespace {

// The error value of a failed callback, kept until a command re-raises it or a plugin reports it handled.
struct KeptError {
    lua_State *L = nullptr;
    int ref = LUA_NOREF;
    int code = 0;
};

struct LastCall {
    bool failed = false;
    std::string text;
    int line = -1;
    std::string function;
    std::string file;
};

KeptError g_kept;
LastCall g_last;
int g_endRequest = 0; // an error id the running script function is to end with, or 0

// "src:12: text" -> "text": the location Lua puts in front of a message raised from Lua code.
const char *without_location(const char *message)
{
    for (const char *c = std::strchr(message, ':'); c; c = std::strchr(c + 1, ':')) {
        const char *d = c + 1;
        if (!std::isdigit(static_cast<unsigned char>(*d))) continue;
        while (std::isdigit(static_cast<unsigned char>(*d))) d++;
        if (d[0] == ':' && d[1] == ' ' && !std::memchr(message, '\n', size_t(c - message))) return d + 2;
        break;
    }
    return message;
}

std::string error_text(lua_State *L, int index)
{
    if (const char *text = lua_type(L, index) == LUA_TSTRING ? lua_tostring(L, index) : nullptr)
        return without_location(text);
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

// The name under which a loaded module (or the global table) holds the function on top; empty when none.
std::string loaded_name(lua_State *L)
{
    int function = lua_gettop(L);
    std::string name;
    lua_getfield(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    lua_pushnil(L);
    while (name.empty() && lua_next(L, function + 1)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, -2)) {
                if (lua_type(L, -2) == LUA_TSTRING && lua_rawequal(L, -1, function)) {
                    std::string module = lua_tostring(L, -4);
                    name = module == LUA_GNAME ? lua_tostring(L, -2) : module + "." + lua_tostring(L, -2);
                    lua_pop(L, 2);
                    break;
                }
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, function - 1);
    return name;
}

// Message handler of the protected call: notes where the error came from (the first Lua function on the
// stack, so an error a C command raised is placed at its caller's line) and leaves the value as it is.
int note_failure(lua_State *L)
{
    g_last = LastCall{true, error_text(L, 1), -1, "?", "?"};
    lua_Debug ar;
    for (int level = 1; lua_getstack(L, level, &ar); level++) {
        lua_getinfo(L, "Slnf", &ar);
        if (ar.what[0] == 'C') {
            lua_pop(L, 1);
            continue;
        }
        g_last.line = ar.currentline;
        g_last.file = ar.short_src;
        // A function called from C (as callbacks are) has no call-site name; look for it in the loaded modules.
        // A local function has neither: it is named by where it was defined, as Lua's tracebacks do.
        std::string name = ar.name ? ar.name : loaded_name(L);
        if (name.empty() && ar.linedefined > 0)
            name = std::string("function <") + ar.short_src + ":" + std::to_string(ar.linedefined) + ">";
        if (!name.empty()) g_last.function = name;
        break;
    }
    lua_settop(L, 1);
    return 1;
}

void keep_error(lua_State *L, int code)
{
    forget_kept_error();
    // The main thread lives as long as the registry; a coroutine the call ran in may be collected first.
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    g_kept.L = lua_tothread(L, -1);
    lua_pop(L, 1);
    g_kept.ref = luaL_ref(L, LUA_REGISTRYINDEX);
    g_kept.code = code;
}

} // namespace

int protected_call(ScriptState *s, int nargs, int nresults)
{
    lua_State *L = L_of(s);
    int base = lua_gettop(L) - nargs; // where the function is
    if (nargs < 0 || base < 1) return KS_ERR_USAGE;
    if (!lua_checkstack(L, 1)) return KS_ERR_MEMORY;
    lua_pushcfunction(L, note_failure);
    lua_insert(L, base);
    int status = lua_pcall(L, nargs, nresults, base);
    lua_remove(L, base);
    if (status == LUA_OK) return 0;
    if (status == LUA_ERRMEM) g_last = LastCall{true, error_text(L, -1), -1, "?", "?"}; // no handler ran
    int code = status == LUA_ERRMEM ? KS_ERR_MEMORY : raised_code(L, -1);
    // Kept for every failure: re-raising the value keeps the message a code had when it was raised.
    keep_error(L, code ? code : KS_ERR_CALLBACK);
    return code ? code : KS_ERR_CALLBACK;
}

int push_kept_error(lua_State *L, int code)
{
    if (g_kept.ref == LUA_NOREF || (code != KS_ERR_CALLBACK && code != g_kept.code)) return 0;
    lua_rawgeti(L, LUA_REGISTRYINDEX, g_kept.ref);
    int kept = g_kept.code;
    forget_kept_error();
    return kept;
}

void forget_kept_error()
{
    if (g_kept.ref != LUA_NOREF) luaL_unref(g_kept.L, LUA_REGISTRYINDEX, g_kept.ref);
    g_kept = KeptError{};
}

int take_end_request()
{
    int id = g_endRequest;
    g_endRequest = 0;
    return id;
}

int application_request(int code, intptr_t argument)
{
    switch (code) {
    case KS_REQUEST_CALLBACK_HANDLED:
        forget_kept_error();
        g_last = LastCall{};
        return 0;
    case KS_REQUEST_END_FUNCTION:
        if (argument <= KS_MAX_RESULTS || argument > INT32_MAX) return KS_ERR_USAGE; // not an error code
        g_endRequest = int(argument);
        return 0;
    default: return KS_ERR_USAGE;
    }
}

int last_call_error(KsCallError *out)
{
    if (!out || !g_last.failed) return -1;
    *out = {g_last.text.c_str(), g_last.line, g_last.function.c_str(), g_last.file.c_str()};
    return 0;
}

void release_callback_errors()
{
    forget_kept_error();
    g_last = LastCall{};
    g_endRequest = 0;
}

} // namespace host
