/*
 * Drives one litehtml document through its life: show() parses the bounded text against a base
 * style sheet shared by all pages, layout() renders it at the view's width, and draw() copies from
 * a cached band picture that is redrawn only when the view leaves it or it was dropped. The band
 * is dropped whenever the page may look different: a new page, a new width, a hover or press style
 * change, or a new search match. serial_ grows with each show(), so read() and clickLink() can
 * tell a Reading of an older page from one of this page. Search runs over the joined text of all
 * childless elements and marks each one the match touches.
 */
#include "html/page.h"

#include "html/bounds.h"
#include "html/master_css.h"
#include "html/page_source.h"

#include <algorithm>

namespace tk::html {

namespace {

// The base style sheet is parsed once for every page of the process.
litehtml::context &sharedContext()
{
    // Built on the first call and never deleted, so the context outlives every Page; the master
    // sheet is parsed only that once.
    static litehtml::context *context = [] {
        auto *c = new litehtml::context;
        c->load_master_stylesheet(masterCss());
        return c;
    }();
    return *context;
}

} // namespace

Page::Page() = default;

Page::~Page() { dropBand(); }

void Page::dropBand()
{
    if (band_) cairo_surface_destroy(band_);
    band_ = nullptr;
}

void Page::show(const std::string &html, const std::string &url, const std::string &root,
                const std::vector<std::string> &visited, bool cut)
{
    // Everything tied to the old document goes before the new one is parsed: the band picture, the
    // laid width, the search position and its marks.
    dropBand();
    document_.reset();
    ++serial_;
    container_.startPage();
    container_.setPageUrl(url, root);
    laidWidth_ = -1;
    matchAt_ = -1;
    match_ = Match{};
    document_ = litehtml::document::createFromUTF8(boundedPage(html, cut).c_str(), &container_, &sharedContext());
    // A failed parse leaves document_ null, which every other method checks first.
    if (!document_ || visited.empty()) return;
    bool marked = false;
    // Links are compared by their resolved URL, so entries in visited must be resolved the same
    // way to match.
    for (const litehtml::element::ptr &a : document_->root()->select_all("a[href]")) {
        const std::string target = resolveUrl(url, a->get_attr("href", ""));
        if (std::find(visited.begin(), visited.end(), target) != visited.end())
            marked = a->set_pseudo_class("visited", true) || marked;
    }
    litehtml::position::vector boxes;
    // The visited pseudo class takes effect only once styles are recomputed; the changed boxes it
    // reports are not used.
    if (marked) document_->root()->find_styles_changes(boxes, 0, 0);
}

void Page::layout(int width, int height)
{
    container_.setClientSize(width, height);
    // The client size is passed on even when the layout is kept, so the container always knows the
    // view's height.
    if (!document_ || width == laidWidth_) return;
    laidWidth_ = width;
    dropBand();
    // A zero or negative width is rendered at 1 pixel.
    document_->render(std::max(1, width));
}

int Page::width() const { return document_ ? document_->width() : 0; }
int Page::height() const { return document_ ? document_->height() : 0; }

void Page::drawBand(int left, int top, int width, int height)
{
    if (!band_ || bandWidth_ != width || bandHeight_ != 3 * height) {
        dropBand();
        band_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, 3 * height);
    }
    bandLeft_ = left;
    // The band reaches one view above and one below the shown part: top 500 and height 200 give a
    // band from 300 to 900; at top 100 it starts at 0.
    bandTop_ = std::max(0, top - height);
    bandWidth_ = width;
    bandHeight_ = 3 * height;
    cairo_t *cr = cairo_create(band_);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const litehtml::position clip(0, 0, bandWidth_, bandHeight_);
    document_->draw(reinterpret_cast<litehtml::uint_ptr>(cr), -left, -bandTop_, &clip);
    // The search match: a translucent mark over its words.
    if (!match_.boxes.empty()) {
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.0, 0.45);
        for (const litehtml::position &b : match_.boxes)
            cairo_rectangle(cr, b.x - left, b.y - bandTop_, b.width, b.height);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
}

void Page::draw(cairo_t *cr, int left, int top, int width, int height)
{
    if (!document_ || width <= 0 || height <= 0) return;
    // A scroll that keeps the whole view inside the band, at the same left and size, reuses the
    // picture without calling litehtml.
    const bool inBand = band_ && bandLeft_ == left && bandWidth_ == width && bandHeight_ == 3 * height &&
                        top >= bandTop_ && top + height <= bandTop_ + bandHeight_;
    if (!inBand) drawBand(left, top, width, height);
    cairo_set_source_surface(cr, band_, 0, bandTop_ - top);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
}

