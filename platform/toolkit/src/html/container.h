// The document container of the HTML view: what litehtml asks of its host.
// Fonts and text go through pango (the layer's font map), everything else is
// drawn with cairo on the cairo context handed in as litehtml's drawing handle.
// Images are PNG files named relative to the page. Style sheets and images
// are read only inside the page's folder, within the limits of limits.h.
#pragma once

#include <litehtml.h>

#include <cairo.h>
#include <pango/pango.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tk::html {

class Container final : public litehtml::document_container {
public:
    Container();
    ~Container();
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    // What the view tells the container and learns from it.
    void setClientSize(int width, int height);
    // The page's URL and the folder its files are read from (empty: none).
    void setPageUrl(const std::string &url, const std::string &root);
    const std::string &pageUrl() const { return url_; }
    const std::string &caption() const { return caption_; }
    const std::string &cursor() const { return cursor_; }
    // The link clicked last (as written on the page) and its target, taken once.
    bool takeClick(std::string *href, std::string *target);
    // Forgets the page's caption, base and images (a new page comes).
    void startPage();

    litehtml::uint_ptr create_font(const litehtml::tchar_t *faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics *fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t *text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t *text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position &pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t *get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker &marker) override;
    void load_image(const litehtml::tchar_t *src, const litehtml::tchar_t *baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t *src, const litehtml::tchar_t *baseurl, litehtml::size &sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint &bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders &borders, const litehtml::position &draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t *caption) override;
    void set_base_url(const litehtml::tchar_t *base_url) override;
    void link(const std::shared_ptr<litehtml::document> &doc, const litehtml::element::ptr &el) override;
    void on_anchor_click(const litehtml::tchar_t *url, const litehtml::element::ptr &el) override;
    void set_cursor(const litehtml::tchar_t *cursor) override;
    void transform_text(litehtml::tstring &text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring &text, const litehtml::tstring &url, litehtml::tstring &baseurl) override;
    void set_clip(const litehtml::position &pos, const litehtml::border_radiuses &bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position &client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t *tag_name,
                                                      const litehtml::string_map &attributes,
                                                      const std::shared_ptr<litehtml::document> &doc) override;
    void get_media_features(litehtml::media_features &media) const override;
    void get_language(litehtml::tstring &language, litehtml::tstring &culture) const override;

private:
    struct Font;
    struct Clip {
        litehtml::position box;
        litehtml::border_radiuses radius;
    };
    PangoLayout *layoutFor(const Font *font, const char *text);
    cairo_surface_t *image(const std::string &src, const std::string &base);
    // Reads a file of the page (a style sheet or an image) within `limit` bytes and
    // the page's count of files; false when it is refused or too large.
    bool readResource(const std::string &url, size_t limit, std::string *text);
    void applyClips(cairo_t *cr);

    std::string url_, base_, root_, caption_, cursor_ = "auto";
    int resources_ = 0;                 // files read for this page
    std::vector<std::string> imported_; // style sheets imported by this page: each once
    std::string clickHref_, clickTarget_;
    bool clicked_ = false;
    int width_ = 0, height_ = 0;
    PangoLayout *measure_ = nullptr;
    std::vector<Clip> clips_;
    std::map<std::string, cairo_surface_t *> images_; // by resolved URL; null: could not be read
};

} // namespace tk::html
