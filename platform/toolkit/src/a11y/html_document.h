// The HTML view's page on the bus, as a browser publishes one: the view (a
// document) offers the page's text, and its links and headings are its
// children, in the page's order, named by their text (links' actions follow
// them as a click does; headings tell their level). Read from the view only
// when a client asks, and again only when the page changed.
#pragma once

#include <atk/atk.h>

#include <string>

namespace tk {

struct Object;

// The shown page's text in reading order, a block's text on lines of its own.
std::string htmlTextOf(Object *view);
// The number of links and headings on the shown page, and the accessible of
// one (borrowed; null for none).
long htmlItemCount(Object *view);
AtkObject *htmlItemAt(Object *view, long index);
// Forgets what was read of a view (it is being disposed): its items become defunct.
void forgetHtmlItems(Object *view);

} // namespace tk
