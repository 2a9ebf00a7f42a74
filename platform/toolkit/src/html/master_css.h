// The HTML view's base style sheet.
#pragma once

namespace tk::html {

// The CSS text every page starts from.
const char *masterCss();

} // namespace tk::html
