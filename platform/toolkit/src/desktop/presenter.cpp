// The desktop presenter: shows the layer's open windows as real top-level
// windows through SDL2 and keeps them in step with the layer (place, size,
// title, activation, iconification, the busy pointer of sleeping windows,
// and the pixels the screen reports as damaged). It hangs on the screen's
// observer; the application's pump calls desktopInput and desktopOutput.
#include "presenter.h"
#include "a11y/a11y.h"

#include "desktop/scale.h"
#include "interact/keyboard.h"
#include "menus/menubar.h"
#include "text/fonts.h"

#include "gfx/pixman_view.h"

#include "base/world.h"
#include "gfx/rastport.h"
#include "toolkit/attributes.h"
#include "toolkit/desktop.h"
#include "toolkit/images.h"
#include "toolkit/layout.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tk {

namespace {

// The title as UTF-8 for the window manager (WM_NAME and _NET_WM_NAME of
// type UTF8_STRING): SDL writes _NET_WM_NAME only where Xlib supports the C
// library's locale, which the host leaves at "C", and converts WM_NAME to
// that locale, so a title outside ASCII ("Grüße") reached the frame garbled.
void titleInUtf8(SDL_Window *sdl)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display *display = info.info.x11.display;
    const char *title = SDL_GetWindowTitle(sdl);
    const auto *bytes = reinterpret_cast<const unsigned char *>(title);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const char *name : {"WM_NAME", "_NET_WM_NAME"})
        XChangeProperty(display, info.info.x11.window, XInternAtom(display, name, False), utf8, 8, PropModeReplace,
                        bytes, int(std::strlen(title)));
}

int border(Object *window, Word attribute) { return int(SWord(getOr(window, attribute, 0))); }

// The part of a layer window the desktop window shows: everything inside
// the layer's own borders (the window manager draws the real ones).
Rect clientArea(Object *window)
{
    const Rect box = windowBox(window);
    const int l = border(window, attr::WinBorderLeft), r = border(window, attr::WinBorderRight);
    const int t = border(window, attr::WinBorderTop), b = border(window, attr::WinBorderBottom);
    return Rect{l, t, box.width - l - r, box.height - t - b};
}

