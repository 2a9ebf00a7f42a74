// One shown page of the HTML view: the litehtml document over its container,
// laid out at the view's width, with the pointer's hover and clicks, the
// visited-link marks, and text search. Drawing goes through a picture of a
// band of the page three views high around the shown part: litehtml walks
// the whole document for every drawing, so a scroll step inside the band
// only copies from the picture.
#pragma once

#include "html/container.h"
#include "html/reading.h"

#include <litehtml.h>

#include <string>
#include <vector>

namespace tk::html {

struct Match {
    std::vector<litehtml::position> boxes; // in page coordinates
};

class Page {
public:
    Page();
    ~Page();
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;
    // Parses the HTML text of the page at `url` (may be empty), whose files are
    // read only inside the folder `root` (empty: none are); links to the
    // `visited` URLs are marked visited. `cut`: the text is the start of a
    // longer page. The layout waits for layout().
    void show(const std::string &html, const std::string &url, const std::string &root,
              const std::vector<std::string> &visited, bool cut = false);
    // Lays the page out for a view of this size (again only when the width changed).
    void layout(int width, int height);
    int width() const;
    int height() const;
    const std::string &title() const { return container_.caption(); }
    // Draws the part of the page from (left, top) into a view of this size.
    void draw(cairo_t *cr, int left, int top, int width, int height);

    // The pointer at a view place, the page scrolled by (left, top). True when
    // the page looks different now (hover styles).
    bool pointerMove(int x, int y, int left, int top);
    bool pointerDown(int x, int y, int left, int top);
    // The release; true with the link's URL (resolved) and target when it clicked a link.
    bool pointerUp(int x, int y, int left, int top, std::string *url, std::string *target);
    bool pointerLeave();
    bool overLink() const { return container_.cursor() == "pointer"; }

    // The page's text, links and headings as a reader takes them in; read again only
    // when the page changed since `out` was read. Which page it is: serial().
    void read(Reading *out) const;
    unsigned long serial() const { return serial_; }
    // Clicks the item `index` of read(), a link, as the pointer would: true
    // with its URL (resolved) and target, false for no such link.
    bool clickLink(const Reading &reading, size_t index, std::string *url, std::string *target);

    // The top of the element named `name` (id or a's name), or -1.
    int anchorTop(const std::string &name) const;

    // Finds `text` after (or, backwards, before) the previous match. False when
    // there is none; the previous match stays.
    bool search(const std::string &text, bool caseSensitive, bool backwards);
    const Match &match() const { return match_; }

private:
    void drawBand(int left, int top, int width, int height);
    void dropBand();
    // Passes `changed` on; a page that looks different needs a new band.
    bool lookChanged(bool changed)
    {
        if (changed) dropBand();
        return changed;
    }

    Container container_;
    cairo_surface_t *band_ = nullptr; // the picture of the page from bandTop_, bandHeight_ high
    int bandLeft_ = 0, bandTop_ = 0, bandWidth_ = 0, bandHeight_ = 0;
    litehtml::document::ptr document_;
    int laidWidth_ = -1;
    unsigned long serial_ = 0; // counts the pages shown
    long matchAt_ = -1;        // where the previous match starts in the page's text
    Match match_;
};

} // namespace tk::html
