// Desktop windows of displays that no widget shows. When a display server is
// there and the host does not run headless, such a display appears in an X11
// window of its own, at its own size: what the script draws is copied there
// once per turn of the event loop (only the part that changed), and the
// person's mouse, wheel and keys reach the script as the same events a widget
// would post. Closing the window ends the script's event loop.
//
// The host talks to the server through Xlib on the script's thread only. A
// small thread waits for the connection to become readable and raises a
// signal bit of the host's, so a script sleeping in the loop wakes for the input; it
// then waits until the script's thread has read the events before it looks
// again.
#include "displays.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace host {

struct DisplayWindow {
    int number = 0;
    Window window = 0;
    int width = 0, height = 0;
    bool closed = false; // the person closed it: it stays away until the display closes
    int dirtyX = 0, dirtyY = 0, dirtyRight = 0, dirtyBottom = 0; // empty when right <= x
    uint32_t held = 0;                                           // modifier bits from the keys held now
};

namespace {

struct Connection {
    ::Display *server = nullptr;
    Atom deleteWindow = 0;
    GC gc = nullptr;
    Visual *visual = nullptr;
    int depth = 0;
    std::vector<DisplayWindow *> windows;
    // The waiting thread, its stop descriptor and the hand-over after each wake.
    std::thread watcher;
    int stopFd = -1;
    std::mutex lock;
    std::condition_variable drained;
    bool waiting = false; // the thread has raised the bit and waits for the script's thread
    bool stop = false;
};

Connection *g_connection = nullptr;
bool g_refused = false; // no windows in this run: headless, no server, or a server we cannot draw to

// Host key codes of keys that type no visible character.
struct SpecialKey {
    KeySym sym;
    int32_t code;
};
constexpr SpecialKey kSpecialKeys[] = {
    {XK_BackSpace, 271}, {XK_Tab, 272}, {XK_KP_Enter, 273}, {XK_Return, 274}, {XK_Escape, 275}, {XK_space, 276},
    {XK_Delete, 277},    {XK_Up, 256},  {XK_Down, 257},     {XK_Right, 258},  {XK_Left, 259},   {XK_Help, 260},
    {XK_F1, 261},        {XK_F2, 262},  {XK_F3, 263},       {XK_F4, 264},     {XK_F5, 265},     {XK_F6, 266},
    {XK_F7, 267},        {XK_F8, 268},  {XK_F9, 269},       {XK_F10, 270},    {XK_Insert, 280}, {XK_Prior, 283},
    {XK_Next, 284},      {XK_F11, 278}, {XK_F12, 279},      {XK_Home, 281},   {XK_End, 282},
};

// Modifier keys and the host's bit for each; a press or release of one alone posts key code 0.
struct ModifierKey {
    KeySym sym;
    uint32_t bit;
};
constexpr ModifierKey kModifierKeys[] = {
    {XK_Shift_L, KS_MODIFIER_LEFT_SHIFT},   {XK_Shift_R, KS_MODIFIER_RIGHT_SHIFT},
    {XK_Alt_L, KS_MODIFIER_LEFT_ALT},       {XK_Alt_R, KS_MODIFIER_RIGHT_ALT},
    {XK_Super_L, KS_MODIFIER_LEFT_COMMAND}, {XK_Super_R, KS_MODIFIER_RIGHT_COMMAND},
    {XK_Control_L, KS_MODIFIER_CONTROL},    {XK_Control_R, KS_MODIFIER_CONTROL},
};

// The modifier bits of an event's state (held before the event).
struct StateBit {
    unsigned mask;
    uint32_t bit;
};
constexpr StateBit kStateBits[] = {
    {ShiftMask, KS_MODIFIER_LEFT_SHIFT},
    {ControlMask, KS_MODIFIER_CONTROL},
    {Mod1Mask, KS_MODIFIER_LEFT_ALT},
    {Mod4Mask, KS_MODIFIER_LEFT_COMMAND},
};

uint32_t state_bits(unsigned state)
{
    uint32_t bits = 0;
    for (const StateBit &s : kStateBits)
        if (state & s.mask) bits |= s.bit;
    return bits;
}

// The character a key symbol stands for (Latin-1 symbols are their code points; Unicode ones carry it), or 0.
uint32_t code_point(KeySym sym)
{
    if (sym >= 0x20 && sym <= 0xFF) return uint32_t(sym);
    if ((sym & 0xFF000000u) == 0x01000000u) return uint32_t(sym & 0x00FFFFFFu);
    return 0;
}

void watch(Connection *c)
{
    const int fd = ConnectionNumber(c->server);
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {c->stopFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        std::unique_lock<std::mutex> hold(c->lock);
        if (c->stop || (fds[1].revents & POLLIN)) return;
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        c->waiting = true;
        raise_signals(KS_SIGNAL_DESKTOP_INPUT);
        c->drained.wait(hold, [c] { return !c->waiting || c->stop; });
        if (c->stop) return;
    }
}

// A 24-bit true-colour visual whose pixel words are the display's own (0x00RRGGBB); else null.
Visual *usable_visual(::Display *server, int *depth)
{
    const int screen = DefaultScreen(server);
    Visual *visual = DefaultVisual(server, screen);
    *depth = DefaultDepth(server, screen);
    const bool trueColour = visual->c_class == TrueColor && (*depth == 24 || *depth == 32);
    const bool sameOrder = visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
    return trueColour && sameOrder && ImageByteOrder(server) == LSBFirst ? visual : nullptr;
}

Connection *connection()
{
    if (g_connection || g_refused) return g_connection;
    const char *headless = std::getenv("KESTRUNE_HEADLESS");
    const char *server = std::getenv("DISPLAY");
    g_refused = true;
    if ((headless && *headless && std::strcmp(headless, "0") != 0) || !server || !*server) return nullptr;
    ::Display *x = XOpenDisplay(nullptr);
    if (!x) return nullptr;
    int depth = 0;
    Visual *visual = usable_visual(x, &depth);
    const int stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto *c = visual && stopFd >= 0 ? new (std::nothrow) Connection : nullptr;
    if (!c) {
        if (stopFd >= 0) close(stopFd);
        XCloseDisplay(x);
        return nullptr;
    }
    c->server = x;
    c->visual = visual;
    c->depth = depth;
    c->stopFd = stopFd;
    c->deleteWindow = XInternAtom(x, "WM_DELETE_WINDOW", False);
    c->gc = XCreateGC(x, DefaultRootWindow(x), 0, nullptr);
    c->watcher = std::thread(watch, c);
    g_connection = c;
    g_refused = false;
    return c;
}

DisplayWindow *window_of(Connection *c, Window w)
{
    for (DisplayWindow *d : c->windows)
        if (d->window == w) return d;
    return nullptr;
}

// The window keeps the display's size: the person cannot make it larger or smaller.
void fix_size(Connection *c, DisplayWindow *d)
{
    XSizeHints *hints = XAllocSizeHints();
    if (!hints) return;
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = d->width;
    hints->min_height = hints->max_height = d->height;
    XSetWMNormalHints(c->server, d->window, hints);
    XFree(hints);
}

void mark(DisplayWindow *d, int x, int y, int w, int h)
{
    int right = std::min(x + w, d->width), bottom = std::min(y + h, d->height);
    x = std::max(x, 0), y = std::max(y, 0);
    if (right <= x || bottom <= y) return;
    if (d->dirtyRight <= d->dirtyX) {
        d->dirtyX = x, d->dirtyY = y, d->dirtyRight = right, d->dirtyBottom = bottom;
        return;
    }
    d->dirtyX = std::min(d->dirtyX, x), d->dirtyY = std::min(d->dirtyY, y);
    d->dirtyRight = std::max(d->dirtyRight, right), d->dirtyBottom = std::max(d->dirtyBottom, bottom);
}

void post(const DisplayWindow *d, int type, KsInputRecord record)
{
    // The host's version may refuse an input kind (key code 0, characters): the person's key is then dropped.
    (void)post_display_input(d->number, type, record);
}

void key(DisplayWindow *d, XKeyEvent &e, bool pressed)
{
    char text[16];
    KeySym typed = 0;
    XLookupString(&e, text, sizeof text, &typed, nullptr);
    const KeySym plain = XLookupKeysym(&e, 0);
    uint32_t modifiers = state_bits(e.state);
    for (const ModifierKey &m : kModifierKeys)
        if (m.sym == plain) {
            d->held = pressed ? (modifiers | m.bit) : (modifiers & ~m.bit);
            post(d, KS_INPUT_KEY, {0, 0, pressed ? 1 : 0, 0, uint32_t(KS_MODIFIER_BASE) | d->held});
            return;
        }
    d->held = modifiers;
    int32_t code = 0;
    for (const SpecialKey &s : kSpecialKeys)
        if (s.sym == plain) code = s.code;
    if (!code) code = int32_t(code_point(plain) <= 0xFF ? code_point(plain) : 0);
    if (!code) return;
    const KsInputRecord record{0, 0, pressed ? 1 : 0, code, uint32_t(KS_MODIFIER_BASE) | modifiers};
    post(d, KS_INPUT_KEY, record);
    // A press that types something is followed by the character it types.
    const uint32_t character = code == 276 ? 32 : (code > 255 ? 0 : code_point(typed));
    if (pressed && character) post(d, KS_INPUT_CHARACTER, {0, 0, 1, int32_t(character), record.modifiers});
}

void button(DisplayWindow *d, const XButtonEvent &e, bool pressed)
{
    const KsInputRecord at{e.x, e.y, pressed ? 1 : 0, 0, uint32_t(KS_MODIFIER_BASE) | state_bits(e.state)};
    switch (e.button) {
    case Button1: post(d, KS_INPUT_LEFT_BUTTON, at); break;
    case Button2: post(d, KS_INPUT_MIDDLE_BUTTON, at); break;
    case Button3: post(d, KS_INPUT_RIGHT_BUTTON, at); break;
    case Button4:
    case Button5:
        // One wheel step is one press; its release says nothing more.
        if (pressed) post(d, KS_INPUT_WHEEL, {e.x, e.y, e.button == Button5 ? 1 : 0, 0, at.modifiers});
        break;
    default: break;
    }
}

void handle(Connection *c, XEvent &e)
{
    DisplayWindow *d = window_of(c, e.xany.window);
    if (!d || d->closed) return;
    switch (e.type) {
    case Expose: mark(d, e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height); break;
    case MotionNotify:
        post(d, KS_INPUT_MOVE,
             {e.xmotion.x, e.xmotion.y, 0, 0, uint32_t(KS_MODIFIER_BASE) | state_bits(e.xmotion.state)});
        break;
    case ButtonPress: button(d, e.xbutton, true); break;
    case ButtonRelease: button(d, e.xbutton, false); break;
    case KeyPress: key(d, e.xkey, true); break;
    case KeyRelease: key(d, e.xkey, false); break;
    case ClientMessage:
        if (Atom(e.xclient.data.l[0]) == c->deleteWindow) {
            XUnmapWindow(c->server, d->window);
            d->closed = true;
            request_quit(true);
        }
        break;
    default: break;
    }
}

} // namespace

