// The stand-in Kestrune host: shared state and the service families.
// Each service family lives in its own file; this header ties them together.
#pragma once

#include "kestrune.h"

extern "C" {
#include <lua.h>
}

#include <string>
#include <vector>

namespace host {

// One row of a table of the host's own script commands; the table ends with a null name.
struct HostCommandRow {
    const char *name;
    lua_CFunction function;
};
void register_commands(lua_State *L, const HostCommandRow *rows); // commands.cpp: as globals

inline lua_State *L_of(ScriptState *s) { return reinterpret_cast<lua_State *>(s); }
inline ScriptState *S_of(lua_State *L) { return reinterpret_cast<ScriptState *>(L); }

// ---- options and identity
// The system character set.
enum class Charset { Utf8, Latin1, Unknown };

struct Options {
    int versionMajor = 10;
    int versionMinor = 0;
    int utf8Mode = 1;
    Charset charset = Charset::Utf8;
    std::string pluginDir;
    std::string scriptPath; // the script being run, as given on the command line
};
Options &options();

// ---- memory.cpp: tagged blocks, report at exit, injected failures
void *alloc_mem(size_t size, int clear, const char *tag);
void free_mem(void *block);
size_t held_blocks(const char *tag); // tag null: all
// Whether [start, start + size) lies inside one live block: a plugin allocation, or a script memory block.
bool range_inside(const void *block, size_t blockSize, const void *start, size_t size);
bool tagged_block_contains(const void *start, size_t size);
bool script_block_contains(const void *start, size_t size);
int report_held_memory();                        // prints the report; returns the number of blocks still held
void fail_allocation(long nth, const char *tag); // nth 0 switches injection off
void configure_failures_from_env();

// ---- errors.cpp: custom messages, arguments, host codes, raising
int register_error(const char *text);
void set_error_string(const char *text);
void set_error_number(int number);
// Formats the message for an error code (custom id or host code) with the pending arguments.
std::string error_message(int code);
int last_error_code();
[[noreturn]] void raise_error(lua_State *L, int code);
// Turns a command's return value into its result count, raising the error it names.
int finish_command(lua_State *L, int result);
// The code whose raise_error pushed the message at index (the last one raised), or 0.
int raised_code(lua_State *L, int index);

// ---- charset.cpp: the system character set, text conversion and case mapping
Charset parse_charset(const char *name); // "utf-8" or "iso-8859-1", any case; Unknown otherwise
const char *charset_name();              // KS_CHARSET_UTF8 or KS_CHARSET_ISO_8859_1
// One UTF-8 sequence at p: its length (0 when it is not valid UTF-8 or p is at the end) and code point.
size_t decode_utf8(const unsigned char *p, uint32_t *code);
std::string encode_utf8(uint32_t code);
int system_lower(int c); // a byte (ISO-8859-1) or a code point (UTF-8)
int system_upper(int c);
int compare_no_case(const char *a, const char *b);
void lower_case(char *buffer);
char *convert_text(const char *text, int from, int to);
void free_text(char *text);

// ---- system.cpp: information, hooks, object types, capabilities, runtime services
void set_app_info(const char *key, const char *value);
bool is_app_info_key(const char *key);
void set_info_word(int key, uintptr_t value);
void set_utf8_mode(int mode);
int query_object_type(lua_State *L, int type, const ScriptId &id, int attribute);
size_t object_freed_count();
int run_hooks(int kind, intptr_t value); // calls every hook of that kind; returns how many

// ---- signals.cpp: the signal word, its wake-up descriptor, Ctrl-C
constexpr uint32_t KS_SIGNAL_EVENT_QUEUED = 0x1u;  // raised by every posted event
constexpr uint32_t KS_SIGNAL_DESKTOP_INPUT = 0x2u; // a display's own desktop window has input to read
void raise_signals(uint32_t bits);                 // safe from any thread and from a POSIX signal handler
uint32_t take_signals(uint32_t mask);
uint32_t peek_signals(uint32_t mask);
uint32_t wait_signals(uint32_t mask); // blocks in poll() until a bit of mask is set; takes and answers them
int start_signals(lua_State *L);      // the descriptor and the SIGINT handler; 0, or -1
void end_script_breaks();             // the script has ended: Ctrl-C no longer stops Lua code
void note_break();                    // a wait received the break bit (taken from the word)
bool take_break();                    // whether a break is pending; clears it and the Lua break hook

// ---- callback_errors.cpp: protected calls of script functions, kept errors, application requests
int protected_call(ScriptState *s, int nargs, int nresults); // 0 or an error code (1010 for a Lua error)
// Pushes the kept error value when `code` is 1010 or the code it was kept with; answers that code, or 0.
int push_kept_error(lua_State *L, int code);
void forget_kept_error();
int take_end_request(); // the id a KS_REQUEST_END_FUNCTION asked for (cleared), or 0
int application_request(int code, intptr_t argument);
int last_call_error(KsCallError *out);
void release_callback_errors();

// ---- events.cpp: event classes, the queue, the script's handlers
KsEventType *register_event_type(const char *name, KsEventConverter converter);
int post_event(KsEventType *type, void *record);
int cancel_events(KsEventType *type, void *record);
int push_event_handler(ScriptState *s, KsEventType *type);
// The host's own classes with a converter (display input); their records are host memory (alloc_mem) that the
// host frees after delivery or when the event is dropped, also when posting fails.
KsEventType *register_host_event_type(const char *name, KsEventConverter converter);
int post_host_event(KsEventType *type, void *record);
bool event_queued();
uint64_t last_event_serial();             // of the last event queued
bool event_queued_until(uint64_t serial); // whether the first queued event was queued by then
bool quit_requested();
void request_quit(bool on);
// Takes the first queued event and runs its handler (*handled = 1 when a function ran); 0 or an error code.
int deliver_event(lua_State *L, int *handled);
void release_events(lua_State *L); // queued events and handlers go at script end
void register_event_commands(lua_State *L);

// ---- event_loop.cpp: the loop commands and the nested-loop services
int run_pending_work(ScriptState *s, int argument);
int wait_and_dispatch(ScriptState *s, uint32_t flags, int *quit);
void register_event_loop_commands(lua_State *L);

// ---- plugin_list.cpp, screens.cpp: the plugin list, palette screens
KsPluginNode *obtain_plugin_list();
int activate_plugin(KsPluginNode *plugin);
void release_plugin_list(KsPluginNode *list);
int hand_to_plugin(const char *moduleName, PluginInfo *from, const void *record);
void register_plugin_list_commands(lua_State *L);
void register_screen_commands(lua_State *L);

// ---- files.cpp
void define_virtual_file(const std::string &name, const std::string &data);
void release_virtual_files();

// ---- brushes.cpp, anims.cpp
void register_brush_commands(lua_State *L);
void free_all_brushes(); // vector brushes go back to their plugins
void register_anim_commands(lua_State *L);
void register_font_commands(lua_State *L);      // fonts.cpp
void register_memory_commands(lua_State *L);    // script_memory.cpp
void register_clipboard_commands(lua_State *L); // clipboard.cpp: through the widget layer

// The entry points of a plugin that loads anims.
struct AnimLoader {
    KsOpenAnim openAnim;
    KsLoadFrame loadFrame;
    KsFreeFrame freeFrame;
    KsCloseAnim closeAnim;
    KsPixelCallback getFrame;
    KsTransformCallback transformFrame;
    KsFreeCallback freeVectorFrame;
};
const AnimLoader *first_anim_loader();
const AnimLoader *next_anim_loader(const AnimLoader *loader);
void free_all_anims();

// ---- the service tables handed to plugins
extern const KsRuntimeServices runtime_services;
extern const KsSystemServices system_services;
extern const KsFileServices file_services;
extern const KsScriptServices script_services;
extern const KsGraphicsServices graphics_services;
extern const KsFontServices font_services;
const HostApi *host_api();

// ---- script_stack.cpp helpers the host's own commands use too
int read_id(lua_State *L, int pos, ScriptId *id);
void push_command(lua_State *L, KsCommand command);

// ---- plugins.cpp: plugin files and their libraries
int load_plugin(lua_State *L, const char *name, std::string &error);  // 0 or -1 with error set
int require_plugin(lua_State *L, const char *name, int optionsIndex); // raises on failure
const char *help_string(const char *library, const char *command);
void free_plugin_libraries(lua_State *L);
void close_plugins();
struct LoadedPlugin {
    const char *name; // module name as required by scripts
    const PluginInfo *info;
    KsHandleEvents handleEvents; // null when the plugin does not export it
    KsWaitEvents waitEvents;
};
std::vector<LoadedPlugin> loaded_plugins(); // in load order

// ---- commands.cpp: the host's own script commands
void register_host_commands(lua_State *L);

} // namespace host
