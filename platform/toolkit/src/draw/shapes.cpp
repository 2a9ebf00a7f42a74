// Bevels, frames, the disabled veil and the small shapes widgets are made of.
#include "draw/shapes.h"

#include "gfx/cairo_paint.h"
#include "gfx/theme.h"
#include "toolkit/text.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

void setColour(cairo_t *cr, uint32_t c)
{
    // Splits 0xRRGGBB into cairo's 0..1 channels; bits above the low 24 are ignored.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// One ring of a bevel, `t` pixels wide: lit top and left, dark bottom and right (or the other way).
void ring(RastPort *rp, const Rect &b, int t, uint32_t topLeft, uint32_t bottomRight)
{
    // A ring whose box has no width or height draws nothing, which stops degenerate inner rings.
    if (b.width <= 0 || b.height <= 0) return;
    const int x1 = b.x + b.width - 1, y1 = b.y + b.height - 1;
    rectFill(rp, b.x, b.y, x1, b.y + t - 1, topLeft);
    rectFill(rp, b.x, b.y, b.x + t - 1, y1, topLeft);
    // The dark strips are drawn last and start one pixel in, so at the top-right and bottom-left
    // corners they cover the lit strips except for the outermost pixel, which keeps the lit
    // colour.
    rectFill(rp, b.x + 1, y1 - t + 1, x1, y1, bottomRight);
    rectFill(rp, x1 - t + 1, b.y + 1, x1, y1, bottomRight);
}

} // namespace

void drawBevel(RastPort *rp, const Rect &box, BevelStyle style, bool pressed)
{
    if (style == kBevelNone) return;
    // Two rings, each as wide as a line of the look.
    const int t = scaled(1);
    // The inner ring sits one ring width inside the outer one on every side, so the two rings
    // touch without overlapping.
    const Rect inner{box.x + t, box.y + t, box.width - 2 * t, box.height - 2 * t};
    // An etched bevel has a sunk outer ring and a raised inner one, and `pressed` has no effect on
    // it.
    if (style == kBevelEtched) {
        ring(rp, box, t, kColShadow, kColShine);
        ring(rp, inner, t, kColShine, kColShadow);
        return;
    }
    // Pressing flips the look: a raised bevel that is pressed draws like a recessed one, and a
    // pressed recessed bevel draws raised.
    const bool raised = (style == kBevelRaised) != pressed;
    ring(rp, box, t, raised ? kColShine : kColShadow, raised ? kColShadow : kColShine);
    ring(rp, inner, t, raised ? kColShine : kColShadow, raised ? kColShadow : kColShine);
}

void drawFrame(RastPort *rp, const Rect &box, Word frame, const char *title, bool pressed, uint32_t background)
{
    const FrameSpec &look = frameSpec(frame);
    const bool titled = title && *title;
    const int th = titled ? fontHeight(kFontTitle) : 0;
    // With a title, the frame's top edge moves down by half the title height, so the title
    // straddles the frame line.
    const Rect edge{box.x, box.y + th / 2, box.width, box.height - th / 2};
    // Field frames fill only the area inside the border, so the bevel drawn next keeps its own
    // colours.
    if (look.field && look.border > 0)
        rectFill(rp, edge.x + look.border, edge.y + look.border, edge.x + edge.width - 1 - look.border,
                 edge.y + edge.height - 1 - look.border, kColField);
    if (look.border > 0) drawBevel(rp, edge, look.style, pressed);
    if (!titled) return;
    TextOptions options;
    options.font = kFontTitle;
    const TextExtent extent = measureText(title, options);
    // The label is the text width plus scaled padding, capped at the box width, and is centred
    // over the top edge.
    const int w = std::min(extent.width + scaled(8), box.width);
    const Rect label{box.x + (box.width - w) / 2, box.y, w, th};
    // Filling the label with the background first erases the bevel line behind the title.
    rectFill(rp, label.x, label.y, label.x + label.width - 1, label.y + label.height - 1, background);
    options.align = kAlignCentre;
    drawText(rp, label, title, options);
}

