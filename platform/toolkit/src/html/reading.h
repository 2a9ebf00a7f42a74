// The page as a reader takes it in: its visible text in reading order, a
// block's text on lines of its own, and its links with their text. A
// read-only walk over the laid-out document; the accessibility bus asks for
// it when a client reads the HTML view.
#pragma once

#include <litehtml.h>

#include <string>
#include <vector>

namespace tk::html {

struct ReadingLink {
    std::string text;   // what the link shows, its spaces folded
    std::string href;   // as the page writes it
    std::string target; // the frame it names, or empty
};

struct Reading {
    unsigned long page = 0; // which page it was read from (Page::serial); 0: none read yet
    std::string text;
    std::vector<ReadingLink> links;
};

// Reads the document under `root` into `out` (its text and links replaced).
// The reading keeps no part of the document.
void readPage(const litehtml::element::ptr &root, Reading *out);

} // namespace tk::html
