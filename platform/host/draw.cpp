// The script's drawing commands. They draw with cairo (anti-aliased) into the
// current target: a display, or a raster brush. Colours are 0xRRGGBB, opaque;
// 0xAARRGGBB with AA from 01 to FE draws with that alpha (AA 00 counts as
// opaque: a fully transparent shape would draw nothing). Each command tells
// a display target what it changed, exactly where it can (a filled
// rectangle, a one-pixel line along a row or a column, a pixel, all opaque)
// and as an area otherwise.
#include "brushes.h"
#include "displays.h"

extern "C" {
#include <lauxlib.h>
}

#include <algorithm>
#include <cairo-ft.h>
#include <cmath>
#include <cstring>
#include <ft2build.h>
#include <new>
#include <string>
#include <vector>
#include FT_FREETYPE_H

namespace host {
namespace {

constexpr const char *kDefaultFont = "Bitstream Vera Sans";

// The target: a display by number, or a brush by id (looked up for every command: either may be gone).
struct TargetChoice {
    int display = 0;
    bool brush = false;
    ScriptId brushId{};
} g_target;

// A font loaded once by its name, kept for every later SetFont of that name (cairo keeps its sizes).
struct LoadedFont {
    std::string name;
    cairo_font_face_t *face;
};

// The font text is drawn with, and every font loaded so far.
struct Font {
    FT_Library library = nullptr;
    cairo_font_face_t *face = nullptr;
    double size = 12;
    std::vector<LoadedFont> loaded;
} g_font;

const cairo_user_data_key_t kFaceKey{};

// A command's extent on the target, in pixels; the commands clip it to the target before drawing anything.
struct Box {
    double left, top, right, bottom;
};

// One command's drawing: the cairo context over the target's pixels. On a brush with alpha it draws into a
// premultiplied scratch copy of the clipped extent only (cairo wants premultiplied pixels, brushes keep them
// straight), and only the pixels the command changed are written back.
struct Canvas {
    cairo_t *cr = nullptr;
    cairo_surface_t *surface = nullptr;
    Display *display = nullptr;
    Brush *brush = nullptr;
    int width = 0, height = 0;
    int left = 0, top = 0, right = 0, bottom = 0; // the clipped extent
};

// 0xRRGGBB or 0xAARRGGBB as straight A, R, G, B.
uint32_t check_colour(lua_State *L, int pos)
{
    auto value = uint32_t(luaL_checkinteger(L, pos));
    return (value >> 24) == 0 ? (value | 0xFF000000u) : value;
}

bool opaque(uint32_t argb) { return (argb >> 24) == 0xFF; }

void set_colour(cairo_t *cr, uint32_t argb)
{
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
}

// a + b without wrapping: the sum held at the ends of the 64-bit range.
int64_t add_held(int64_t a, int64_t b)
{
    int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) return a < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

Box int_box(int64_t x, int64_t y, int64_t w, int64_t h)
{
    return Box{double(x), double(y), double(add_held(x, w)), double(add_held(y, h))};
}

double check_finite(lua_State *L, int pos)
{
    double v = luaL_checknumber(L, pos);
    luaL_argcheck(L, std::isfinite(v), pos, "number must be finite");
    return v;
}

// Finds the target (a display or a raster brush), without opening it for drawing yet.
Canvas target(lua_State *L)
{
    Canvas c;
    if (g_target.display) {
        c.display = find_display(g_target.display);
        if (!c.display) luaL_error(L, "The drawing target, display %d, is closed", g_target.display);
        cairo_surface_t *surface = display_surface(c.display);
        c.width = cairo_image_surface_get_width(surface);
        c.height = cairo_image_surface_get_height(surface);
    } else if (g_target.brush) {
        c.brush = find_brush(g_target.brushId);
        if (!c.brush) luaL_error(L, "The drawing target, a brush, has been freed");
        if (c.brush->vector) luaL_error(L, "Cannot draw into a vector brush");
        c.width = c.brush->width;
        c.height = c.brush->height;
    } else {
        luaL_error(L, "Nothing to draw into: open a display or select a brush");
    }
    return c;
}

// Opens the part of the target that `box` covers for drawing; false when none of it is visible. cairo's
// coordinates stay the target's, whatever the surface underneath.
bool begin(lua_State *L, Canvas &c, Box box)
{
    double left = std::max(0.0, std::floor(box.left)), top = std::max(0.0, std::floor(box.top));
    double right = std::min(double(c.width), std::ceil(box.right));
    double bottom = std::min(double(c.height), std::ceil(box.bottom));
    if (!(left < right && top < bottom)) return false; // also when any is NaN
    c.left = int(left), c.top = int(top), c.right = int(right), c.bottom = int(bottom);
    int w = c.right - c.left, h = c.bottom - c.top;
    if (c.display) {
        c.surface = cairo_surface_reference(display_surface(c.display));
    } else if (!c.brush->alpha) {
        c.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char *>(c.brush->pixels.data()),
                                                        CAIRO_FORMAT_RGB24, c.width, c.height, c.width * 4);
    } else {
        c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(c.surface) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(c.surface);
            unsigned char *data = cairo_image_surface_get_data(c.surface);
            int stride = cairo_image_surface_get_stride(c.surface);
            for (int y = 0; y < h; y++) {
                auto *row = reinterpret_cast<uint32_t *>(data + size_t(y) * stride);
                const uint32_t *src = &c.brush->pixels[size_t(c.top + y) * c.width + c.left];
                for (int x = 0; x < w; x++) row[x] = premultiply(src[x]);
            }
            cairo_surface_mark_dirty(c.surface);
        }
    }
    c.cr = cairo_create(c.surface);
    if (cairo_status(c.cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(c.cr);
        cairo_surface_destroy(c.surface);
        c.cr = nullptr, c.surface = nullptr;
        raise_error(L, KS_ERR_MEMORY);
    }
    if (c.brush && c.brush->alpha) cairo_translate(c.cr, -c.left, -c.top);
    cairo_rectangle(c.cr, c.left, c.top, w, h);
    cairo_clip(c.cr);
    return true;
}

// Ends the drawing and tells a display what changed. A brush with alpha takes back the pixels that changed.
void end(Canvas &c, const Change &change)
{
    cairo_destroy(c.cr);
    cairo_surface_flush(c.surface);
    if (c.brush && c.brush->alpha) {
        const unsigned char *data = cairo_image_surface_get_data(c.surface);
        int stride = cairo_image_surface_get_stride(c.surface);
        for (int y = c.top; y < c.bottom; y++) {
            const auto *row = reinterpret_cast<const uint32_t *>(data + size_t(y - c.top) * stride);
            uint32_t *dst = &c.brush->pixels[size_t(y) * c.width];
            for (int x = c.left; x < c.right; x++)
                if (row[x - c.left] != premultiply(dst[x])) dst[x] = unpremultiply(row[x - c.left]);
        }
    }
    cairo_surface_destroy(c.surface);
    if (c.display) display_changed(c.display, change);
}

// The change of a clipped extent: the pixels it covers.
Change area(const Canvas &c)
{
    return Change{KS_REFRESH_AREA, c.left, c.top, c.right - c.left, c.bottom - c.top, 0, 0, 0};
}

// A change that names its exact pixels (the clipped extent) when the colour is opaque, else their area.
Change exact(const Canvas &c, int kind, uint32_t argb)
{
    if (!opaque(argb)) return area(c);
    return Change{kind, c.left, c.top, c.right - c.left, c.bottom - c.top, 0, 0, argb & 0xFFFFFFu};
}

// Adds the part of a rectangle inside the target to the path.
void add_rect(const Canvas &c, int64_t x, int64_t y, int64_t w, int64_t h)
{
    int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
    int64_t right = std::min<int64_t>(add_held(x, w), c.width), bottom = std::min<int64_t>(add_held(y, h), c.height);
    if (left < right && top < bottom)
        cairo_rectangle(c.cr, double(left), double(top), double(right - left), double(bottom - top));
}

// ---- targets

int cmd_SelectDisplay(lua_State *L)
{
    lua_Integer number = luaL_checkinteger(L, 1);
    if (!find_display(int(number))) return luaL_error(L, "Display %d is not open", int(number));
    g_target = {};
    g_target.display = int(number);
    return 0;
}

int cmd_SelectBrush(lua_State *L)
{
    ScriptId id;
    read_id(L, 1, &id);
    Brush *b = find_brush(id);
    if (!b) return luaL_error(L, "Brush does not exist");
    if (b->vector) return luaL_error(L, "Cannot draw into a vector brush");
    g_target = {};
    g_target.brush = true;
    g_target.brushId = id;
    return 0;
}

// ---- shapes

// Clear([colour[, alpha]]): every pixel becomes the colour (default black). With `alpha` (0..255) a brush
// with alpha gets exactly that alpha; a display stays opaque, so a translucent colour is blended over it.
int cmd_Clear(lua_State *L)
{
    uint32_t argb = lua_isnoneornil(L, 1) ? 0xFF000000u : check_colour(L, 1);
    if (!lua_isnoneornil(L, 2)) argb = (argb & 0xFFFFFFu) | (uint32_t(luaL_checkinteger(L, 2) & 0xFF) << 24);
    Canvas c = target(L);
    if (c.brush && c.brush->alpha) {
        // Every pixel becomes exactly this straight-alpha word: nothing to blend, nothing to convert.
        std::fill(c.brush->pixels.begin(), c.brush->pixels.end(), argb);
        return 0;
    }
    if (!begin(L, c, Box{0, 0, double(c.width), double(c.height)})) return 0;
    cairo_set_operator(c.cr, c.display && !opaque(argb) ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    set_colour(c.cr, argb);
    cairo_paint(c.cr);
    end(c, exact(c, KS_REFRESH_RECT, argb));
    return 0;
}

// FillRect(x, y, width, height, colour)
int cmd_FillRect(lua_State *L)
{
    int64_t x = luaL_checkinteger(L, 1), y = luaL_checkinteger(L, 2);
    int64_t w = luaL_checkinteger(L, 3), h = luaL_checkinteger(L, 4);
    uint32_t argb = check_colour(L, 5);
    if (w <= 0 || h <= 0) return 0;
    Canvas c = target(L);
    if (!begin(L, c, int_box(x, y, w, h))) return 0;
    set_colour(c.cr, argb);
    add_rect(c, x, y, w, h);
    cairo_fill(c.cr);
    end(c, exact(c, KS_REFRESH_RECT, argb));
    return 0;
}

// DrawRect(x, y, width, height, colour[, thickness]): the outline, inside the rectangle.
int cmd_DrawRect(lua_State *L)
{
    int64_t x = luaL_checkinteger(L, 1), y = luaL_checkinteger(L, 2);
    int64_t w = luaL_checkinteger(L, 3), h = luaL_checkinteger(L, 4);
    uint32_t argb = check_colour(L, 5);
    int64_t t = luaL_optinteger(L, 6, 1);
    luaL_argcheck(L, t > 0, 6, "thickness must be positive");
    if (w <= 0 || h <= 0) return 0;
    t = std::min({t, w / 2 + w % 2, h / 2 + h % 2});
    Canvas c = target(L);
    if (!begin(L, c, int_box(x, y, w, h))) return 0;
    set_colour(c.cr, argb);
    // Four bands that do not overlap, so a translucent colour is even.
    int64_t inner = h - 2 * t;
    add_rect(c, x, y, w, t);
    add_rect(c, x, add_held(y, h - t), w, t);
    if (inner > 0) {
        add_rect(c, x, add_held(y, t), t, inner);
        add_rect(c, add_held(x, w - t), add_held(y, t), t, inner);
    }
    cairo_fill(c.cr);
    end(c, area(c));
    return 0;
}

struct Point {
    double x, y;
};

// The part of the segment a..b inside the box (Liang-Barsky); false when none of it is.
bool clip_segment(Point &a, Point &b, const Box &box)
{
    double dx = b.x - a.x, dy = b.y - a.y, from = 0, to = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double r = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
    }
    if (from > to) return false;
    Point start{a.x + from * dx, a.y + from * dy}, stop{a.x + to * dx, a.y + to * dy};
    a = start, b = stop;
    return true;
}

// A convex polygon of at most 16 corners.
struct Polygon {
    Point points[16];
    int count = 0;
};

// The polygon cut by one edge of the box (Sutherland-Hodgman): `side` 0..3 = left, right, top, bottom.
Polygon clip_side(const Polygon &in, const Box &box, int side)
{
    auto inside = [&](const Point &p) {
        return side == 0   ? p.x >= box.left
               : side == 1 ? p.x <= box.right
               : side == 2 ? p.y >= box.top
                           : p.y <= box.bottom;
    };
    auto cross = [&](const Point &a, const Point &b) {
        double edge = side == 0 ? box.left : side == 1 ? box.right : side == 2 ? box.top : box.bottom;
        double s = side < 2 ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
        return side < 2 ? Point{edge, a.y + s * (b.y - a.y)} : Point{a.x + s * (b.x - a.x), edge};
    };
    Polygon out;
    for (int i = 0; i < in.count; i++) {
        const Point &a = in.points[i], &b = in.points[(i + 1) % in.count];
        if (inside(a)) {
            out.points[out.count++] = a;
            if (!inside(b)) out.points[out.count++] = cross(a, b);
        } else if (inside(b)) {
            out.points[out.count++] = cross(a, b);
        }
    }
    return out;
}

// Line(x1, y1, x2, y2, colour[, thickness]): both end pixels included. The line is the rectangle a stroke with
// square ends covers, through the pixels' centres (so a line along a row or a column covers exactly its
// pixels), cut to the target before cairo sees it: any place or thickness stays within cairo's range.
int cmd_Line(lua_State *L)
{
    int64_t x1 = luaL_checkinteger(L, 1), y1 = luaL_checkinteger(L, 2);
    int64_t x2 = luaL_checkinteger(L, 3), y2 = luaL_checkinteger(L, 4);
    uint32_t argb = check_colour(L, 5);
    double t = lua_isnoneornil(L, 6) ? 1 : check_finite(L, 6);
    luaL_argcheck(L, t > 0, 6, "thickness must be positive");
    Canvas c = target(L);
    double half = t / 2;
    Point a{double(x1) + 0.5, double(y1) + 0.5}, b{double(x2) + 0.5, double(y2) + 0.5};
    // Far ends are moved in along the line to just outside the target, where they draw nothing.
    double margin = half * 1.5 + 2;
    Box reach{-margin, -margin, c.width + margin, c.height + margin};
    Point ca = a, cb = b;
    if (!clip_segment(ca, cb, reach)) return 0;
    double length = std::hypot(b.x - a.x, b.y - a.y);
    Point u = length > 0 ? Point{(b.x - a.x) / length, (b.y - a.y) / length} : Point{1, 0};
    Point n{-u.y * half, u.x * half};
    // A square end only where the line really ends.
    Point s = ca.x == a.x && ca.y == a.y ? Point{ca.x - u.x * half, ca.y - u.y * half} : ca;
    Point e = cb.x == b.x && cb.y == b.y ? Point{cb.x + u.x * half, cb.y + u.y * half} : cb;
    Polygon shape;
    shape.points[0] = {s.x + n.x, s.y + n.y};
    shape.points[1] = {e.x + n.x, e.y + n.y};
    shape.points[2] = {e.x - n.x, e.y - n.y};
    shape.points[3] = {s.x - n.x, s.y - n.y};
    shape.count = 4;
    const Box frame{-1, -1, c.width + 1.0, c.height + 1.0};
    for (int side = 0; side < 4 && shape.count > 0; side++) shape = clip_side(shape, frame, side);
    if (shape.count < 3) return 0;
    Box extent{shape.points[0].x, shape.points[0].y, shape.points[0].x, shape.points[0].y};
    for (int i = 1; i < shape.count; i++) {
        extent.left = std::min(extent.left, shape.points[i].x),
        extent.right = std::max(extent.right, shape.points[i].x);
        extent.top = std::min(extent.top, shape.points[i].y),
        extent.bottom = std::max(extent.bottom, shape.points[i].y);
    }
    if (!begin(L, c, extent)) return 0;
    set_colour(c.cr, argb);
    cairo_move_to(c.cr, shape.points[0].x, shape.points[0].y);
    for (int i = 1; i < shape.count; i++) cairo_line_to(c.cr, shape.points[i].x, shape.points[i].y);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
    auto inside = [&](int64_t x, int64_t y) { return x >= 0 && y >= 0 && x < c.width && y < c.height; };
    bool straight = (x1 == x2 || y1 == y2) && t == 1 && opaque(argb) && inside(x1, y1) && inside(x2, y2);
    Change change = area(c);
    if (straight) change = Change{KS_REFRESH_LINE, int(x1), int(y1), 0, 0, int(x2), int(y2), argb & 0xFFFFFFu};
    end(c, change);
    return 0;
}

// Plot(x, y, colour): one pixel.
int cmd_Plot(lua_State *L)
{
    int64_t x = luaL_checkinteger(L, 1), y = luaL_checkinteger(L, 2);
    uint32_t argb = check_colour(L, 3);
    Canvas c = target(L);
    if (!begin(L, c, int_box(x, y, 1, 1))) return 0;
    set_colour(c.cr, argb);
    add_rect(c, x, y, 1, 1);
    cairo_fill(c.cr);
    end(c, exact(c, KS_REFRESH_PIXEL, argb));
    return 0;
}

// Beyond this many pixels from the target a shape is drawn row by row rather than by cairo, whose fixed-point
// coordinates end near 8 million.
constexpr double kCairoReach = 1 << 21;

// Adds the pixels of row `y` whose centres lie in the ellipse x, y, rx, ry and not strictly inside the ellipse
// with radii ix, iy (0: none), as spans clipped to the target.
void add_ellipse_row(const Canvas &c, int y, double cx, double cy, double rx, double ry, double ix, double iy)
{
    auto span = [](double dy, double r, double q) { return r * std::sqrt(std::max(0.0, 1 - (dy / q) * (dy / q))); };
    double dy = y - cy;
    if (std::fabs(dy) > ry) return;
    double outer = span(dy, rx, ry);
    double from = std::ceil(cx - outer), to = std::floor(cx + outer);
    auto add = [&](double left, double right) {
        left = std::max(left, 0.0), right = std::min(right, double(c.width - 1));
        if (left <= right) cairo_rectangle(c.cr, left, y, right - left + 1, 1);
    };
    if (ix > 0 && iy > 0 && std::fabs(dy) < iy) {
        double inner = span(dy, ix, iy);
        add(from, std::min(to, std::ceil(cx - inner) - 1));
        add(std::max(from, std::floor(cx + inner) + 1), to);
    } else {
        add(from, to);
    }
}

// Ellipse(x, y, rx, ry, colour[, filled]) and Circle(x, y, r, colour[, filled]): around the centre x, y (a
// pixel's centre); filled unless `filled` is false, else a one-pixel outline. A shape that reaches far beyond
// the target is drawn by its rows on the target, so any radius takes time in proportion to the target.
int draw_ellipse(lua_State *L, double x, double y, double rx, double ry, uint32_t argb, bool filled)
{
    luaL_argcheck(L, rx > 0 && ry > 0, 3, "radius must be positive");
    Canvas c = target(L);
    if (!begin(L, c, Box{x - rx - 1, y - ry - 1, x + rx + 2, y + ry + 2})) return 0;
    set_colour(c.cr, argb);
    bool near = std::fabs(x) + rx < kCairoReach && std::fabs(y) + ry < kCairoReach;
    if (near) {
        cairo_save(c.cr);
        cairo_translate(c.cr, x + 0.5, y + 0.5);
        cairo_scale(c.cr, rx, ry);
        cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c.cr);
        if (filled) {
            cairo_fill(c.cr);
        } else {
            cairo_set_line_width(c.cr, 1);
            cairo_stroke(c.cr);
        }
    } else {
        for (int row = c.top; row < c.bottom; row++) {
            if (filled)
                add_ellipse_row(c, row, x, y, rx, ry, 0, 0);
            else
                add_ellipse_row(c, row, x, y, rx + 0.5, ry + 0.5, rx - 0.5, ry - 0.5);
        }
        cairo_fill(c.cr);
    }
    end(c, area(c));
    return 0;
}

