// "probe": a small plugin that lets test scripts reach the host services a
// plugin uses (memory, errors, hooks, object types, text, files, options,
// events, loops, callbacks and signals).
#include "kestrune.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

const HostApi *g_api;
PluginInfo *g_info;
int g_errSame1, g_errSame2, g_errFormat;
intptr_t g_utf8 = -1;
int g_type = -1;
std::string g_options; // what the last RequirePlugin saw

const KsScriptServices &S() { return *g_api->script; }

void hook(int, intptr_t value, void *) { g_utf8 = value; }

// Objects of the probe type: ids 1..3 exist and answer attribute 1 with id * 10.
int query(ScriptState *s, int attribute, const ScriptId *id)
{
    if (id->number < 1 || id->number > 3) return g_errFormat;
    if (attribute != 1) return KS_ERR_UNKNOWN_ATTR;
    S().pushInteger(s, id->number * 10);
    return 1;
}

int cmd_Leak(ScriptState *s)
{
    size_t n;
    const char *tag = S().checkString(s, 1, &n);
    void *p = g_api->system->allocMem(16, 1, tag);
    S().pushInteger(s, p ? 1 : 0);
    return 1;
}

int cmd_AllocFree(ScriptState *s)
{
    size_t n;
    const char *tag = S().checkString(s, 1, &n);
    auto *p = static_cast<unsigned char *>(g_api->system->allocMem(64, 1, tag));
    if (!p) return KS_ERR_MEMORY;
    int clear = 1;
    for (int i = 0; i < 64; i++) clear &= p[i] == 0;
    g_api->system->freeMem(p);
    S().pushInteger(s, clear);
    return 1;
}

int cmd_Fail(ScriptState *s)
{
    int which = int(S().checkInteger(s, 1));
    size_t n;
    const char *arg = S().optString(s, 2, "", &n);
    if (which == 1) return g_errSame1;
    if (which == 2) return g_errSame2;
    if (which == 3) {
        g_api->system->setErrorString(arg);
        g_api->system->setErrorNumber(int(S().optInteger(s, 3, 0)));
        return g_errFormat;
    }
    if (which == 4) S().raiseError(s, KS_ERR_TABLE_FIELD);
    g_api->system->setErrorString(arg);
    return which; // a host code
}

int cmd_ErrorIds(ScriptState *s)
{
    S().pushInteger(s, g_errSame1);
    S().pushInteger(s, g_errSame2);
    return 2;
}

int cmd_Utf8(ScriptState *s)
{
    S().pushInteger(s, g_utf8);
    return 1;
}

int cmd_Type(ScriptState *s)
{
    S().pushInteger(s, g_type);
    return 1;
}

int cmd_Options(ScriptState *s)
{
    S().pushString(s, g_options.c_str());
    return 1;
}

// Convert(text, from, to) -> converted text, or nil when it cannot be converted.
int cmd_Convert(ScriptState *s)
{
    size_t n;
    const char *text = S().checkString(s, 1, &n);
    char *out = g_api->system->convertText(text, int(S().checkInteger(s, 2)), int(S().checkInteger(s, 3)));
    if (!out) {
        S().pushNil(s);
        return 1;
    }
    S().pushString(s, out);
    g_api->system->freeText(out);
    return 1;
}

// Info(key) -> the string (keys 0x1A..0x1E) or word answered, and the count answered.
int cmd_Info(ScriptState *s)
{
    int key = int(S().checkInteger(s, 1));
    const char *text = nullptr;
    uint32_t word = 1;
    KsTagItem list[2] = {{uintptr_t(key), (key >= 0x1A && key <= 0x1E) || key == KS_INFO_SYSTEM_CHARSET
                                              ? uintptr_t(&text)
                                              : uintptr_t(&word)},
                         {0, 0}};
    int answered = g_api->system->queryInfo(list);
    if (text)
        S().pushString(s, text);
    else
        S().pushInteger(s, word);
    S().pushInteger(s, answered);
    return 2;
}

