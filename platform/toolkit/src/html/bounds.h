// The page litehtml is given: the text as it came when it keeps within the
// view's limits, else the same page parsed once and written again with
// elements nested too deep flattened to their text, tables nested too deep
// likewise, cell spans clamped, style sheets bounded (style_bounds.h), and a
// note at its end saying it was cut.
#pragma once

#include <string>

namespace tk::html {

// `cut`: the text is the start of a longer page (the note is added).
std::string boundedPage(const std::string &html, bool cut);

} // namespace tk::html