bool Page::pointerMove(int x, int y, int left, int top)
{
    litehtml::position::vector boxes;
    // Document coordinates add the scroll to the view point; litehtml also gets the view point
    // itself.
    return document_ && lookChanged(document_->on_mouse_over(x + left, y + top, x, y, boxes));
}

bool Page::pointerDown(int x, int y, int left, int top)
{
    litehtml::position::vector boxes;
    return document_ && lookChanged(document_->on_lbutton_down(x + left, y + top, x, y, boxes));
}

bool Page::pointerUp(int x, int y, int left, int top, std::string *url, std::string *target)
{
    if (!document_) return false;
    litehtml::position::vector boxes;
    lookChanged(document_->on_lbutton_up(x + left, y + top, x, y, boxes));
    // The container records a link click while on_lbutton_up runs; a release over no link returns
    // false.
    return container_.takeClick(url, target);
}

bool Page::pointerLeave()
{
    litehtml::position::vector boxes;
    return document_ && lookChanged(document_->on_mouse_leave(boxes));
}

void Page::read(Reading *out) const
{
    // Nothing is read again when out already holds this page.
    if (out->page == serial_) return;
    out->page = serial_;
    readPage(document_ ? document_->root() : nullptr, out);
}

bool Page::clickLink(const Reading &reading, size_t index, std::string *url, std::string *target)
{
    // Items with a nonzero level are headings, which cannot be clicked.
    if (!document_ || reading.page != serial_ || index >= reading.items.size() || reading.items[index].level)
        return false;
    const ReadingItem &link = reading.items[index];
    container_.on_anchor_click(link.href.c_str(), nullptr);
    if (!container_.takeClick(url, target)) return false;
    *target = link.target;
    return true;
}

int Page::anchorTop(const std::string &name) const
{
    if (!document_ || name.empty()) return -1;
    // An element's id is tried before an a element's name; the first match's top is returned.
    for (const char *pattern : {"[id=\"%\"]", "a[name=\"%\"]"}) {
        std::string selector = pattern;
        selector.replace(selector.find('%'), 1, name);
        if (litehtml::element::ptr el = document_->root()->select_one(selector)) return el->get_placement().y;
    }
    return -1;
}

namespace {

struct Piece {
    litehtml::element::ptr element;
    long start;
};

// The page's text in reading order, and where each leaf element's text starts.
void collectText(const litehtml::element::ptr &el, std::string *text, std::vector<Piece> *pieces)
{
    const size_t count = el->get_children_count();
    if (count == 0) {
        std::string piece;
        el->get_text(piece);
        if (piece.empty()) return;
        pieces->push_back(Piece{el, long(text->size())});
        *text += piece;
        return;
    }
    for (size_t i = 0; i < count; ++i) collectText(el->get_child(int(i)), text, pieces);
}

std::string folded(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

} // namespace

bool Page::search(const std::string &text, bool caseSensitive, bool backwards)
{
    if (!document_ || text.empty()) return false;
    std::string all;
    std::vector<Piece> pieces;
    collectText(document_->root(), &all, &pieces);
    const std::string haystack = caseSensitive ? all : folded(all);
    const std::string needle = caseSensitive ? text : folded(text);
    size_t at;
    if (backwards)
        at = matchAt_ <= 0 ? (matchAt_ == 0 ? std::string::npos : haystack.rfind(needle))
                           : haystack.rfind(needle, size_t(matchAt_ - 1));
    else
        at = haystack.find(needle, size_t(matchAt_ + 1));
    if (at == std::string::npos) return false;
    matchAt_ = long(at);
    dropBand();
    match_.boxes.clear();
    const long end = long(at + needle.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Each piece's text runs to the next piece's start, the last piece's to the end of the
        // text.
        const long pieceEnd = i + 1 < pieces.size() ? pieces[i + 1].start : long(all.size());
        // A piece is marked when its range overlaps the match: a match at 8 of length 4 (end 12)
        // over pieces at 0, 10 and 20 marks the first two.
        if (pieces[i].start < end && pieceEnd > long(at)) match_.boxes.push_back(pieces[i].element->get_placement());
    }
    return true;
}

} // namespace tk::html