DisplayWindow *open_display_window(int number, int width, int height)
{
    Connection *c = connection();
    if (!c) return nullptr;
    auto *d = new (std::nothrow) DisplayWindow;
    if (!d) return nullptr;
    ::Display *x = c->server;
    d->number = number;
    d->width = width;
    d->height = height;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(x, DefaultScreen(x));
    attributes.event_mask =
        ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    d->window = XCreateWindow(x, DefaultRootWindow(x), 0, 0, unsigned(width), unsigned(height), 0, c->depth,
                              InputOutput, c->visual, CWBackPixel | CWEventMask, &attributes);
    const std::string title = "Display " + std::to_string(number);
    XStoreName(x, d->window, title.c_str());
    XClassHint classHint{const_cast<char *>("kestrune"), const_cast<char *>("Kestrune")};
    XSetClassHint(x, d->window, &classHint);
    XSetWMProtocols(x, d->window, &c->deleteWindow, 1);
    fix_size(c, d);
    XMapWindow(x, d->window);
    XFlush(x);
    c->windows.push_back(d);
    return d;
}

void resize_display_window(DisplayWindow *d, int width, int height)
{
    if (!d || (width == d->width && height == d->height)) return;
    d->width = width;
    d->height = height;
    fix_size(g_connection, d);
    XResizeWindow(g_connection->server, d->window, unsigned(width), unsigned(height));
    mark(d, 0, 0, width, height);
}

