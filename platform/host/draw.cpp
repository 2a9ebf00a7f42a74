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

// The font text is drawn with.
struct Font {
    FT_Library library = nullptr;
    cairo_font_face_t *face = nullptr;
    std::string name;
    double size = 12;
} g_font;

const cairo_user_data_key_t kFaceKey{};

// One command's drawing: the cairo context over the target's pixels.
struct Canvas {
    cairo_t *cr = nullptr;
    cairo_surface_t *surface = nullptr;
    Display *display = nullptr;
    Brush *brush = nullptr;
    int width = 0, height = 0;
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

// Opens the target for drawing. A brush with alpha is premultiplied for cairo while it is drawn into.
Canvas begin(lua_State *L)
{
    Canvas c;
    if (g_target.display) {
        c.display = find_display(g_target.display);
        if (!c.display) luaL_error(L, "The drawing target, display %d, is closed", g_target.display);
        c.surface = cairo_surface_reference(display_surface(c.display));
    } else if (g_target.brush) {
        c.brush = find_brush(g_target.brushId);
        if (!c.brush) luaL_error(L, "The drawing target, a brush, has been freed");
        if (c.brush->vector) luaL_error(L, "Cannot draw into a vector brush");
        Brush *b = c.brush;
        if (b->alpha)
            for (uint32_t &p : b->pixels) p = premultiply(p);
        c.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char *>(b->pixels.data()),
                                                        b->alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, b->width,
                                                        b->height, b->width * 4);
    } else {
        luaL_error(L, "Nothing to draw into: open a display or select a brush");
    }
    c.width = cairo_image_surface_get_width(c.surface);
    c.height = cairo_image_surface_get_height(c.surface);
    c.cr = cairo_create(c.surface);
    return c;
}

// Ends the drawing and tells a display what changed.
void end(Canvas &c, const Change &change)
{
    cairo_destroy(c.cr);
    cairo_surface_flush(c.surface);
    cairo_surface_destroy(c.surface);
    if (c.brush && c.brush->alpha)
        for (uint32_t &p : c.brush->pixels) p = unpremultiply(p);
    if (c.display) display_changed(c.display, change);
}

Change area(double x, double y, double w, double h)
{
    int left = int(std::floor(x)), top = int(std::floor(y));
    int right = int(std::ceil(x + w)), bottom = int(std::ceil(y + h));
    return Change{KS_REFRESH_AREA, left, top, right - left, bottom - top, 0, 0, 0};
}

// A change that names its exact pixels when the colour is opaque, else the area they lie in.
Change exact(int kind, int x, int y, int w, int h, uint32_t argb)
{
    if (!opaque(argb)) return area(x, y, w, h);
    return Change{kind, x, y, w, h, 0, 0, argb & 0xFFFFFFu};
}

