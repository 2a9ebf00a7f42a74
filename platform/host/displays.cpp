// Displays and the display services. A display is opened by a script with a
// number and a size; drawing commands change its pixels and record what they
// changed. A widget of a plugin attaches to a display and receives those
// changes through its refresh callback once per turn of the event loop,
// coalesced: consecutive area changes become one area (their bounding box), a
// turn with very many changes becomes one area, and a size change is sent
// first, followed by the whole display.
#include "displays.h"

extern "C" {
#include <lauxlib.h>
}

#include <algorithm>
#include <cstring>
#include <new>

struct KsDisplay {
    host::Display *display; // null once the script closed the display
    KsRefreshCallback refresh;
    void *userData;
};

namespace host {

struct Display {
    int number = 0;
    int width = 0, height = 0;
    uint32_t *pixels = nullptr; // host memory "displaypixels": opaque ARGB words, rows packed
    cairo_surface_t *surface = nullptr;
    KsDisplay *attachment = nullptr;
    std::vector<Change> pending; // this turn's changes, only while attached
    bool sizeChanged = false;
    DisplayWindow *window = nullptr; // its own desktop window while no widget shows it
};

namespace {

// Past this many changes in one turn the widget gets one area instead.
constexpr size_t kMaxChangesPerTurn = 64;

std::vector<Display *> g_displays;
std::vector<KsDisplay *> g_attachments; // every attachment until it is detached

// New pixels of width x height: the old picture at the top left, the rest black. False without memory.
bool set_size(Display *d, int width, int height)
{
    auto *pixels = static_cast<uint32_t *>(alloc_mem(size_t(width) * height * 4, 0, "displaypixels"));
    if (!pixels) return false;
    cairo_surface_t *surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char *>(pixels),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        free_mem(pixels);
        return false;
    }
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            pixels[size_t(y) * width + x] =
                x < d->width && y < d->height ? d->pixels[size_t(y) * d->width + x] : 0xFF000000u;
    if (d->surface) cairo_surface_destroy(d->surface);
    if (d->pixels) free_mem(d->pixels);
    d->pixels = pixels;
    d->surface = surface;
    d->width = width;
    d->height = height;
    return true;
}

bool size_ok(int64_t width, int64_t height) { return width > 0 && height > 0 && width <= 16384 && height <= 16384; }

void close_display(Display *d)
{
    forget_draw_target(d);
    close_display_window(d->window);
    if (d->attachment) d->attachment->display = nullptr;
    g_displays.erase(std::find(g_displays.begin(), g_displays.end(), d));
    cairo_surface_destroy(d->surface);
    free_mem(d->pixels);
    d->~Display();
    free_mem(d);
}

Display *check_display(lua_State *L, int pos)
{
    lua_Integer number = luaL_checkinteger(L, pos);
    Display *d = find_display(int(number));
    if (!d) luaL_error(L, "Display %d is not open", int(number));
    return d;
}

// ---- sending changes

void send(Display *d, int kind, const void *data)
{
    if (d->attachment) d->attachment->refresh(d->attachment->userData, kind, data);
}

void send_area(Display *d, int x, int y, int w, int h)
{
    KsRefreshInfo info{};
    info.source = d->pixels;
    info.sourceKind = KS_SOURCE_PIXELS;
    info.sourceHeight = d->height;
    info.pixelsPerRow = d->width;
    info.format = KS_PIXEL_FORMAT_ARGB32;
    info.sourceX = info.destX = x;
    info.sourceY = info.destY = y;
    info.width = w;
    info.height = h;
    send(d, KS_REFRESH_AREA, &info);
}

void send_change(Display *d, const Change &c)
{
    switch (c.kind) {
    case KS_REFRESH_AREA: send_area(d, c.x, c.y, c.w, c.h); break;
    case KS_REFRESH_RECT: {
        const KsRefreshRect r{c.x, c.y, c.w, c.h, c.colour};
        send(d, c.kind, &r);
        break;
    }
    case KS_REFRESH_LINE: {
        const KsRefreshLine l{c.x, c.y, c.x2, c.y2, c.colour};
        send(d, c.kind, &l);
        break;
    }
    case KS_REFRESH_PIXEL: {
        const KsRefreshPixel p{c.x, c.y, c.colour};
        send(d, c.kind, &p);
        break;
    }
    }
}

// The smallest area holding both.
Change unite(const Change &a, const Change &b)
{
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return Change{KS_REFRESH_AREA, x, y, right - x, bottom - y, 0, 0, 0};
}

// The area a change covers.
Change area_of(const Change &c)
{
    if (c.kind != KS_REFRESH_LINE)
        return Change{KS_REFRESH_AREA,
                      c.x,
                      c.y,
                      c.kind == KS_REFRESH_PIXEL ? 1 : c.w,
                      c.kind == KS_REFRESH_PIXEL ? 1 : c.h,
                      0,
                      0,
                      0};
    int x = std::min(c.x, c.x2), y = std::min(c.y, c.y2);
    return Change{KS_REFRESH_AREA, x, y, std::abs(c.x2 - c.x) + 1, std::abs(c.y2 - c.y) + 1, 0, 0, 0};
}

// The changes of a turn as they are sent: consecutive areas joined, and one area when there are too many.
std::vector<Change> coalesce(const std::vector<Change> &changes)
{
    std::vector<Change> out;
    for (const Change &c : changes) {
        if (c.kind == KS_REFRESH_AREA && !out.empty() && out.back().kind == KS_REFRESH_AREA)
            out.back() = unite(out.back(), c);
        else
            out.push_back(c);
    }
    if (out.size() > kMaxChangesPerTurn) {
        Change all = area_of(out.front());
        for (const Change &c : out) all = unite(all, area_of(c));
        out.assign(1, all);
    }
    return out;
}

// Sends what changed since the last turn (or, with `whole`, the whole display).
void flush(Display *d, bool whole)
{
    std::vector<Change> changes;
    changes.swap(d->pending); // a callback may draw or resize again: that belongs to the next turn
    bool sized = d->sizeChanged;
    d->sizeChanged = false;
    if (sized) {
        const KsRefreshSize size{d->width, d->height};
        send(d, KS_REFRESH_SIZE, &size);
    }
    if (sized || whole) {
        send_area(d, 0, 0, d->width, d->height);
        return;
    }
    for (const Change &c : coalesce(changes)) send_change(d, c);
}

// Cuts a change to the display; false when nothing of it is left.
bool clip(const Display *d, Change &c)
{
    if (c.kind == KS_REFRESH_LINE) {
        bool inside = std::min(c.x, c.x2) >= 0 && std::min(c.y, c.y2) >= 0 && std::max(c.x, c.x2) < d->width &&
                      std::max(c.y, c.y2) < d->height;
        if (inside) return true;
        c = area_of(c);
    }
    if (c.kind == KS_REFRESH_PIXEL) return c.x >= 0 && c.y >= 0 && c.x < d->width && c.y < d->height;
    int x = std::max(c.x, 0), y = std::max(c.y, 0);
    int right = std::min(c.x + c.w, d->width), bottom = std::min(c.y + c.h, d->height);
    if (right <= x || bottom <= y) return false;
    c.x = x, c.y = y, c.w = right - x, c.h = bottom - y;
    return true;
}

// Resizes a display and tells the attached widget next turn. 0 or an error code.
int resize(Display *d, int width, int height)
{
    if (!size_ok(width, height)) return KS_ERR_USAGE;
    if (width == d->width && height == d->height) return 0;
    if (!set_size(d, width, height)) return KS_ERR_MEMORY;
    resize_display_window(d->window, width, height);
    d->pending.clear();
    d->sizeChanged = d->attachment != nullptr;
    return 0;
}

// ---- script commands

// OpenDisplay(number, width, height): a new display, black, which becomes the drawing target.
int cmd_OpenDisplay(lua_State *L)
{
    lua_Integer number = luaL_checkinteger(L, 1);
    lua_Integer width = luaL_checkinteger(L, 2), height = luaL_checkinteger(L, 3);
    luaL_argcheck(L, number > 0 && number <= INT32_MAX, 1, "display numbers start at 1");
    luaL_argcheck(L, size_ok(width, height), 2, "display size out of range");
    if (find_display(int(number))) return luaL_error(L, "Display %d is already open", int(number));
    void *block = alloc_mem(sizeof(Display), 0, "display");
    if (!block) raise_error(L, KS_ERR_MEMORY);
    auto *d = new (block) Display;
    d->number = int(number);
    if (!set_size(d, int(width), int(height))) {
        d->~Display();
        free_mem(d);
        raise_error(L, KS_ERR_MEMORY);
    }
    g_displays.push_back(d);
    draw_into_display(d);
    return 0;
}

int cmd_CloseDisplay(lua_State *L)
{
    close_display(check_display(L, 1));
    return 0;
}

// ResizeDisplay(number, width, height): keeps the picture at the top left; new parts are black.
int cmd_ResizeDisplay(lua_State *L)
{
    Display *d = check_display(L, 1);
    lua_Integer width = luaL_checkinteger(L, 2), height = luaL_checkinteger(L, 3);
    luaL_argcheck(L, size_ok(width, height), 2, "display size out of range");
    return finish_command(L, resize(d, int(width), int(height)));
}

// GetDisplaySize(number) -> width, height
int cmd_GetDisplaySize(lua_State *L)
{
    Display *d = check_display(L, 1);
    lua_pushinteger(L, d->width);
    lua_pushinteger(L, d->height);
    return 2;
}

// DisplayAttached(number) -> whether a widget shows the display.
int cmd_DisplayAttached(lua_State *L)
{
    lua_pushboolean(L, check_display(L, 1)->attachment != nullptr);
    return 1;
}

// DisplayToBrush(number, id|nil) -> automatic id when id is nil: an opaque raster copy of the display.
int cmd_DisplayToBrush(lua_State *L)
{
    Display *d = check_display(L, 1);
    ScriptId id;
    read_id(L, 2, &id);
    void *made = nullptr;
    if (int err = graphics_services.createRasterBrush(&id, d->width, d->height, 0, &made)) raise_error(L, err);
    KsBrushLock lock{};
    const ScriptId madeId = id.number == KS_ID_AUTO ? ScriptId{KS_ID_AUTO, made} : id;
    if (graphics_services.lockBrush(&madeId, &lock) == 0) {
        std::memcpy(lock.pixels, d->pixels, size_t(d->width) * d->height * 4);
        graphics_services.unlockBrush(&lock);
    }
    if (id.number != KS_ID_AUTO) return 0;
    lua_pushlightuserdata(L, made);
    return 1;
}

const HostCommandRow kCommands[] = {
    {"OpenDisplay", cmd_OpenDisplay},
    {"CloseDisplay", cmd_CloseDisplay},
    {"ResizeDisplay", cmd_ResizeDisplay},
    {"GetDisplaySize", cmd_GetDisplaySize},
    {"DisplayAttached", cmd_DisplayAttached},
    {"DisplayToBrush", cmd_DisplayToBrush},
    {nullptr, nullptr},
};

// ---- services for plugins

KsDisplay *attachDisplay(int number, KsRefreshCallback refresh, void *userData, int *width, int *height)
{
    Display *d = find_display(number);
    if (!d || d->attachment || !refresh) return nullptr;
    auto *a = static_cast<KsDisplay *>(alloc_mem(sizeof(KsDisplay), 0, "displayattach"));
    if (!a) return nullptr;
    *a = {d, refresh, userData};
    g_attachments.push_back(a);
    d->attachment = a;
    d->pending.clear();
    d->sizeChanged = false;
    if (width) *width = d->width;
    if (height) *height = d->height;
    return a;
}

bool known(KsDisplay *a)
{
    return a && std::find(g_attachments.begin(), g_attachments.end(), a) != g_attachments.end();
}

void detachDisplay(KsDisplay *a)
{
    if (!known(a)) return;
    if (a->display) {
        a->display->attachment = nullptr;
        a->display->pending.clear();
        a->display->sizeChanged = false;
    }
    g_attachments.erase(std::find(g_attachments.begin(), g_attachments.end(), a));
    free_mem(a);
}

// A widget resizes the display to its own size; the script hears of it through a "DisplaySize" event.
int resizeDisplay(KsDisplay *a, int width, int height)
{
    if (!known(a) || !a->display) return KS_ERR_USAGE;
    Display *d = a->display;
    if (width == d->width && height == d->height) return 0;
    if (int err = resize(d, width, height)) return err;
    return post_display_size(d->number, width, height);
}

int repaintDisplay(KsDisplay *a)
{
    if (!known(a) || !a->display) return KS_ERR_USAGE;
    flush(a->display, true);
    return 0;
}

int postDisplayInput(KsDisplay *a, int type, const KsInputRecord *record)
{
    if (!known(a) || !a->display || !record) return KS_ERR_USAGE;
    return post_display_input(a->display->number, type, *record);
}

} // namespace