// Lower(text) -> the text lowered in place by the runtime service; Same(a, b) -> whether they
// compare equal ignoring case; Upper(code) -> the upper case of one character code.
int cmd_Lower(ScriptState *s)
{
    size_t n;
    const char *text = S().checkString(s, 1, &n);
    std::string copy(text, n);
    g_api->runtime->lowerCase(copy.data());
    S().pushString(s, copy.c_str());
    return 1;
}

int cmd_Same(ScriptState *s)
{
    size_t n;
    std::string a = S().checkString(s, 1, &n);
    S().pushInteger(s, g_api->runtime->compareNoCase(a.c_str(), S().checkString(s, 2, &n)) == 0);
    return 1;
}

int cmd_Upper(ScriptState *s)
{
    S().pushInteger(s, g_api->runtime->toUpper(int(S().checkInteger(s, 1))));
    return 1;
}

// ReadFile(name) -> contents through the host's file services, with a special-file flag.
int cmd_ReadFile(ScriptState *s)
{
    size_t n;
    const char *name = S().checkString(s, 1, &n);
    KsFileRequest req{};
    char buffer[1024];
    req.name = name;
    req.buffer = buffer;
    req.bufferSize = sizeof buffer;
    if (g_api->files->resolveFile(&req)) return KS_ERR_USAGE;
    const char *real = name;
    if (req.special) {
        int err = g_api->files->prepareFile(&req);
        if (err) return err;
        real = buffer;
    }
    // Read through the prepared real file (for a special file) as the engine would.
    FILE *fp = std::fopen(real, "rb");
    std::string data;
    if (fp) {
        char chunk[256];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, fp)) > 0) data.append(chunk, got);
        std::fclose(fp);
    }
    g_api->files->releaseFile(&req);
    bool existsAfter = false;
    if (req.special) {
        FILE *again = std::fopen(real, "rb");
        existsAfter = again != nullptr;
        if (again) std::fclose(again);
    }
    if (!fp) {
        g_api->system->setErrorString(name);
        return KS_ERR_OPEN_FILE;
    }
    S().pushLString(s, data.data(), data.size());
    S().pushInteger(s, req.special);
    S().pushInteger(s, existsAfter ? 1 : 0);
    return 3;
}

// FileRoundTrip(): writes a temporary file through the host, seeks and reads it back.
int cmd_FileRoundTrip(ScriptState *s)
{
    const KsFileServices &f = *g_api->files;
    char name[1024];
    if (f.tempName(name, sizeof name)) return KS_ERR_WRITE_FILE;
    KsFile *w = f.open(name, KS_FILE_WRITE);
    if (!w) return KS_ERR_WRITE_FILE;
    f.write(w, "abcdef", 6);
    f.close(w);
    KsFile *r = f.open(name, KS_FILE_READ);
    char buf[8] = {0};
    int64_t previous = f.seek(r, 2, KS_SEEK_START);
    int64_t got = f.read(r, buf, 8);
    int atEnd = f.atEnd(r);
    int64_t fromEnd = f.seek(r, -1, KS_SEEK_END);
    f.close(r);
    int removed = f.remove(name) == 0;
    S().pushString(s, buf);
    S().pushInteger(s, previous);
    S().pushInteger(s, got);
    S().pushInteger(s, atEnd);
    S().pushInteger(s, fromEnd);
    S().pushInteger(s, removed);
    return 6;
}

// ---- events: records posted under the class "Probe", the converter, the loop entry points, hooks, callbacks

// The probe's own input signal, a bit of the plugins' range: a stand-in for a widget layer's input.
constexpr uint32_t kInputSignal = 0x10000;

struct ProbeRecord {
    int id;
    int failCode; // the converter answers this code instead of filling the table
};

