// Items a widget draws inside itself (a bar's buttons, a register's tabs, a
// list's rows): the robot finds them by the text they show, or asks where a
// child object that has no box of its own is drawn. The widget answers the
// private method kMethodItemPlace with 1 and fills the query when it has the
// item, 0 when not.
#pragma once

#include "toolkit/rastport.h"

namespace tk {

struct Object;

struct ItemQuery {
    const char *label = nullptr; // the visible text asked for (underscores and escape codes ignored), or
    Object *child = nullptr;     // the child object asked for
    Object *object = nullptr;    // answer: the item's own object, when it has one
    Rect box{};                  // answer: the item's box, window coordinates (empty: not in view)
    long row = -1;               // answer: the list row, for rows
};

} // namespace tk
