// Scroll bars in a window's border: found by walking the window's tree for
// shown bars that ask for a side; the window calls these around its layout,
// its frame drawing and its hit test.
#include "classes/border_scrollers.h"

#include "class_support.h"
#include "classes/scrolling.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"

#include <algorithm>

namespace tk {

namespace {

// The side a bar stands on, or PropWinBorderNone for a bar in its group (and
// for a bar hidden itself or inside a hidden group).
Word sideOf(Object *object)
{
    if (!isA(object, "Scrollbar.mui")) return attr::PropWinBorderNone;
    const Word side = getOr(object, attr::PropUseWinBorder, attr::PropWinBorderNone);
    if (side < attr::PropWinBorderLeft || side > attr::PropWinBorderBottom) return attr::PropWinBorderNone;
    for (Object *o = object; o && !isA(o, "Window.mui"); o = o->parent)
        if (!takesPart(o)) return attr::PropWinBorderNone;
    return side;
}

template <class F> void eachBorderScroller(Object *root, F fn)
{
    if (!isAlive(root)) return;
    walkTree(root, [&](Object *o) {
        if (const Word side = sideOf(o)) fn(o, side);
    });
}

// The room a bar needs in the border: its thickness and a pixel each side.
int borderRoom() { return kScrollBarThickness + scaled(2); }

} // namespace

void borderScrollerBorders(Object *root, int border[4])
{
    eachBorderScroller(root, [&](Object *, Word side) {
        int &edge = side == attr::PropWinBorderLeft    ? border[0]
                    : side == attr::PropWinBorderRight ? border[1]
                                                       : border[3];
        edge = std::max(edge, borderRoom());
    });
}

void placeBorderScrollers(Object *root, int width, int height, const int border[4])
{
    const int inset = scaled(1);
    eachBorderScroller(root, [&](Object *bar, Word side) {
        const int top = border[2], bottom = height - border[3];
        switch (side) {
        case attr::PropWinBorderLeft:
            placeObject(bar, inset, top, kScrollBarThickness, std::max(0, bottom - top));
            break;
        case attr::PropWinBorderRight:
            placeObject(bar, width - border[1] + inset, top, kScrollBarThickness, std::max(0, bottom - top));
            break;
        default:
            placeObject(bar, border[0], height - border[3] + inset, std::max(0, width - border[0] - border[1]),
                        kScrollBarThickness);
            break;
        }
    });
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
