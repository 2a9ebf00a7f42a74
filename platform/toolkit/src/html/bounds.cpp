#include "html/bounds.h"

#include "html/limits.h"
#include "html/style_bounds.h"

#include <gumbo.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace tk::html {

namespace {

constexpr const char *kNote = "<p style=\"margin:8px;padding:4px;border:1px solid #c00;color:#c00\">"
                              "This page is not shown whole: it goes beyond what the view reads.</p>";

bool isTable(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_TABLE;
}

// A span attribute's value clamped to what browsers accept; -1 when it needs no change.
long clampedSpan(const GumboAttribute *a, GumboTag tag)
{
    if (tag != GUMBO_TAG_TD && tag != GUMBO_TAG_TH) return -1;
    const bool col = std::strcmp(a->name, "colspan") == 0;
    if (!col && std::strcmp(a->name, "rowspan") != 0) return -1;
    const long most = col ? kMaxColspan : kMaxRowspan;
    const long value = std::strtol(a->value, nullptr, 10);
    return value > most || value < 0 || std::strlen(a->value) > 6 ? std::min(std::max(value, 0L), most) : -1;
}

// One step of the walk: a node to open, or (close) an element to end.
struct Step {
    const GumboNode *node;
    int depth, tables;
    bool close;
};

// Walks the tree without recursion (a hostile page nests without end). `visit` is
// called for every node with its element depth and table depth, before its children;
// a false answer skips the children. `leave` is called after an element's children.
template <typename Visit, typename Leave> void walk(const GumboNode *root, Visit visit, Leave leave)
{
    std::vector<Step> stack{{root, 0, 0, false}};
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        if (step.close) {
            leave(step.node);
            continue;
        }
        if (!visit(step.node, step.depth, step.tables)) continue;
        const GumboVector *children = step.node->type == GUMBO_NODE_DOCUMENT  ? &step.node->v.document.children
                                      : step.node->type == GUMBO_NODE_ELEMENT ? &step.node->v.element.children
                                                                              : nullptr;
        if (!children) continue;
        if (step.node->type == GUMBO_NODE_ELEMENT) stack.push_back({step.node, step.depth, step.tables, true});
        for (unsigned i = children->length; i-- > 0;) {
            const GumboNode *child = static_cast<const GumboNode *>(children->data[i]);
            stack.push_back({child, step.depth + 1, step.tables + (isTable(child) ? 1 : 0), false});
        }
    }
}

bool tooDeep(int depth, int tables) { return depth > kMaxDepth || tables > kMaxTableDepth; }

void escaped(std::string *out, const char *text, bool attribute)
{
    for (const char *p = text; *p; ++p) {
        switch (*p) {
        case '&': *out += "&amp;"; break;
        case '<': *out += "&lt;"; break;
        case '>': *out += "&gt;"; break;
        case '"': *out += attribute ? "&quot;" : "\""; break;
        default: *out += *p;
        }
    }
}

std::string tagName(const GumboElement &e)
{
    if (e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
    GumboStringPiece original = e.original_tag;
    gumbo_tag_from_original_text(&original);
    std::string name(original.data ? original.data : "", original.data ? original.length : 0);
    for (char &c : name) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name.empty() ? "span" : name;
}

bool isVoid(GumboTag tag)
{
    static const GumboTag kVoid[] = {GUMBO_TAG_AREA,  GUMBO_TAG_BASE, GUMBO_TAG_BR,    GUMBO_TAG_COL,
                                     GUMBO_TAG_EMBED, GUMBO_TAG_HR,   GUMBO_TAG_IMG,   GUMBO_TAG_INPUT,
                                     GUMBO_TAG_LINK,  GUMBO_TAG_META, GUMBO_TAG_PARAM, GUMBO_TAG_SOURCE,
                                     GUMBO_TAG_TRACK, GUMBO_TAG_WBR};
    for (GumboTag t : kVoid)
        if (t == tag) return true;
    return false;
}

// The text of a node and everything inside it (a flattened subtree), appended escaped.
void textOf(const GumboNode *node, std::string *out)
{
    walk(
        node,
        [&](const GumboNode *n, int, int) {
            if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA)
                escaped(out, n->v.text.text, false);
            return n->type == GUMBO_NODE_ELEMENT;
        },
        [](const GumboNode *) {});
}

// The text of a style element (its one text child), or null.
const char *styleText(const GumboNode *n)
{
    if (n->type != GUMBO_NODE_ELEMENT || n->v.element.tag != GUMBO_TAG_STYLE || n->v.element.children.length != 1)
        return nullptr;
    const auto *text = static_cast<const GumboNode *>(n->v.element.children.data[0]);
    return text->type == GUMBO_NODE_TEXT || text->type == GUMBO_NODE_WHITESPACE ? text->v.text.text : nullptr;
}

