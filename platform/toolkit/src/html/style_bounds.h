// Style sheets a page may use: the selector chains litehtml matches by
// trying every choice of ancestors are left out.
#pragma once

#include <string>

namespace tk::html {

// A style sheet without the rules whose selectors chain more descendant steps
// ("a b c") than kMaxDescendantSteps: matching such a chain against deeply
// nested elements tries every choice of ancestors.
std::string boundedStyleSheet(const std::string &css);

} // namespace tk::html