void mark_display_window(DisplayWindow *d, int x, int y, int width, int height)
{
    if (d) mark(d, x, y, width, height);
}

void paint_display_window(DisplayWindow *d, const uint32_t *pixels, int width, int height)
{
    if (!d || d->closed || d->dirtyRight <= d->dirtyX || width != d->width || height != d->height) return;
    Connection *c = g_connection;
    // The image borrows the display's pixels for the copy: it must not free them.
    XImage *image = XCreateImage(c->server, c->visual, unsigned(c->depth), ZPixmap, 0,
                                 reinterpret_cast<char *>(const_cast<uint32_t *>(pixels)), unsigned(width),
                                 unsigned(height), 32, width * 4);
    if (!image) return;
    XPutImage(c->server, d->window, c->gc, image, d->dirtyX, d->dirtyY, d->dirtyX, d->dirtyY,
              unsigned(d->dirtyRight - d->dirtyX), unsigned(d->dirtyBottom - d->dirtyY));
    image->data = nullptr;
    XDestroyImage(image);
    XFlush(c->server);
    d->dirtyRight = d->dirtyX; // nothing left to copy
}

void close_display_window(DisplayWindow *d)
{
    if (!d) return;
    Connection *c = g_connection;
    c->windows.erase(std::find(c->windows.begin(), c->windows.end(), d));
    XDestroyWindow(c->server, d->window);
    XFlush(c->server);
    delete d;
}

void pump_display_windows()
{
    Connection *c = g_connection;
    if (!c) return;
    while (XPending(c->server)) {
        XEvent e;
        XNextEvent(c->server, &e);
        handle(c, e);
    }
    std::lock_guard<std::mutex> hold(c->lock);
    c->waiting = false;
    c->drained.notify_one();
}

bool display_windows_pending()
{
    // Events Xlib already read from the connection would wake nobody: the watcher only sees the connection.
    return g_connection && XEventsQueued(g_connection->server, QueuedAlready) > 0;
}

void end_display_windows()
{
    Connection *c = g_connection;
    g_connection = nullptr;
    g_refused = false;
    if (!c) return;
    {
        std::lock_guard<std::mutex> hold(c->lock);
        c->stop = true;
        c->drained.notify_one();
    }
    const uint64_t one = 1;
    ssize_t wrote = write(c->stopFd, &one, sizeof one);
    (void)wrote; // the stop flag is set either way; the descriptor only ends the poll early
    c->watcher.join();
    close(c->stopFd);
    for (DisplayWindow *d : c->windows) {
        XDestroyWindow(c->server, d->window);
        delete d;
    }
    XFreeGC(c->server, c->gc);
    XCloseDisplay(c->server);
    delete c;
}

} // namespace host
