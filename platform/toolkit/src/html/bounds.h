// The page litehtml is given: the text as it came when it keeps within the
// view's limits, else the same page parsed once and written again with
// elements nested too deep flattened to their text, tables nested too deep
// likewise, cell spans clamped, style sheets bounded as below, and a note at
// its end saying it was cut.
#pragma once

#include <string>

namespace tk::html {

// `cut`: the text is the start of a longer page (the note is added).
std::string boundedPage(const std::string &html, bool cut);

// A style sheet without the rules whose selectors chain more descendant steps
// ("a b c") than kMaxDescendantSteps: matching such a chain against deeply
// nested elements tries every choice of ancestors.
std::string boundedStyleSheet(const std::string &css);

} // namespace tk::html
