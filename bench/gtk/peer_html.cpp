// html.lua's work with litehtml in a plain GTK/cairo container: the page
// parsed, laid out at the view's width and drawn in a GtkDrawingArea beside a
// scroll bar, to the first frame; PageDown steps (the view a page further),
// each drawn; the resident size. The container is the least litehtml needs to
// draw text, backgrounds, borders and list markers with pango and cairo
// (images are not loaded: the page has none).
#include "peer_common.h"

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The default look of the elements the page uses.
const char kMasterCss[] = R"(
html, body, div, p, h1, h2, h3, ul, ol, li, table, pre { display: block; }
head, style, script, title { display: none; }
body { margin: 8px; }
p { margin: 1em 0; }
h1 { font-size: 2em; font-weight: bold; margin: 0.67em 0; }
h2 { font-size: 1.5em; font-weight: bold; margin: 0.83em 0; }
h3 { font-size: 1.17em; font-weight: bold; margin: 1em 0; }
b, strong, th { font-weight: bold; }
i, em { font-style: italic; }
code, pre { font-family: monospace; }
a { color: #0000ee; text-decoration: underline; }
ul, ol { margin: 1em 0; padding-left: 40px; }
ul { list-style-type: disc; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
table[border] td, table[border] th { border: 1px solid gray; }
)";

// A Font is the handle that create_font gives litehtml, which passes it back to text_width,
// draw_text and delete_font. It owns its Pango description, and the underline is drawn by hand in
// draw_text.
struct Font {
    PangoFontDescription *description;
    bool underline;
};

// litehtml's 0 to 255 channels become cairo's 0 to 1 range. For example, 128 becomes about 0.502.
void setColour(cairo_t *cr, const litehtml::web_color &c)
{
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// One PangoLayout serves for both measuring and drawing. cr is set only while drawView runs, so
// the drawing callbacks are valid only inside document->draw.
class Container : public litehtml::document_container {
public:
    explicit Container(GtkWidget *area) : area_(area)
    {
        // The layout keeps its own reference to the context, so the local reference is dropped at
        // once.
        PangoContext *context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        layout_ = pango_layout_new(context);
        g_object_unref(context);
    }
    ~Container() { g_object_unref(layout_); }

    cairo_t *cr = nullptr; // while drawing

    litehtml::uint_ptr create_font(const char *face, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics *fm) override
    {
        PangoFontDescription *d = pango_font_description_from_string(face);
        // The pixel size is turned into Pango units. For example, 16 px becomes 16 * PANGO_SCALE.
        pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
        pango_font_description_set_weight(d, PangoWeight(weight));
        pango_font_description_set_style(d,
                                         italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        // Metrics come from the layout's context and are rounded to pixels. x_height is taken as
        // half the ascent, so an ascent of 15 gives 7.
        PangoFontMetrics *m = pango_context_get_metrics(pango_layout_get_context(layout_), d, nullptr);
        fm->ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(m));
        fm->descent = PANGO_PIXELS(pango_font_metrics_get_descent(m));
        fm->height = fm->ascent + fm->descent;
        fm->x_height = fm->ascent / 2;
        pango_font_metrics_unref(m);
        // The Font is allocated on the heap and freed in delete_font.
        return litehtml::uint_ptr(new Font{d, (decoration & litehtml::font_decoration_underline) != 0});
    }
    void delete_font(litehtml::uint_ptr font) override
    {
        Font *f = reinterpret_cast<Font *>(font);
        pango_font_description_free(f->description);
        delete f;
    }
    // Only the layout's pixel width is returned. The height is not asked for.
    int text_width(const char *text, litehtml::uint_ptr font) override
    {
        pango_layout_set_font_description(layout_, reinterpret_cast<Font *>(font)->description);
        pango_layout_set_text(layout_, text, -1);
        int width = 0;
        pango_layout_get_pixel_size(layout_, &width, nullptr);
        return width;
    }
    void draw_text(litehtml::uint_ptr, const char *text, litehtml::uint_ptr font, litehtml::web_color colour,
                   const litehtml::position &pos) override
    {
        const Font *f = reinterpret_cast<Font *>(font);
        // This brings the shared layout in line with the current cairo context before drawing.
        pango_cairo_update_layout(cr, layout_);
        pango_layout_set_font_description(layout_, f->description);
        pango_layout_set_text(layout_, text, -1);
        setColour(cr, colour);
        cairo_move_to(cr, pos.x, pos.y);
        pango_cairo_show_layout(cr, layout_);
        // The underline is a one-pixel band along the bottom row of the text box, filled in the
        // text's colour, which is still the source.
        if (f->underline) {
            cairo_rectangle(cr, pos.x, pos.bottom() - 1, pos.width, 1);
            cairo_fill(cr);
        }
    }
    // This assumes 96 pixels per inch. For example, 12 pt gives 16 px, and integer division turns
    // 10 pt into 13 px.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const char *get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker &marker) override
    {
        setColour(cr, marker.color);
        cairo_rectangle(cr, marker.pos.x, marker.pos.y, marker.pos.width, marker.pos.height);
        cairo_fill(cr);
    }
    // Images are never loaded and always report a size of 0 by 0.
    void load_image(const char *, const char *, bool) override {}
    void get_image_size(const char *, const char *, litehtml::size &size) override { size.width = size.height = 0; }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint &bg) override
    {
        // Fully transparent backgrounds are skipped. Any other colour fills the whole clip box as
        // a plain rectangle.
        if (bg.color.alpha == 0) return;
        setColour(cr, bg.color);
        cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
        cairo_fill(cr);
    }
    void draw_borders(litehtml::uint_ptr, const litehtml::borders &b, const litehtml::position &p, bool) override
    {
        // Each side is filled as a rectangle. Top and bottom span the full width and left and
        // right the full height, so the corners are painted twice. For example, a right border of
        // width 2 on a box at x 10, 100 wide, starts at x 108.
        const struct {
            const litehtml::border &side;
            int x, y, w, h;
        } sides[] = {
            {b.top, p.x, p.y, p.width, b.top.width},
            {b.bottom, p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width},
            {b.left, p.x, p.y, b.left.width, p.height},
            {b.right, p.right() - b.right.width, p.y, b.right.width, p.height},
        };
        for (const auto &s : sides) {
            // Sides of zero width, or with a style at or below hidden in litehtml's order, are not
            // drawn.
            if (s.side.width <= 0 || s.side.style <= litehtml::border_style_hidden) continue;
            setColour(cr, s.side.color);
            cairo_rectangle(cr, s.x, s.y, s.w, s.h);
            cairo_fill(cr);
        }
    }
    void set_caption(const char *) override {}
    void set_base_url(const char *) override {}
    void link(const std::shared_ptr<litehtml::document> &, const litehtml::element::ptr &) override {}
    void on_anchor_click(const char *, const litehtml::element::ptr &) override {}
    void set_cursor(const char *) override {}
    void transform_text(litehtml::tstring &, litehtml::text_transform) override {}
    void import_css(litehtml::tstring &, const litehtml::tstring &, litehtml::tstring &) override {}
    // Each save here is undone by del_clip's restore, so the two calls must come in pairs. Corner
    // radii are ignored.
    void set_clip(const litehtml::position &pos, const litehtml::border_radiuses &, bool, bool) override
    {
        cairo_save(cr);
        cairo_rectangle(cr, pos.x, pos.y, pos.width, pos.height);
        cairo_clip(cr);
    }
    void del_clip() override { cairo_restore(cr); }
    void get_client_rect(litehtml::position &client) const override
    {
        // The area's allocated size is the client rectangle, which both layout and the media
        // features see.
        client = {0, 0, gtk_widget_get_allocated_width(area_), gtk_widget_get_allocated_height(area_)};
    }
    std::shared_ptr<litehtml::element> create_element(const char *, const litehtml::string_map &,
                                                      const std::shared_ptr<litehtml::document> &) override
    {
        // Returning nullptr leaves element creation to litehtml.
        return nullptr;
    }
    // This reports a screen the size of the area, with 8 bits of colour and 96 dpi, the same
    // density that pt_to_px assumes.
    void get_media_features(litehtml::media_features &media) const override
    {
        litehtml::position client;
        get_client_rect(client);
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = client.width;
        media.height = media.device_height = client.height;
        media.color = 8;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring &language, litehtml::tstring &culture) const override
    {
        language = "en";
        culture.clear();
    }

private:
    GtkWidget *area_;
    PangoLayout *layout_;
};

// The View is shared by peerHtml and drawView. document stays empty until the page is loaded, and
// drawView draws nothing before then.
struct View {
    GtkWidget *area = nullptr;
    GtkAdjustment *scroll = nullptr;
    Container *container = nullptr;
    litehtml::document::ptr document;
};

// This paints the exposed region white, then draws the document shifted up by the scroll value.
// For example, a value of 600 draws page row 600 at the top of the area.
gboolean drawView(GtkWidget *, cairo_t *cr, gpointer data)
{
    View *v = static_cast<View *>(data);
    if (!v->document) return FALSE;
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    const int top = int(gtk_adjustment_get_value(v->scroll));
    const litehtml::position clip(int(x1), int(y1), int(x2 - x1), int(y2 - y1));
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The container draws only through cr, and cr is set for the length of this draw call alone.
    v->container->cr = cr;
    v->document->draw(litehtml::uint_ptr(cr), 0, -top, &clip);
    v->container->cr = nullptr;
    return FALSE;
}

} // namespace

