/*
 * Implements the host services the plugin calls, as free functions that record each request in the
 * FakeHost that `fake` points to and answer from that object's settings. The FakeHost constructor
 * fills the service tables with these functions and links them into its HostApi, and init hands
 * that HostApi to InitPlugin. The functions find their host only through `fake`, so a test must
 * point it at a live FakeHost before any plugin call.
 */
#include "fake_host.h"

#include "../../ferrolin/frame/entries.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

// Every service below dereferences this without a check.
FakeHost *fake;

namespace {

// Only its address is used: every successful registerEventType returns this one object.
struct KsEventTypeStandIn {
    int unused;
} g_eventType;

int registerError(const char *text)
{
    fake->errors.emplace_back(text);
    // Ids count up from KS_CUSTOM_ERROR_BASE in registration order, so the first text gets the
    // base itself, and FakeHost::message maps an id back by subtraction.
    return KS_CUSTOM_ERROR_BASE + int(fake->errors.size()) - 1;
}
void setErrorString(const char *text) { fake->errorString = text; }
void setErrorNumber(int n) { fake->errorNumber = n; }
void *allocMem(size_t size, int clear, const char *)
{
    fake->allocations++;
    // This is a countdown. With failAllocation 3, the next two calls succeed and the third returns
    // null. The value then stays at 0, so only that one call fails, and it still counts in
    // allocations.
    if (fake->failAllocation > 0 && --fake->failAllocation == 0) return nullptr;
    void *block = clear ? std::calloc(1, size) : std::malloc(size);
    // Live blocks stay in `held` so a test can check that everything allocated went back through
    // freeMem.
    if (block) fake->held.insert(block);
    return block;
}
void freeMem(void *block)
{
    fake->held.erase(block);
    std::free(block);
}
int registerHook(int kind, KsHook, void *)
{
    fake->hookKinds.push_back(kind);
    return 0;
}
KsEventType *registerEventType(const char *name, KsEventConverter converter)
{
    if (fake->eventTypeFails || !converter) return nullptr;
    fake->eventTypes.emplace_back(name);
    return reinterpret_cast<KsEventType *>(&g_eventType);
}
int queryInfo(const KsTagItem *list)
{
    int answered = 0;
    // The list ends at tag 0. Each recognised tag's data is taken as the address of a const char
    // pointer and filled. Unknown tags are skipped and not counted in the result.
    for (const KsTagItem *t = list; t->tag; t++) {
        if (t->tag == KS_INFO_APP_TITLE)
            *reinterpret_cast<const char **>(t->data) = fake->title.c_str();
        else if (t->tag >= KS_INFO_APP_VERSION && t->tag <= KS_INFO_APP_DESCRIPTION)
            *reinterpret_cast<const char **>(t->data) = "";
        else if (t->tag == KS_INFO_SYSTEM_CHARSET)
            *reinterpret_cast<const char **>(t->data) = fake->charset.c_str();
        else
            continue;
        answered++;
    }
    return answered;
}
// Between UTF-8 and the system character set: ISO-8859-1 (null for what it cannot hold),
// or UTF-8 (checked for two- and three-byte sequences, else null).
char *convertText(const char *text, int from, int to)
{
    std::string out;
    if (fake->charset == KS_CHARSET_UTF8) {
        for (auto *p = reinterpret_cast<const unsigned char *>(text); *p;) {
            // n is the sequence length from the lead byte: 1 below 0x80, 2 for 110xxxxx, 3 for
            // 1110xxxx, otherwise 0 (null). A terminating nul where a continuation byte should be
            // fails the check, so the scan stops at the string's end.
            const int n = *p < 0x80 ? 1 : (*p & 0xE0) == 0xC0 ? 2 : (*p & 0xF0) == 0xE0 ? 3 : 0;
            for (int i = 1; i < n; i++)
                if ((p[i] & 0xC0) != 0x80) return nullptr;
            if (!n) return nullptr;
            p += n;
        }
        return strdup(text);
    }
    if (from == KS_ENCODING_SYSTEM && to == KS_ENCODING_UTF8) {
        for (auto *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
            if (*p < 0x80)
                out += char(*p);
            else
                out += char(0xC0 | (*p >> 6)), out += char(0x80 | (*p & 0x3F));
        }
        return strdup(out.c_str());
    }
    if (from != KS_ENCODING_UTF8 || to != KS_ENCODING_SYSTEM) return nullptr;
    for (auto *p = reinterpret_cast<const unsigned char *>(text); *p;) {
        if (*p < 0x80)
            out += char(*p++);
        else if ((p[0] & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80)
            out += char(((p[0] & 0x1F) << 6) | (p[1] & 0x3F)), p += 2;
        else
            return nullptr;
    }
    return strdup(out.c_str());
}
void freeText(char *text) { std::free(text); }
KsPluginNode *obtainPluginList()
{
    KsPluginNode *head = nullptr;
    // Prepending while walking backwards leaves the list in the order of `plugins`. The nodes
    // point into those strings, so `plugins` must stay unchanged while the list is out.
    for (auto it = fake->plugins.rbegin(); it != fake->plugins.rend(); ++it)
        head = new KsPluginNode{head, it->c_str(), nullptr};
    return head;
}
int activatePlugin(KsPluginNode *node)
{
    fake->activated.emplace_back(node->moduleName);
    return 0;
}
void releasePluginList(KsPluginNode *list)
{
    while (list) {
        KsPluginNode *next = list->next;
        delete list;
        list = next;
    }
}
int handToPlugin(const char *name, PluginInfo *, const void *record)
{
    fake->handedTo.emplace_back(name);
    fake->handed = *static_cast<const KsPumpRecord *>(record);
    return 0;
}
int adaptToPaletteScreen(PluginInfo *, int mode, const KsTagItem *options)
{
    // The request is recorded flattened as {mode, tag, data, tag, data, ...} up to the terminating
    // tag 0.
    std::vector<uintptr_t> request = {uintptr_t(mode)};
    for (const KsTagItem *t = options; t->tag; t++) request.insert(request.end(), {t->tag, t->data});
    fake->paletteRequests.push_back(request);
    return fake->paletteAnswer;
}
int lockBrush(const ScriptId *id, KsBrushLock *lock)
{
    static uint32_t white = 0xFFFFFFFF;
    auto it = fake->brushes.find(int32_t(id->number));
    // A known brush locks its own pixels, with pixelsPerRow 0 read as `width`. An unknown brush
    // reads as one white pixel unless brushesReadable is false.
    if (it != fake->brushes.end()) {
        FakeHost::Brush &b = it->second;
        *lock = KsBrushLock{b.pixels.data(), b.width, b.height, b.pixelsPerRow ? b.pixelsPerRow : b.width, b.alpha, &b};
    } else if (fake->brushesReadable) {
        *lock = KsBrushLock{&white, 1, 1, 1, 0, &white};
    } else {
        return KS_ERR_USAGE;
    }
    // brushLocks counts unreleased locks, so a test can check that each lock was paired with
    // unlockBrush.
    fake->brushLocks++;
    return 0;
}
void unlockBrush(KsBrushLock *lock)
{
    // Clearing brush makes a second unlock of the same lock leave the count alone.
    if (lock->brush) fake->brushLocks--;
    lock->brush = nullptr;
}

int compareNoCase(const char *a, const char *b) { return strcasecmp(a, b); }
int toLower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
int toUpper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

} // namespace

// The tables point into this object, so a copy of a FakeHost would still hand the plugin the
// original's tables.
FakeHost::FakeHost()
{
    runtime.compareNoCase = compareNoCase;
    runtime.toLower = toLower;
    runtime.toUpper = toUpper;
    api.runtime = &runtime;
    system.queryInfo = queryInfo;
    system.registerError = registerError;
    system.setErrorString = setErrorString;
    system.setErrorNumber = setErrorNumber;
    system.allocMem = allocMem;
    system.freeMem = freeMem;
    system.registerHook = registerHook;
    system.convertText = convertText;
    system.freeText = freeText;
    system.registerEventType = registerEventType;
    system.obtainPluginList = obtainPluginList;
    system.activatePlugin = activatePlugin;
    system.releasePluginList = releasePluginList;
    system.handToPlugin = handToPlugin;
    graphics.lockBrush = lockBrush;
    graphics.unlockBrush = unlockBrush;
    display.adaptToPaletteScreen = adaptToPaletteScreen;
    api.system = &system;
    api.graphics = &graphics;
    api.display = &display;
}

int FakeHost::init(int version, int revision, bool withApi)
{
    info = PluginInfo{};
    info.hostVersion = version;
    info.hostRevision = revision;
    api.version = uintptr_t(version);
    return InitPlugin(&info, withApi ? &api : nullptr, "/plugins/ferrolin.kpl");
}

std::string FakeHost::message(int id) const
{
    // The id >= base test guards the wrapped i of smaller ids. For example, base+2 with three
    // texts answers errors[2].
    size_t i = size_t(id - KS_CUSTOM_ERROR_BASE);
    return id >= KS_CUSTOM_ERROR_BASE && i < errors.size() ? errors[i] : "(not a custom id)";
}
