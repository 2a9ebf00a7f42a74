// The screen: its configuration, the open windows on it, composing them
// into one picture, and the observer that a presenter would install.
#include "toolkit/screen.h"

#include "base/world.h"
#include "gfx/pixels.h"
#include "gfx/screen.h"
#include "toolkit/attributes.h"
#include "toolkit/images.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"
#include "upcalls.h"

#include <algorithm>

namespace tk {

namespace {

bool depthFits(int depth, int format)
{
    // Depths 1 to 8 need the palette format and other depths the format's exact depth, so depth 16
    // with a 15-bit format is refused.
    if (depth >= 1 && depth <= 8) return format == kPixLut8;
    return format != kPixLut8 && formatDepth(format) == depth;
}

} // namespace

Screen &screen()
{
    ScreenState &s = world().screen;
    // Created on first use in the world's state with an 8-bit colour map; ScreenState::reset
    // deletes it.
    if (!s.screen) {
        s.screen = new Screen;
        initColourMap(&s.screen->colours, 8);
    }
    return *s.screen;
}

int configureScreen(int width, int height, int depth, int format)
{
    Screen &s = screen();
    // The configuration can change only while no window is on the screen.
    if (!s.windows.empty()) return kErrAlreadyUsed;
    if (width < 64 || height < 64 || width > 8192 || height > 8192 || !validFormat(format) || !depthFits(depth, format))
        return kErrBadArgument;
    s.width = width;
    s.height = height;
    s.depth = depth;
    s.format = format;
    // initColourMap gets the depth, capped at 8.
    initColourMap(&s.colours, depth <= 8 ? depth : 8);
    return 0;
}

bool paletteScreen() { return screen().format == kPixLut8; }

void ScreenState::reset()
{
    if (screen) {
        // The requester's picture is the one held in lastRequester, so it is freed once, here.
        freeBitMap(screen->lastRequester);
        freeBitMap(screen->menu.picture);
        delete screen;
        screen = nullptr;
    }
}

void resetScreen() { world().screen.reset(); }

BitMap *windowBitMap(Object *window) { return reinterpret_cast<BitMap *>(getOr(window, attr::WinBitMap, 0)); }
RastPort *windowRastPort(Object *window) { return reinterpret_cast<RastPort *>(getOr(window, attr::WinRastPort, 0)); }

Rect windowBox(Object *window)
{
    // A window with no bitmap, one that is not open, has an empty box.
    if (!windowBitMap(window)) return Rect{};
    return Rect{int(SWord(getOr(window, attr::WinBoxLeft, 0))), int(SWord(getOr(window, attr::WinBoxTop, 0))),
                int(SWord(getOr(window, attr::WinBoxWidth, 0))), int(SWord(getOr(window, attr::WinBoxHeight, 0)))};
}

RastPort *rastPortOf(Object *object) { return windowRastPort(windowOf(object)); }

uint32_t windowPixel(Object *window, int x, int y) { return readRgb(windowBitMap(window), x, y); }

void screenAddWindow(Object *window)
{
    Screen &s = screen();
    // A window already listed is taken out first, so it appears once and moves to the end, which
    // composeScreen draws last and screenPixel checks first among the windows.
    s.windows.erase(std::remove(s.windows.begin(), s.windows.end(), window), s.windows.end());
    s.windows.push_back(window);
    kGfxUpcalls.desktopAttach(s);
    if (s.observer.windowShown) s.observer.windowShown(s.observer.data, window);
}

void screenRemoveWindow(Object *window)
{
    Screen &s = screen();
    auto it = std::find(s.windows.begin(), s.windows.end(), window);
    // A window not on the list is ignored, with no observer call.
    if (it == s.windows.end()) return;
    s.windows.erase(it);
    // A menu opened from this window goes with it; the window has already been erased, so
    // closeMenuPicture does not redraw its bar.
    if (s.menu.shown && s.menu.owner == window) closeMenuPicture();
    if (s.observer.windowGone) s.observer.windowGone(s.observer.data, window);
}

void noteDamage(Object *window, const Rect &area)
{
    Screen &s = screen();
    if (s.observer.damaged && !area.empty()) s.observer.damaged(s.observer.data, window, area);
}

void showRequesterPicture(BitMap *picture, const Rect &box, const std::vector<Rect> &buttons)
{
    Screen &s = screen();
    // The previous requester picture is freed and the screen owns the new one; a null picture
    // leaves the requester hidden.
    freeBitMap(s.lastRequester);
    s.lastRequester = picture;
    s.requester.picture = picture;
    s.requester.box = box;
    s.requester.parts = buttons;
    s.requester.shown = picture != nullptr;
}

// The picture stays in lastRequester until the next show or a reset frees it.
void hideRequester() { screen().requester.shown = false; }

void showMenuPicture(BitMap *picture, const Rect &box, const std::vector<Rect> &rows, const void *window)
{
    Screen &s = screen();
    freeBitMap(s.menu.picture);
    s.menu.picture = picture;
    s.menu.box = box;
    s.menu.parts = rows;
    s.menu.owner = window;
    s.menu.shown = picture != nullptr;
}

void closeMenuPicture()
{
    Screen &s = screen();
    freeBitMap(s.menu.picture);
    // fromBar and owner are read first because Overlay{} clears them.
    const bool fromBar = s.menu.fromBar;
    const void *owner = s.menu.owner;
    s.menu = Overlay{};
    // The menu's title in its window's bar is no longer lit.
    if (fromBar && std::find(s.windows.begin(), s.windows.end(), owner) != s.windows.end())
        kGfxUpcalls.redrawMenuBar(static_cast<Object *>(const_cast<void *>(owner)));
}

BitMap *composeScreen()
{
    Screen &s = screen();
    BitMap *picture = allocBitMap(s.width, s.height, s.format, &s.colours);
    if (!picture) return nullptr;
    RastPort rp;
    rp.bitmap = picture;
    // Drawn back to front: background, title bar with a shadow line on its last row, windows in
    // list order, then the requester and the menu.
    rectFill(&rp, 0, 0, s.width - 1, s.height - 1, kColScreen);
    rectFill(&rp, 0, 0, s.width - 1, s.titleBarHeight - 1, kColShine);
    drawLine(&rp, 0, s.titleBarHeight - 1, s.width - 1, s.titleBarHeight - 1, kColShadow);
    for (Object *window : s.windows) {
        const BitMap *bm = windowBitMap(window);
        const Rect box = windowBox(window);
        if (bm) bltBitMapRastPort(bm, 0, 0, &rp, box.x, box.y, bm->width, bm->height, 0xC0);
    }
    for (const Overlay *overlay : {&s.requester, &s.menu})
        if (overlay->shown && overlay->picture)
            bltBitMapRastPort(overlay->picture, 0, 0, &rp, overlay->box.x, overlay->box.y, overlay->picture->width,
                              overlay->picture->height, 0xC0);
    return picture;
}

uint32_t screenPixel(int x, int y)
{
    Screen &s = screen();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    // The reverse of composeScreen's order, so the pixel read is the one on top; points off the
    // screen give 0.
    for (const Overlay *overlay : {&s.menu, &s.requester})
        if (overlay->shown && overlay->picture && overlay->box.contains(x, y))
            return readRgb(overlay->picture, x - overlay->box.x, y - overlay->box.y);
    for (auto it = s.windows.rbegin(); it != s.windows.rend(); ++it) {
        const Rect box = windowBox(*it);
        if (windowBitMap(*it) && box.contains(x, y)) return readRgb(windowBitMap(*it), x - box.x, y - box.y);
    }
    // With a title bar 20 high, rows 0 to 18 are shine and row 19 is shadow, as composeScreen's
    // fill and line draw them.
    if (y < s.titleBarHeight - 1) return kColShine;
    return y == s.titleBarHeight - 1 ? kColShadow : kColScreen;
}

int saveWindowPng(Object *window, const char *path)
{
    const BitMap *bm = windowBitMap(window);
    if (!bm) return kErrNotOpen;
    return savePng(bm, path);
}

int saveScreenPng(const char *path)
{
    BitMap *picture = composeScreen();
    if (!picture) return kErrNoMemory;
    const int result = savePng(picture, path);
    // The composed picture is freed whatever savePng returned.
    freeBitMap(picture);
    return result;
}

} // namespace tk