ProbeRecord g_records[8];
KsEventType *g_eventType;
int g_converted, g_handleCalls, g_waitCalls, g_pumpCalls, g_stateCalls;
intptr_t g_stateValue = -1;
uint32_t g_lastReceived;                     // what the last WaitEvents received
int g_handleFail, g_handleEnd, g_handlePost; // one-shot actions of the next HandleEvents
bool g_inputArrived;                         // the input signal came: the next HandleEvents posts record 1
std::thread g_raiser;

ProbeRecord *record_arg(ScriptState *s, int pos)
{
    int64_t id = S().checkInteger(s, pos);
    return id >= 0 && id < 8 ? &g_records[id] : nullptr;
}

int convert(ScriptState *s, KsEventType *type, void *record)
{
    g_converted++;
    auto *r = static_cast<ProbeRecord *>(record);
    if (type != g_eventType) return KS_ERR_USAGE;
    if (r->failCode) return r->failCode;
    S().pushInteger(s, r->id);
    S().setField(s, -2, "id");
    S().pushString(s, "probe");
    S().setField(s, -2, "source");
    S().pushNil(s); // left over on purpose: the host must not mind
    return 0;
}

void pump_hook(int, intptr_t, void *) { g_pumpCalls++; }
void state_hook(int, intptr_t value, void *)
{
    g_stateCalls++;
    g_stateValue = value;
}

int HandleEvents(ScriptState *)
{
    g_handleCalls++;
    int fail = g_handleFail, end = g_handleEnd, post = g_handlePost;
    g_handleFail = g_handleEnd = g_handlePost = 0;
    if (g_inputArrived) {
        g_inputArrived = false;
        if (int err = g_api->system->postEvent(g_eventType, &g_records[1])) return err;
    }
    if (post) g_api->system->postEvent(g_eventType, &g_records[post]);
    if (end) g_api->system->applicationRequest(KS_REQUEST_END_FUNCTION, end);
    return fail;
}

// Waits like a widget layer: for the host's bits, its own input signal and the break; writes back what came.
int WaitEvents(ScriptState *, intptr_t, const KsTagItem *options)
{
    g_waitCalls++;
    uint32_t *word = nullptr;
    for (const KsTagItem *t = options; t && t->tag; t++)
        if (t->tag == KS_WAIT_TAG_SIGNALS) word = reinterpret_cast<uint32_t *>(t->data);
    if (!word) return 0;
    uint32_t got = g_api->system->waitSignals(*word | kInputSignal | KS_SIGNAL_BREAK);
    if (got & kInputSignal) g_inputArrived = true;
    g_lastReceived = got;
    *word = got & ~kInputSignal;
    return 0;
}

void join_raiser()
{
    if (g_raiser.joinable()) g_raiser.join();
}

// Post(id[, failCode]): queues record id (0..7); its converter answers failCode when given.
int cmd_Post(ScriptState *s)
{
    ProbeRecord *r = record_arg(s, 1);
    if (!r) return KS_ERR_USAGE;
    r->failCode = int(S().optInteger(s, 2, 0));
    return g_api->system->postEvent(g_eventType, r);
}

// PostClose(): queues the host's own close request.
int cmd_PostClose(ScriptState *) { return g_api->system->postEvent(nullptr, nullptr); }

// PostForeign(): posts under a type handle the host never handed out.
int cmd_PostForeign(ScriptState *)
{
    return g_api->system->postEvent(reinterpret_cast<KsEventType *>(&g_records[0]), &g_records[0]);
}

// Cancel(id) -> how many queued events of record id were dropped.
int cmd_Cancel(ScriptState *s)
{
    ProbeRecord *r = record_arg(s, 1);
    if (!r) return KS_ERR_USAGE;
    S().pushInteger(s, g_api->system->cancelEvents(g_eventType, r));
    return 1;
}