void fill_rect(cairo_t *cr, int x, int y, int w, int h, uint32_t argb)
{
    set_colour(cr, argb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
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
    Canvas c = begin(L);
    cairo_set_operator(c.cr, c.display && !opaque(argb) ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    set_colour(c.cr, argb);
    cairo_paint(c.cr);
    end(c, exact(KS_REFRESH_RECT, 0, 0, c.width, c.height, argb));
    return 0;
}

// FillRect(x, y, width, height, colour)
int cmd_FillRect(lua_State *L)
{
    int x = int(luaL_checkinteger(L, 1)), y = int(luaL_checkinteger(L, 2));
    int w = int(luaL_checkinteger(L, 3)), h = int(luaL_checkinteger(L, 4));
    uint32_t argb = check_colour(L, 5);
    if (w <= 0 || h <= 0) return 0;
    Canvas c = begin(L);
    fill_rect(c.cr, x, y, w, h, argb);
    end(c, exact(KS_REFRESH_RECT, x, y, w, h, argb));
    return 0;
}

// DrawRect(x, y, width, height, colour[, thickness]): the outline, inside the rectangle.
int cmd_DrawRect(lua_State *L)
{
    int x = int(luaL_checkinteger(L, 1)), y = int(luaL_checkinteger(L, 2));
    int w = int(luaL_checkinteger(L, 3)), h = int(luaL_checkinteger(L, 4));
    uint32_t argb = check_colour(L, 5);
    int t = int(luaL_optinteger(L, 6, 1));
    luaL_argcheck(L, t > 0, 6, "thickness must be positive");
    if (w <= 0 || h <= 0) return 0;
    t = std::min({t, (w + 1) / 2, (h + 1) / 2});
    Canvas c = begin(L);
    set_colour(c.cr, argb);
    // Four bands that do not overlap, so a translucent colour is even.
    cairo_rectangle(c.cr, x, y, w, t);
    cairo_rectangle(c.cr, x, y + h - t, w, t);
    cairo_rectangle(c.cr, x, y + t, t, h - 2 * t);
    cairo_rectangle(c.cr, x + w - t, y + t, t, h - 2 * t);
    cairo_fill(c.cr);
    end(c, area(x, y, w, h));
    return 0;
}

// Line(x1, y1, x2, y2, colour[, thickness]): both end pixels included.
int cmd_Line(lua_State *L)
{
    int x1 = int(luaL_checkinteger(L, 1)), y1 = int(luaL_checkinteger(L, 2));
    int x2 = int(luaL_checkinteger(L, 3)), y2 = int(luaL_checkinteger(L, 4));
    uint32_t argb = check_colour(L, 5);
    double t = luaL_optnumber(L, 6, 1);
    luaL_argcheck(L, t > 0, 6, "thickness must be positive");
    Canvas c = begin(L);
    set_colour(c.cr, argb);
    cairo_set_line_width(c.cr, t);
    // Through the pixels' centres with square ends, so a line along a row or a column covers exactly its pixels.
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_SQUARE);
    cairo_move_to(c.cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(c.cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(c.cr);
    bool straight = (x1 == x2 || y1 == y2) && t == 1 && opaque(argb);
    Change change =
        area(std::min(x1, x2) - t, std::min(y1, y2) - t, std::abs(x2 - x1) + 2 * t + 1, std::abs(y2 - y1) + 2 * t + 1);
    if (straight) change = Change{KS_REFRESH_LINE, x1, y1, 0, 0, x2, y2, argb & 0xFFFFFFu};
    end(c, change);
    return 0;
}

// Plot(x, y, colour): one pixel.
int cmd_Plot(lua_State *L)
{
    int x = int(luaL_checkinteger(L, 1)), y = int(luaL_checkinteger(L, 2));
    uint32_t argb = check_colour(L, 3);
    Canvas c = begin(L);
    fill_rect(c.cr, x, y, 1, 1, argb);
    end(c, exact(KS_REFRESH_PIXEL, x, y, 1, 1, argb));
    return 0;
}

// Ellipse(x, y, rx, ry, colour[, filled]) and Circle(x, y, r, colour[, filled]): around the centre x, y (a
// pixel's centre); filled unless `filled` is false, else a one-pixel outline.
int draw_ellipse(lua_State *L, double x, double y, double rx, double ry, uint32_t argb, bool filled)
{
    luaL_argcheck(L, rx > 0 && ry > 0, 3, "radius must be positive");
    Canvas c = begin(L);
    set_colour(c.cr, argb);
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
    end(c, area(x - rx - 1, y - ry - 1, 2 * rx + 3, 2 * ry + 3));
    return 0;
}

int cmd_Ellipse(lua_State *L)
{
    return draw_ellipse(L, luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3),
                        luaL_checknumber(L, 4), check_colour(L, 5), lua_isnoneornil(L, 6) || lua_toboolean(L, 6));
}

int cmd_Circle(lua_State *L)
{
    double r = luaL_checknumber(L, 3);
    return draw_ellipse(L, luaL_checknumber(L, 1), luaL_checknumber(L, 2), r, r, check_colour(L, 4),
                        lua_isnoneornil(L, 5) || lua_toboolean(L, 5));
}

// DrawBrush(id, x, y[, alpha]): the brush's current pixels with its top left at x, y; with alpha false a brush
// with alpha is drawn opaque.
int cmd_DrawBrush(lua_State *L)
{
    ScriptId id;
    read_id(L, 1, &id);
    Brush *b = find_brush(id);
    if (!b) return luaL_error(L, "Brush does not exist");
    int x = int(luaL_checkinteger(L, 2)), y = int(luaL_checkinteger(L, 3));
    bool useAlpha = lua_isnoneornil(L, 4) || lua_toboolean(L, 4);
    KsPixelInfo info{};
    const uint32_t *pixels = brush_pixels(b, &info);
    if (!pixels) return luaL_error(L, "Brush has no pixels");
    if (g_target.brush && find_brush(g_target.brushId) == b)
        return luaL_error(L, "A brush cannot be drawn into itself");
    cairo_surface_t *source =
        pixels_to_surface(pixels, info.width, info.height, info.pixelsPerRow, useAlpha && info.alpha);
    if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(source);
        raise_error(L, KS_ERR_MEMORY);
    }
    Canvas c = begin(L);
    cairo_set_source_surface(c.cr, source, x, y);
    cairo_paint(c.cr);
    end(c, area(x, y, info.width, info.height));
    cairo_surface_destroy(source);
    return 0;
}

// GetPixel(x, y) -> 0xAARRGGBB of the target (a display is opaque).
int cmd_GetPixel(lua_State *L)
{
    int x = int(luaL_checkinteger(L, 1)), y = int(luaL_checkinteger(L, 2));
    Canvas c = begin(L);
    cairo_destroy(c.cr);
    cairo_surface_flush(c.surface);
    bool inside = x >= 0 && y >= 0 && x < c.width && y < c.height;
    uint32_t p = 0;
    if (inside) {
        auto *row = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(c.surface) +
                                                       size_t(y) * cairo_image_surface_get_stride(c.surface));
        p = row[x];
    }
    bool straight = c.brush && c.brush->alpha;
    cairo_surface_destroy(c.surface);
    if (straight)
        for (uint32_t &q : c.brush->pixels) q = unpremultiply(q);
    if (!inside) return luaL_error(L, "Pixel %d,%d is outside the target", x, y);
    lua_pushinteger(L, straight ? unpremultiply(p) : (p | 0xFF000000u));
    return 1;
}

