// Counting levels of the toolkit's object trees against the description's limit.
#include "nesting.h"

#include "plugin.h"
#include "toolkit/object.h"

#include <algorithm>

namespace {

// The deepest line of a tree, counting its root. Trees are built only
// through the checks here and the parser, so the recursion stays shallow.
int height(const tk::Object *object)
{
    int below = 0;
    for (const tk::Object *child : object->children) below = std::max(below, height(child));
    return below + 1;
}

} // namespace

int fl_check_nesting(const tk::Object *parent, const tk::Object *child)
{
    if (!parent || !child) return 0;
    // The application is level 1 in a description, and the deepest element sits one below the last level.
    int levels = 0;
    for (const tk::Object *up = parent; up && levels < FL_LEVELS; up = up->parent) levels++;
    return levels + height(child) > FL_LEVELS - 1 ? fl_error(FL_ERR_NESTING_DEPTH) : 0;
}