// Handler() -> the script type of the handler registered for "Probe" and the value, or -1.
int cmd_Handler(ScriptState *s)
{
    int type = g_api->system->pushEventHandler(s, g_eventType);
    S().pushInteger(s, type);
    if (type < 0) return 1;
    S().pushValue(s, -2);
    return 2;
}

// Counts() -> converter calls, HandleEvents calls, WaitEvents calls, pump hook calls, state hook calls and
// the last state value.
int cmd_Counts(ScriptState *s)
{
    for (intptr_t n : {intptr_t(g_converted), intptr_t(g_handleCalls), intptr_t(g_waitCalls), intptr_t(g_pumpCalls),
                       intptr_t(g_stateCalls), g_stateValue})
        S().pushInteger(s, n);
    return 6;
}

// OnHandle(fail, endId, postId): what the next HandleEvents does once: answer fail, ask to end the running
// function with endId, post record postId (0: nothing).
int cmd_OnHandle(ScriptState *s)
{
    g_handleFail = int(S().optInteger(s, 1, 0));
    g_handleEnd = int(S().optInteger(s, 2, 0));
    g_handlePost = int(S().optInteger(s, 3, 0));
    return 0;
}

// Call(f, ...) -> 0 and f's first result; or the code and where it failed: text, line, function, file.
int cmd_Call(ScriptState *s)
{
    int nargs = S().argCount(s) - 1;
    if (nargs < 0) return KS_ERR_USAGE;
    int code = S().call(s, nargs, 1);
    if (!code) {
        S().pushInteger(s, 0);
        S().pushValue(s, -2);
        return 2;
    }
    KsCallError e;
    if (g_api->system->lastCallError(&e)) return KS_ERR_USAGE;
    S().pushInteger(s, code);
    S().pushString(s, e.text);
    S().pushInteger(s, e.line);
    S().pushString(s, e.function);
    S().pushString(s, e.file);
    return 5;
}

// LastCallError() -> -1, or 0 and the text, line, function and file of the last failed call.
int cmd_LastCallError(ScriptState *s)
{
    KsCallError e;
    int rc = g_api->system->lastCallError(&e);
    S().pushInteger(s, rc);
    if (rc) return 1;
    S().pushString(s, e.text);
    S().pushInteger(s, e.line);
    S().pushString(s, e.function);
    S().pushString(s, e.file);
    return 5;
}

// Request(code, argument) -> the application service's answer.
int cmd_Request(ScriptState *s)
{
    S().pushInteger(s, g_api->system->applicationRequest(int(S().checkInteger(s, 1)), S().optInteger(s, 2, 0)));
    return 1;
}

// RunPending([asValue]) -> runPendingWork's code as a result when asValue, else its error is the command's.
int cmd_RunPending(ScriptState *s)
{
    int code = g_api->system->runPendingWork(s, int(S().optInteger(s, 2, 1)));
    if (!S().toBoolean(s, 1)) return code;
    S().pushInteger(s, code);
    return 1;
}

// WaitDispatch(flags[, asValue]) -> the code (as a result when asValue, else as the command's error) and quit.
int cmd_WaitDispatch(ScriptState *s)
{
    int quit = -1;
    int code = g_api->system->waitAndDispatch(s, uint32_t(S().checkInteger(s, 1)), &quit);
    if (code && !S().toBoolean(s, 2)) return code;
    S().pushInteger(s, code);
    S().pushInteger(s, quit);
    return 2;
}

// Signals: Raise(bits), Take(mask), Peek(mask), Wait(mask); RaiseLater(bits, ms) raises from another thread;
// Received() -> the bits the last WaitEvents received.
int cmd_Raise(ScriptState *s)
{
    g_api->system->raiseSignals(uint32_t(S().checkInteger(s, 1)));
    return 0;
}

int cmd_Take(ScriptState *s)
{
    S().pushInteger(s, g_api->system->takeSignals(uint32_t(S().checkInteger(s, 1))));
    return 1;
}

