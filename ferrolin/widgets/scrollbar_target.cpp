// The scrollbar of a description: draw notices a new inner size and asks the
// application to run FollowTarget later, which finds the target by its id
// (once) and sets Visible to its width or height.
#include "scrollbar_target.h"

#include "../core/records.h"
#include "../core/tags.h"
#include "toolkit/attributes.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/taglist.h"

#include <cstring>

namespace {

constexpr tk::Word kMethodFollowTarget = 0xF1A00001; // private to this class
constexpr size_t kTargetLength = 128;

struct ScrollbarData {
    int32_t width, height;      // the inner size at the last draw
    char target[kTargetLength]; // the id of the widget to follow, empty for none
    tk::Object *found;          // the target once found
};

void follow(tk::Object *object, ScrollbarData *d)
{
    if (!d->target[0]) return;
    if (!d->found || !tk::isAlive(d->found)) {
        FlRecord *record = fl_find_object(d->target);
        d->found = record ? (record->outer ? record->outer : record->object) : nullptr;
    }
    if (!d->found) return; // a target that names nothing leaves Visible alone
    const tk::Rect box = tk::objectBox(d->found);
    const bool horizontal = tk::getOr(object, tk::attr::PropHoriz, 0) != 0;
    tk::set(object, tk::attr::PropVisible, tk::Word(horizontal ? box.width : box.height));
}

} // namespace

tk::Word fl_scrollbar_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    switch (message[0]) {
    case tk::method::New: {
        const tk::Word made = tk::doSuperMethodA(cls, object, message);
        if (!made) return 0;
        auto *d = tk::instance<ScrollbarData>(cls, object);
        const char *target = reinterpret_cast<const char *>(
            tk::tagData(reinterpret_cast<const tk::TagItem *>(message[1]), fl_tag::ScrollbarTarget, 0));
        if (target) std::strncpy(d->target, target, kTargetLength - 1);
        return made;
    }
    case tk::method::Draw: {
        const tk::Word result = tk::doSuperMethodA(cls, object, message);
        auto *d = tk::instance<ScrollbarData>(cls, object);
        const tk::Rect inner = tk::innerBox(object);
        if (d->target[0] && (inner.width != d->width || inner.height != d->height)) {
            d->width = inner.width;
            d->height = inner.height;
            if (tk::Object *app = tk::applicationOf(object))
                tk::doMethod(app, tk::method::AppPushMethod, object, 1, kMethodFollowTarget);
        }
        return result;
    }
    case kMethodFollowTarget: follow(object, tk::instance<ScrollbarData>(cls, object)); return 0;
    default: return tk::doSuperMethodA(cls, object, message);
    }
}
