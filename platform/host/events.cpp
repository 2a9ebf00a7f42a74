// Event classes that plugins register (a name and a converter), the host's
// event queue, the script's handlers per class, and delivering one event.
// Besides the plugins' classes there are two of the host's own:
// "CloseRequest" (posted with a null type) and "UserEvent" (PostUserEvent),
// and the host's input classes of displays, whose records the host frees.
#include "host.h"

extern "C" {
#include <lauxlib.h>
}

#include <cstring>
#include <memory>

struct KsEventType {
    std::string name;
    KsEventConverter converter; // null for the host's own classes
    int handler = LUA_NOREF;    // the script's handler value; only the first class of a name keeps one
    bool hostRecord = false;    // the host's own input classes: records are host memory, freed once used
};

namespace host {
namespace {

struct QueuedEvent {
    QueuedEvent *next;
    KsEventType *type;
    void *record;
    int data; // UserEvent: reference to its value, or LUA_NOREF
    uint64_t serial;
};

KsEventType g_closeRequest{"CloseRequest", nullptr};
KsEventType g_userEvent{"UserEvent", nullptr};
std::vector<std::unique_ptr<KsEventType>> g_eventTypes;
std::vector<std::unique_ptr<KsEventType>> g_hostTypes; // the host's classes with converters (display input)
QueuedEvent *g_head = nullptr;
QueuedEvent *g_tail = nullptr;
uint64_t g_serial = 0; // serial of the last queued event
bool g_quitRequested = false;

// The class that holds the handler of a name: the host's own, else the first registered one.
KsEventType *find_class(const char *name)
{
    for (KsEventType *own : {&g_closeRequest, &g_userEvent})
        if (own->name == name) return own;
    for (auto &type : g_hostTypes)
        if (type->name == name) return type.get();
    for (auto &type : g_eventTypes)
        if (type->name == name) return type.get();
    return nullptr;
}

KsEventType *handler_class(KsEventType *type) { return type ? find_class(type->name.c_str()) : &g_closeRequest; }

int queue_event(KsEventType *type, void *record, int data)
{
    auto *e = static_cast<QueuedEvent *>(alloc_mem(sizeof(QueuedEvent), 0, "event"));
    if (!e) return KS_ERR_MEMORY;
    *e = {nullptr, type, record, data, ++g_serial};
    if (g_tail)
        g_tail->next = e;
    else
        g_head = e;
    g_tail = e;
    raise_signals(KS_SIGNAL_EVENT_QUEUED); // wakes a wait for the queue
    return 0;
}

void drop_data(lua_State *L, int data)
{
    if (data != LUA_NOREF) luaL_unref(L, LUA_REGISTRYINDEX, data);
}

// A record of one of the host's own input classes goes once it has been delivered or dropped.
void drop_record(KsEventType *type, void *record)
{
    if (type && type->hostRecord && record) free_mem(record);
}

bool is_host_class(const char *name)
{
    KsEventType *cls = find_class(name);
    if (cls == &g_closeRequest || cls == &g_userEvent) return true;
    for (auto &type : g_hostTypes)
        if (type.get() == cls) return true;
    return false;
}

void clear_handler(lua_State *L, KsEventType *cls)
{
    if (cls->handler != LUA_NOREF) luaL_unref(L, LUA_REGISTRYINDEX, cls->handler);
    cls->handler = LUA_NOREF;
}

void set_handler(lua_State *L, KsEventType *cls, int value)
{
    clear_handler(L, cls);
    if (!lua_toboolean(L, value)) return; // nil or false: no handler
    lua_pushvalue(L, value);
    cls->handler = luaL_ref(L, LUA_REGISTRYINDEX);
}

// The name a table key stands for, for the error about an unknown one.
const char *key_text(lua_State *L, int index)
{
    int type = lua_type(L, index);
    return type == LUA_TSTRING || type == LUA_TNUMBER ? lua_tostring(L, index) : luaL_typename(L, index);
}

// InstallEventHandler{Class = function or value, ...}: keys are event class names; nil or false removes.
// Every key is checked before any handler changes.
int cmd_InstallEventHandler(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 1);
    int unknown = 0;
    lua_pushnil(L);
    while (!unknown && lua_next(L, 1)) {
        lua_pop(L, 1);
        if (lua_type(L, -1) != LUA_TSTRING || !find_class(lua_tostring(L, -1))) {
            set_error_string(key_text(L, -1));
            unknown = 1;
        }
    }
    if (unknown) raise_error(L, KS_ERR_UNKNOWN_OPTION);
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        set_handler(L, find_class(lua_tostring(L, -2)), lua_gettop(L));
        lua_pop(L, 1);
    }
    return 0;
}