// ---- text

void drop_font()
{
    if (g_font.face) cairo_font_face_destroy(g_font.face);
    g_font.face = nullptr;
}

void done_face(void *face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Loads a font by name: one built into the host, else a font file the font service finds. 0 or an error code.
int load_font(const char *name)
{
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
    drop_font();
    g_font.face = cairoFace;
    g_font.name = name;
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

// DrawText(x, y, text, colour): UTF-8 text whose line box has its top left at x, y.
int cmd_DrawText(lua_State *L)
{
    double x = luaL_checknumber(L, 1), y = luaL_checknumber(L, 2);
    const char *text = check_utf8(L, 3);
    uint32_t argb = check_colour(L, 4);
    Canvas c = begin(L);
    use_font(L, c.cr);
    cairo_font_extents_t font;
    cairo_font_extents(c.cr, &font);
    cairo_text_extents_t ink;
    cairo_text_extents(c.cr, text, &ink);
    set_colour(c.cr, argb);
    cairo_move_to(c.cr, x, y + font.ascent);
    cairo_show_text(c.cr, text);
    double left = std::min(x, x + ink.x_bearing), right = std::max(x + ink.x_advance, x + ink.x_bearing + ink.width);
    end(c, area(left - 1, y - 1, right - left + 2, font.height + 2));
    return 0;
}

// TextExtent(text) -> width, height of the text's line box in the current font.
int cmd_TextExtent(lua_State *L)
{
    const char *text = check_utf8(L, 1);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t *cr = cairo_create(surface);
    use_font(L, cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text, &ink);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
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
    drop_font();
    g_target = {};
}

void register_draw_commands(lua_State *L) { register_commands(L, kCommands); }

} // namespace host
