// The user's input to a display, posted by the widget that shows it, reaches
// the script as events of the host's own classes: "MouseMove",
// "MouseButton", "MouseWheel", "Key", "Character", and "DisplaySize" when
// the widget resized the display. Each event's record is host memory that
// the event queue frees once the event is delivered or dropped.
#include "displays.h"

extern "C" {
#include <lauxlib.h>
}

namespace host {
namespace {

struct InputEvent {
    int display;
    int type; // KS_INPUT_*, or kSizeEvent
    KsInputRecord input;
};

constexpr int kSizeEvent = -1;

struct InputClass {
    int type;
    const char *name;
    KsEventType *handle; // set at start-up
};

InputClass g_classes[] = {
    {KS_INPUT_MOVE, "MouseMove", nullptr},           {KS_INPUT_LEFT_BUTTON, "MouseButton", nullptr},
    {KS_INPUT_RIGHT_BUTTON, "MouseButton", nullptr}, {KS_INPUT_MIDDLE_BUTTON, "MouseButton", nullptr},
    {KS_INPUT_WHEEL, "MouseWheel", nullptr},         {KS_INPUT_KEY, "Key", nullptr},
    {KS_INPUT_CHARACTER, "Character", nullptr},      {kSizeEvent, "DisplaySize", nullptr},
};

const InputClass *class_of(int type)
{
    for (const InputClass &c : g_classes)
        if (c.type == type) return &c;
    return nullptr;
}

void set_integer(lua_State *L, const char *key, lua_Integer value)
{
    lua_pushinteger(L, value);
    lua_setfield(L, -2, key);
}

void set_boolean(lua_State *L, const char *key, bool value)
{
    lua_pushboolean(L, value);
    lua_setfield(L, -2, key);
}

// Adds the event's fields to the handler's table on top of the stack.
int convert(ScriptState *s, KsEventType *, void *record)
{
    lua_State *L = L_of(s);
    const auto *e = static_cast<const InputEvent *>(record);
    const KsInputRecord &in = e->input;
    set_integer(L, "display", e->display);
    switch (e->type) {
    case kSizeEvent:
        set_integer(L, "width", in.x);
        set_integer(L, "height", in.y);
        break;
    case KS_INPUT_KEY:
        set_integer(L, "key", in.code);
        set_boolean(L, "pressed", in.pressed != 0);
        set_integer(L, "modifiers", lua_Integer(in.modifiers));
        break;
    case KS_INPUT_CHARACTER: {
        set_integer(L, "char", in.code);
        std::string text = encode_utf8(uint32_t(in.code));
        lua_pushlstring(L, text.data(), text.size());
        lua_setfield(L, -2, "text");
        break;
    }
    default:
        set_integer(L, "x", in.x);
        set_integer(L, "y", in.y);
        if (e->type == KS_INPUT_WHEEL) set_boolean(L, "down", in.pressed != 0);
        if (e->type >= KS_INPUT_LEFT_BUTTON && e->type <= KS_INPUT_MIDDLE_BUTTON) {
            set_integer(L, "button", e->type);
            set_boolean(L, "pressed", in.pressed != 0);
        }
        break;
    }
    return 0;
}

int post(int display, int type, const KsInputRecord &input)
{
    const InputClass *c = class_of(type);
    if (!c) return KS_ERR_USAGE;
    auto *e = static_cast<InputEvent *>(alloc_mem(sizeof(InputEvent), 0, "input"));
    if (!e) return KS_ERR_MEMORY;
    *e = {display, type, input};
    return post_host_event(c->handle, e);
}

} // namespace

void register_display_input_classes()
{
    for (InputClass &c : g_classes) c.handle = register_host_event_type(c.name, convert);
}

// The host's version decides what input exists: key code 0 (a change of modifiers) from version 6 on,
// character events from version 7 on.
int post_display_input(int display, int type, const KsInputRecord &input)
{
    if (type == KS_INPUT_KEY && input.code == 0 && options().versionMajor < 6) return KS_ERR_USAGE;
    if (type == KS_INPUT_CHARACTER && (options().versionMajor < 7 || input.code <= 0 || input.code > 0x10FFFF))
        return KS_ERR_USAGE;
    return post(display, type, input);
}

int post_display_size(int display, int width, int height)
{
    return post(display, kSizeEvent, KsInputRecord{width, height, 0, 0, 0});
}

} // namespace host