int peerHtml(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "widgets_peer html FILE [STEPS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    // This fails when the file cannot be opened or is empty.
    if (!in || page.empty()) {
        std::fprintf(stderr, "widgets_peer: cannot read %s\n", argv[1]);
        return 1;
    }
    const int steps = argc > 2 ? std::atoi(argv[2]) : 50;

    View v;
    v.area = gtk_drawing_area_new();
    gtk_widget_set_hexpand(v.area, TRUE);
    // These are placeholder bounds until the page height is known. The adjustment is configured
    // again after render.
    v.scroll = gtk_adjustment_new(0, 0, 1, 40, 600, 600);
    GtkWidget *bar = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, v.scroll);
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_container_add(GTK_CONTAINER(box), v.area);
    gtk_container_add(GTK_CONTAINER(box), bar);
    Container container(v.area);
    v.container = &container;
    g_signal_connect(v.area, "draw", G_CALLBACK(drawView), &v);
    // Every change of scroll value queues a redraw of the area, which the PageDown loop then waits
    // for.
    g_signal_connect_swapped(v.scroll, "value-changed", G_CALLBACK(gtk_widget_queue_draw), v.area);
    // The window is shown and drawn empty before the clock starts, so first_ms counts parsing,
    // layout and one draw, not opening the window.
    GtkWidget *window = peer::showWindow(box, 800, 600, false);

    const auto t0 = peer::Clock::now();
    litehtml::context context;
    context.load_master_stylesheet(kMasterCss);
    v.document = litehtml::document::createFromUTF8(page.c_str(), &container, &context);
    // The page is laid out at the area's allocated width, which gives document->height().
    v.document->render(gtk_widget_get_allocated_width(v.area));
    const int height = gtk_widget_get_allocated_height(v.area);
    // The upper bound is the page height, and the page size is the visible height, so the value
    // runs from 0 to upper minus page. For example, a 30000 px page in a 600 px view scrolls from
    // 0 to 29400.
    gtk_adjustment_configure(v.scroll, 0, 0, v.document->height(), 40, height, height);
    gtk_widget_queue_draw(v.area);
    peer::waitDrawn(v.area);
    peer::report("first_ms", peer::msSince(t0));

    const peer::CpuMark mark = peer::cpuStart();
    for (int i = 0; i < steps; ++i) {
        const double before = gtk_adjustment_get_value(v.scroll);
        gtk_adjustment_set_value(v.scroll, before + height);
        // GTK clamps the value to that range. At 29400, asking for 30000 leaves 29400, so an
        // unchanged value means the page has ended.
        if (gtk_adjustment_get_value(v.scroll) == before) {
            std::fprintf(stderr, "widgets_peer: the page ends before %d steps\n", steps);
            return 1;
        }
        peer::waitDrawn(v.area);
    }
    // The CPU time of this process and the X server is divided by the number of steps to give
    // milliseconds per step.
    peer::report("scroll_cpu_ms", peer::cpuSpent(mark) / steps);
    peer::report("rss_mb", peer::rssMb());
    gtk_widget_destroy(window);
    // The document is released here, while the context and the container it uses still exist.
    // Without this, it would outlive both when the locals are destroyed.
    v.document.reset();
    return 0;
}