Display *find_display(int number)
{
    for (Display *d : g_displays)
        if (d->number == number) return d;
    return nullptr;
}

cairo_surface_t *display_surface(Display *d) { return d->surface; }
int display_number(const Display *d) { return d->number; }

void display_changed(Display *d, const Change &change)
{
    Change c = change;
    if (!d->attachment) { // its own window, if it has one, copies the area next turn
        if (d->window && clip(d, c)) {
            const Change area = area_of(c);
            mark_display_window(d->window, area.x, area.y, area.w, area.h);
        }
        return;
    }
    if (d->sizeChanged) return; // the whole display goes anyway
    if (clip(d, c)) d->pending.push_back(c);
}

// Displays no widget shows are shown in desktop windows of their own (none when headless or without a server);
// a display a widget takes over leaves its window. Painting may read more of the server's events: the rounds go
// on until none waits (a bound keeps a flood from holding the turn).
void show_in_windows()
{
    for (int round = 0; round < 16; round++) {
        pump_display_windows(); // posts the person's input; no handler runs here
        for (Display *d : g_displays) {
            if (d->attachment) {
                close_display_window(d->window);
                d->window = nullptr;
                continue;
            }
            if (!d->window) d->window = open_display_window(d->number, d->width, d->height);
            paint_display_window(d->window, d->pixels, d->width, d->height);
        }
        if (!display_windows_pending()) break;
    }
}

void flush_displays()
{
    // A callback may close or open displays: walk a copy and look each one up again.
    std::vector<Display *> displays = g_displays;
    for (Display *d : displays)
        if (std::find(g_displays.begin(), g_displays.end(), d) != g_displays.end() && d->attachment &&
            (d->sizeChanged || !d->pending.empty()))
            flush(d, false);
    show_in_windows();
}

void close_all_displays()
{
    while (!g_displays.empty()) close_display(g_displays.back());
    for (KsDisplay *a : g_attachments) free_mem(a);
    g_attachments.clear();
    end_display_windows();
}

void register_display_commands(lua_State *L)
{
    register_commands(L, kCommands);
    register_display_input_classes();
}

const KsDisplayServices display_services = {
    nullptr, adapt_to_palette_screen, attachDisplay, detachDisplay, resizeDisplay, repaintDisplay, postDisplayInput,
};

} // namespace host
