// Window.mui: a window with one root object and an optional menu strip. It
// opens only as part of an application; it keeps the active and default
// objects, its title, the requested size and position (special values kept
// as given), and a sleep counter during which it takes no input.
#include "base/children.h"
#include "base/class_support.h"
#include "base/object_ref.h"
#include "base/world.h"
#include "classes/border_scrollers.h"
#include "classes/scrolling.h"
#include "classes/upcalls.h"
#include "draw/window_frame.h"
#include "gfx/screen.h"
#include "layout/minmax.h"
#include "menus/menubar.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

namespace {

// wantOpen holds what was asked, and isOpen whether the window is on the screen. Opening needs an
// application, so the two can differ until windowAttached runs.
struct WindowData {
    std::string title, screenTitle, pubScreen;
    bool wantOpen = false, isOpen = false;
    bool closeGadget = true, sizeGadget = true, dragBar = true;
    // Before opening, activate holds whether the window should become active. While the window is
    // open, it holds whether the window is active. Get reports it only while open.
    bool activate = true;
    Word closeRequest = 0; // the last close request's value, as Get reads it
    Object *root = nullptr;
    Object *menustrip = nullptr;
    ObjectRef activeObject;
    ObjectRef defaultObject;
    // These are the requested sizes and positions, which may be special values. They are resolved
    // only when the bitmap is first made.
    SWord width = attr::WinSizeDefault, height = attr::WinSizeDefault;
    SWord left = attr::WinPosCentered, top = attr::WinPosCentered;
    // The sleep count nests: the window sleeps while the count is above 0.
    long sleep = 0;
    Word id = 0;
    Word appWindow = 0, borderless = 0;
    // On the screen while open: the bitmap, how it is drawn into, the
    // place and size (borders included) and the borders.
    BitMap *bitmap = nullptr;
    RastPort rp;
    PenSet pens;
    long boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    // Indices are left, right, top and bottom, as Get reads them.
    int border[4] = {0, 0, 0, 0};
    // The frame alone (what a window manager draws instead on the desktop);
    // `border` adds the strips that hold scroll bars in the border.
    int frame[4] = {0, 0, 0, 0};
};

void drawFrameOf(Object *object, WindowData *d)
{
    // Before the window opens there is no bitmap, so nothing is drawn.
    if (!d->bitmap) return;
    drawWindowFrame(&d->rp, d->bitmap->width, d->bitmap->height, d->frame, d->title.c_str(), d->activate,
                    d->closeGadget, d->sizeGadget);
    drawBorderStrips(&d->rp, d->bitmap->width, d->bitmap->height, d->frame, d->border);
    drawBorderScrollers(d->root);
    // The whole bitmap is marked damaged, since the frame runs around every edge.
    noteDamage(object, Rect{0, 0, d->bitmap->width, d->bitmap->height});
}

// Everything anew: background, borders, the whole tree.
void drawWindow(Object *object, WindowData *d)
{
    if (!d->bitmap) return;
    rectFill(&d->rp, 0, 0, d->bitmap->width - 1, d->bitmap->height - 1, kColBackground);
    // While the root draws, it may rely on the background fill done here. Clearing paintedFor
    // afterwards keeps later partial draws from assuming it.
    d->rp.paintedFor = d->root; // the root's box holds that background now
    d->rp.painted = kColBackground;
    if (d->root && d->root->shown) drawObject(d->root, kDrawObject);
    d->rp.paintedFor = nullptr;
    // The menu bar and the frame are drawn after the root, so they lie on top of it.
    drawMenuBar(object, &d->rp);
    drawFrameOf(object, d);
}

// Sizes the window from its root (keeping the inside size asked for where
// the contents allow it), places the root, and draws. `wantW`/`wantH` -1:
// the present size, or the one the attributes ask for on opening.
void layoutWindow(Object *object, WindowData *d, long wantW, long wantH)
{
    Screen &s = screen();
    // border starts as a copy of the frame, then grows by the scroller strips unless the window is
    // borderless.
    windowBorders(d->borderless != 0, d->dragBar, d->sizeGadget, d->frame);
    std::copy(d->frame, d->frame + 4, d->border);
    if (!d->borderless) borderScrollerBorders(d->root, d->border);
    const long extraW = d->border[0] + d->border[1] + 2 * kWindowMargin;
    const long bar = menuBarHeight(object); // the menu bar stands above the root
    const long extraH = d->border[2] + d->border[3] + 2 * kWindowMargin + bar;
    MinMax mm;
    if (d->root) mm = queryMinMax(d->root);
    // The largest inner size is the root's maximum, capped by the screen less the borders. It is
    // never below the root's minimum, so a root wider than the screen still gets its minimum.
    const long maxW = std::max(mm.minWidth, std::min(mm.maxWidth, long(s.width) - extraW));
    const long maxH = std::max(mm.minHeight, std::min(mm.maxHeight, long(s.height) - extraH));
    long innerW, innerH;
    // The first layout resolves the attribute size. Later layouts take the asked size, or keep the
    // present inner size: a box 300 wide with extraW 20 keeps innerW 280.
    if (!d->bitmap) {
        innerW = resolveWindowSize(d->width, mm.minWidth, mm.defWidth, maxW, s.width - extraW, s.width - extraW);
        // For the height, the last bound also leaves out the screen's title bar.
        innerH = resolveWindowSize(d->height, mm.minHeight, mm.defHeight, maxH, s.height - extraH,
                                   s.height - s.titleBarHeight - extraH);
    } else {
        innerW = wantW >= 0 ? wantW : d->boxWidth - extraW;
        innerH = wantH >= 0 ? wantH : d->boxHeight - extraH;
    }
    // Whatever was asked, the inner size stays within the root's range.
    innerW = std::clamp(innerW, mm.minWidth, maxW);
    innerH = std::clamp(innerH, mm.minHeight, maxH);
    const long boxW = innerW + extraW, boxH = innerH + extraH;
    // A new bitmap is made only on the first layout or when the box size changes. The same size
    // reuses the old bitmap.
    const bool resized = !d->bitmap || boxW != d->boxWidth || boxH != d->boxHeight;
    if (resized) {
        BitMap *bitmap = allocBitMap(int(boxW), int(boxH), s.format, &s.colours);
        // If allocation fails, the old bitmap, box and layout stay as they were, and nothing is
        // drawn.
        if (!bitmap) return;
        // The old bitmap is freed only after the new one exists.
        freeBitMap(d->bitmap);
        d->bitmap = bitmap;
        d->rp.bitmap = bitmap;
        // A single clip rectangle covers the new bitmap, and the limits pushed for the old one are
        // dropped.
        d->rp.clipRects.assign(1, Rect{0, 0, int(boxW), int(boxH)});
        d->rp.limits.clear();
        d->pens.map = &s.colours;
        // Pens are used only on an 8-bit lookup screen.
        d->rp.pens = s.format == kPixLut8 ? &d->pens : nullptr;
        // A box width of 0 means first placement, so the position attributes are resolved. After
        // that, a resized window keeps its place, pulled back onto the screen.
        if (d->boxWidth == 0) {
            d->boxLeft = resolveWindowPos(d->left, boxW, s.width, s.mouseX, s.titleBarHeight, false);
            d->boxTop = resolveWindowPos(d->top, boxH, s.height, s.mouseY, s.titleBarHeight, true);
        } else {
            // For example, screen width 640, boxW 300 and boxLeft 400 give min(400, 340) = 340. A
            // box wider than the screen is put at 0.
            d->boxLeft = std::max(0L, std::min(d->boxLeft, long(s.width) - boxW));
            d->boxTop = std::max(0L, std::min(d->boxTop, long(s.height) - boxH));
        }
        d->boxWidth = boxW;
        d->boxHeight = boxH;
    }
    ++s.layouts;
    if (d->root) {
        // The root sits inside the border and margin, below the menu bar.
        placeObject(d->root, d->border[0] + kWindowMargin, d->border[2] + int(bar) + kWindowMargin, innerW, innerH);
        placeBorderScrollers(d->root, int(boxW), int(boxH), d->frame, d->border[2] + int(bar));
    }
    drawWindow(object, d);
    // The observer hears only of a new bitmap, not of a relayout at the same size.
    if (resized && s.observer.windowShown) s.observer.windowShown(s.observer.data, object);
}

void leaveScreenBitmap(Object *object, WindowData *d)
{
    screenRemoveWindow(object);
    d->pens.releaseAll();
    freeBitMap(d->bitmap);
    d->bitmap = nullptr;
    // boxWidth goes back to 0 below, so the next opening resolves the position from the attributes
    // again.
    d->rp = RastPort();
    d->boxLeft = d->boxTop = d->boxWidth = d->boxHeight = 0;
}

bool appIconified(Object *object)
{
    Object *app = applicationOf(object);
    return app && getOr(app, attr::AppIconified, 0);
}

void makeActiveWindow(Object *object, WindowData *d, bool quiet)
{
    // An already active window does nothing, so no second notification is sent.
    if (d->activate) return;
    d->activate = true;
    drawFrameOf(object, d);
    if (Object *app = applicationOf(object))
        for (size_t i = 0; i < app->children.size(); ++i) {
            Object *other = app->children[i];
            // Every other child of the application that reports WinActivate is told to drop it.
            if (other != object && getOr(other, attr::WinActivate, 0)) set(other, attr::WinActivate, 0);
        }
    changed(object, attr::WinActivate, 1, quiet);
}

void openWindow(Object *object, WindowData *d, bool quiet)
{
    // The wish is kept before the checks, so a window without an application opens once
    // windowAttached runs.
    d->wantOpen = true;
    if (d->isOpen || !applicationOf(object)) return;
    d->isOpen = true;
    // Setup comes before the window joins the screen. Show is held back while the application is
    // iconified, and windowIconify shows the root later.
    if (d->root) doMethod(d->root, method::Setup);
    screenAddWindow(object);
    if (d->root && !appIconified(object)) doMethod(d->root, method::Show);
    // Keys typed at once go somewhere: the window opens with a focused widget.
    if (Object *first = kClassesUpcalls.initialFocus(d->root, d->activeObject.get(), d->defaultObject.get());
        first != d->activeObject.get()) {
        // A focus picked here is stored and announced quietly.
        d->activeObject.set(first);
        changed(object, attr::WinActiveObject, reinterpret_cast<Word>(first), true);
    }
    // -1, -1: the first layout takes its size from the attributes.
    layoutWindow(object, d, -1, -1);
    changed(object, attr::WinOpen, 1, quiet);
    // The request is cleared first so that makeActiveWindow does not return early. It then sets
    // the flag again, draws the frame and notifies.
    if (d->activate) {
        d->activate = false;
        makeActiveWindow(object, d, quiet);
    }
}

void closeWindow(Object *object, WindowData *d, bool quiet)
{
    // The wish is cleared even when the window is already closed, so a later windowAttached leaves
    // it closed.
    d->wantOpen = false;
    if (!d->isOpen) return;
    if (d->root) {
        // Hide comes before Cleanup, the reverse of the opening order.
        doMethod(d->root, method::Hide);
        doMethod(d->root, method::Cleanup);
    }
    leaveScreenBitmap(object, d);
    d->isOpen = false;
    changed(object, attr::WinOpen, 0, quiet);
}

void setActiveObject(Object *object, WindowData *d, Word value, bool quiet)
{
    Object *target = nullptr;
    // This is read before Tab turns the focus ring on, to tell whether this very call made it
    // visible.
    const bool ringHidden = !world().keyboard.focusVisible;
    if (value == attr::ActiveObjectNext || value == attr::ActiveObjectPrev) {
        // Tab and Shift+Tab: the keyboard is in use, the focus shows from now on.
        world().keyboard.focusVisible = true;
        target = kClassesUpcalls.focusStep(d->root, d->activeObject.get(), value == attr::ActiveObjectNext);
        // With nowhere to step, the focus stays as it is.
        if (!target) return;
    } else if (value != attr::ActiveObjectNone) {
        target = reinterpret_cast<Object *>(value);
        // Objects that are gone, or that belong to another window, are ignored.
        if (!isAlive(target) || windowOf(target) != object) return; // not in this window
        // A disabled widget, or a hidden one in an open window, takes no keys: nor the focus.
        if (kClassesUpcalls.disabledChain(target) || (d->isOpen && !kClassesUpcalls.canHoldFocus(target))) return;
    }
    // The same target changes nothing, unless Tab has just made the ring visible in an open
    // window. Then focusMoved is called with no previous object, so the ring gets drawn, and
    // nothing is notified.
    if (target == d->activeObject.get()) {
        if (ringHidden && world().keyboard.focusVisible && d->isOpen) kClassesUpcalls.focusMoved(nullptr, target);
        return;
    }
    Object *before = d->activeObject.get();
    d->activeObject.set(target);
    scrollIntoView(target);
    // Input handling hears of the move only while the window is open. A closed window just records
    // the object.
    if (d->isOpen) kClassesUpcalls.focusMoved(before, target);
    changed(object, attr::WinActiveObject, reinterpret_cast<Word>(target), quiet);
}

void setSleep(Object *object, WindowData *d, bool on, bool quiet)
{
    // Only a change between awake and asleep is notified. For example, two sleeps then one wake
    // goes from 2 to 1: still asleep, so nothing is sent. A wake at 0 is ignored.
    const bool was = d->sleep > 0;
    if (on)
        ++d->sleep;
    else if (d->sleep > 0)
        --d->sleep;
    if (was == (d->sleep > 0)) return;
    kClassesUpcalls.desktopSleepChanged();
    changed(object, attr::WinSleep, d->sleep > 0, quiet);
}

void applySet(Object *object, WindowData *d, const TagItem *tags, bool creating)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        const bool q = w.quiet();
        switch (w.tag()) {
        case attr::WinTitle:
            setText(object, d->title, attr::WinTitle, v, q);
            // The frame is redrawn at once; drawFrameOf does nothing before the window opens.
            drawFrameOf(object, d);
            break;
        case attr::WinScreenTitle: setText(object, d->screenTitle, attr::WinScreenTitle, v, q); break;
        case attr::WinPubScreen: setText(object, d->pubScreen, attr::WinPubScreen, v, q); break;
        case attr::WinOpen:
            // During creation, WinOpen only records the wish, and opening waits for the
            // application.
            if (creating)
                d->wantOpen = v != 0;
            else if (v)
                openWindow(object, d, q);
            else
                closeWindow(object, d, q);
            break;
        case attr::WinCloseGadget: d->closeGadget = v != 0; break;
        case attr::WinSizeGadget: d->sizeGadget = v != 0; break;
        case attr::WinDragBar: d->dragBar = v != 0; break;
        case attr::WinActivate:
            // Before opening, WinActivate just records the request. While open, a true value
            // activates the window, and a false value deactivates it only if it is active.
            if (creating || !d->isOpen) {
                d->activate = v != 0;
            } else if (v) {
                makeActiveWindow(object, d, q);
            } else if (d->activate) {
                d->activate = false;
                drawFrameOf(object, d);
                changed(object, attr::WinActivate, 0, q);
            }
            break;
        case attr::WinCloseRequest:
            // Pulse notifies the value, and Get later reads the last one. During creation the tag
            // is ignored.
            if (!creating) {
                d->closeRequest = v;
                pulse(object, attr::WinCloseRequest, v, q);
            }
            break;
        case attr::WinActiveObject:
            // During creation the active object is ignored.
            if (!creating) setActiveObject(object, d, v, q);
            break;
        case attr::WinDefaultObject: {
            Object *target = reinterpret_cast<Object *>(v);
            // A null value clears the default object. During creation a live object is taken
            // without checking its window.
            if (!target || (isAlive(target) && (creating || windowOf(target) == object))) d->defaultObject.set(target);
            break;
        }
        // Size and position are only stored. They take effect on the next first layout, not on the
        // open window.
        case attr::WinWidth: d->width = SWord(v); break;
        case attr::WinHeight: d->height = SWord(v); break;
        case attr::WinLeftEdge: d->left = SWord(v); break;
        case attr::WinTopEdge: d->top = SWord(v); break;
        case attr::WinSleep: setSleep(object, d, v != 0, q); break;
        case attr::WinID: d->id = v; break;
        case attr::WinAppWindow: d->appWindow = v; break;
        case attr::WinBorderless: d->borderless = v; break;
        }
    }
}

