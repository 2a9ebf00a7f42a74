// Menus opened by the robot and requesters being shown, drawn as small
// windows of their own that the screen shows over the open windows.
#include "draw/overlays.h"

#include "toolkit/charset.h"

#include "base/class_support.h"
#include "draw/shapes.h"
#include "draw/upcalls.h"
#include "draw/window_frame.h"
#include "gfx/screen.h"
#include "text/charset.h"
#include "toolkit/attributes.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace tk {

namespace {

constexpr Scaled kPad{4};          // inside a menu's edge
constexpr Scaled kCheckColumn{18}; // room for a check mark left of the labels
constexpr Scaled kShortcutGap{24}; // between a label and its shortcut
constexpr Scaled kArrowColumn{14}; // the submenu arrow
constexpr Scaled kSeparatorHeight{8};
constexpr Scaled kMargin{10}; // inside a requester
constexpr Scaled kIconSize{32};
constexpr Scaled kButtonGap{8};
constexpr Scaled kScreenMargin{8}; // kept free above and below a menu as tall as the screen
constexpr Scaled kScrollStrip{14}; // a long menu's scroll arrow, above and below its rows

const char *textOf(Object *object, Word attribute)
{
    return reinterpret_cast<const char *>(getOr(object, attribute, 0));
}

bool isSeparator(Object *item) { return getOr(item, attr::ItemTitle, 0) == attr::kMenuBarLabel; }

BitMap *newPicture(int width, int height)
{
    Screen &s = screen();
    return allocBitMap(width, height, s.format, &s.colours);
}

void outline(RastPort *rp, const Rect &r, uint32_t colour)
{
    const int t = scaled(1), x1 = r.x + r.width - 1, y1 = r.y + r.height - 1;
    rectFill(rp, r.x, r.y, x1, r.y + t - 1, colour);
    rectFill(rp, r.x, y1 - t + 1, x1, y1, colour);
    rectFill(rp, r.x, r.y, r.x + t - 1, y1, colour);
    rectFill(rp, x1 - t + 1, r.y, x1, y1, colour);
}

Rect placeOnScreen(int x, int y, int width, int height)
{
    const Screen &s = screen();
    x = std::max(0, std::min(x, s.width - width));
    y = std::max(0, std::min(y, s.height - height));
    return Rect{x, y, width, height};
}

// The rows of a menu in view, from `first` as many as fill `room` (one at the least).
int viewEnd(const std::vector<int> &heights, int first, int room)
{
    const int n = int(heights.size());
    int end = first, used = 0;
    while (end < n && used + heights[size_t(end)] <= room) used += heights[size_t(end++)];
    return std::min(n, std::max(end, first + 1));
}

// The first row in view of a menu scrolled as far as it goes.
int lastFirst(const std::vector<int> &heights, int room)
{
    int first = int(heights.size()), used = 0;
    while (first > 0 && used + heights[size_t(first - 1)] <= room) used += heights[size_t(--first)];
    return std::min(first, std::max(0, int(heights.size()) - 1));
}

// The first row in view: as asked, kept from scrolling past either end, and
// moved (when asked) so the lit row is in view.
int firstInView(const std::vector<int> &heights, int room, const MenuLook &look)
{
    int first = std::clamp(look.first, 0, lastFirst(heights, room));
    if (!look.reveal || look.highlight < 0 || look.highlight >= int(heights.size())) return first;
    if (look.highlight < first) return look.highlight;
    while (viewEnd(heights, first, room) <= look.highlight) ++first;
    return first;
}

struct ButtonSpec {
    std::string label; // with its "_" marker
    bool isDefault = false;
};

std::vector<ButtonSpec> splitButtons(const std::string &text)
{
    std::vector<ButtonSpec> out;
    if (text.empty()) return {ButtonSpec{"OK", true}};
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        std::string raw = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        ButtonSpec b;
        if (!raw.empty() && raw[0] == '*') {
            b.isDefault = true;
            raw.erase(0, 1);
        }
        b.label = raw;
        out.push_back(b);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Without a "*" the leftmost button is the default.
    if (std::none_of(out.begin(), out.end(), [](const ButtonSpec &b) { return b.isDefault; })) out[0].isDefault = true;
    return out;
}

// A round sign for the requester's icon code, or nothing for other codes.
void drawIcon(RastPort *rp, const Rect &box, Word icon)
{
    struct Sign {
        Word code;
        uint32_t colour;
        const char *mark;
    };
    static const Sign kSigns[] = {{1, kColFill, "\33c\33bi"},
                                  {2, kColFill, "\33c\33b?"},
                                  {3, 0xD09000, "\33c\33b!"},
                                  {4, 0xC03030, "\33c\33b\xD7"}};
    for (const Sign &sign : kSigns) {
        if (sign.code != icon) continue;
        drawDisc(rp, box, sign.colour, kColShadow);
        TextOptions options;
        options.font = kFontBig;
        options.colour = kColFillText;
        drawText(rp, box, sign.mark, options);
    }
}

bool hasIcon(Word icon) { return icon >= 1 && icon <= 4; }

} // namespace

