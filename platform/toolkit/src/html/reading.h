// The page as a reader takes it in: its visible text in reading order, a
// block's text on lines of its own, and its links and headings with their text. A
// read-only walk over the laid-out document; the accessibility bus asks for
// it when a client reads the HTML view.
#pragma once

#include <litehtml.h>

#include <string>
#include <vector>

namespace tk::html {

// A link or a heading of the page, in the page's order.
struct ReadingItem {
    int level = 0;      // a heading's level (1 to 6); 0 for a link
    std::string text;   // what it shows, its spaces folded
    std::string href;   // a link's, as the page writes it
    std::string target; // the frame a link names, or empty
};

struct Reading {
    unsigned long page = 0; // which page it was read from (Page::serial); 0: none read yet
    std::string text;
    std::vector<ReadingItem> items;
};

// Reads the document under `root` into `out` (its text and items replaced).
// The reading keeps no part of the document.
void readPage(const litehtml::element::ptr &root, Reading *out);

} // namespace tk::html