int cmd_Ellipse(lua_State *L)
{
    return draw_ellipse(L, check_finite(L, 1), check_finite(L, 2), check_finite(L, 3), check_finite(L, 4),
                        check_colour(L, 5), lua_isnoneornil(L, 6) || lua_toboolean(L, 6));
}

int cmd_Circle(lua_State *L)
{
    double r = check_finite(L, 3);
    return draw_ellipse(L, check_finite(L, 1), check_finite(L, 2), r, r, check_colour(L, 4),
                        lua_isnoneornil(L, 5) || lua_toboolean(L, 5));
}

// DrawBrush(id, x, y[, alpha]): the brush's current pixels with its top left at x, y; with alpha false a brush
// with alpha is drawn opaque. Only the part that lands on the target is converted for cairo.
int cmd_DrawBrush(lua_State *L)
{
    ScriptId id;
    read_id(L, 1, &id);
    Brush *b = find_brush(id);
    if (!b) return luaL_error(L, "Brush does not exist");
    int64_t x = luaL_checkinteger(L, 2), y = luaL_checkinteger(L, 3);
    bool useAlpha = lua_isnoneornil(L, 4) || lua_toboolean(L, 4);
    KsPixelInfo info{};
    const uint32_t *pixels = brush_pixels(b, &info);
    if (!pixels) return luaL_error(L, "Brush has no pixels");
    if (g_target.brush && find_brush(g_target.brushId) == b)
        return luaL_error(L, "A brush cannot be drawn into itself");
    Canvas c = target(L);
    if (!begin(L, c, int_box(x, y, info.width, info.height))) return 0;
    const uint32_t *first = pixels + size_t(c.top - y) * info.pixelsPerRow + size_t(c.left - x);
    cairo_surface_t *source =
        pixels_to_surface(first, c.right - c.left, c.bottom - c.top, info.pixelsPerRow, useAlpha && info.alpha);
    bool made = cairo_surface_status(source) == CAIRO_STATUS_SUCCESS;
    if (made) {
        cairo_set_source_surface(c.cr, source, c.left, c.top);
        cairo_paint(c.cr);
    }
    end(c, area(c));
    cairo_surface_destroy(source);
    if (!made) raise_error(L, KS_ERR_MEMORY);
    return 0;
}