std::string menuShortcutText(Object *item)
{
    const char *s = textOf(item, attr::ItemShortcut);
    if (!s || !*s) return "";
    // A single character, which in UTF-8 may take several bytes.
    if (charLength(s, 0) == std::strlen(s) && !getOr(item, attr::ItemCommandString, 0)) {
        const std::string upper = encodeChar(upperChar(charAt(s, 0)));
        return "Ctrl+" + (upper.empty() ? std::string(s) : upper);
    }
    // A command string names the command key as scripts write it ("Cmd+Shift+S").
    std::string shown = s;
    for (size_t at = 0; (at = shown.find("Cmd+", at)) != std::string::npos; at += 5) shown.replace(at, 4, "Ctrl+");
    return shown;
}

int openMenuPicture(Object *menu, int x, int y, const void *window, const MenuLook &look)
{
    if (!menu) return kErrBadArgument;
    TextOptions normal;
    const int rowHeight = fontHeight(kFontNormal) + scaled(6);
    const int headerHeight = look.header ? fontHeight(kFontTitle) + scaled(6) : 0;
    const std::string title = shownText(textOf(menu, attr::Label), true);
    TextOptions titleOptions;
    titleOptions.font = kFontTitle;
    titleOptions.colour = kColFillText;

    // Sizes: the widest label, the widest shortcut, any submenu arrows.
    int labelWidth = measureText(title.c_str(), titleOptions).width, shortcutWidth = 0,
        height = headerHeight + 2 * kPad;
    bool submenus = false;
    std::vector<int> heights;
    for (Object *item : menu->children) {
        heights.push_back(isSeparator(item) ? int(kSeparatorHeight) : rowHeight);
        height += heights.back();
        if (isSeparator(item)) continue;
        labelWidth =
            std::max(labelWidth, measureText(shownText(textOf(item, attr::Label), true).c_str(), normal).width);
        shortcutWidth = std::max(shortcutWidth, measureText(menuShortcutText(item).c_str(), normal).width);
        submenus = submenus || !item->children.empty();
    }
    const int width = 2 * kPad + kCheckColumn + labelWidth + (shortcutWidth ? kShortcutGap + shortcutWidth : 0) +
                      (submenus ? kArrowColumn : 0) + kPad;

    // Taller than the screen: as tall as the screen less a margin (on a tiny
    // screen, room for one row), its rows between two scroll arrows.
    const int tallest =
        std::max(screen().height - 2 * kScreenMargin, headerHeight + 2 * kPad + 2 * kScrollStrip + rowHeight);
    const bool scrolls = height > tallest;
    int first = 0, end = int(heights.size());
    Rect scrollUp, scrollDown;
    if (scrolls) {
        height = tallest;
        const int room = height - headerHeight - 2 * kPad - 2 * kScrollStrip;
        first = firstInView(heights, room, look);
        end = viewEnd(heights, first, room);
        scrollUp = Rect{kPad, headerHeight + kPad, width - 2 * kPad, kScrollStrip};
        scrollDown = Rect{kPad, height - kPad - kScrollStrip, width - 2 * kPad, kScrollStrip};
    }

    BitMap *picture = newPicture(width, height);
    if (!picture) return kErrNoMemory;
    RastPort rp;
    rp.bitmap = picture;
    rectFill(&rp, 0, 0, width - 1, height - 1, kColBackground);
    if (scrolls) {
        // Each arrow is ghosted when the menu cannot scroll further its way.
        const int a = scaled(10);
        drawArrow(&rp, Rect{scrollUp.x + (scrollUp.width - a) / 2, scrollUp.y + (scrollUp.height - a) / 2, a, a}, 2,
                  first > 0 ? kColText : kColGhost);
        drawArrow(&rp,
                  Rect{scrollDown.x + (scrollDown.width - a) / 2, scrollDown.y + (scrollDown.height - a) / 2, a, a}, 3,
                  end < int(heights.size()) ? kColText : kColGhost);
    }
    if (look.header) {
        rectFill(&rp, 0, 0, width - 1, headerHeight - 1, kColFill);
        drawText(&rp, Rect{kPad + scaled(2), 0, width - 2 * kPad, headerHeight}, title.c_str(), titleOptions);
    }
    drawBevel(&rp, Rect{0, 0, width, height}, kBevelRaised, false);
    outline(&rp, Rect{0, 0, width, height}, kColText);

    std::vector<Rect> rows;
    int top = headerHeight + kPad + (scrolls ? int(kScrollStrip) : 0);
    for (Object *item : menu->children) {
        // Rows scrolled out of view have no place.
        if (int(rows.size()) < first || int(rows.size()) >= end) {
            rows.push_back(Rect{});
            continue;
        }
        if (isSeparator(item)) {
            const Rect row{kPad, top, width - 2 * kPad, kSeparatorHeight};
            const int line = scaled(1), mid = top + kSeparatorHeight / 2 - line;
            rectFill(&rp, row.x, mid, row.x + row.width - 1, mid + line - 1, kColShadow);
            rectFill(&rp, row.x, mid + line, row.x + row.width - 1, mid + 2 * line - 1, kColShine);
            rows.push_back(row);
            top += kSeparatorHeight;
            continue;
        }
        const Rect row{kPad, top, width - 2 * kPad, rowHeight};
        TextOptions options;
        const bool enabled = kDrawUpcalls.menuItemEnabled(item);
        options.colour = enabled ? kColText : kColGhost;
        if (int(rows.size()) == look.highlight && enabled) {
            // The row under the pointer (or chosen by keys) is lit.
            rectFill(&rp, row.x, row.y, row.x + row.width - 1, row.y + row.height - 1, kColFill);
            options.colour = kColFillText;
        }
        if (getOr(item, attr::ItemCheckit, 0) && getOr(item, attr::ItemChecked, 0)) {
            const Rect mark{row.x + scaled(2), top + scaled(3), kCheckColumn - scaled(6), rowHeight - scaled(6)};
            // An item that excludes others is one of a group: a dot, as radio buttons show it.
            if (getOr(item, attr::ItemExclude, 0)) {
                const int d = std::min(mark.width, mark.height) - scaled(4);
                drawDisc(&rp, Rect{mark.x + (mark.width - d) / 2, mark.y + (mark.height - d) / 2, d, d}, options.colour,
                         options.colour);
            } else {
                drawCheck(&rp, mark, options.colour);
            }
        }
        const int labelLeft = row.x + kCheckColumn;
        // The item's key (the character its label marks with "_") underlined.
        TextOptions label = options;
        label.markShortcut = true;
        drawText(&rp, Rect{labelLeft, top, labelWidth, rowHeight}, textOf(item, attr::Label), label);
        const std::string shortcut = menuShortcutText(item);
        if (!shortcut.empty()) {
            TextOptions right = options;
            right.align = kAlignRight;
            const int shortcutLeft = labelLeft + labelWidth + kShortcutGap;
            drawText(&rp, Rect{shortcutLeft, top, shortcutWidth, rowHeight}, shortcut.c_str(), right);
        }
        if (!item->children.empty())
            drawArrow(&rp,
                      Rect{width - kPad - kArrowColumn + scaled(2), top + (rowHeight - scaled(10)) / 2, scaled(10),
                           scaled(10)},
                      1, options.colour);
        rows.push_back(row);
        top += rowHeight;
    }
    Screen &s = screen();
    // The same menu drawn again keeps what the pointer did in it.
    const bool pointed = s.menu.shown && s.menu.menu == menu && s.menu.pointed;
    showMenuPicture(picture, placeOnScreen(x, y, width, height), rows, window);
    s.menu.pointed = pointed;
    s.menu.highlight = look.highlight;
    s.menu.fromBar = !look.header;
    s.menu.first = first;
    s.menu.scrollUp = scrollUp;
    s.menu.scrollDown = scrollDown;
    return 0;
}

