// The button bar's geometry and look: buttons of one size along the bar
// (text-only buttons in a row as wide as their labels), each a picture with
// its label below it, the picture or the label. The bar has a soft gradient
// with an edge towards the window's contents; a button is flat until the
// pointer is over it (a raised rounded box), sunk while pressed, and tinted
// while selected; a disabled one is drawn faint.
#include "toolbar.h"

#include "base/class_support.h"
#include "draw/parts.h"
#include "gfx/cairo_paint.h"
#include "gfx/rastport.h"
#include "gfx/theme.h"
#include "toolkit/images.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

constexpr Scaled kBarPad{3};         // between the bar's edge and its buttons
constexpr Scaled kSpacing{2};        // between two buttons
constexpr Scaled kPadX{7}, kPadY{4}; // inside a button, around its face
constexpr Scaled kGap{3};            // between the picture and the label

constexpr uint32_t kBarTop = 0xE6E6E6, kBarBottom = 0xCDCDCD, kBarEdge = 0x9C9C9C;
struct Look {
    uint32_t top, bottom, edge;
};
constexpr Look kHoverLook{0xFBFBFB, 0xE4E4E4, 0x9A9A9A};
constexpr Look kDownLook{0xB4B4B4, 0xC6C6C6, 0x6E6E6E};
constexpr Look kSelectedLook{0xBCCCE0, 0xD2DDEB, 0x5F7FA8};
constexpr Look kSelectedHoverLook{0xC9D7E8, 0xDEE7F2, 0x5F7FA8};

TextOptions labelOptions(bool disabled)
{
    TextOptions o;
    o.align = kAlignCentre;
    o.colour = disabled ? kColGhost : kColText;
    return o;
}

// What a button shows in the bar's mode: a mode's missing part falls back to
// the other, so a button is never empty.
ToolbarFace faceOf(Object *button, int viewMode)
{
    ToolbarFace f;
    f.face = buttonFace(reinterpret_cast<const char *>(getOr(button, attr::TheButtonLabel, 0)));
    const InlineImage *image = f.face.image ? findImage(f.face.image) : nullptr;
    const bool hasText = !f.face.text.empty();
    f.showImage = image && (viewMode != 2 || !hasText);
    f.showText = hasText && (viewMode != 1 || !image);
    if (f.showText) f.text = measureText(f.face.text.c_str(), labelOptions(false));
    f.imageWidth = f.showImage ? image->width : 0;
    f.imageHeight = f.showImage ? image->height : 0;
    const int iw = f.imageWidth, ih = f.imageHeight;
    f.width = std::max(iw, f.text.width);
    f.height = ih + f.text.height + (f.showImage && f.showText ? int(kGap) : 0);
    return f;
}

void measureCells(Object *bar, const ToolbarData *d, ToolbarCells *c)
{
    c->faces.clear();
    c->boxes.clear();
    c->height = c->widest = 0;
    std::vector<int> widths;
    for (Object *button : bar->children) {
        c->faces.push_back(faceOf(button, d->viewMode));
        widths.push_back(c->faces.back().width + 2 * kPadX);
        c->widest = std::max(c->widest, widths.back());
        c->height = std::max(c->height, c->faces.back().height + 2 * kPadY);
    }
    // Buttons with pictures are all of one size, as text-only buttons in a column are.
    if (d->viewMode != 2 || !d->horiz) std::fill(widths.begin(), widths.end(), c->widest);
    int along = kBarPad;
    for (int w : widths) {
        c->boxes.push_back(d->horiz ? Rect{along, kBarPad, w, c->height} : Rect{kBarPad, along, w, c->height});
        along += (d->horiz ? w : c->height) + kSpacing;
    }
    c->revision = g_toolbarButtonRevision;
    c->valid = true;
}

// Where a box starts and ends along the bar.
int startAlong(const ToolbarData *d, const Rect &r) { return d->horiz ? r.x : r.y; }
int endAlong(const ToolbarData *d, const Rect &r) { return d->horiz ? r.x + r.width : r.y + r.height; }

// The first button that ends after `along` (the boxes are in order along the bar).
size_t firstEndingAfter(const ToolbarData *d, const std::vector<Rect> &boxes, int along)
{
    return size_t(
        std::partition_point(boxes.begin(), boxes.end(), [&](const Rect &r) { return endAlong(d, r) <= along; }) -
        boxes.begin());
}

void setColour(cairo_t *cr, uint32_t c)
{
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

cairo_pattern_t *gradient(double y1, double y2, double x1, double x2, uint32_t from, uint32_t to)
{
    cairo_pattern_t *p = cairo_pattern_create_linear(x1, y1, x2, y2);
    for (auto [at, c] : {std::pair{0.0, from}, std::pair{1.0, to}})
        cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         (c & 0xFF) / 255.0);
    return p;
}

