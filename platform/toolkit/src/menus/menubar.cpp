// The menu bar: the titles of a window's menu strip side by side in a band
// at the top of the window, inside its borders. The title of the menu open
// from the bar is lit with the selection colour; the key that opens a menu
// with Alt is underlined in its title.
#include "menubar.h"

#include "gfx/screen.h"
#include "menu_lookup.h"
#include "toolkit/attributes.h"
#include "toolkit/draw.h"
#include "toolkit/object.h"
#include "toolkit/rastport.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

namespace tk {

namespace {

constexpr Scaled kTitlePad{8}; // left and right of a title
constexpr int kBarLeft = 2;    // before the first title

Object *stripOf(Object *window)
{
    return isAlive(window) ? reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0)) : nullptr;
}

std::string titleOf(Object *menu) { return markedLabel(menu); }

TextOptions titleOptions()
{
    TextOptions options;
    options.align = kAlignCentre;
    options.markShortcut = true;
    return options;
}

Rect barBox(Object *window)
{
    const BitMap *bm = windowBitMap(window);
    const int left = int(SWord(getOr(window, attr::WinBorderLeft, 0)));
    const int right = int(SWord(getOr(window, attr::WinBorderRight, 0)));
    const int top = int(SWord(getOr(window, attr::WinBorderTop, 0)));
    return Rect{left, top, bm ? bm->width - left - right : 0, menuBarHeight(window)};
}

} // namespace

int menuBarHeight(Object *window)
{
    Object *strip = stripOf(window);
    return strip && !strip->children.empty() ? fontHeight(kFontNormal) + scaled(8) : 0;
}

std::vector<Rect> menuBarTitles(Object *window)
{
    std::vector<Rect> titles;
    Object *strip = stripOf(window);
    if (!strip) return titles;
    const Rect bar = barBox(window);
    int x = bar.x + kBarLeft;
    for (Object *menu : strip->children) {
        const int w = measureText(titleOf(menu).c_str(), titleOptions()).width + 2 * kTitlePad;
        titles.push_back(Rect{x, bar.y, w, bar.height});
        x += w;
    }
    return titles;
}

void drawMenuBar(Object *window, RastPort *rp)
{
    Object *strip = stripOf(window);
    const Rect bar = barBox(window);
    if (!strip || !rp || bar.empty()) return;
    rectFill(rp, bar.x, bar.y, bar.x + bar.width - 1, bar.y + bar.height - 1, kColBackground);
    drawLine(rp, bar.x, bar.y + bar.height - 1, bar.x + bar.width - 1, bar.y + bar.height - 1, kColShadow);
    const Overlay &open = screen().menu;
    const std::vector<Rect> titles = menuBarTitles(window);
    for (size_t i = 0; i < titles.size() && i < strip->children.size(); ++i) {
        Object *menu = strip->children[i];
        TextOptions options = titleOptions();
        options.colour =
            getOr(menu, attr::MenuEnabled, 1) && getOr(strip, attr::MenustripEnabled, 1) ? kColText : kColGhost;
        const Rect &t = titles[i];
        if (open.shown && open.fromBar && open.owner == window && open.menu == menu) {
            rectFill(rp, t.x, t.y + 1, t.x + t.width - 1, t.y + t.height - 3, kColFill);
            options.colour = kColFillText;
        }
        drawText(rp, t, titleOf(menu).c_str(), options);
    }
}

void redrawMenuBar(Object *window)
{
    if (!isAlive(window) || !menuBarHeight(window)) return;
    RastPort *rp = windowRastPort(window);
    if (!rp) return;
    drawMenuBar(window, rp);
    noteDamage(window, barBox(window));
}

} // namespace tk