void drawGhost(RastPort *rp, const Rect &box) { fillStipple(rp, box, kColGhost); }

void drawFocusRing(RastPort *rp, const Rect &box)
{
    // The thickness is two scaled pixels but at most a quarter of the smaller side, and never less
    // than one. Example: at scale 1, a 6x20 box gets min(2, 6/4 = 1) = 1.
    const int line = std::max(1, std::min(scaled(2), std::min(box.width, box.height) / 4));
    const int x1 = box.x + box.width - 1, y1 = box.y + box.height - 1;
    rectFill(rp, box.x, box.y, x1, box.y + line - 1, kColFocus);
    rectFill(rp, box.x, y1 - line + 1, x1, y1, kColFocus);
    // The side strips run only between the top and bottom bars, so no pixel is filled twice.
    rectFill(rp, box.x, box.y + line, box.x + line - 1, y1 - line, kColFocus);
    rectFill(rp, x1 - line + 1, box.y + line, x1, y1 - line, kColFocus);
}

void drawDisc(RastPort *rp, const Rect &box, uint32_t fill, uint32_t edge)
{
    paintCairo(rp, box, [&](cairo_t *cr) {
        // Cairo coordinates here are relative to the box. Shrinking the radius by one scale unit
        // keeps the 1.2-unit-wide outline, half of which falls outside the path, within the box.
        const double r = std::min(box.width, box.height) / 2.0 - lookScale();
        cairo_arc(cr, box.width / 2.0, box.height / 2.0, r, 0, 2 * M_PI);
        setColour(cr, fill);
        cairo_fill_preserve(cr);
        setColour(cr, edge);
        cairo_set_line_width(cr, 1.2 * lookScale());
        cairo_stroke(cr);
    });
}

void drawCheck(RastPort *rp, const Rect &box, uint32_t colour)
{
    paintCairo(rp, box, [&](cairo_t *cr) {
        const double w = box.width, h = box.height;
        cairo_move_to(cr, w * 0.2, h * 0.55);
        cairo_line_to(cr, w * 0.42, h * 0.78);
        cairo_line_to(cr, w * 0.82, h * 0.22);
        setColour(cr, colour);
        // The check points are fractions of the box, so the mark scales with it; the stroke is at
        // least two scaled pixels wide.
        cairo_set_line_width(cr, std::max(2.0 * lookScale(), w / 6));
        cairo_stroke(cr);
    });
}

void drawArrow(RastPort *rp, const Rect &box, int direction, uint32_t colour)
{
    paintCairo(rp, box, [&](cairo_t *cr) {
        // The triangle spans 2s, which is 60% of the smaller side. Case 0 puts the tip at the
        // left, 1 at the right, 2 at the top, and any other value points down.
        const double w = box.width, h = box.height, s = std::min(w, h) * 0.3;
        const double cx = w / 2, cy = h / 2;
        switch (direction) {
        case 0:
            cairo_move_to(cr, cx - s, cy);
            cairo_line_to(cr, cx + s, cy - s);
            cairo_line_to(cr, cx + s, cy + s);
            break;
        case 1:
            cairo_move_to(cr, cx + s, cy);
            cairo_line_to(cr, cx - s, cy - s);
            cairo_line_to(cr, cx - s, cy + s);
            break;
        case 2:
            cairo_move_to(cr, cx, cy - s);
            cairo_line_to(cr, cx - s, cy + s);
            cairo_line_to(cr, cx + s, cy + s);
            break;
        default:
            cairo_move_to(cr, cx, cy + s);
            cairo_line_to(cr, cx - s, cy - s);
            cairo_line_to(cr, cx + s, cy - s);
            break;
        }
        cairo_close_path(cr);
        setColour(cr, colour);
        cairo_fill(cr);
    });
}

} // namespace tk
