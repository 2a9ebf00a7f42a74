// The desktop clipboard for scripts: text in and out through the widget
// layer's clipboard (the desktop's CLIPBOARD while windows are shown there,
// the layer's own otherwise) and its primary selection.
#include "host.h"

#include "toolkit/testing.h"

extern "C" {
#include <lauxlib.h>
}

#include <cstring>
#include <string>

namespace host {
namespace {

// The selection an optional argument names: "clipboard" (the default) or "primary".
bool primary_arg(lua_State *L, int index)
{
    const char *name = luaL_optstring(L, index, "clipboard");
    if (std::strcmp(name, "clipboard") == 0) return false;
    if (std::strcmp(name, "primary") == 0) return true;
    return luaL_error(L, "Unknown selection \"%s\": \"clipboard\" or \"primary\"!", name) != 0;
}

// SetClipboardText(text$[, "clipboard"|"primary"])
int cmd_SetClipboardText(lua_State *L)
{
    const char *text = luaL_checkstring(L, 1);
    tk::setSelectionText(primary_arg(L, 2), text);
    return 0;
}

// GetClipboardText(["clipboard"|"primary"]) -> text$
int cmd_GetClipboardText(lua_State *L)
{
    const bool primary = primary_arg(L, 1);
    const std::string text = tk::selectionText(primary);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

const HostCommandRow kClipboardCommands[] = {
    {"SetClipboardText", cmd_SetClipboardText},
    {"GetClipboardText", cmd_GetClipboardText},
    {nullptr, nullptr},
};

} // namespace

void register_clipboard_commands(lua_State *L) { register_commands(L, kClipboardCommands); }

} // namespace host