Rect unite(const Rect &a, const Rect &b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

uint32_t signalOf(Object *window)
{
    Object *app = applicationOf(window);
    return app ? uint32_t(getOr(app, attr::AppSignal, 0)) : 0;
}

// Something to show: the pump must run soon, so the application's signal goes up.
void wantPump(Presenter *p, Object *window)
{
    const uint32_t bit = signalOf(window);
    p->wakeBits.fetch_or(bit);
    if (bit) raiseSignals(bit);
}

// The application's icon (the picture its AppDiskObject names) on a desktop window.
void showIcon(SDL_Window *sdl, Object *window)
{
    Object *app = applicationOf(window);
    const InlineImage *icon = app ? findImage(uint32_t(getOr(app, attr::AppDiskObject, 0))) : nullptr;
    if (!icon || icon->argb.empty()) return;
    SDL_Surface *surface =
        SDL_CreateRGBSurfaceFrom(const_cast<uint32_t *>(icon->argb.data()), icon->width, icon->height, 32,
                                 icon->width * 4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    if (!surface) return;
    SDL_SetWindowIcon(sdl, surface);
    SDL_FreeSurface(surface);
}

void forget(Presenter *p, ShownWindow *s)
{
    if (s->sdl) SDL_DestroyWindow(s->sdl);
    p->windows.erase(std::remove(p->windows.begin(), p->windows.end(), s), p->windows.end());
    delete s;
}

// Creates the desktop window, or brings its size, place and limits in line
// with the layer's window.
void place(Presenter *p, ShownWindow *s, Object *window)
{
    const Rect box = windowBox(window), client = clientArea(window);
    if (client.empty()) return;
    const int x = box.x + client.x, y = box.y + client.y;
    if (!s->sdl) {
        // Hidden until the class, the icon and the owner are set: the window
        // manager reads them when the window appears.
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
        if (getOr(window, attr::WinSizeGadget, 1)) flags |= SDL_WINDOW_RESIZABLE;
        if (getOr(window, attr::WinBorderless, 0)) flags |= SDL_WINDOW_BORDERLESS;
        s->title = reinterpret_cast<const char *>(getOr(window, attr::WinTitle, Word("")));
        // The window manager places a new window, unless the description gives a place.
        const bool placeGiven = SWord(getOr(window, attr::WinLeftEdge, Word(attr::WinPosCentered))) >= 0 ||
                                SWord(getOr(window, attr::WinTopEdge, Word(attr::WinPosCentered))) >= 0;
        const int at = int(SDL_WINDOWPOS_UNDEFINED);
        s->sdl = SDL_CreateWindow(s->title.c_str(), placeGiven ? x : at, placeGiven ? y : at, client.width,
                                  client.height, flags);
        if (!s->sdl) {
            std::fprintf(stderr, "desktop: cannot show window \"%s\": %s\n", s->title.c_str(), SDL_GetError());
            return;
        }
        showIcon(s->sdl, window);
        const ShownWindow *owner = s->transientFor ? shownFor(p, s->transientFor) : nullptr;
        prepareWindow(s->sdl, window, owner && liveWindow(owner) ? owner : nullptr);
        // Opening is no request to come to the front: the window manager stacks it.
        s->active = getOr(window, attr::WinActivate, 0) != 0;
        SDL_ShowWindow(s->sdl);
        // A modal dialog takes the keyboard from the window it stands over (with or without a window manager).
        if (owner && liveWindow(owner)) SDL_SetWindowInputFocus(s->sdl);
        if (p->displayFd < 0) startWatcher(p, s->sdl);
    } else {
        int w = 0, h = 0;
        SDL_GetWindowSize(s->sdl, &w, &h);
        if (w != client.width || h != client.height) SDL_SetWindowSize(s->sdl, client.width, client.height);
    }
    // The window manager keeps the size within what the contents allow.
    if (Object *root = reinterpret_cast<Object *>(getOr(window, attr::WinRootObject, 0))) {
        const int extraW = 2 * kWindowMargin, extraH = 2 * kWindowMargin + menuBarHeight(window);
        const Screen &screenNow = screen();
        SDL_SetWindowMinimumSize(s->sdl, int(root->minMax.minWidth) + extraW, int(root->minMax.minHeight) + extraH);
        SDL_SetWindowMaximumSize(s->sdl, int(std::min<long>(root->minMax.maxWidth + extraW, screenNow.width * 4)),
                                 int(std::min<long>(root->minMax.maxHeight + extraH, screenNow.height * 4)));
    }
    s->placed = true;
    s->damage = client;
}

// Title, activation, iconification and the pointer follow the layer.
void follow(Presenter *p, ShownWindow *s, Object *window)
{
    const char *title = reinterpret_cast<const char *>(getOr(window, attr::WinTitle, Word("")));
    if (s->title != title) {
        s->title = title;
        SDL_SetWindowTitle(s->sdl, title);
        titleInUtf8(s->sdl);
    }
    Object *app = applicationOf(window);
    const bool iconified = app && getOr(app, attr::AppIconified, 0);
    if (iconified != s->iconified) {
        s->iconified = iconified;
        if (iconified)
            SDL_MinimizeWindow(s->sdl);
        else
            SDL_RestoreWindow(s->sdl);
    }
    const bool active = getOr(window, attr::WinActivate, 0) != 0;
    if (active && !s->active && !iconified) SDL_RaiseWindow(s->sdl);
    s->active = active;
}

// Sleeping windows show the busy pointer, a link under the pointer the hand.
void pointerShape(Presenter *p)
{
    bool busy = false;
    if (ShownWindow *s = shownBySdlId(p, p->pointerWindow))
        if (Object *window = liveWindow(s)) {
            Object *app = applicationOf(window);
            busy = getOr(window, attr::WinSleep, 0) || (app && getOr(app, attr::AppSleep, 0));
        }
    const int shape = busy ? 1 : world().desktop.linkPointer ? 2 : 0;
    if (shape == p->shapeShown) return;
    if (!p->busyCursor) p->busyCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    if (!p->arrowCursor) p->arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!p->handCursor) p->handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_SetCursor(shape == 1 ? p->busyCursor : shape == 2 ? p->handCursor : p->arrowCursor);
    p->shapeShown = shape;
}

// After talking to the display outside the pump: events it may have read
// meanwhile wait in SDL's queue, where the watcher cannot see them, so the
// pump is asked for.
void settle(Presenter *p)
{
    SDL_PumpEvents();
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const uint32_t bits = p->wakeBits.load();
    if (bits) raiseSignals(bits);
}

} // namespace

