// The palette-screen request of the display services, logged for scripts,
// with an answer a script can set.
#include "displays.h"

extern "C" {
#include <lauxlib.h>
}

namespace host {
namespace {

// One logged call to adapt_to_palette_screen. It holds the calling plugin's module name (empty
// when info or its module name is null), the mode, and a copy of the option tags.
struct PaletteRequest {
    std::string plugin;
    int mode;
    std::vector<KsTagItem> options;
};

// Every request so far, in call order. Nothing in this file clears it, so each
// PaletteScreenRequests call reports all of them again.
std::vector<PaletteRequest> g_requests;
// Each later request returns this value until a script sets another one.
int g_answer = 0;

} // namespace

int adapt_to_palette_screen(PluginInfo *info, int mode, const KsTagItem *options)
{
    PaletteRequest r{info && info->moduleName ? info->moduleName : "", mode, {}};
    // Copies tags up to the first one whose tag is 0; that end item itself is not kept. A null
    // list gives no options.
    for (const KsTagItem *t = options; t && t->tag; t++) r.options.push_back(*t);
    g_requests.push_back(r);
    return g_answer;
}

namespace {

// SetPaletteScreenResult(code): what palette-screen requests answer from now (0: success).
int cmd_SetPaletteScreenResult(lua_State *L)
{
    g_answer = int(luaL_checkinteger(L, 1));
    return 0;
}

// PaletteScreenRequests() -> {{plugin=, mode=, options={[tag]=data, ...}}, ...}
int cmd_PaletteScreenRequests(lua_State *L)
{
    lua_createtable(L, int(g_requests.size()), 0);
    for (size_t i = 0; i < g_requests.size(); i++) {
        const PaletteRequest &r = g_requests[i];
        lua_createtable(L, 0, 3);
        lua_pushstring(L, r.plugin.c_str());
        lua_setfield(L, -2, "plugin");
        lua_pushinteger(L, r.mode);
        lua_setfield(L, -2, "mode");
        lua_newtable(L);
        for (const KsTagItem &t : r.options) {
            lua_pushinteger(L, lua_Integer(t.data));
            // Options are keyed by tag number, so a tag given twice keeps only its last data.
            lua_rawseti(L, -2, lua_Integer(t.tag));
        }
        lua_setfield(L, -2, "options");
        // Request i goes to Lua index i + 1, so the first request is at 1.
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    return 1;
}

const HostCommandRow kCommands[] = {
    {"SetPaletteScreenResult", cmd_SetPaletteScreenResult},
    {"PaletteScreenRequests", cmd_PaletteScreenRequests},
    {nullptr, nullptr},
};

} // namespace

void register_screen_commands(lua_State *L) { register_commands(L, kCommands); }

} // namespace host