// GetPixel(x, y) -> 0xAARRGGBB of the target (a display is opaque), read as it is.
int cmd_GetPixel(lua_State *L)
{
    int64_t x = luaL_checkinteger(L, 1), y = luaL_checkinteger(L, 2);
    Canvas c = target(L);
    if (x < 0 || y < 0 || x >= c.width || y >= c.height)
        return luaL_error(L, "Pixel %I,%I is outside the target", lua_Integer(x), lua_Integer(y));
    uint32_t p;
    if (c.display) {
        cairo_surface_t *surface = display_surface(c.display);
        cairo_surface_flush(surface);
        p = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(surface) +
                                               size_t(y) * cairo_image_surface_get_stride(surface))[x] |
            0xFF000000u;
    } else {
        p = c.brush->pixels[size_t(y) * c.width + size_t(x)];
        if (!c.brush->alpha) p |= 0xFF000000u;
    }
    lua_pushinteger(L, p);
    return 1;
}

// ---- text

void drop_fonts()
{
    for (LoadedFont &f : g_font.loaded) cairo_font_face_destroy(f.face);
    g_font.loaded.clear();
    g_font.face = nullptr;
}

void done_face(void *face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Loads a font by name: one built into the host, else a font file the font service finds. 0 or an error code.
int load_font(const char *name)
{
    for (const LoadedFont &f : g_font.loaded)
        if (f.name == name) {
            g_font.face = f.face;
            return 0;
        }
    if (!g_font.library && FT_Init_FreeType(&g_font.library) != 0) return KS_ERR_OPEN_LIBRARY;
    FT_Face face = nullptr;
    size_t length = 0;
    if (const void *data = font_services.builtinFont(name, &length)) {
        if (FT_New_Memory_Face(g_font.library, static_cast<const FT_Byte *>(data), FT_Long(length), 0, &face))
            return KS_ERR_FONT_NOT_FOUND;
    } else {
        KsFontFile file{};
        if (font_services.findFont(name, 80, 0, &file) != 0 || file.offset != 0) {
            set_error_string(name);
            return KS_ERR_FONT_NOT_FOUND;
        }
        if (FT_New_Face(g_font.library, file.path, 0, &face)) {
            set_error_string(name);
            return KS_ERR_FONT_NOT_FOUND;
        }
    }
    cairo_font_face_t *cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face lives as long as cairo's face.
    if (cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, done_face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(face);
        return KS_ERR_MEMORY;
    }
    try {
        g_font.loaded.push_back(LoadedFont{name, cairoFace});
    } catch (const std::bad_alloc &) {
        cairo_font_face_destroy(cairoFace);
        return KS_ERR_MEMORY;
    }
    g_font.face = cairoFace;
    return 0;
}

void use_font(lua_State *L, cairo_t *cr)
{
    if (!g_font.face) finish_command(L, load_font(kDefaultFont));
    cairo_set_font_face(cr, g_font.face);
    cairo_set_font_size(cr, g_font.size);
}

// SetFont(name, size): the font of DrawText and TextExtent (default "Bitstream Vera Sans", 12 pixels).
int cmd_SetFont(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    double size = luaL_checknumber(L, 2);
    luaL_argcheck(L, size > 0 && size <= 1000, 2, "font size out of range");
    finish_command(L, load_font(name));
    g_font.size = size;
    return 0;
}

const char *check_utf8(lua_State *L, int pos)
{
    size_t length;
    const char *text = luaL_checklstring(L, pos, &length);
    for (size_t i = 0; i < length;) {
        uint32_t code;
        size_t n = decode_utf8(reinterpret_cast<const unsigned char *>(text + i), &code);
        if (n == 0) luaL_argerror(L, pos, "text is not valid UTF-8");
        i += n;
    }
    return text;
}

// Measures text in the current font: its line box and its ink.
void measure(lua_State *L, const char *text, cairo_font_extents_t *font, cairo_text_extents_t *ink)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t *cr = cairo_create(surface);
    cairo_surface_destroy(surface);
    if (!g_font.face) {
        int err = load_font(kDefaultFont);
        if (err) cairo_destroy(cr);
        finish_command(L, err);
    }
    use_font(L, cr);
    cairo_font_extents(cr, font);
    cairo_text_extents(cr, text, ink);
    cairo_destroy(cr);
}