Word windowNew(Class *cls, Object *object, WindowData *, const Word *msg)
{
    WindowData *d = constructData<WindowData>(cls, object, msg);
    if (!d) return 0;
    Object *root = reinterpret_cast<Object *>(tagData(msgTags(msg), attr::WinRootObject, 0));
    Object *strip = reinterpret_cast<Object *>(tagData(msgTags(msg), attr::WinMenustrip, 0));
    // A root tag that is present but null means the root failed to be made. The menu strip is then
    // disposed, and the window is abandoned.
    if (findTag(msgTags(msg), attr::WinRootObject) && !root) {
        // The root could not be made: the window cannot either.
        disposeObject(strip);
        return abandonNew<WindowData>(cls, object);
    }
    // Only live objects are adopted as root and strip.
    if (isAlive(root)) {
        adopt(object, root);
        d->root = root;
    }
    if (isAlive(strip)) {
        adopt(object, strip);
        d->menustrip = strip;
    }
    // The remaining tags are applied in creation mode. applySet has no case for the root or menu
    // strip tags, so those are taken only here.
    applySet(object, d, msgTags(msg), true);
    return reinterpret_cast<Word>(object);
}

Word windowGet(Class *cls, Object *object, WindowData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::WinTitle:
    // Label answers with the window title too.
    case attr::Label: return answer(msg, textWord(d->title));
    case attr::WinScreenTitle: return answer(msg, textWord(d->screenTitle));
    case attr::WinPubScreen: return answer(msg, textWord(d->pubScreen));
    case attr::WinOpen: return answer(msg, d->isOpen);
    case attr::WinCloseGadget: return answer(msg, d->closeGadget);
    case attr::WinSizeGadget: return answer(msg, d->sizeGadget);
    case attr::WinDragBar: return answer(msg, d->dragBar);
    case attr::WinActivate: return answer(msg, d->isOpen && d->activate);
    case attr::WinCloseRequest: return answer(msg, d->closeRequest);
    case attr::WinActiveObject: return answer(msg, reinterpret_cast<Word>(d->activeObject.get()));
    case attr::WinDefaultObject: return answer(msg, reinterpret_cast<Word>(d->defaultObject.get()));
    case attr::WinMenustrip: return answer(msg, reinterpret_cast<Word>(d->menustrip));
    case attr::WinRootObject: return answer(msg, reinterpret_cast<Word>(d->root));
    // These are the requested values, which may be special; the box attributes below give the real
    // place.
    case attr::WinWidth: return answer(msg, Word(d->width));
    case attr::WinHeight: return answer(msg, Word(d->height));
    case attr::WinLeftEdge: return answer(msg, Word(d->left));
    case attr::WinTopEdge: return answer(msg, Word(d->top));
    case attr::WinSleep: return answer(msg, d->sleep > 0);
    case attr::WinID: return answer(msg, d->id);
    case attr::WinAppWindow: return answer(msg, d->appWindow);
    case attr::WinBitMap: return answer(msg, reinterpret_cast<Word>(d->bitmap));
    case attr::WinRastPort: return answer(msg, d->bitmap ? reinterpret_cast<Word>(&d->rp) : 0);
    case attr::WinBoxLeft: return answer(msg, Word(d->boxLeft));
    case attr::WinBoxTop: return answer(msg, Word(d->boxTop));
    case attr::WinBoxWidth: return answer(msg, Word(d->boxWidth));
    case attr::WinBoxHeight: return answer(msg, Word(d->boxHeight));
    // The border attributes report the frame alone, without the scroller strips.
    case attr::WinBorderLeft: return answer(msg, Word(d->frame[0]));
    case attr::WinBorderRight: return answer(msg, Word(d->frame[1]));
    case attr::WinBorderTop: return answer(msg, Word(d->frame[2]));
    case attr::WinBorderBottom: return answer(msg, Word(d->frame[3]));
    }
    return doSuperMethodA(cls, object, msg);
}

