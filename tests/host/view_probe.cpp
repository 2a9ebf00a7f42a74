// "viewprobe": a small plugin that stands where a widget showing a display
// would: it attaches to a display, keeps every refresh it receives, resizes,
// repaints and posts input; it also makes and frees raster brushes and loads
// images through the graphics services, so scripts can check both families.
#include "kestrune.h"

#include <string>
#include <vector>

namespace {

// Set by InitPlugin; S() and every command dereference it, so no command may run before
// InitPlugin.
const HostApi *g_api;
// Display the other display commands act on: null until Attach succeeds, and null again after
// Detach or FreeLibrary.
KsDisplay *g_display;

// One refresh as received: its kind, the numbers it carried, and for an area the pixels it pointed at.
struct Refresh {
    int kind;
    // In the order refresh pushes them: eleven values for an area (the last is 1 when a mask was
    // present), five for a rect or line, three for a pixel, two for a size.
    std::vector<int64_t> numbers;
    std::vector<uint32_t> pixels;
};
// Filled by refresh, emptied by Refreshes and FreeLibrary; it grows with every refresh until a
// script calls Refreshes.
std::vector<Refresh> g_log;

const KsScriptServices &S() { return *g_api->script; }

// Callback handed to attachDisplay. It decodes data according to kind, appends one Refresh to
// g_log, and adds one to the int behind userData, which Attach points at g_refreshCount. A kind
// not matched below is still logged, with no numbers.
void refresh(void *userData, int kind, const void *data)
{
    Refresh r{kind, {}, {}};
    if (kind == KS_REFRESH_AREA) {
        const auto *info = static_cast<const KsRefreshInfo *>(data);
        // The mask pointer is reduced to 0 or 1, since only its presence is kept.
        r.numbers = {info->sourceKind, info->format,  info->pixelsPerRow,   info->sourceHeight,
                     info->sourceX,    info->sourceY, info->destX,          info->destY,
                     info->width,      info->height,  info->mask != nullptr};
        const auto *source = static_cast<const uint32_t *>(info->source);
        // Copies only the updated rectangle, stepping rows by pixelsPerRow. For example, sourceX
        // 2, sourceY 1, pixelsPerRow 10 and width 3 take source[12..14], then source[22..24].
        // Pixels are read as 32-bit words whatever format says, and the log holds values rather
        // than the host's pointer.
        for (intptr_t y = 0; y < info->height; y++)
            for (intptr_t x = 0; x < info->width; x++)
                r.pixels.push_back(source[(info->sourceY + y) * info->pixelsPerRow + info->sourceX + x]);
    } else if (kind == KS_REFRESH_RECT) {
        const auto *rect = static_cast<const KsRefreshRect *>(data);
        r.numbers = {rect->x, rect->y, rect->width, rect->height, rect->colour};
    } else if (kind == KS_REFRESH_LINE) {
        const auto *line = static_cast<const KsRefreshLine *>(data);
        r.numbers = {line->x1, line->y1, line->x2, line->y2, line->colour};
    } else if (kind == KS_REFRESH_PIXEL) {
        const auto *pixel = static_cast<const KsRefreshPixel *>(data);
        r.numbers = {pixel->x, pixel->y, pixel->colour};
    } else if (kind == KS_REFRESH_SIZE) {
        const auto *size = static_cast<const KsRefreshSize *>(data);
        r.numbers = {size->width, size->height};
    }
    g_log.push_back(r);
    *static_cast<int *>(userData) += 1;
}

// Counts callbacks through the userData pointer that Attach passes; nothing in this plugin reads
// it.
int g_refreshCount;

// Attach(number) -> width, height; nothing when the host refuses.
int cmd_Attach(ScriptState *s)
{
    int width = 0, height = 0;
    // The display number is script argument 1; width and height stay 0 unless the host writes
    // them.
    KsDisplay *display =
        g_api->display->attachDisplay(int(S().checkInteger(s, 1)), refresh, &g_refreshCount, &width, &height);
    // On refusal no values are returned and g_display keeps the display attached before, if any.
    if (!display) return 0;
    g_display = display;
    S().pushInteger(s, width);
    S().pushInteger(s, height);
    return 2;
}

int cmd_Detach(ScriptState *)
{
    g_api->display->detachDisplay(g_display);
    g_display = nullptr;
    return 0;
}

// Refreshes() -> {{kind, n1, n2, ..., pixels = {...}}, ...} received since the last call.
int cmd_Refreshes(ScriptState *s)
{
    // One outer slot per logged refresh. Each inner table holds kind at index 1 and numbers from
    // index 2, so for a size refresh {kind, w, h} the width is at 2.
    S().newTable(s, int(g_log.size()), 0);
    for (size_t i = 0; i < g_log.size(); i++) {
        const Refresh &r = g_log[i];
        S().newTable(s, int(r.numbers.size()) + 1, 1);
        S().pushInteger(s, r.kind);
        // After each push the new value is on top, so -2 is the table just below it, here the
        // inner one.
        S().setIndex(s, -2, 1);
        for (size_t n = 0; n < r.numbers.size(); n++) {
            S().pushInteger(s, r.numbers[n]);
            S().setIndex(s, -2, int64_t(n) + 2);
        }
        if (r.kind == KS_REFRESH_AREA) {
            S().newTable(s, int(r.pixels.size()), 0);
            for (size_t p = 0; p < r.pixels.size(); p++) {
                S().pushInteger(s, r.pixels[p]);
                S().setIndex(s, -2, int64_t(p) + 1);
            }
            // The pixels table goes into the inner table under "pixels", then the inner table goes
            // into the outer one at i + 1.
            S().setField(s, -2, "pixels");
        }
        S().setIndex(s, -2, int64_t(i) + 1);
    }
    // Clearing here makes each call return only the refreshes received since the previous call.
    g_log.clear();
    return 1;
}

int cmd_Resize(ScriptState *s)
{
    // Width and height are arguments 1 and 2; the host's result code is returned as is.
    S().pushInteger(s,
                    g_api->display->resizeDisplay(g_display, int(S().checkInteger(s, 1)), int(S().checkInteger(s, 2))));
    return 1;
}

int cmd_Repaint(ScriptState *s)
{
    S().pushInteger(s, g_api->display->repaintDisplay(g_display));
    return 1;
}

// Input(type, x, y, pressed, code, modifiers) -> the host's answer.
int cmd_Input(ScriptState *s)
{
    // Fields are filled from arguments 2 to 6 in declaration order, with pressed, code and
    // modifiers defaulting to 0. A braced list evaluates left to right, so argument errors are
    // raised in that order.
    KsInputRecord r{int32_t(S().checkInteger(s, 2)), int32_t(S().checkInteger(s, 3)), int32_t(S().optInteger(s, 4, 0)),
                    int32_t(S().optInteger(s, 5, 0)), uint32_t(S().optInteger(s, 6, 0))};
    // The input type is argument 1, checked only after the record is built.
    S().pushInteger(s, g_api->display->postDisplayInput(g_display, int(S().checkInteger(s, 1)), &r));
    return 1;
}

// MakeBrush(id|nil, width, height, alpha) -> code[, automatic id]
int cmd_MakeBrush(ScriptState *s)
{
    ScriptId id;
    S().checkId(s, 1, &id);
    void *made = nullptr;
    int code = g_api->graphics->createRasterBrush(&id, int(S().checkInteger(s, 2)), int(S().checkInteger(s, 3)),
                                                  int(S().checkInteger(s, 4)), &made);
    S().pushInteger(s, code);
    // A second value comes back only on success with an object made; it is pushed as a light
    // pointer to that object.
    if (code || !made) return 1;
    S().pushLightPointer(s, made);
    return 2;
}

int cmd_FreeBrush(ScriptState *s)
{
    ScriptId id;
    S().checkId(s, 1, &id);
    S().pushInteger(s, g_api->graphics->freeBrush(&id));
    return 1;
}

// BrushSize(id) -> code, width, height
int cmd_BrushSize(ScriptState *s)
{
    ScriptId id;
    S().checkId(s, 1, &id);
    int width = 0, height = 0;
    S().pushInteger(s, g_api->graphics->getBrushSize(&id, &width, &height));
    S().pushInteger(s, width);
    S().pushInteger(s, height);
    return 3;
}

// Reports an image: width, height, alpha, and the pixels at the given (x, y) pairs; or nil and the error code.
int report_image(ScriptState *s, KsImage *image, int error)
{
    if (!image) {
        S().pushNil(s);
        S().pushInteger(s, error);
        return 2;
    }
    // Argument 1 is the name or bytes, so coordinate pairs start at argument 2.
    const int args = S().argCount(s);
    KsPixelInfo info{};
    const uint32_t *pixels = g_api->graphics->readImagePixels(image, &info);
    S().pushInteger(s, info.width);
    S().pushInteger(s, info.height);
    S().pushInteger(s, info.alpha);
    S().newTable(s, 0, 0);
    // Pairs (2,3), (4,5) and so on land at indexes 1, 2, and so on. With 4 arguments only i = 2
    // runs, because 5 <= 4 fails, so a lone trailing argument is ignored.
    for (int i = 2; i + 1 <= args; i += 2) {
        int64_t x = S().checkInteger(s, i), y = S().checkInteger(s, i + 1);
        // Reads row y with stride pixelsPerRow; x and y are not compared with width or height.
        S().pushInteger(s, pixels[y * info.pixelsPerRow + x]);
        S().setIndex(s, -2, i / 2);
    }
    // Pixels point into the image, so they are released after the table is built and before the
    // image is freed.
    g_api->graphics->releaseImagePixels(image);
    g_api->graphics->freeImage(image);
    // Width, height, alpha and the pixel table.
    return 4;
}

// ImageFile(name[, x, y, ...]) and ImageData(bytes[, x, y, ...]): see report_image.
int cmd_ImageFile(ScriptState *s)
{
    size_t n;
    int error = 0;
    KsImage *image = g_api->graphics->loadImageFile(S().checkString(s, 1, &n), &error);
    return report_image(s, image, error);
}

int cmd_ImageData(ScriptState *s)
{
    size_t n;
    const char *data = S().checkString(s, 1, &n);
    int error = 0;
    // Passing the length with the bytes keeps embedded zero bytes, which a C string would cut.
    KsImage *image = g_api->graphics->loadImageMemory(data, n, &error);
    return report_image(s, image, error);
}

// Fails with a host code as a command does, so the script sees the host's message for it.
int cmd_Fail(ScriptState *s) { return int(S().checkInteger(s, 1)); }

// Ends with a null row; kHelp follows the same order.
const CommandEntry kCommands[] = {
    {"Attach", cmd_Attach},       {"Detach", cmd_Detach},       {"Refreshes", cmd_Refreshes},
    {"Resize", cmd_Resize},       {"Repaint", cmd_Repaint},     {"Input", cmd_Input},
    {"MakeBrush", cmd_MakeBrush}, {"FreeBrush", cmd_FreeBrush}, {"BrushSize", cmd_BrushSize},
    {"ImageFile", cmd_ImageFile}, {"ImageData", cmd_ImageData}, {"Fail", cmd_Fail},
    {nullptr, nullptr},
};

const HelpString kHelp[] = {
    {"w,h=viewprobe.Attach(n) -- attach to a display", 0},
    {"viewprobe.Detach() -- detach", 0},
    {"t=viewprobe.Refreshes() -- refreshes received", 0},
    {"rc=viewprobe.Resize(w,h) -- resize the display", 0},
    {"rc=viewprobe.Repaint() -- ask for a repaint", 0},
    {"rc=viewprobe.Input(type,x,y[,pressed,code,mods]) -- post input", 0},
    {"rc[,id]=viewprobe.MakeBrush(id,w,h,alpha) -- create a raster brush", 0},
    {"rc=viewprobe.FreeBrush(id) -- free a brush", 0},
    {"rc,w,h=viewprobe.BrushSize(id) -- a brush's size", 0},
    {"w,h,alpha,pixels=viewprobe.ImageFile(f$[,x,y...]) -- load an image file", 0},
    {"w,h,alpha,pixels=viewprobe.ImageData(s$[,x,y...]) -- load an image from memory", 0},
    {"viewprobe.Fail(code) -- fail with a host code", 0},
};

// Keeps api for the commands and fills info as a library plugin; it returns 1 in every case.
int InitPlugin(PluginInfo *info, const HostApi *api, const char *)
{
    info->capabilities = KS_CAP_LIBRARY;
    info->version = 1;
    info->hostVersion = 5;
    info->hostRevision = 0;
    info->name = "View probe";
    info->moduleName = "viewprobe";
    g_api = api;
    return 1;
}

// Detaches only when attached and empties the log, so a later library start sees no old display or
// refreshes.
void FreeLibrary(ScriptState *)
{
    if (g_display) g_api->display->detachDisplay(g_display);
    g_display = nullptr;
    g_log.clear();
}

int InitLibrary(ScriptState *) { return 0; }
int RequirePlugin(ScriptState *, int, int, uint32_t, const KsTagItem *) { return 0; }
const char *GetBaseTable() { return "viewprobe"; }
const CommandEntry *GetCommands() { return kCommands; }
const HelpString *GetHelpStrings() { return kHelp; }

// Stringizes the function name and casts the function to KsEntry, so one table can hold entry
// points of different types.
#define ENTRY(name)                                                                                                    \
    {                                                                                                                  \
#name, reinterpret_cast < KsEntry>(name)                                                                       \
    }
// The null row lets ks_find_entry stop.
const KsEntryRow kExports[] = {
    ENTRY(InitPlugin),   ENTRY(InitLibrary), ENTRY(FreeLibrary),    ENTRY(RequirePlugin),
    ENTRY(GetBaseTable), ENTRY(GetCommands), ENTRY(GetHelpStrings), {nullptr, nullptr},
};

KsEntry lookup(const char *name) { return ks_find_entry(kExports, name); }

} // namespace

// extern "C" and default visibility export this symbol unmangled for dlsym. The host reaches the
// entry points in the anonymous namespace only through lookup.
extern "C" __attribute__((visibility("default")))
const PluginHeader KestrunePluginHeader = {{'K', 'E', 'S', 'T', 'R', 'U', 'N', 'E'}, KS_HEADER_VERSION, lookup};