// DrawText(x, y, text, colour): UTF-8 text whose line box has its top left at x, y.
int cmd_DrawText(lua_State *L)
{
    double x = check_finite(L, 1), y = check_finite(L, 2);
    const char *text = check_utf8(L, 3);
    uint32_t argb = check_colour(L, 4);
    Canvas c = target(L);
    cairo_font_extents_t font;
    cairo_text_extents_t ink;
    measure(L, text, &font, &ink);
    double left = std::min(x, x + ink.x_bearing), right = std::max(x + ink.x_advance, x + ink.x_bearing + ink.width);
    if (!begin(L, c, Box{left - 1, y - 1, right + 1, y + font.height + 1})) return 0;
    use_font(L, c.cr);
    set_colour(c.cr, argb);
    cairo_move_to(c.cr, x, y + font.ascent);
    cairo_show_text(c.cr, text);
    end(c, area(c));
    return 0;
}

// TextExtent(text) -> width, height of the text's line box in the current font.
int cmd_TextExtent(lua_State *L)
{
    const char *text = check_utf8(L, 1);
    cairo_font_extents_t font;
    cairo_text_extents_t ink;
    measure(L, text, &font, &ink);
    lua_pushinteger(L, lua_Integer(std::ceil(ink.x_advance)));
    lua_pushinteger(L, lua_Integer(std::ceil(font.height)));
    return 2;
}

const HostCommandRow kCommands[] = {
    {"SelectDisplay", cmd_SelectDisplay},
    {"SelectBrush", cmd_SelectBrush},
    {"Clear", cmd_Clear},
    {"FillRect", cmd_FillRect},
    {"DrawRect", cmd_DrawRect},
    {"Line", cmd_Line},
    {"Plot", cmd_Plot},
    {"Circle", cmd_Circle},
    {"Ellipse", cmd_Ellipse},
    {"DrawBrush", cmd_DrawBrush},
    {"GetPixel", cmd_GetPixel},
    {"SetFont", cmd_SetFont},
    {"DrawText", cmd_DrawText},
    {"TextExtent", cmd_TextExtent},
    {nullptr, nullptr},
};

} // namespace

void draw_into_display(Display *d)
{
    g_target = {};
    g_target.display = display_number(d);
}

void forget_draw_target(const Display *d)
{
    if (g_target.display == display_number(d)) g_target = {};
}

void free_drawing()
{
    // The FreeType library stays: cairo may still hold faces made from it in its caches.
    drop_fonts();
    g_target = {};
}

void register_draw_commands(lua_State *L) { register_commands(L, kCommands); }

} // namespace host