// The root leaves the screen with the window's contents when it goes.
Word windowRemMember(Class *cls, Object *object, WindowData *d, const Word *msg)
{
    Object *child = reinterpret_cast<Object *>(msg[1]);
    if (child == d->root) {
        // Hide and Cleanup match the Setup and Show the root had while open. The pointer is
        // cleared before the superclass detaches the child.
        if (d->isOpen) {
            doMethod(child, method::Hide);
            doMethod(child, method::Cleanup);
        }
        d->root = nullptr;
    }
    if (child == d->menustrip) d->menustrip = nullptr;
    return doSuperMethodA(cls, object, msg);
}

Word windowIconify(Class *, Object *object, WindowData *d, const Word *msg)
{
    // msg[1] nonzero means iconifying, so the root is hidden. Zero shows the root again, and the
    // whole window is redrawn.
    if (d->root && d->isOpen) doMethod(d->root, msg[1] ? method::Hide : method::Show);
    if (d->isOpen && !msg[1]) drawWindow(object, d);
    return 1;
}

Word windowRelayout(Class *, Object *object, WindowData *d, const Word *msg)
{
    if (!d->isOpen || !d->bitmap) return 0;
    // Arguments are sign-extended, so -1 keeps the present inner size.
    layoutWindow(object, d, long(SWord(msg[1])), long(SWord(msg[2])));
    return 1;
}

