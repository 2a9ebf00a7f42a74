// A test-only X client that drops files on a window as a file manager would:
// it plays the source side of the drag-and-drop protocol (XdndEnter,
// XdndPosition, XdndDrop) with the files as a text/uri-list, answers the
// target's request for the data and waits for XdndFinished. The pointer is
// put over the place first, as a person's drag would leave it.
//   xdnd_drop WINDOW X Y FILE...   (WINDOW in decimal or 0x hex; X, Y inside it)
// Exits 0 when the target took the drop, 1 when it refused or did not answer
// in five seconds, 2 on bad arguments or no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

constexpr long kVersion = 5;

struct Drag {
    Display *display = nullptr;
    Window source = 0, target = 0;
    Atom enter = 0, position = 0, status = 0, drop = 0, finished = 0, selection = 0, copy = 0, uriList = 0;
    std::string uris;
};

void sendToTarget(const Drag &d, Atom type, long l1, long l2, long l3, long l4)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = d.display;
    e.xclient.window = d.target;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(d.source);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(d.display, d.target, False, NoEventMask, &e);
    XFlush(d.display);
}

// Hands the uri-list to whoever asks for the drag's selection.
void answerRequest(const Drag &d, const XSelectionRequestEvent &request)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = d.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.selection == d.selection && request.target == d.uriList && request.property != None) {
        XChangeProperty(d.display, request.requestor, request.property, d.uriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(d.uris.data()), int(d.uris.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(d.display, request.requestor, False, NoEventMask, &reply);
    XFlush(d.display);
}

// Waits for a client message of `type` from the target, answering selection
// requests meanwhile. Its first data word past the window, or -1 on time-out.
long await(const Drag &d, Atom type)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        while (XPending(d.display)) {
            XEvent e;
            XNextEvent(d.display, &e);
            if (e.type == SelectionRequest) answerRequest(d, e.xselectionrequest);
            if (e.type == ClientMessage && e.xclient.message_type == type) return e.xclient.data.l[1];
        }
        struct timespec pause {
            0, 10'000'000
        };
        nanosleep(&pause, nullptr);
    }
    return -1;
}

// "file://" and the path with bytes outside the unreserved set as %XX.
std::string fileUri(const char *path)
{
    std::string uri = "file://";
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(path); *p; ++p) {
        if (std::strchr("/-_.~", *p) || (*p >= '0' && *p <= '9') || ((*p | 0x20) >= 'a' && (*p | 0x20) <= 'z')) {
            uri += char(*p);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", *p);
            uri += hex;
        }
    }
    return uri;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: xdnd_drop WINDOW X Y FILE...\n");
        return 2;
    }
    Drag d;
    d.display = XOpenDisplay(nullptr);
    if (!d.display) {
        std::fprintf(stderr, "xdnd_drop: no display\n");
        return 2;
    }
    d.target = Window(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    for (int i = 4; i < argc; ++i) d.uris += fileUri(argv[i]) + "\r\n";
    d.enter = XInternAtom(d.display, "XdndEnter", False);
    d.position = XInternAtom(d.display, "XdndPosition", False);
    d.status = XInternAtom(d.display, "XdndStatus", False);
    d.drop = XInternAtom(d.display, "XdndDrop", False);
    d.finished = XInternAtom(d.display, "XdndFinished", False);
    d.selection = XInternAtom(d.display, "XdndSelection", False);
    d.copy = XInternAtom(d.display, "XdndActionCopy", False);
    d.uriList = XInternAtom(d.display, "text/uri-list", False);

    const Window root = DefaultRootWindow(d.display);
    d.source = XCreateSimpleWindow(d.display, root, 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d.display, d.selection, d.source, CurrentTime);
    if (XGetSelectionOwner(d.display, d.selection) != d.source) {
        std::fprintf(stderr, "xdnd_drop: cannot own the drag selection\n");
        return 1;
    }

    // The pointer over the place; the position message carries it in root coordinates.
    XWarpPointer(d.display, None, d.target, 0, 0, 0, 0, x, y);
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(d.display, d.target, root, x, y, &rootX, &rootY, &child);
    XSync(d.display, False);

    sendToTarget(d, d.enter, kVersion << 24, long(d.uriList), 0, 0);
    sendToTarget(d, d.position, 0, long(rootX) << 16 | (rootY & 0xFFFF), CurrentTime, long(d.copy));
    const long accepted = await(d, d.status);
    if (accepted < 0 || !(accepted & 1)) {
        std::fprintf(stderr, "xdnd_drop: the target %s\n", accepted < 0 ? "did not answer" : "refused the drop");
        sendToTarget(d, XInternAtom(d.display, "XdndLeave", False), 0, 0, 0, 0);
        return 1;
    }
    sendToTarget(d, d.drop, 0, CurrentTime, 0, 0);
    const long done = await(d, d.finished);
    XDestroyWindow(d.display, d.source);
    XCloseDisplay(d.display);
    if (done < 0) {
        std::fprintf(stderr, "xdnd_drop: the target did not finish the drop\n");
        return 1;
    }
    return 0;
}
