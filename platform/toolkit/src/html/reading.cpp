#include "html/reading.h"

#include <cstring>

namespace tk::html {

namespace {

// Displays whose boxes stand on lines of their own.
bool isBlock(const litehtml::element::ptr &el)
{
    switch (el->get_display()) {
    case litehtml::display_block:
    case litehtml::display_list_item:
    case litehtml::display_table:
    case litehtml::display_table_caption:
    case litehtml::display_table_row: return true;
    default: return false;
    }
}

// Ends the text's line, once: a block's text never shares a line with its neighbours.
void breakLine(std::string *text)
{
    if (!text->empty() && text->back() != '\n') *text += '\n';
}

// Adds a piece of text; runs of white space fold to one space, none at a line's start.
void addText(const std::string &piece, std::string *text)
{
    for (char c : piece) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (space && (text->empty() || text->back() == ' ' || text->back() == '\n')) continue;
        *text += space ? ' ' : c;
    }
}

void walk(const litehtml::element::ptr &el, Reading *out)
{
    if (!el->is_visible()) return;
    const char *tag = el->get_tagName();
    if (tag && std::strcmp(tag, "br") == 0) {
        // A break drops a space before it.
        if (!out->text.empty() && out->text.back() == ' ') out->text.pop_back();
        out->text += '\n';
        return;
    }
    const size_t count = el->get_children_count();
    if (count == 0) {
        std::string piece;
        el->get_text(piece);
        addText(piece, &out->text);
        return;
    }
    const bool block = isBlock(el);
    if (block) breakLine(&out->text);
    const bool link = tag && std::strcmp(tag, "a") == 0 && el->get_attr("href");
    const int level = tag && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6' && !tag[2] ? tag[1] - '0' : 0;
    const size_t start = out->text.size();
    // The item goes before what it holds, in the page's order; its text is known at its end.
    const size_t at = out->items.size();
    if (link || level) out->items.emplace_back();
    for (size_t i = 0; i < count; ++i) walk(el->get_child(int(i)), out);
    if (link || level) {
        ReadingItem &item = out->items[at];
        item.level = link ? 0 : level;
        item.text = out->text.substr(start);
        while (!item.text.empty() && (item.text.back() == ' ' || item.text.back() == '\n')) item.text.pop_back();
        while (!item.text.empty() && (item.text.front() == ' ' || item.text.front() == '\n')) item.text.erase(0, 1);
        if (link) {
            item.href = el->get_attr("href", "");
            item.target = el->get_attr("target", "");
        }
    }
    if (block) {
        if (!out->text.empty() && out->text.back() == ' ') out->text.pop_back();
        breakLine(&out->text);
    }
}

} // namespace

void readPage(const litehtml::element::ptr &root, Reading *out)
{
    out->text.clear();
    out->items.clear();
    if (!root) return;
    walk(root, out);
    while (!out->text.empty() && (out->text.back() == '\n' || out->text.back() == ' ')) out->text.pop_back();
}

} // namespace tk::html