int showRequesterWindow(const RequesterLook &look, Object *window)
{
    int border[4];
    windowBorders(false, true, false, border);
    TextOptions bodyOptions;
    bodyOptions.fromTop = true;
    const TextExtent body = measureText(look.body.c_str(), bodyOptions);
    TextOptions titleOptions;
    titleOptions.font = kFontTitle;
    const int titleWidth = measureText(look.title.c_str(), titleOptions).width + scaled(20);

    const std::vector<ButtonSpec> buttons = splitButtons(look.buttons);
    TextOptions buttonOptions;
    buttonOptions.markShortcut = true;
    buttonOptions.align = kAlignCentre;
    int buttonWidth = 0;
    for (const ButtonSpec &b : buttons)
        buttonWidth = std::max(buttonWidth, measureText(b.label.c_str(), buttonOptions).width + scaled(20));
    const int buttonHeight = fontHeight(kFontNormal) + scaled(8);
    const int n = int(buttons.size());
    const int rowWidth = n * buttonWidth + (n - 1) * kButtonGap;

    const int iconRoom = hasIcon(look.icon) ? kIconSize + kMargin : 0;
    const int swatchHeight = look.swatch ? scaled(24) + kMargin : 0;
    const int contentWidth = std::max({scaled(200), iconRoom + body.width, rowWidth, titleWidth});
    const int topHeight = std::max(hasIcon(look.icon) ? kIconSize : 0, body.height + swatchHeight);
    const Screen &s = screen();
    const int width = std::min(s.width, border[0] + border[1] + 2 * kMargin + contentWidth);
    const int height = std::min(s.height, border[2] + border[3] + 3 * kMargin + topHeight + buttonHeight);

    BitMap *picture = newPicture(width, height);
    if (!picture) return kErrNoMemory;
    RastPort rp;
    rp.bitmap = picture;
    rectFill(&rp, 0, 0, width - 1, height - 1, kColBackground);
    drawWindowFrame(&rp, width, height, border, look.title.c_str(), true, false, false);
    const int left = border[0] + kMargin, top = border[2] + kMargin;
    const int inner = width - border[0] - border[1] - 2 * kMargin;
    if (hasIcon(look.icon)) drawIcon(&rp, Rect{left, top, kIconSize, kIconSize}, look.icon);
    drawText(&rp, Rect{left + iconRoom, top, inner - iconRoom, body.height}, look.body.c_str(), bodyOptions);
    if (look.swatch) {
        const Rect sample{left + iconRoom, top + body.height + kMargin, scaled(48), scaled(24)};
        rectFill(&rp, sample.x, sample.y, sample.x + sample.width - 1, sample.y + sample.height - 1, look.swatchRgb);
        outline(&rp, sample, kColText);
    }

    std::vector<Rect> boxes;
    const int buttonTop = height - border[3] - kMargin - buttonHeight;
    for (int i = 0; i < n; ++i) {
        const int x = n == 1 ? left + (inner - buttonWidth) / 2 : left + i * (inner - buttonWidth) / (n - 1);
        const Rect box{x, buttonTop, buttonWidth, buttonHeight};
        drawBevel(&rp, box, kBevelRaised, false);
        if (buttons[size_t(i)].isDefault)
            outline(&rp, Rect{box.x - scaled(2), box.y - scaled(2), box.width + scaled(4), box.height + scaled(4)},
                    kColText);
        drawText(&rp, box, buttons[size_t(i)].label.c_str(), buttonOptions);
        boxes.push_back(box);
    }

    // Centred over its window when that is open, else on the screen.
    Rect over{0, 0, s.width, s.height};
    if (window && windowBitMap(window)) over = windowBox(window);
    showRequesterPicture(
        picture, placeOnScreen(over.x + (over.width - width) / 2, over.y + (over.height - height) / 2, width, height),
        boxes);
    return 0;
}

} // namespace tk