int cmd_Peek(ScriptState *s)
{
    S().pushInteger(s, g_api->system->peekSignals(uint32_t(S().checkInteger(s, 1))));
    return 1;
}

int cmd_Wait(ScriptState *s)
{
    S().pushInteger(s, g_api->system->waitSignals(uint32_t(S().checkInteger(s, 1))));
    return 1;
}

int cmd_RaiseLater(ScriptState *s)
{
    auto bits = uint32_t(S().checkInteger(s, 1));
    auto ms = std::chrono::milliseconds(S().checkInteger(s, 2));
    join_raiser();
    const KsSystemServices *system = g_api->system;
    g_raiser = std::thread([system, bits, ms] {
        std::this_thread::sleep_for(ms);
        system->raiseSignals(bits);
    });
    return 0;
}

int cmd_Received(ScriptState *s)
{
    S().pushInteger(s, g_lastReceived);
    return 1;
}

const CommandEntry kCommands[] = {
    {"Leak", cmd_Leak},
    {"AllocFree", cmd_AllocFree},
    {"Fail", cmd_Fail},
    {"ErrorIds", cmd_ErrorIds},
    {"Utf8", cmd_Utf8},
    {"Type", cmd_Type},
    {"Options", cmd_Options},
    {"Convert", cmd_Convert},
    {"Info", cmd_Info},
    {"Lower", cmd_Lower},
    {"Same", cmd_Same},
    {"Upper", cmd_Upper},
    {"ReadFile", cmd_ReadFile},
    {"FileRoundTrip", cmd_FileRoundTrip},
    {"Post", cmd_Post},
    {"PostClose", cmd_PostClose},
    {"PostForeign", cmd_PostForeign},
    {"Cancel", cmd_Cancel},
    {"Handler", cmd_Handler},
    {"Counts", cmd_Counts},
    {"OnHandle", cmd_OnHandle},
    {"Call", cmd_Call},
    {"LastCallError", cmd_LastCallError},
    {"Request", cmd_Request},
    {"RunPending", cmd_RunPending},
    {"WaitDispatch", cmd_WaitDispatch},
    {"Raise", cmd_Raise},
    {"Take", cmd_Take},
    {"Peek", cmd_Peek},
    {"Wait", cmd_Wait},
    {"RaiseLater", cmd_RaiseLater},
    {"Received", cmd_Received},
    {nullptr, nullptr},
};

const HelpString kHelp[] = {
    {"ok=probe.Leak(tag$) -- allocate and keep a block", 0},
    {"clear=probe.AllocFree(tag$) -- allocate, check cleared, free", 0},
    {"probe.Fail(which[,s$,n]) -- return an error", 0},
    {"a,b=probe.ErrorIds() -- ids of two equal messages", 0},
    {"mode=probe.Utf8() -- last reported UTF-8 mode", 0},
    {"type=probe.Type() -- object type id", 0},
    {"s$=probe.Options() -- options seen by RequirePlugin", 0},
    {"s$=probe.Convert(s$,from,to) -- convert text", 0},
    {"v,n=probe.Info(key) -- information query", 0},
    {"s$=probe.Lower(s$) -- lower case in place", 0},
    {"same=probe.Same(a$,b$) -- compare ignoring case", 0},
    {"code=probe.Upper(code) -- upper case of a character", 0},
    {"data$,special,left=probe.ReadFile(f$) -- read through the file resolver", 0},
    {"...=probe.FileRoundTrip() -- file services round trip", 0},
    {"probe.Post(id[,fail]) -- post a record", 0},
    {"probe.PostClose() -- post the host's close request", 0},
    {"probe.PostForeign() -- post under a foreign type", 0},
    {"n=probe.Cancel(id) -- cancel a record's events", 0},
    {"type,value=probe.Handler() -- the handler of class Probe", 0},
    {"...=probe.Counts() -- converter, loop and hook counts", 0},
    {"probe.OnHandle(fail,end,post) -- next HandleEvents' actions", 0},
    {"code,...=probe.Call(f,...) -- call a script function", 0},
    {"rc,...=probe.LastCallError() -- where the last call failed", 0},
    {"rc=probe.Request(code,arg) -- application request", 0},
    {"[code]=probe.RunPending([asValue,arg]) -- run pending work", 0},
    {"code,quit=probe.WaitDispatch(flags[,asValue]) -- wait and dispatch", 0},
    {"probe.Raise(bits) -- raise signals", 0},
    {"bits=probe.Take(mask) -- take signals", 0},
    {"bits=probe.Peek(mask) -- peek at signals", 0},
    {"bits=probe.Wait(mask) -- wait for signals", 0},
    {"probe.RaiseLater(bits,ms) -- raise from another thread", 0},
    {"bits=probe.Received() -- bits of the last WaitEvents", 0},
};

