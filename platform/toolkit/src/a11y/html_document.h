// The HTML view's page on the bus, as a browser publishes one: the view (a
// document) offers the page's text, and its links are its children (role
// link, named by their text, whose actions follow them as a click does). Read
// from the view only when a client asks, and again only when the page changed.
#pragma once

#include <atk/atk.h>

#include <string>

namespace tk {

struct Object;

// The shown page's text in reading order, a block's text on lines of its own.
std::string htmlTextOf(Object *view);
// The number of links on the shown page, and the accessible of one (borrowed;
// null for none).
long htmlLinkCount(Object *view);
AtkObject *htmlLinkAt(Object *view, long index);
// Forgets what was read of a view (it is being disposed): its links become defunct.
void forgetHtmlLinks(Object *view);

} // namespace tk
