// The plugin list service: which plugins are loaded, activating one, and
// handing a record from one plugin to another. Activations and hand-overs
// are logged for scripts.
#include "host.h"

extern "C" {
#include <lauxlib.h>
}

#include <cstring>

namespace host {
namespace {

// One logged hand-over. The record is copied by value from the caller's pointer, so the log does
// not depend on the sender keeping it. `from` is empty when the sender or its module name is null.
struct HandOver {
    std::string to;
    std::string from;
    KsPumpRecord record;
};

// Both logs only grow during the run. Nothing in this file clears them, and only the two script
// commands below read them.
std::vector<std::string> g_activations;
std::vector<HandOver> g_handOvers;

} // namespace

KsPluginNode *obtain_plugin_list()
{
    // `link` always points at the `next` field still to fill, so nodes are appended in load order
    // without walking to the tail. Nodes are cleared on allocation, so the last `next` is null. If
    // no plugin is loaded, the result is null.
    KsPluginNode *head = nullptr, **link = &head;
    for (const LoadedPlugin &p : loaded_plugins()) {
        auto *node = static_cast<KsPluginNode *>(alloc_mem(sizeof(KsPluginNode), 1, "pluginlist"));
        // If an allocation fails, the list stops short and the nodes built so far are returned,
        // with no error.
        if (!node) break;
        // Falls back to the plugin's own name when InitPlugin set none. The pointer refers to the
        // plugin's strings, not a copy.
        node->moduleName = p.info->moduleName ? p.info->moduleName : p.name;
        node->info = p.info;
        *link = node;
        link = &node->next;
    }
    return head;
}

int activate_plugin(KsPluginNode *plugin)
{
    if (!plugin || !plugin->moduleName) return KS_ERR_USAGE;
    // Activating only logs the name; the plugin is not called. Activating the same plugin twice
    // logs it twice.
    g_activations.emplace_back(plugin->moduleName);
    return 0;
}

void release_plugin_list(KsPluginNode *list)
{
    while (list) {
        KsPluginNode *next = list->next;
        // Each node is its own "pluginlist" block. A null list frees nothing.
        free_mem(list);
        list = next;
    }
}

int hand_to_plugin(const char *moduleName, PluginInfo *from, const void *record)
{
    if (!moduleName || !record) return KS_ERR_USAGE;
    for (const LoadedPlugin &p : loaded_plugins()) {
        // The name is matched with the same fallback that obtain_plugin_list uses. An unknown name
        // logs nothing and gives KS_ERR_USAGE.
        const char *name = p.info->moduleName ? p.info->moduleName : p.name;
        if (std::strcmp(name, moduleName) != 0) continue;
        g_handOvers.push_back(
            {moduleName, from && from->moduleName ? from->moduleName : "", *static_cast<const KsPumpRecord *>(record)});
        return 0;
    }
    return KS_ERR_USAGE;
}

namespace {

// PluginActivations() -> the module names of the plugins activated, in order.
int cmd_PluginActivations(lua_State *L)
{
    // Lua arrays start at 1, hence i + 1.
    lua_createtable(L, int(g_activations.size()), 0);
    for (size_t i = 0; i < g_activations.size(); i++) {
        lua_pushstring(L, g_activations[i].c_str());
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    return 1;
}

// PluginHandOvers() -> {{to=, from=, kind=, version=, pump=boolean}, ...}
int cmd_PluginHandOvers(lua_State *L)
{
    lua_createtable(L, int(g_handOvers.size()), 0);
    for (size_t i = 0; i < g_handOvers.size(); i++) {
        const HandOver &h = g_handOvers[i];
        lua_createtable(L, 0, 5);
        lua_pushstring(L, h.to.c_str());
        lua_setfield(L, -2, "to");
        lua_pushstring(L, h.from.c_str());
        lua_setfield(L, -2, "from");
        lua_pushinteger(L, lua_Integer(h.record.kind));
        lua_setfield(L, -2, "kind");
        lua_pushinteger(L, lua_Integer(h.record.version));
        lua_setfield(L, -2, "version");
        // Scripts see only whether a pump was set, never the pointer.
        lua_pushboolean(L, h.record.pump != nullptr);
        lua_setfield(L, -2, "pump");
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    return 1;
}

// The null row ends the table for register_commands.
const HostCommandRow kCommands[] = {
    {"PluginActivations", cmd_PluginActivations},
    {"PluginHandOvers", cmd_PluginHandOvers},
    {nullptr, nullptr},
};

} // namespace

void register_plugin_list_commands(lua_State *L) { register_commands(L, kCommands); }

} // namespace host
