// The HTML view with a page of about 200 KB (headings, paragraphs of mixed
// styles, lists, tables and links) in a 800 x 600 window: the median time of
// loading the page's text and drawing it the first time (parse, layout,
// draw), of a full draw (a jump to another part of the page, which litehtml
// draws anew), of a scroll step (40 pixels down, drawn) and of drawing the
// view again unchanged, each against the full draw measured in the same run.
//   html_bench [REPS]
#include "measure.h"
#include "toolkit/htmlview.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using tk::Object;
using tk::Word;

std::string bigPage(size_t bytes)
{
    std::string html = "<html><head><title>Bench</title></head><body>";
    for (int section = 0; html.size() < bytes; ++section) {
        html += "<h2>Section " + std::to_string(section) + "</h2>";
        for (int p = 0; p < 4; ++p)
            html += "<p>Plain words, <b>bold words</b>, <i>italic words</i> and <a href=\"s" + std::to_string(section) +
                    ".html\">a link</a> in a paragraph that runs over more than one line of the view, as help "
                    "pages do; <code>code</code> and <span style=\"color:#a03020\">colour</span> too.</p>";
        html += "<ul><li>first item</li><li>second item</li><li>third item</li></ul>";
        html += "<table border=\"1\"><tr><th>Name</th><th>Value</th></tr><tr><td>alpha</td><td>1</td></tr>"
                "<tr><td>beta</td><td>2</td></tr></table>";
    }
    return html + "</body></html>";
}

double since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

} // namespace

int main(int argc, char **argv)
{
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    tk::resetWorld();
    tk::configureScreen(1280, 1024, 32, tk::kPixArgb32);
    const std::string page = bigPage(200 * 1024);
    Object *view = tk::newObject("HTMLview.mcc", tk::TagList{{tk::kTagDone, 0}}.data());
    Object *scroll = tk::newObject(
        "Scrollgroup.mui",
        tk::TagList{{tk::attr::ScrollContents, Word(view)}, {tk::attr::ScrollForward, 1}, {tk::kTagDone, 0}}.data());
    Object *window = tk::newObject("Window.mui", tk::TagList{{tk::attr::WinTitle, Word("Bench")},
                                                             {tk::attr::Width, 800},
                                                             {tk::attr::Height, 600},
                                                             {tk::attr::WinRootObject, Word(scroll)},
                                                             {tk::kTagDone, 0}}
                                                     .data());
    Object *app =
        tk::newObject("Application.mui", tk::TagList{{tk::attr::AppWindow, Word(window)}, {tk::kTagDone, 0}}.data());
    tk::set(window, tk::attr::WinOpen, 1);

    std::vector<double> load, full, step, again;
    for (int r = 0; r < reps; ++r) {
        tk::set(view, tk::attr::HtmlContents, Word("<html><body></body></html>"));
        auto t0 = Clock::now();
        tk::set(view, tk::attr::HtmlContents, Word(page.c_str())); // parsed, laid out and drawn
        load.push_back(since(t0));
        for (int s = 0; s < 10; ++s) {
            // Jumps of five view heights: every one lands outside the part drawn before.
            t0 = Clock::now();
            tk::set(view, tk::attr::VirtTop, Word((r * 10 + s) * 3000 % 60000 + 3000));
            full.push_back(since(t0));
            t0 = Clock::now();
            tk::set(view, tk::attr::VirtTop, tk::getOr(view, tk::attr::VirtTop, 0) + 40);
            step.push_back(since(t0));
            t0 = Clock::now();
            tk::redraw(view, tk::kDrawObject);
            again.push_back(since(t0));
        }
    }
    const double f = median(full);
    std::printf("page %zu bytes, %lu pixels high, view %d x %d\n", page.size(),
                static_cast<unsigned long>(tk::getOr(view, tk::attr::VirtHeight, 0)), 800, 600);
    std::printf("%-28s %10s %14s\n", "", "median ms", "x full draw");
    std::printf("%-28s %10.2f %13.1fx\n", "load + first draw", median(load), median(load) / f);
    std::printf("%-28s %10.2f %13.1fx\n", "full draw (jump)", f, 1.0);
    std::printf("%-28s %10.2f %13.3fx\n", "scroll step (40 px)", median(step), median(step) / f);
    std::printf("%-28s %10.2f %13.3fx\n", "draw again, unchanged", median(again), median(again) / f);
    tk::disposeObject(app);
    tk::resetWorld();
    return 0;
}
