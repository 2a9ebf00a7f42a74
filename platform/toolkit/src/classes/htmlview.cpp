// HTMLview.mcc: a page of HTML with links (see toolkit/htmlview.h). The page
// scrolls inside the view; a scroll group around it shows where.
#include "toolkit/htmlview.h"
#include "base/class_support.h"
#include "base/world.h"
#include "classes/scrolling.h"
#include "classes/upcalls.h"
#include "draw/parts.h"
#include "gfx/cairo_paint.h"
#include "html/limits.h"
#include "html/page.h"
#include "html/page_source.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

namespace {

struct HtmlData {
    html::Page page;
    std::string url, contents, target, error;
    // The folder the page's files are read from (symbolic links resolved): that of the
    // file the script named; empty for a page given as text, which reads no files.
    std::string root;
    long left = 0, top = 0;
    const char *const *visited = nullptr;
    Word visitedCount = 0;
    bool pressed = false, overLink = false;
    bool following = false; // a clicked link is being followed: its page keeps the folder
};

std::vector<std::string> visitedUrls(const HtmlData *d)
{
    std::vector<std::string> urls;
    for (Word i = 0; d->visited && i < d->visitedCount; ++i)
        if (d->visited[i]) urls.push_back(d->visited[i]);
    return urls;
}

// What shows the view: the scroll group around it (its knobs follow the page), else the view.
Object *shownPart(Object *object)
{
    return object->parent && isA(object->parent, kScrollgroupClass) ? object->parent : object;
}

long maxTop(Object *object, HtmlData *d) { return std::max(0L, long(d->page.height()) - innerBox(object).height); }
long maxLeft(Object *object, HtmlData *d) { return std::max(0L, long(d->page.width()) - innerBox(object).width); }

// Lays the page out at the view's size and keeps the position on the page.
void fit(Object *object, HtmlData *d)
{
    const Rect in = innerBox(object);
    d->page.layout(in.width, in.height);
    d->top = std::clamp(d->top, 0L, maxTop(object, d));
    d->left = std::clamp(d->left, 0L, maxLeft(object, d));
}

void refresh(Object *object, HtmlData *d)
{
    if (!object->shown) return;
    fit(object, d);
    redraw(shownPart(object), kDrawObject);
}

// The page's height or width against the view's, in pixels.
ScrollAxis axisOf(Object *object, HtmlData *d, bool horiz)
{
    ScrollAxis a;
    const Rect in = innerBox(object);
    a.total = horiz ? d->page.width() : d->page.height();
    a.visible = horiz ? in.width : in.height;
    a.first = horiz ? d->left : d->top;
    a.line = lineStep();
    return a;
}

void scrollTo(Object *object, HtmlData *d, long left, long top, bool quiet)
{
    if (object->shown) {
        top = std::clamp(top, 0L, maxTop(object, d));
        left = std::clamp(left, 0L, maxLeft(object, d));
    }
    top = std::max(0L, top);
    left = std::max(0L, left);
    if (top == d->top && left == d->left) return;
    const bool topChanged = top != d->top;
    d->top = top;
    d->left = left;
    if (topChanged) changed(object, attr::VirtTop, Word(top), quiet);
    refresh(object, d);
}

// A page from text: shown at its top.
void showText(Object *object, HtmlData *d, const std::string &html, const std::string &url, bool cut = false)
{
    d->contents = html;
    d->page.show(html, url, d->root, visitedUrls(d), cut);
    d->left = d->top = 0;
    refresh(object, d);
}

// The page at a URL, or a page that says why it cannot be shown.
void load(Object *object, HtmlData *d, const std::string &url)
{
    std::string text, error, folder;
    bool cut = false;
    // A page the script names opens its folder to the page's files, unless it lies
    // inside the folder already open (a page of the same set, reached again); a
    // followed link keeps the folder.
    if (html::folderOf(url, &folder, &error) && !d->following && !html::insideFolder(url, d->root, &error))
        d->root = folder;
    if (!folder.empty() && html::readUrl(url, d->root, html::kMaxPageBytes, &text, &cut, &error)) {
        d->error.clear();
        showText(object, d, text, url, cut);
        const int anchor = d->page.anchorTop(html::fragmentOf(url));
        if (anchor >= 0) scrollTo(object, d, 0, anchor, true);
        return;
    }
    d->error = error;
    std::string escaped;
    for (char c : error) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    showText(object, d,
             "<html><head><title>Page not loaded</title></head><body><h2>Page not loaded</h2><p>" + escaped +
                 "</p></body></html>",
             url);
}

void gotoUrl(Object *object, HtmlData *d, const char *url, const char *target, bool quiet)
{
    d->url = url ? url : "";
    d->target = target ? target : "";
    load(object, d, d->url);
    changed(object, attr::HtmlURL, textWord(d->url), quiet);
}

void applySet(Class *cls, Object *object, HtmlData *d, const TagItem *tags, bool creating)
{
    for (TagWalker w(tags); w.next();) {
        const char *text = reinterpret_cast<const char *>(w.data());
        switch (w.tag()) {
        case attr::HtmlVisited: d->visited = reinterpret_cast<const char *const *>(w.data()); break;
        case attr::HtmlVisitedCount: d->visitedCount = w.data(); break;
        case attr::HtmlContents:
            d->url.clear();
            d->error.clear();
            d->root.clear();
            showText(object, d, text ? text : "", "");
            break;
        case attr::HtmlURL:
            // Going to a URL from outside is reported like a followed link, so
            // a subclass sees it; while the object is being made no subclass runs yet.
            if (creating)
                gotoUrl(object, d, text, nullptr, true);
            else
                doMethod(object, method::HtmlGotoURL, w.data(), Word(0));
            break;
        case attr::VirtTop: scrollTo(object, d, d->left, long(SWord(w.data())), w.quiet()); break;
        case attr::VirtLeft: scrollTo(object, d, long(SWord(w.data())), d->top, w.quiet()); break;
        }
    }
    (void)cls;
}

// The hand over links: the desktop shows it while the pointer is over one.
void trackPointer(HtmlData *d, bool overLink)
{
    if (d->overLink == overLink) return;
    d->overLink = overLink;
    kClassesUpcalls.setLinkPointer(overLink);
}

// Follows a clicked link. A link leads only to a file inside the page's folder;
// one elsewhere is not followed, and the script sees its target and why.
void follow(Object *object, HtmlData *d, const std::string &url, const std::string &target)
{
    std::string error;
    if (html::insideFolder(url, d->root, &error)) {
        d->following = true;
        doMethod(object, method::HtmlGotoURL, textWord(url), textWord(target));
        if (isAlive(object)) d->following = false; // a handler may have disposed of the view
    } else {
        d->target = target;
        d->error = error;
        refresh(object, d);
    }
}

Word handleEvent(Object *object, HtmlData *d, const InputEvent *e)
{
    const Rect box = objectBox(object), in = innerBox(object);
    // Page places are relative to the inside of the view.
    const int x = e->x - (in.x - box.x), y = e->y - (in.y - box.y);
    const bool inside = x >= 0 && y >= 0 && x < in.width && y < in.height;
    switch (e->kind) {
    case InputEvent::Button:
        if (e->code == kSelectDown && inside) {
            d->pressed = true;
            if (d->page.pointerDown(x, y, int(d->left), int(d->top))) refresh(object, d);
            return kEat;
        }
        if (e->code == kSelectUp && d->pressed) {
            d->pressed = false;
            std::string url, target;
            if (d->page.pointerUp(x, y, int(d->left), int(d->top), &url, &target)) {
                trackPointer(d, false);
                follow(object, d, url, target);
            } else {
                refresh(object, d);
            }
            return kEat;
        }
        return 0;
    case InputEvent::Move: {
        const bool changedLook = inside ? d->page.pointerMove(x, y, int(d->left), int(d->top)) : d->page.pointerLeave();
        trackPointer(d, inside && d->page.overLink());
        if (changedLook) refresh(object, d);
        return kEat;
    }
    case InputEvent::Wheel:
        scrollTo(object, d, d->left, scrollWheel(*e, axisOf(object, d, false), wheelStep()), false);
        return kEat;
    case InputEvent::Key: {
        // Arrows by a line, the paging keys by a page, Space by a page too (Shift: back).
        long to = 0;
        if (scrollKey(*e, axisOf(object, d, false), false, &to)) {
            scrollTo(object, d, d->left, to, false);
            return kEat;
        }
        if (scrollKey(*e, axisOf(object, d, true), true, &to)) {
            scrollTo(object, d, to, d->top, false);
            return kEat;
        }
        if (e->code == kKeySpace) {
            const ScrollAxis a = axisOf(object, d, false);
            scrollTo(object, d, d->left, d->top + ((e->qualifier & kQualShift) ? -a.page() : a.page()), false);
            return kEat;
        }
        return 0;
    }
    case InputEvent::Character:
    case InputEvent::RawKey: return 0;
    }
    return 0;
}

Word htmlNew(Class *cls, Object *object, HtmlData *, const Word *msg)
{
    HtmlData *d = constructData<HtmlData>(cls, object, msg);
    if (!d) return 0;
    applySet(cls, object, d, msgTags(msg), true);
    return reinterpret_cast<Word>(object);
}

Word htmlDispose(Class *cls, Object *object, HtmlData *d, const Word *msg)
{
    trackPointer(d, false);
    return destroyData(cls, object, d, msg);
}

Word htmlSet(Class *cls, Object *object, HtmlData *d, const Word *msg)
{
    applySet(cls, object, d, msgTags(msg), false);
    return doSuperMethodA(cls, object, msg);
}

Word htmlGet(Class *cls, Object *object, HtmlData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::HtmlURL: return answer(msg, textWord(d->url));
    case attr::HtmlTitle: return answer(msg, textWord(d->page.title()));
    case attr::HtmlContents: return answer(msg, textWord(d->contents));
    case attr::HtmlTarget: return answer(msg, textWord(d->target));
    case attr::HtmlError: return answer(msg, textWord(d->error));
    case attr::VirtTop: return answer(msg, Word(d->top));
    case attr::VirtLeft: return answer(msg, Word(d->left));
    case attr::VirtHeight: return answer(msg, Word(std::max<long>(d->page.height(), innerBox(object).height)));
    case attr::VirtWidth: return answer(msg, Word(std::max<long>(d->page.width(), innerBox(object).width)));
    }
    return doSuperMethodA(cls, object, msg);
}