// PostUserEvent([value]): queues a "UserEvent"; its handler's table carries the value as "data".
int cmd_PostUserEvent(lua_State *L)
{
    int data = LUA_NOREF;
    if (!lua_isnoneornil(L, 1)) {
        lua_settop(L, 1);
        data = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    int err = queue_event(&g_userEvent, nullptr, data);
    if (err) drop_data(L, data);
    return finish_command(L, err);
}

// EventTypes() -> the names of the registered event classes, in registration order.
int cmd_EventTypes(lua_State *L)
{
    lua_createtable(L, int(g_eventTypes.size()), 0);
    for (size_t i = 0; i < g_eventTypes.size(); i++) {
        lua_pushstring(L, g_eventTypes[i]->name.c_str());
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    return 1;
}

// RunHooks(kind, value) -> how many hooks of that kind were called.
int cmd_RunHooks(lua_State *L)
{
    int kind = int(luaL_checkinteger(L, 1));
    intptr_t value = intptr_t(luaL_optinteger(L, 2, 0));
    lua_pushinteger(L, run_hooks(kind, value));
    return 1;
}

const HostCommandRow kCommands[] = {
    {"InstallEventHandler", cmd_InstallEventHandler},
    {"PostUserEvent", cmd_PostUserEvent},
    {"EventTypes", cmd_EventTypes},
    {"RunHooks", cmd_RunHooks},
    {nullptr, nullptr},
};

} // namespace

KsEventType *register_event_type(const char *name, KsEventConverter converter)
{
    // The host's own class names stay the host's: a script could not tell the two apart.
    if (!name || !*name || !converter || is_host_class(name)) return nullptr;
    g_eventTypes.push_back(std::make_unique<KsEventType>(KsEventType{name, converter}));
    return g_eventTypes.back().get();
}

KsEventType *register_host_event_type(const char *name, KsEventConverter converter)
{
    for (auto &type : g_hostTypes)
        if (type->name == name) return type.get();
    g_hostTypes.push_back(std::make_unique<KsEventType>(KsEventType{name, converter}));
    g_hostTypes.back()->hostRecord = true;
    return g_hostTypes.back().get();
}

int post_host_event(KsEventType *type, void *record)
{
    int err = queue_event(type, record, LUA_NOREF);
    if (err) drop_record(type, record);
    return err;
}

int post_event(KsEventType *type, void *record)
{
    if (type) { // only a handle registerEventType gave: anything else would reach no converter the host knows
        bool known = false;
        for (auto &t : g_eventTypes) known |= t.get() == type;
        if (!known) return KS_ERR_USAGE;
    }
    return queue_event(type, type ? record : nullptr, LUA_NOREF);
}

int cancel_events(KsEventType *type, void *record)
{
    int removed = 0;
    QueuedEvent *previous = nullptr;
    for (QueuedEvent *e = g_head; e;) {
        QueuedEvent *next = e->next;
        if (e->type == type && e->record == record) {
            if (previous)
                previous->next = next;
            else
                g_head = next;
            if (g_tail == e) g_tail = previous;
            drop_record(e->type, e->record);
            free_mem(e); // plugin events carry no script data
            removed++;
        } else {
            previous = e;
        }
        e = next;
    }
    return removed;
}

int push_event_handler(ScriptState *s, KsEventType *type)
{
    KsEventType *cls = handler_class(type);
    if (!cls || cls->handler == LUA_NOREF) return -1;
    return lua_rawgeti(L_of(s), LUA_REGISTRYINDEX, cls->handler);
}

bool event_queued() { return g_head != nullptr; }
uint64_t last_event_serial() { return g_serial; }
bool event_queued_until(uint64_t serial) { return g_head && g_head->serial <= serial; }

bool quit_requested() { return g_quitRequested; }
void request_quit(bool on) { g_quitRequested = on; }

int deliver_event(lua_State *L, int *handled)
{
    QueuedEvent *e = g_head;
    if (!e) return 0;
    if (!lua_checkstack(L, 8)) return KS_ERR_MEMORY; // handler, table, converter's fields, the call
    g_head = e->next;
    if (!g_head) g_tail = nullptr;
    KsEventType *type = e->type ? e->type : &g_closeRequest;
    void *record = e->record;
    int data = e->data;
    free_mem(e);

    KsEventType *cls = handler_class(type);
    if (cls->handler == LUA_NOREF || lua_rawgeti(L, LUA_REGISTRYINDEX, cls->handler) != LUA_TFUNCTION) {
        if (cls->handler != LUA_NOREF) lua_pop(L, 1);
        drop_data(L, data);
        drop_record(type, record);
        if (type == &g_closeRequest) g_quitRequested = true; // the default: the script's loop ends
        return 0;
    }
    lua_createtable(L, 0, 4);
    lua_pushstring(L, type->name.c_str());
    lua_setfield(L, -2, "action");
    if (data != LUA_NOREF) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, data);
        lua_setfield(L, -2, "data");
        drop_data(L, data);
    }
    if (type->converter) {
        int table = lua_gettop(L);
        int err = type->converter(S_of(L), type, record);
        drop_record(type, record);
        lua_settop(L, table);
        if (err) {
            lua_pop(L, 2);
            return err;
        }
    }
    if (handled) *handled = 1;
    return protected_call(S_of(L), 1, 0);
}

void release_events(lua_State *L)
{
    while (QueuedEvent *e = g_head) {
        g_head = e->next;
        drop_data(L, e->data);
        drop_record(e->type, e->record);
        free_mem(e);
    }
    g_tail = nullptr;
    for (KsEventType *own : {&g_closeRequest, &g_userEvent}) clear_handler(L, own);
    for (auto &type : g_eventTypes) clear_handler(L, type.get());
    for (auto &type : g_hostTypes) clear_handler(L, type.get());
    g_quitRequested = false;
}

void register_event_commands(lua_State *L) { register_commands(L, kCommands); }

} // namespace host
