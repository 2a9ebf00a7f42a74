// System services: information queries, hooks, object types, capabilities and
// the runtime services.
#include "displays.h"

extern "C" {
#include <lauxlib.h>
}

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

namespace host {
namespace {

// One registered hook. Every call for its kind runs function with the userData given at
// registration.
struct Hook {
    int kind;
    KsHook function;
    void *userData;
};

// A registered object type. Its index in g_types is the id that registerObjectType returns, and
// query answers attribute reads for its objects.
struct ObjectType {
    std::string name;
    void *listHead;
    KsObjectQuery query;
};

std::map<int, std::string> g_appInfo; // string keys 0x1A..0x1E
// Numeric answers for queryInfo. set_info_word adds keys or overrides them, including this one.
std::map<int, uintptr_t> g_infoWords = {{KS_INFO_RAISE_LIBRARY_ERRORS, 1}};
std::vector<Hook> g_hooks;
// Nothing here removes an entry, so a type id stays valid and is never reused.
std::vector<ObjectType> g_types; // type id = index
size_t g_objectsFreed = 0;

struct AppInfoKey {
    const char *name;
    int key;
};
// Maps the names set_app_info accepts to their info keys. The entry with a null name ends the
// table.
const AppInfoKey kAppInfoKeys[] = {
    {"title", KS_INFO_APP_TITLE},   {"version", KS_INFO_APP_VERSION},         {"copyright", KS_INFO_APP_COPYRIGHT},
    {"author", KS_INFO_APP_AUTHOR}, {"description", KS_INFO_APP_DESCRIPTION}, {nullptr, 0},
};

// Each item's data must point to storage of the answer's type: a const char * for text keys, a
// uint32_t for word keys. The walk stops at tag 0. Unknown keys are left untouched and are not
// counted. Example: {TITLE, unknown key, 0} with no title set stores "" and returns 1.
int queryInfo(const KsTagItem *list)
{
    int answered = 0;
    for (const KsTagItem *t = list; t && t->tag; t++) {
        int key = int(t->tag);
        // Any key from KS_INFO_APP_TITLE to KS_INFO_APP_DESCRIPTION answers as text; one never set
        // answers an empty string.
        if (key >= KS_INFO_APP_TITLE && key <= KS_INFO_APP_DESCRIPTION) {
            auto it = g_appInfo.find(key);
            *reinterpret_cast<const char **>(t->data) = it == g_appInfo.end() ? "" : it->second.c_str();
            answered++;
        } else if (key == KS_INFO_SYSTEM_CHARSET) {
            *reinterpret_cast<const char **>(t->data) = charset_name();
            answered++;
        } else if (key == KS_INFO_SCRIPT_PATH) {
            *reinterpret_cast<const char **>(t->data) = options().scriptPath.c_str();
            answered++;
        } else if (auto it = g_infoWords.find(key); it != g_infoWords.end()) {
            *reinterpret_cast<uint32_t *>(t->data) = uint32_t(it->second);
            answered++;
        }
    }
    return answered;
}

int registerHook(int kind, KsHook function, void *userData)
{
    // Duplicates are not checked, so the same hook registered twice is called twice.
    if (!function) return KS_ERR_USAGE;
    g_hooks.push_back({kind, function, userData});
    // A new hook learns the current state at once.
    if (kind == KS_HOOK_UTF8_MODE) function(kind, options().utf8Mode, userData);
    return 0;
}

int registerObjectType(ScriptState *, const char *name, void *listHead, KsObjectQuery query)
{
    if (!name || !query) return -1;
    g_types.push_back({name, listHead, query});
    // Ids count from 0 in registration order. A missing name or query gives -1 and registers
    // nothing.
    return int(g_types.size()) - 1;
}

void objectFreed(int, const ScriptId *) { g_objectsFreed++; }

int configureCapability(PluginInfo *, uint32_t, intptr_t, const KsTagItem *) { return 0; }
int enableCapability(PluginInfo *, uint32_t) { return 0; }

// ---- runtime services: what the C library offers, plus tagged memory
int format(char *buffer, size_t size, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    // Returns the length the full text would have, so a result of size or more means the buffer
    // was cut short.
    int n = std::vsnprintf(buffer, size, fmt, ap);
    va_end(ap);
    return n;
}
int compare(const char *a, const char *b) { return std::strcmp(a, b); }
int compareNoCase(const char *a, const char *b) { return compare_no_case(a, b); }
void lowerCase(char *buffer) { lower_case(buffer); }
int toUpper(int c) { return system_upper(c); }
int toLower(int c) { return system_lower(c); }
void *runtimeAlloc(size_t size) { return alloc_mem(size, 0, "runtime"); }

} // namespace

void set_app_info(const char *key, const char *value)
{
    // An unknown key is ignored. The value is copied into a std::string, so the caller's buffer
    // need not live on.
    for (const AppInfoKey *k = kAppInfoKeys; k->name; k++)
        if (std::strcmp(k->name, key) == 0) g_appInfo[k->key] = value;
}

bool is_app_info_key(const char *key)
{
    for (const AppInfoKey *k = kAppInfoKeys; k->name; k++)
        if (std::strcmp(k->name, key) == 0) return true;
    return false;
}

void set_info_word(int key, uintptr_t value) { g_infoWords[key] = value; }

void set_utf8_mode(int mode)
{
    // Any nonzero mode becomes 1 before the hooks see it.
    options().utf8Mode = mode ? 1 : 0;
    for (const Hook &h : g_hooks)
        if (h.kind == KS_HOOK_UTF8_MODE) h.function(h.kind, options().utf8Mode, h.userData);
}

// Returns how many hooks ran; 0 means none is registered for kind.
int run_hooks(int kind, intptr_t value)
{
    int called = 0;
    for (const Hook &h : g_hooks)
        if (h.kind == kind) h.function(h.kind, value, h.userData), called++;
    return called;
}

int query_object_type(lua_State *L, int type, const ScriptId &id, int attribute)
{
    // luaL_error does not return, so the index below is always in range.
    if (type < 0 || size_t(type) >= g_types.size()) luaL_error(L, "Unknown object type %d", type);
    return finish_command(L, g_types[type].query(S_of(L), attribute, &id));
}

size_t object_freed_count() { return g_objectsFreed; }

int memory_range_valid(const void *start, size_t size)
{
    // A null start is never valid. Otherwise the whole range must lie inside one script memory
    // block or one tagged block.
    return start && (script_block_contains(start, size) || tagged_block_contains(start, size)) ? 1 : 0;
}

const KsRuntimeServices runtime_services = {
    format, compare, compareNoCase, lowerCase, toUpper, toLower, runtimeAlloc, free_mem,
};

const KsSystemServices system_services = {
    queryInfo,         register_error,      set_error_string,    set_error_number,    alloc_mem,
    free_mem,          registerHook,        registerObjectType,  objectFreed,         convert_text,
    free_text,         configureCapability, enableCapability,    register_event_type, obtain_plugin_list,
    activate_plugin,   release_plugin_list, hand_to_plugin,      memory_range_valid,  post_event,
    cancel_events,     push_event_handler,  application_request, last_call_error,     run_pending_work,
    wait_and_dispatch, raise_signals,       take_signals,        peek_signals,        wait_signals,
};

const HostApi *host_api()
{
    // One static object: each call rewrites version from the current options and returns the same
    // pointer.
    static HostApi api;
    api.version = uintptr_t(options().versionMajor);
    api.runtime = &runtime_services;
    api.system = &system_services;
    api.files = &file_services;
    api.graphics = &graphics_services;
    api.fonts = &font_services;
    api.script = &script_services;
    api.display = &display_services;
    return &api;
}

} // namespace host