void roundedBox(cairo_t *cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void drawBackground(RastPort *rp, const Rect &box, bool horiz)
{
    paintCairo(rp, box, [&](cairo_t *cr) {
        // Across the bar: top to bottom in a row, left to right in a column.
        cairo_pattern_t *p = gradient(0, horiz ? box.height : 0, 0, horiz ? 0 : box.width, kBarTop, kBarBottom);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // A lit line on the outer side, the edge towards the contents on the inner.
        const double t = lookScale();
        cairo_set_line_width(cr, t);
        setColour(cr, kColShine);
        if (horiz) {
            cairo_move_to(cr, 0, t / 2);
            cairo_line_to(cr, box.width, t / 2);
        } else {
            cairo_move_to(cr, t / 2, 0);
            cairo_line_to(cr, t / 2, box.height);
        }
        cairo_stroke(cr);
        setColour(cr, kBarEdge);
        if (horiz) {
            cairo_move_to(cr, 0, box.height - t / 2);
            cairo_line_to(cr, box.width, box.height - t / 2);
        } else {
            cairo_move_to(cr, box.width - t / 2, 0);
            cairo_line_to(cr, box.width - t / 2, box.height);
        }
        cairo_stroke(cr);
    });
}

void drawButtonBox(RastPort *rp, const Rect &cell, const Look &look)
{
    paintCairo(rp, cell, [&](cairo_t *cr) {
        const double t = lookScale(), r = 3 * t;
        roundedBox(cr, t / 2, t / 2, cell.width - t, cell.height - t, r);
        cairo_pattern_t *p = gradient(0, cell.height, 0, 0, look.top, look.bottom);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColour(cr, look.edge);
        cairo_set_line_width(cr, t);
        cairo_stroke(cr);
    });
}

// The picture, faint when the button is disabled (its alpha scaled down).
void drawPicture(RastPort *rp, const InlineImage &image, int x, int y, bool faint)
{
    std::vector<uint32_t> pixels = image.argb;
    if (faint)
        for (uint32_t &p : pixels) {
            const uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const uint32_t grey = (r * 30 + g * 59 + b * 11) / 100;
            p = ((a * 2 / 5) << 24) | (grey << 16) | (grey << 8) | grey;
        }
    blendArgbPixels(rp, pixels.data(), 0, 0, image.width, x, y, image.width, image.height);
}

void drawFace(RastPort *rp, const Rect &cell, const ToolbarFace &f, bool disabled, bool down)
{
    const int shift = down ? scaled(1) : 0;
    int y = cell.y + (cell.height - f.height) / 2 + shift;
    const int x = cell.x + shift;
    if (f.showImage) {
        // Looked up as it is drawn: a picture freed since the bar was measured is left out.
        if (const InlineImage *image = findImage(f.face.image))
            drawPicture(rp, *image, x + (cell.width - image->width) / 2, y, disabled);
        y += f.imageHeight + (f.showText ? int(kGap) : 0);
    }
    if (f.showText) drawText(rp, Rect{x, y, cell.width, f.text.height}, f.face.text.c_str(), labelOptions(disabled));
}

} // namespace

unsigned long g_toolbarButtonRevision = 0;

const ToolbarCells &toolbarCells(Object *bar, ToolbarData *d)
{
    ToolbarCells &c = d->cells;
    if (!c.valid || c.revision != g_toolbarButtonRevision || c.faces.size() != bar->children.size())
        measureCells(bar, d, &c);
    return c;
}

long toolbarButtonAt(Object *bar, ToolbarData *d, int x, int y)
{
    const std::vector<Rect> &boxes = toolbarCells(bar, d).boxes;
    const size_t i = firstEndingAfter(d, boxes, d->horiz ? x : y);
    return i < boxes.size() && boxes[i].contains(x, y) ? long(i) : -1;
}

void toolbarMinMax(Object *bar, ToolbarData *d, MinMax *mm)
{
    // A layout measures anew (the font or the scale may have changed).
    d->cells.valid = false;
    const ToolbarCells &c = toolbarCells(bar, d);
    long along = kBarPad, across = 2 * kBarPad + (d->horiz ? c.height : c.widest);
    if (!c.boxes.empty()) along = endAlong(d, c.boxes.back()) + kBarPad;
    if (d->horiz)
        addSize(mm, along, along, kMaxMax, across, across, across);
    else
        addSize(mm, across, across, across, along, along, kMaxMax);
}

void drawToolbar(Object *bar, ToolbarData *d)
{
    RastPort *rp = rastPortOf(bar);
    if (!rp) return;
    const Rect box = objectBox(bar);
    drawBackground(rp, box, d->horiz);
    const ToolbarCells &c = toolbarCells(bar, d);
    // Only the buttons in the part of the bar drawing can touch: a long bar
    // reaches far outside its window.
    const std::vector<Rect> pieces = visiblePieces(rp, box);
    if (pieces.empty()) return;
    int from = startAlong(d, pieces[0]), to = endAlong(d, pieces[0]);
    for (const Rect &p : pieces) from = std::min(from, startAlong(d, p)), to = std::max(to, endAlong(d, p));
    const int origin = startAlong(d, box);
    for (size_t i = firstEndingAfter(d, c.boxes, from - origin);
         i < c.boxes.size() && startAlong(d, c.boxes[i]) < to - origin; ++i) {
        Object *button = bar->children[i];
        const Rect cell{box.x + c.boxes[i].x, box.y + c.boxes[i].y, c.boxes[i].width, c.boxes[i].height};
        const bool disabled = getOr(button, attr::Disabled, 0) != 0;
        const bool selected = getOr(button, attr::Selected, 0) != 0;
        const bool down = !disabled && d->pressed == long(i) && d->pressedInside;
        const bool lit = !disabled && d->hover == long(i) && (d->pressed < 0 || down);
        if (down)
            drawButtonBox(rp, cell, kDownLook);
        else if (selected)
            drawButtonBox(rp, cell, lit ? kSelectedHoverLook : kSelectedLook);
        else if (lit)
            drawButtonBox(rp, cell, kHoverLook);
        drawFace(rp, cell, c.faces[i], disabled, down || selected);
    }
}

} // namespace tk
