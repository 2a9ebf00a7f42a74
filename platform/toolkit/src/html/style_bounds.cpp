#include "html/style_bounds.h"

#include "html/limits.h"

namespace tk::html {

namespace {

// Where the quoted string or comment at `i` ends (the index after it); `i` itself when there is none.
size_t skipQuoted(const std::string &css, size_t i)
{
    if (css.compare(i, 2, "/*") == 0) {
        const size_t end = css.find("*/", i + 2);
        return end == std::string::npos ? css.size() : end + 2;
    }
    if (css[i] != '"' && css[i] != '\'') return i;
    for (size_t j = i + 1; j < css.size(); ++j) {
        if (css[j] == '\\')
            ++j;
        else if (css[j] == css[i] || css[j] == '\n')
            return j + 1;
    }
    return css.size();
}

// The index after the block that starts with the '{' at `i`.
size_t blockEnd(const std::string &css, size_t i)
{
    int depth = 0;
    while (i < css.size()) {
        const size_t next = skipQuoted(css, i);
        if (next != i) {
            i = next;
            continue;
        }
        if (css[i] == '{') ++depth;
        if (css[i] == '}' && --depth == 0) return i + 1;
        ++i;
    }
    return css.size();
}

bool isCombinator(char c) { return c == '>' || c == '+' || c == '~' || c == ','; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// True when one selector of a list chains more descendant steps than allowed.
bool tooManySteps(const std::string &selectors)
{
    int steps = 0, nesting = 0;
    for (size_t i = 0; i < selectors.size(); ++i) {
        const size_t next = skipQuoted(selectors, i);
        if (next != i) {
            i = next - 1;
            continue;
        }
        const char c = selectors[i];
        if (c == '(' || c == '[') ++nesting;
        if ((c == ')' || c == ']') && nesting > 0) --nesting;
        if (nesting) continue;
        if (c == ',') steps = 0;
        if (!isSpace(c) || i == 0 || isSpace(selectors[i - 1]) || isCombinator(selectors[i - 1])) continue;
        // A run of spaces between two compound selectors is a descendant step.
        size_t after = i;
        while (after < selectors.size() && isSpace(selectors[after])) ++after;
        if (after < selectors.size() && !isCombinator(selectors[after]) && selectors[after] != '{' &&
            ++steps > kMaxDescendantSteps)
            return true;
    }
    return false;
}
} // namespace

std::string boundedStyleSheet(const std::string &css)
{
    std::string out;
    size_t prelude = 0, i = 0;
    while (i < css.size()) {
        const size_t next = skipQuoted(css, i);
        if (next != i) {
            i = next;
            continue;
        }
        const char c = css[i];
        if (c == ';' || c == '}') {
            // The end of an at-statement, or of an at-rule's block of rules.
            out.append(css, prelude, i + 1 - prelude);
            prelude = ++i;
            continue;
        }
        if (c != '{') {
            ++i;
            continue;
        }
        const size_t start = css.find_first_not_of(" \t\r\n\f", prelude);
        if (css[start] == '@') {
            // An at-rule's block ("@media ... {") holds rules: they are read on.
            out.append(css, prelude, i + 1 - prelude);
            prelude = ++i;
            continue;
        }
        const size_t end = blockEnd(css, i);
        if (!tooManySteps(css.substr(start, i - start))) out.append(css, prelude, end - prelude);
        prelude = i = end;
    }
    out.append(css, prelude, std::string::npos);
    return out;
}

} // namespace tk::html
