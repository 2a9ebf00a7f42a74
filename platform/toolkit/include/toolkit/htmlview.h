// The HTML view add-on class ("HTMLview.mcc"): a page of HTML with links,
// drawn by litehtml through cairo and pango. Pages come from file URLs and
// plain paths, or from text given as Contents. The view scrolls itself (it
// answers the virtual-group position attributes, so a scroll group around it
// shows its knobs) by wheel and keys.
//
// A link click, and a URL set from outside, reach the view as a GotoURL
// message on itself; the view's own GotoURL loads the page. A subclass that
// keeps a history catches the message, records the link and passes it on.
#pragma once

#include "toolkit/base.h"
#include "toolkit/private_ids.h"

namespace tk::attr {

constexpr Word HtmlURL = 0xAD003029;      // ISG: the page's URL; setting it goes to the page (GotoURL)
constexpr Word HtmlTitle = 0xAD003004;    // G: the page's title
constexpr Word HtmlContents = 0xAD003005; // ISG: the page's HTML text; setting it shows the text
// Layer-only attributes.
constexpr Word HtmlTarget = ids::kAttrHtmlTarget; // G: the target frame name the shown page was opened for, or empty
constexpr Word HtmlError = ids::kAttrHtmlError;   // G: why the last page could not be loaded, or empty
// IS: a table of visited-link slots (const char *const *, HtmlVisitedCount
// entries, null for an empty slot); links to those URLs are drawn as visited.
// The table's owner fills it and keeps it alive with the view.
constexpr Word HtmlVisited = ids::kAttrHtmlVisited;
constexpr Word HtmlVisitedCount = ids::kAttrHtmlVisitedCount; // IS

} // namespace tk::attr

namespace tk::method {

constexpr Word HtmlReload = 0xAD003019; // (): loads the shown URL again
// (const char *text, Word flags) -> 1 found, 0 not: finds the text after (or,
// with HtmlSearchBackwards, before) the last match, marks and shows it.
constexpr Word HtmlSearch = 0xAD00301F;
// (const char *url, const char *target): go to a page (a link was followed).
constexpr Word HtmlGotoURL = ids::kMethodHtmlGotoURL;
// Layer-only. (html::Reading *reading): the shown page's text, links and headings, read
// again only when the page changed since; 1.
constexpr Word HtmlReading = ids::kMethodHtmlReading;
// Layer-only. (const html::Reading *reading, long index): follows that item of
// the reading's page, a link, as a click on it does; 1, or 0 when the page
// changed or the item is no link.
constexpr Word HtmlFollowLink = ids::kMethodHtmlFollowLink;

} // namespace tk::method

namespace tk {

constexpr Word kHtmlSearchCaseSensitive = 1, kHtmlSearchBackwards = 4;

} // namespace tk