Word htmlAskMinMax(Class *cls, Object *object, HtmlData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(80), scaled(480), kMaxMax, scaled(60), scaled(360), kMaxMax);
    return 0;
}

Word htmlLayout(Class *cls, Object *object, HtmlData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    fit(object, d);
    return 1;
}

Word htmlDraw(Class *cls, Object *object, HtmlData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const Rect in = innerBox(object);
    RastPort *rp = rastPortOf(object);
    if (in.empty() || !rp) return 0;
    fit(object, d);
    pushLimit(rp, in);
    paintCairo(rp, in, [&](cairo_t *cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        d->page.draw(cr, int(d->left), int(d->top), in.width, in.height);
    });
    popLimit(rp);
    return 0;
}

Word htmlHandleEvent(Class *, Object *object, HtmlData *d, const Word *msg)
{
    return handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]));
}

Word htmlGotoUrl(Class *, Object *object, HtmlData *d, const Word *msg)
{
    gotoUrl(object, d, reinterpret_cast<const char *>(msg[1]), reinterpret_cast<const char *>(msg[2]), false);
    return 0;
}

// Loads the page again where it stood.
Word htmlReload(Class *, Object *object, HtmlData *d, const Word *)
{
    const long top = d->top;
    if (!d->url.empty())
        load(object, d, d->url);
    else
        showText(object, d, std::string(d->contents), "");
    scrollTo(object, d, 0, top, true);
    return 0;
}