void presentNow(Presenter *p)
{
    for (size_t i = 0; i < p->windows.size(); ++i) {
        ShownWindow *s = p->windows[i];
        Object *window = liveWindow(s);
        if (!window) continue;
        if (!s->placed) place(p, s, window);
        if (!s->sdl) continue;
        follow(p, s, window);
        uploadDamage(s);
    }
    followMenu(p);
    pointerShape(p);
}

namespace {

// ------------------------------------------------------------- observer

void shown(void *data, Object *window)
{
    Presenter *p = static_cast<Presenter *>(data);
    ShownWindow *s = shownFor(p, window);
    if (s && s->window.get() != window) {
        forget(p, s);
        s = nullptr;
    }
    if (!s) {
        s = new ShownWindow;
        s->window.set(window);
        p->windows.push_back(s);
        // A window opened over sleeping windows is their modal dialog: transient for the one the person used.
        s->transientFor = modalParent(window);
    }
    s->placed = false;
    wantPump(p, window);
}

void gone(void *data, Object *window)
{
    Presenter *p = static_cast<Presenter *>(data);
    if (ShownWindow *s = shownFor(p, window)) {
        // The window a dialog stood over has the keyboard again (without a window manager nobody else gives it).
        ShownWindow *owner = s->transientFor ? shownFor(p, s->transientFor) : nullptr;
        forget(p, s);
        if (owner && liveWindow(owner) && owner->sdl) SDL_SetWindowInputFocus(owner->sdl);
        uint32_t bits = 0;
        for (ShownWindow *other : p->windows)
            if (Object *alive = liveWindow(other)) bits |= signalOf(alive);
        p->wakeBits.store(bits);
        settle(p);
        // No window left to watch for: the watcher ends (the next window starts it again).
        if (p->windows.empty()) stopWatcher(p);
    }
}

void damaged(void *data, Object *window, const Rect &area)
{
    Presenter *p = static_cast<Presenter *>(data);
    ShownWindow *s = shownFor(p, window);
    if (!s) return;
    const bool first = s->damage.empty();
    s->damage = unite(s->damage, area);
    if (first) wantPump(p, window);
}

// A request about a window the server no longer has (closed by the window
// manager a moment ago, a race no client can avoid) is reported and left
// behind; Xlib's own handler would end the whole program.
int reportXError(Display *, XErrorEvent *error)
{
    std::fprintf(stderr, "desktop: X error %d on request %d ignored\n", int(error->error_code),
                 int(error->request_code));
    return 0;
}

Presenter *startPresenter()
{
    DesktopState &d = world().desktop;
    if (d.mode >= 0) return d.presenter;
    d.mode = 0;
    if (!displayWanted()) return nullptr;
    // The environment changes only while no other thread of the layer's reads it.
    const bool busOff = sessionBusOff();
    // The window is laid out with its fonts after SDL started: they are built
    // meanwhile on a thread of their own.
    warmFonts();
    // The host handles its own signals (the break); SDL must leave them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Window surfaces go straight to the display (shared memory images), so
    // an update sends only the rectangles that changed.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The window is laid out next, with the fonts: they are the pumping
    // thread's now. SDL has its display: the connection the look's scale was
    // read through may go (scale.cpp).
    takeFonts();
    if (busOff) sessionBusBack();
    dropDpiConnection();
    if (started != 0) {
        std::fprintf(stderr, "desktop: no display (%s); running headless\n", SDL_GetError());
        return nullptr;
    }
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) XSetErrorHandler(reportXError);
    d.presenter = new Presenter;
    d.mode = 1;
    return d.presenter;
}

} // namespace