Word windowRedraw(Class *, Object *object, WindowData *d, const Word *)
{
    if (d->isOpen) drawWindow(object, d);
    return d->isOpen;
}

Word windowAttached(Class *, Object *object, WindowData *d, const Word *)
{
    // Once the window is attached to an application, a wish to open recorded earlier is carried
    // out.
    if (d->wantOpen) openWindow(object, d, false);
    return 1;
}

Word windowRetire(Class *, Object *object, WindowData *d, const Word *)
{
    // Retiring always closes the window and notifies.
    closeWindow(object, d, false);
    return 0;
}

constexpr MethodRow<WindowData> kMethods[] = {
    {method::New, windowNew},
    {method::Dispose, destroyData<WindowData>},
    {method::Set, setApplying<WindowData, applySet>},
    {method::Get, windowGet},
    {method::RemMember, windowRemMember},
    {kMethodWindowIconify, windowIconify},
    {kMethodWindowRelayout, windowRelayout},
    {method::Redraw, windowRedraw},
    {kMethodWindowAttached, windowAttached},
    {kMethodRetire, windowRetire},
};

constexpr Dispatcher dispatch = dispatchByTable<WindowData, kMethods>;

} // namespace

// The class is registered with Notify.mui as its superclass, using the data size and dispatcher
// above.
extern const ClassDef kWindowClass = {"Window.mui", "Notify.mui", sizeof(WindowData), dispatch, false, 0};

} // namespace tk
