// Size limits applied after the superclass has answered the size query.
#include "size_limits.h"

#include "../core/tags.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/taglist.h"

#include <algorithm>
#include <cstdint>

namespace {

// The limits record: 0 where nothing was given.
struct SizeLimits {
    int32_t minWidth, minHeight, maxWidth, maxHeight, fixWidth, fixHeight;
};

// A given least size is raised to the toolkit's own least size when smaller
// (and kept so); the default becomes it too.
void apply_minimum(int32_t *given, long *minimum, long *preferred, long *maximum)
{
    // A zero given size leaves the superclass's answer as it is. A smaller one is raised and
    // written back to the record: a given 50 against a toolkit least size of 80 makes the given,
    // least and default sizes 80.
    if (!*given) return;
    if (*given < *minimum) *given = int32_t(*minimum);
    *minimum = *preferred = *given;
    *maximum = std::max(*maximum, *minimum);
}

// The least sizes are applied before the maxima and the fixing, so a fixed dimension freezes at
// the default that a given least size may just have set.
void limit(SizeLimits *d, tk::MinMax *mm)
{
    apply_minimum(&d->minWidth, &mm->minWidth, &mm->defWidth, &mm->maxWidth);
    apply_minimum(&d->minHeight, &mm->minHeight, &mm->defHeight, &mm->maxHeight);
    if (d->maxWidth) mm->maxWidth = d->maxWidth;
    if (d->maxHeight) mm->maxHeight = d->maxHeight;
    // A fixed width takes its default, or its least size where the default is 0; with a default of
    // 120, least and greatest width both become 120.
    if (d->fixWidth) mm->minWidth = mm->maxWidth = mm->defWidth ? mm->defWidth : mm->minWidth;
    if (d->fixHeight) {
        if (mm->defHeight)
            mm->minHeight = mm->maxHeight = mm->defHeight;
        else
            mm->maxHeight = mm->minHeight;
    }
}

} // namespace

tk::Word fl_size_limits_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    switch (message[0]) {
    case tk::method::New: {
        // The superclass builds the object first; if that fails, no instance data is touched and 0
        // is returned.
        const tk::Word made = tk::doSuperMethodA(cls, object, message);
        if (!made) return 0;
        const auto *tags = reinterpret_cast<const tk::TagItem *>(message[1]);
        auto *d = tk::instance<SizeLimits>(cls, object);
        d->minWidth = int32_t(tk::tagData(tags, tk::attr::Width, 0));
        d->minHeight = int32_t(tk::tagData(tags, tk::attr::Height, 0));
        d->fixWidth = tk::tagData(tags, fl_tag::FixWidth, 0) != 0;
        d->fixHeight = tk::tagData(tags, fl_tag::FixHeight, 0) != 0;
        return made;
    }
    case tk::method::AskMinMax: {
        // The superclass fills the MinMax record first, and the limits then adjust its answer in
        // place.
        const tk::Word result = tk::doSuperMethodA(cls, object, message);
        limit(tk::instance<SizeLimits>(cls, object), reinterpret_cast<tk::MinMax *>(message[1]));
        return result;
    }
    default: return tk::doSuperMethodA(cls, object, message);
    }
}