// ------------------------------------------------------------- shared

bool displayWanted()
{
    const char *headless = getenv("KESTRUNE_HEADLESS");
    if (headless && *headless && std::strcmp(headless, "0") != 0) return false;
    const char *x11 = getenv("DISPLAY"), *wayland = getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

namespace {

// The base name of a path without its extension.
std::string stem(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

} // namespace

void setProgramName(const char *name) { world().desktop.programName = stem(name ? name : ""); }

void DesktopState::reset()
{
    // The presenter and its display serve the process until it ends; the
    // program's settings go and the tooltip's pending wake-up is cancelled.
    programName.clear();
    linkPointer = false;
    if (tipTimer) SDL_RemoveTimer(tipTimer);
    tipTimer = 0;
}

ShownWindow *ownerWindow(Presenter *p, Object *window)
{
    ShownWindow *awake = nullptr;
    for (ShownWindow *s : p->windows) {
        Object *shownWindow = liveWindow(s);
        if (!shownWindow || !s->sdl) continue;
        if (shownWindow == window) return s;
        if (!window && s->active) return s;
        if (!awake && !getOr(shownWindow, attr::WinSleep, 0)) awake = s;
    }
    if (window) return ownerWindow(p, nullptr);
    return awake;
}

void prepareWindow(SDL_Window *sdl, Object *window, const ShownWindow *owner)
{
    if (owner) {
        int ox = 0, oy = 0, ow = 0, oh = 0, w = 0, h = 0;
        SDL_GetWindowPosition(owner->sdl, &ox, &oy);
        SDL_GetWindowSize(owner->sdl, &ow, &oh);
        SDL_GetWindowSize(sdl, &w, &h);
        // The window manager takes a place asked for as its frame's: the owner's frame tells how far in the inside lies.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(owner->sdl, &top, &left, nullptr, nullptr) != 0) top = left = 0;
        SDL_SetWindowPosition(sdl, ox + (ow - w) / 2 - left, oy + (oh - h) / 2 - top);
        SDL_SetWindowModalFor(sdl, owner->sdl);
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return;
    titleInUtf8(sdl);
    if (owner) {
        // SDL makes the window transient only; the desktop's modal state keeps
        // it above its owner and the owner from becoming the active window.
        // Set before the window is mapped, the window manager reads it there.
        Display *display = info.info.x11.display;
        const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
        XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                        PropModeAppend, reinterpret_cast<const unsigned char *>(&modal), 1);
    }
    // The instance: the program's name; the class: the application's Base, else the program's name capitalised.
    Object *app = window ? applicationOf(window) : nullptr;
    const char *base = app ? reinterpret_cast<const char *>(getOr(app, attr::AppBase, 0)) : nullptr;
    std::string instance = world().desktop.programName, group = base && *base ? base : "";
    if (instance.empty()) instance = group.empty() ? "kestrune" : group;
    if (group.empty()) {
        group = instance;
        group[0] = char(std::toupper(static_cast<unsigned char>(group[0])));
    }
    XClassHint hint{instance.data(), group.data()};
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

ShownWindow *shownFor(Presenter *p, Object *window)
{
    for (ShownWindow *s : p->windows)
        if (s->window.address() == window) return s;
    return nullptr;
}

ShownWindow *shownBySdlId(Presenter *p, uint32_t id)
{
    for (ShownWindow *s : p->windows)
        if (s->sdl && SDL_GetWindowID(s->sdl) == id) return s;
    return nullptr;
}

Object *liveWindow(const ShownWindow *shown) { return shown->window.get(); }

// Copies the damaged part of the layer's bitmap into the desktop window's
// surface and hands only that part to the display.
void uploadDamage(ShownWindow *s)
{
    Object *window = liveWindow(s);
    const BitMap *bitmap = window ? windowBitMap(window) : nullptr;
    if (!bitmap || !s->sdl || s->damage.empty()) return;
    SDL_Surface *surface = SDL_GetWindowSurface(s->sdl);
    if (!surface) return;
    const Rect client = clientArea(window);
    Rect area = intersect(s->damage, client);
    s->damage = Rect{};
    area = intersect(area, Rect{client.x, client.y, surface->w, surface->h});
    if (area.empty()) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // The usual desktop surfaces are 32-bit words pixman writes straight from the bitmap.
    const pixman_format_code_t into = surface->format->format == SDL_PIXELFORMAT_RGB888     ? PIXMAN_x8r8g8b8
                                      : surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? PIXMAN_a8r8g8b8
                                                                                            : pixman_format_code_t(0);
    const Rect to{area.x - client.x, area.y - client.y, area.width, area.height};
    if (!into ||
        !copyPixelsTo(bitmap, area.x, area.y, surface->pixels, into, surface->w, surface->h, surface->pitch, to))
        for (int y = area.y; y < area.y + area.height; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface->pixels) +
                                                     long(y - client.y) * surface->pitch) -
                        client.x;
            for (int x = area.x; x < area.x + area.width; ++x) {
                const uint32_t rgb = readRgb(bitmap, x, y);
                row[x] = SDL_MapRGB(surface->format, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
            }
        }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const SDL_Rect changed{area.x - client.x, area.y - client.y, area.width, area.height};
    SDL_UpdateWindowSurfaceRects(s->sdl, &changed, 1);
}

// Called by the screen when a window joins it: the presenter starts on the
// first one when the desktop is wanted, and hooks itself on the screen.
void desktopAttach(Screen &s)
{
    if (s.observer.windowShown) return;
    Presenter *p = startPresenter();
    if (!p) return;
    s.observer.data = p;
    s.observer.windowShown = shown;
    s.observer.windowGone = gone;
    s.observer.damaged = damaged;
}

bool desktopShown()
{
    const DesktopState &d = world().desktop;
    if (d.mode < 0) startPresenter();
    return d.mode == 1;
}

void desktopInput()
{
    Presenter *p = world().desktop.presenter;
    if (!p || p->windows.empty()) return;
    readDesktopEvents(p);
    a11yServe();
}

void desktopOutput()
{
    Presenter *p = world().desktop.presenter;
    if (!p || p->windows.empty()) return;
    presentNow(p);
    // Drawing may have read events from the display: queue them now, so the
    // watcher never sleeps over events already read.
    readDesktopEvents(p);
    a11yServe();
}

void desktopSleepChanged()
{
    Presenter *p = world().desktop.presenter;
    if (!p || p->windows.empty()) return;
    // At once: a script that puts its windows to sleep is about to be busy, not to pump.
    pointerShape(p);
    settle(p);
}

void setLinkPointer(bool on)
{
    world().desktop.linkPointer = on;
    Presenter *p = world().desktop.presenter;
    if (p && !p->windows.empty()) pointerShape(p);
}

void desktopRearm()
{
    Presenter *p = world().desktop.presenter;
    if (p) rearmWatcher(p);
}

uint32_t desktopWindowId(Object *window)
{
    Presenter *p = world().desktop.presenter;
    ShownWindow *s = p ? shownFor(p, window) : nullptr;
    if (!s || !s->sdl) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(s->sdl, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return uint32_t(info.info.x11.window);
}

} // namespace tk