std::string written(const GumboOutput *output, bool cut)
{
    std::string out = "<!DOCTYPE html>";
    bool noted = false;
    walk(
        output->document,
        [&](const GumboNode *n, int depth, int tables) {
            switch (n->type) {
            case GUMBO_NODE_DOCUMENT: return true;
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA: {
                const GumboNode *parent = n->parent;
                const bool raw =
                    parent && parent->type == GUMBO_NODE_ELEMENT &&
                    (parent->v.element.tag == GUMBO_TAG_STYLE || parent->v.element.tag == GUMBO_TAG_SCRIPT);
                if (raw && parent->v.element.tag == GUMBO_TAG_STYLE)
                    out += boundedStyleSheet(n->v.text.text);
                else if (raw)
                    out += n->v.text.text;
                else
                    escaped(&out, n->v.text.text, false);
                return false;
            }
            case GUMBO_NODE_ELEMENT: break;
            default: return false;
            }
            if (tooDeep(depth, tables)) {
                textOf(n, &out);
                cut = true;
                return false;
            }
            const GumboElement &e = n->v.element;
            out += "<" + tagName(e);
            for (unsigned i = 0; i < e.attributes.length; ++i) {
                const auto *a = static_cast<const GumboAttribute *>(e.attributes.data[i]);
                out += std::string(" ") + a->name + "=\"";
                const long span = clampedSpan(a, e.tag);
                if (span >= 0)
                    out += std::to_string(span);
                else
                    escaped(&out, a->value, true);
                out += "\"";
            }
            out += ">";
            return true;
        },
        [&](const GumboNode *n) {
            const GumboElement &e = n->v.element;
            if (e.tag == GUMBO_TAG_BODY && cut) {
                out += kNote;
                noted = true;
            }
            if (!isVoid(e.tag)) out += "</" + tagName(e) + ">";
        });
    if (cut && !noted) out += kNote;
    return out;
}

// True when some part of the tree is beyond the limits.
bool needsBounds(const GumboOutput *output)
{
    bool beyond = false;
    walk(
        output->document,
        [&](const GumboNode *n, int depth, int tables) {
            if (n->type == GUMBO_NODE_DOCUMENT) return true;
            if (beyond || n->type != GUMBO_NODE_ELEMENT) return false;
            if (tooDeep(depth, tables)) beyond = true;
            if (const char *style = styleText(n))
                if (boundedStyleSheet(style) != style) beyond = true;
            const GumboElement &e = n->v.element;
            for (unsigned i = 0; i < e.attributes.length && !beyond; ++i)
                if (clampedSpan(static_cast<const GumboAttribute *>(e.attributes.data[i]), e.tag) >= 0) beyond = true;
            return !beyond;
        },
        [](const GumboNode *) {});
    return beyond;
}

// Elements a parser closes by themselves (the next sibling or their parent ends them) or
// that hold nothing: they never make the tree deeper.
bool nestsNot(const std::string &name)
{
    static const char *const kNames[] = {"p",       "li",    "dt",     "dd",       "tr",     "td",    "th", "tbody",
                                         "thead",   "tfoot", "option", "optgroup", "rb",     "rt",    "rp", "colgroup",
                                         "caption", "area",  "base",   "br",       "col",    "embed", "hr", "img",
                                         "input",   "link",  "meta",   "param",    "source", "track", "wbr"};
    for (const char *n : kNames)
        if (name == n) return true;
    return false;
}

// The text with the tags that would open elements deeper than the parser should ever hold
// (and their end tags) left out, their text kept: the parser's work for each tag grows with
// the depth of the elements open. A cheap scan over the raw text, before any parsing; the
// depth it counts is at least the parser's (end tags only close names seen open).
std::string shallowText(const std::string &html, bool *flattened)
{
    const int most = 2 * kMaxDepth;
    std::string out;
    std::map<std::string, int> open, dropped;
    int depth = 0;
    size_t copied = 0, i = 0;
    while ((i = html.find('<', i)) != std::string::npos) {
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == '/';
        const size_t at = i + (closing ? 2 : 1);
        size_t nameEnd = at;
        while (nameEnd < html.size() &&
               (std::isalnum(static_cast<unsigned char>(html[nameEnd])) || html[nameEnd] == '-'))
            ++nameEnd;
        if (nameEnd == at || !std::isalpha(static_cast<unsigned char>(html[at]))) {
            ++i;
            continue;
        }
        std::string name = html.substr(at, nameEnd - at);
        for (char &c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        // The tag's end: the first '>' outside quoted attribute values.
        size_t end = nameEnd;
        for (char quote = 0; end < html.size() && (quote || html[end] != '>'); ++end)
            if (html[end] == '"' || html[end] == '\'') quote = quote == html[end] ? 0 : quote ? quote : html[end];
        end = std::min(end + 1, html.size());
        bool drop = false;
        if (closing) {
            if (dropped[name] > 0) {
                --dropped[name];
                drop = true;
            } else if (open[name] > 0) {
                --open[name];
                --depth;
            }
        } else if (!nestsNot(name)) { // "<div/>" opens a div all the same
            if (depth >= most) {
                ++dropped[name];
                drop = true;
            } else {
                ++open[name];
                ++depth;
            }
        }
        if (drop) {
            out.append(html, copied, i - copied);
            copied = end;
            *flattened = true;
        }
        // Raw text: what a script or style element holds is no markup.
        if (!closing && (name == "script" || name == "style" || name == "textarea" || name == "title")) {
            const size_t close = html.find("</" + name, end);
            end = close == std::string::npos ? html.size() : close;
        }
        i = end;
    }
    if (!*flattened) return html;
    out.append(html, copied, std::string::npos);
    return out;
}
} // namespace

std::string boundedPage(const std::string &html, bool cut)
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // the errors are not wanted, only the tree
    const std::string shallow = shallowText(html, &cut);
    GumboOutput *output = gumbo_parse_with_options(&options, shallow.data(), shallow.size());
    if (!output) return cut ? shallow + kNote : shallow;
    std::string page = cut || needsBounds(output) ? written(output, cut) : shallow;
    gumbo_destroy_output(&options, output);
    return page;
}

} // namespace tk::html
