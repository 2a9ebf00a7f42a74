/*
 * Works out the border thickness of each window side from its flags, then paints the frame inside
 * those borders. The array order is left, right, top, bottom, and drawWindowFrame reads it in that
 * same order. The frame is drawn as edge bars in the title colour, a raised bevel, an optional
 * close gadget, the title, and a size-gadget patch.
 */
#include "draw/window_frame.h"

#include "draw/shapes.h"
#include "toolkit/draw.h"
#include "toolkit/text.h"

namespace tk {

void windowBorders(bool borderless, bool dragBar, bool sizeGadget, int border[4])
{
    if (borderless) {
        border[0] = border[1] = border[2] = border[3] = 0;
        return;
    }
    border[0] = scaled(4);
    border[1] = scaled(4);
    // With a drag bar, the top border is tall enough for the title font plus margin.
    border[2] = dragBar ? fontHeight(kFontTitle) + scaled(6) : scaled(4);
    border[3] = scaled(sizeGadget ? 6 : 4);
}

void drawWindowFrame(RastPort *rp, int width, int height, const int border[4], const char *title, bool active,
                     bool closeGadget, bool sizeGadget)
{
    // A borderless window has every border at zero; only the top and left borders are checked.
    if (border[2] == 0 && border[0] == 0) return;
    const uint32_t bar = active ? kColFill : kColTitleInactive;
    // Edges in the title colour, with a lit outer and dark inner line.
    rectFill(rp, 0, 0, width - 1, border[2] - 1, bar);
    rectFill(rp, 0, 0, border[0] - 1, height - 1, bar);
    rectFill(rp, width - border[1], 0, width - 1, height - 1, bar);
    rectFill(rp, 0, height - border[3], width - 1, height - 1, bar);
    drawBevel(rp, Rect{0, 0, width, height}, kBevelRaised, false);
    int textLeft = scaled(6);
    // The close gadget is a square of side top minus 8 scaled pixels, placed 4 in, which leaves 4
    // above and below. Example: top 20 at scale 1 gives s = 12.
    if (closeGadget && border[2] > scaled(8)) {
        const int s = border[2] - scaled(8);
        const Rect gadget{scaled(4), scaled(4), s, s};
        rectFill(rp, gadget.x, gadget.y, gadget.x + s - 1, gadget.y + s - 1, kColBackground);
        drawBevel(rp, gadget, kBevelRaised, false);
        const int dot = scaled(1);
        // A dot of 2*dot + 1 pixels on each side, centred in the gadget.
        rectFill(rp, gadget.x + s / 2 - dot, gadget.y + s / 2 - dot, gadget.x + s / 2 + dot, gadget.y + s / 2 + dot,
                 kColText);
        // The title starts to the right of the gadget.
        textLeft = gadget.x + s + scaled(6);
    }
    if (title && *title && border[2] > scaled(8)) {
        TextOptions options;
        options.font = kFontTitle;
        options.colour = kColFillText;
        drawText(rp, Rect{textLeft, scaled(2), width - textLeft - scaled(6), border[2] - scaled(4)}, title, options);
    }
    if (sizeGadget && border[3] > 0)
        rectFill(rp, width - scaled(12), height - border[3], width - scaled(3), height - scaled(3), kColBackground);
}

} // namespace tk
