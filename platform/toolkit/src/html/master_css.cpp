// The view's own base style sheet: how each element looks before a page's
// styles apply (litehtml ships none).
#include "html/master_css.h"

namespace tk::html {

// Returns a raw string literal, which has static storage, so the pointer stays valid for the whole
// process and must not be freed; sharedContext in page.cpp parses it once for every page.
const char *masterCss()
{
    // The usual CSS cascade applies, so later and more specific rules win: th is bold from the
    // shared rule and centred by its own, nested lists lose their top and bottom margins, and list
    // markers go disc, circle, square with depth because "ul ul" outranks "ul". The a:visited
    // colour reaches only links that Page::show marks with the visited pseudo class, and
    // table[border] styles only tables that carry the attribute.
    return R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main,
figure, figcaption, details, summary { display: block; }
head, script, style, title, meta, link, base, template, noscript { display: none; }
html { background-color: #ffffff; color: #1a1a1a; }
body { margin: 8px; line-height: 1.3; }
p, dl, blockquote, figure { margin: 0.8em 0; }
blockquote { margin-left: 2em; margin-right: 2em; }
h1 { font-size: 2em; margin: 0.6em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.7em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.8em 0; font-weight: bold; }
h4 { font-size: 1em; margin: 1em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.2em 0; font-weight: bold; }
h6 { font-size: 0.75em; margin: 1.4em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
tt, code, kbd, samp, pre { font-family: monospace; }
pre { white-space: pre; margin: 0.8em 0; }
center { text-align: center; }
hr { border: 1px inset #a0a0a0; margin: 0.5em 0; height: 0; }
ul, ol, dir, menu { margin: 0.8em 0; padding-left: 2.2em; }
ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
ul { list-style-type: disc; }
ul ul { list-style-type: circle; }
ul ul ul { list-style-type: square; }
ol { list-style-type: decimal; }
dd { margin-left: 2em; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 2px 4px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
table[border] { border: 1px solid #808080; }
table[border] td, table[border] th { border: 1px solid #a0a0a0; }
a[href] { color: #1a4fb0; text-decoration: underline; cursor: pointer; }
a:visited { color: #6a2a9a; }
img { display: inline-block; }
)css";
}

} // namespace tk::html
