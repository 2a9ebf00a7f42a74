// The nesting limit of objects put together after CreateApp: the same as a
// description's, so no tree is deeper than the parser would accept and every
// walk along a line of parents stays short.
#pragma once

// Levels a description may open, the application included; objects put
// together later may not nest deeper either.
constexpr int FL_LEVELS = 64;

namespace tk {
struct Object;
}

// 0 when `child` (with everything inside it) may go into `parent`, else
// "Too many nesting levels!": the levels above and including `parent`, and
// the deepest line of `child`'s tree, may not pass the description's limit.
int fl_check_nesting(const tk::Object *parent, const tk::Object *child);
