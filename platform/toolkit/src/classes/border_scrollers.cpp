// Scroll bars in a window's border: found by walking the window's tree for
// shown bars that ask for a side; the window calls these around its layout,
// its frame drawing and its hit test.
#include "classes/border_scrollers.h"

#include "base/class_support.h"
#include "classes/scrolling.h"
#include "layout/minmax.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"

#include <algorithm>

namespace tk {

namespace {

long g_borderScrollers = 0;

// The side a bar stands on, or PropWinBorderNone for a bar in its group (and
// for a bar hidden itself or inside a hidden group).
Word sideOf(Object *object)
{
    if (!isA(object, kScrollbarClass)) return attr::PropWinBorderNone;
    const Word side = getOr(object, attr::PropUseWinBorder, attr::PropWinBorderNone);
    if (!inWindowBorder(side)) return attr::PropWinBorderNone;
    for (Object *o = object; o && !isA(o, kWindowClass); o = o->parent)
        if (!takesPart(o)) return attr::PropWinBorderNone;
    return side;
}

template <class F> void eachBorderScroller(Object *root, F fn)
{
    if (g_borderScrollers == 0 || !isAlive(root)) return;
    walkTree(root, [&](Object *o) {
        if (const Word side = sideOf(o)) fn(o, side);
    });
}

// Which sides hold a bar: left, right, bottom.
struct Sides {
    bool left = false, right = false, bottom = false;
};
Sides sidesOf(Object *root)
{
    Sides sides;
    eachBorderScroller(root, [&](Object *, Word side) {
        (side == attr::PropWinBorderLeft    ? sides.left
         : side == attr::PropWinBorderRight ? sides.right
                                            : sides.bottom) = true;
    });
    return sides;
}

} // namespace

void noteBorderScroller(int change) { g_borderScrollers += change; }

bool inWindowBorder(Word side) { return side >= attr::PropWinBorderLeft && side <= attr::PropWinBorderBottom; }

void borderScrollerBorders(Object *root, int border[4])
{
    const Sides sides = sidesOf(root);
    const int strip = kScrollBarThickness;
    if (sides.left) border[0] += strip;
    if (sides.right) border[1] += strip;
    if (sides.bottom) border[3] += strip;
}

void placeBorderScrollers(Object *root, int width, int height, const int frame[4], int top)
{
    const Sides sides = sidesOf(root);
    const int strip = kScrollBarThickness;
    const int bottom = height - frame[3] - (sides.bottom ? strip : 0);
    const int left = frame[0] + (sides.left ? strip : 0), right = width - frame[1] - (sides.right ? strip : 0);
    eachBorderScroller(root, [&](Object *bar, Word side) {
        switch (side) {
        case attr::PropWinBorderLeft: placeObject(bar, frame[0], top, strip, std::max(0, bottom - top)); break;
        case attr::PropWinBorderRight: placeObject(bar, right, top, strip, std::max(0, bottom - top)); break;
        default: placeObject(bar, left, bottom, std::max(0, right - left), strip); break;
        }
    });
}

void drawBorderStrips(RastPort *rp, int width, int height, const int frame[4], const int border[4])
{
    const int top = frame[2], bottom = height - frame[3];
    if (border[0] > frame[0]) rectFill(rp, frame[0], top, border[0] - 1, bottom - 1, kColBackground);
    if (border[1] > frame[1]) rectFill(rp, width - border[1], top, width - frame[1] - 1, bottom - 1, kColBackground);
    if (border[3] > frame[3])
        rectFill(rp, frame[0], height - border[3], width - frame[1] - 1, bottom - 1, kColBackground);
}

void drawBorderScrollers(Object *root)
{
    eachBorderScroller(root, [](Object *bar, Word) {
        if (bar->shown) drawObject(bar, kDrawObject);
    });
}

Object *borderScrollerAt(Object *root, int x, int y)
{
    Object *hit = nullptr;
    eachBorderScroller(root, [&](Object *bar, Word) {
        if (!hit && bar->shown && objectBox(bar).contains(x, y)) hit = bar;
    });
    return hit;
}

} // namespace tk
