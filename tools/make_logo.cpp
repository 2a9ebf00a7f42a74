// Draws the GUI plugin's About logo, a 320 x 203 PNG, with cairo and pango:
// a dark blue-green ground, an emblem of stacked window panes and the
// product name with its slogan. The plugin embeds the PNG this writes
// (ferrolin/widgets/about_logo.png); run it again after changing the drawing:
//     cmake --build build --target about-logo
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 320, kHeight = 203;

struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb(unsigned value)
{
    return Rgb{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

void set(cairo_t *cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void rounded(cairo_t *cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ground(cairo_t *cr)
{
    cairo_pattern_t *sky = cairo_pattern_create_linear(0, 0, kWidth, kHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.07, 0.11, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.09, 0.33, 0.40);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // A soft glow behind the emblem.
    cairo_pattern_t *glow = cairo_pattern_create_radial(82, 96, 4, 82, 96, 110);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.62, 0.25, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.62, 0.25, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Fine diagonal lines, like brushed iron.
    cairo_set_line_width(cr, 1);
    for (int i = -kHeight; i < kWidth; i += 6) {
        cairo_move_to(cr, i, kHeight);
        cairo_line_to(cr, i + kHeight, 0);
    }
    set(cr, rgb(0xFFFFFF), 0.025);
    cairo_stroke(cr);
}

// One window pane of the emblem: a body, a title bar and a few rows of "widgets".
void pane(cairo_t *cr, double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha)
{
    // Shadow.
    rounded(cr, x + 4, y + 5, w, h, 9);
    set(cr, rgb(0x000000), 0.30 * alpha);
    cairo_fill(cr);
    cairo_pattern_t *body = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, alpha);
    rounded(cr, x, y, w, h, 9);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    set(cr, rgb(0xFFFFFF), 0.55 * alpha);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Title bar with three dots.
    cairo_save(cr);
    rounded(cr, x, y, w, h, 9);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, 15);
    set(cr, rgb(0xFFFFFF), 0.22 * alpha);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int i = 0; i < 3; i++) {
        cairo_arc(cr, x + 10 + i * 9, y + 7.5, 2.6, 0, 2 * M_PI);
        set(cr, rgb(0xFFFFFF), 0.85 * alpha);
        cairo_fill(cr);
    }
    // Rows: a label and a field each, then a button.
    const double left = x + 10, width = w - 20;
    for (int row = 0; row < 3; row++) {
        const double ry = y + 24 + row * 13;
        if (ry + 8 > y + h - 20) break;
        rounded(cr, left, ry, width * 0.28, 7, 3.5);
        set(cr, rgb(0xFFFFFF), 0.75 * alpha);
        cairo_fill(cr);
        rounded(cr, left + width * 0.34, ry, width * 0.66, 7, 3.5);
        set(cr, rgb(0xFFFFFF), 0.40 * alpha);
        cairo_fill(cr);
    }
    rounded(cr, x + w - 10 - width * 0.38, y + h - 17, width * 0.38, 10, 5);
    set(cr, rgb(0xFFFFFF), 0.90 * alpha);
    cairo_fill(cr);
}

void emblem(cairo_t *cr)
{
    pane(cr, 24, 40, 96, 78, rgb(0x2F80C0), rgb(0x1A4F86), 0.85);
    pane(cr, 46, 70, 100, 84, rgb(0xFFA23A), rgb(0xE2541A), 1.0);
    // A spark where the script meets the window: a four-pointed star.
    const double cx = 136, cy = 62, r = 13;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + 2, cy - 2, cx + 2, cy - 2, cx + r, cy);
    cairo_curve_to(cr, cx + 2, cy + 2, cx + 2, cy + 2, cx, cy + r);
    cairo_curve_to(cr, cx - 2, cy + 2, cx - 2, cy + 2, cx - r, cy);
    cairo_curve_to(cr, cx - 2, cy - 2, cx - 2, cy - 2, cx, cy - r);
    set(cr, rgb(0xFFF3C4), 0.95);
    cairo_fill(cr);
}

// Text of a font description at (x, y), top left of its box; answers its width.
double text(cairo_t *cr, const char *font, const char *words, double x, double y, Rgb colour, double alpha,
            double shadow = 0)
{
    PangoLayout *layout = pango_cairo_create_layout(cr);
    PangoFontDescription *description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, words, -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    if (shadow > 0) {
        cairo_move_to(cr, x + shadow, y + shadow);
        set(cr, rgb(0x000000), 0.45);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_move_to(cr, x, y);
    set(cr, colour, alpha);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    return w;
}

void lettering(cairo_t *cr)
{
    text(cr, "DejaVu Sans Bold 27px", "Ferrolin", 160, 66, rgb(0xFFFFFF), 1.0, 1.5);
    // An underline in the emblem's orange.
    cairo_pattern_t *line = cairo_pattern_create_linear(162, 0, 300, 0);
    cairo_pattern_add_color_stop_rgba(line, 0, 1.0, 0.64, 0.23, 1.0);
    cairo_pattern_add_color_stop_rgba(line, 1, 1.0, 0.64, 0.23, 0.0);
    cairo_set_source(cr, line);
    cairo_rectangle(cr, 162, 101, 138, 2.5);
    cairo_fill(cr);
    cairo_pattern_destroy(line);
    text(cr, "DejaVu Sans 11px", "Windows described,", 162, 110, rgb(0xD6E8F5), 0.95);
    text(cr, "DejaVu Sans 11px", "scripts in charge.", 162, 125, rgb(0xD6E8F5), 0.95);
    text(cr, "DejaVu Sans Mono 9px", "GUI plugin for Kestrune", 162, 172, rgb(0x9CC3DA), 0.9);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logo OUTPUT.png\n");
        return 2;
    }
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t *cr = cairo_create(surface);
    ground(cr);
    emblem(cr);
    lettering(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make_logo: %s: %s\n", argv[1], cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