Word htmlSearch(Class *, Object *object, HtmlData *d, const Word *msg)
{
    const char *text = reinterpret_cast<const char *>(msg[1]);
    if (!d->page.search(text ? text : "", (msg[2] & kHtmlSearchCaseSensitive) != 0,
                        (msg[2] & kHtmlSearchBackwards) != 0))
        return 0;
    // The match is shown a third of the view's height from the top.
    const litehtml::position &first = d->page.match().boxes.front();
    const long view = innerBox(object).height;
    if (first.y < d->top || first.y + first.height > d->top + view)
        scrollTo(object, d, d->left, first.y - view / 3, false);
    refresh(object, d);
    return 1;
}

Word htmlReading(Class *, Object *, HtmlData *d, const Word *msg)
{
    auto *reading = reinterpret_cast<html::Reading *>(msg[1]);
    if (!reading) return 0;
    d->page.read(reading);
    return 1;
}

// A link followed from outside (the accessibility bus): as a click on it.
Word htmlFollowLink(Class *, Object *object, HtmlData *d, const Word *msg)
{
    const auto *reading = reinterpret_cast<const html::Reading *>(msg[1]);
    std::string url, target;
    if (!reading || !d->page.clickLink(*reading, size_t(msg[2]), &url, &target)) return 0;
    follow(object, d, url, target);
    return 1;
}

constexpr MethodRow<HtmlData> kMethods[] = {
    {method::New, htmlNew},
    {method::Dispose, htmlDispose},
    {method::Set, htmlSet},
    {method::Get, htmlGet},
    {method::AskMinMax, htmlAskMinMax},
    {method::Layout, htmlLayout},
    {method::Draw, htmlDraw},
    {method::HandleEvent, htmlHandleEvent},
    // The view's own methods.
    {method::HtmlGotoURL, htmlGotoUrl},
    {method::HtmlReload, htmlReload},
    {method::HtmlSearch, htmlSearch},
    {method::HtmlReading, htmlReading},
    {method::HtmlFollowLink, htmlFollowLink},
};

constexpr Dispatcher dispatch = dispatchByTable<HtmlData, kMethods>;

} // namespace

// The view takes the focus (from a click into it or Tab) so its keys scroll it.
extern const ClassDef kHtmlviewClass = {"HTMLview.mcc", "Area.mui", sizeof(HtmlData), dispatch, true, kTraitTakesKeys};

} // namespace tk