int InitPlugin(PluginInfo *info, const HostApi *api, const char *)
{
    info->capabilities = KS_CAP_LIBRARY;
    info->version = 1;
    info->hostVersion = 7;
    info->hostRevision = 1;
    info->name = "Probe";
    info->moduleName = "probe";
    if (!api) return 1;
    g_api = api;
    g_info = info;
    g_errSame1 = api->system->registerError("Same text");
    g_errSame2 = api->system->registerError("Same text");
    g_errFormat = api->system->registerError("Object %s has no number %d");
    api->system->registerHook(KS_HOOK_UTF8_MODE, hook, nullptr);
    api->system->registerHook(KS_HOOK_EVENT_PUMP, pump_hook, nullptr);
    api->system->registerHook(KS_HOOK_HOST_STATE, state_hook, nullptr);
    g_eventType = api->system->registerEventType("Probe", convert);
    for (int i = 0; i < 8; i++) g_records[i].id = i;
    return 1;
}

void FreeLibrary(ScriptState *) { join_raiser(); }

int InitLibrary(ScriptState *s)
{
    g_type = g_api->system->registerObjectType(s, "Probe object", nullptr, query);
    return 0;
}

int RequirePlugin(ScriptState *, int version, int revision, uint32_t, const KsTagItem *tags)
{
    g_options = "host " + std::to_string(version) + "." + std::to_string(revision);
    for (const KsTagItem *t = tags; t && t->tag; t++) {
        if (t->tag == KS_OPTION_TAG_ANSWER) *reinterpret_cast<int32_t *>(t->data) = 1;
        if (t->tag != KS_OPTION_TAG_LIST) continue;
        for (auto *n = reinterpret_cast<const KsOptionNode *>(t->data); n; n = n->next) {
            char value[64];
            if (n->string)
                std::snprintf(value, sizeof value, "'%s'", n->string);
            else
                std::snprintf(value, sizeof value, "%g", n->number);
            g_options += std::string(";") + n->name + "=" + value;
        }
    }
    return 0;
}

const char *GetBaseTable() { return "probe"; }
const CommandEntry *GetCommands() { return kCommands; }
const HelpString *GetHelpStrings() { return kHelp; }

#define ENTRY(name)                                                                                                    \
    {                                                                                                                  \
#name, reinterpret_cast < KsEntry>(name)                                                                       \
    }
const KsEntryRow kExports[] = {
    ENTRY(InitPlugin),  ENTRY(InitLibrary),    ENTRY(FreeLibrary),  ENTRY(RequirePlugin), ENTRY(GetBaseTable),
    ENTRY(GetCommands), ENTRY(GetHelpStrings), ENTRY(HandleEvents), ENTRY(WaitEvents),    {nullptr, nullptr},
};

KsEntry lookup(const char *name) { return ks_find_entry(kExports, name); }

} // namespace

extern "C" __attribute__((visibility("default")))
const PluginHeader KestrunePluginHeader = {{'K', 'E', 'S', 'T', 'R', 'U', 'N', 'E'}, KS_HEADER_VERSION, lookup};
