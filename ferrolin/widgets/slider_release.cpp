// The slider that reports when its knob is let go: a press inside the
// slider remembers the level and sets the pressed state; the release clears
// the pressed state (which the "Release" notification hears) only when the
// level changed meanwhile.
#include "slider_release.h"

#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

namespace {

struct SliderData {
    tk::Word pressed;
    tk::Word level;
};

} // namespace

tk::Word fl_slider_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    if (message[0] != tk::method::HandleEvent) return tk::doSuperMethodA(cls, object, message);
    auto *d = static_cast<SliderData *>(tk::instanceData(cls, object));
    const auto *e = reinterpret_cast<const tk::InputEvent *>(message[1]);
    const bool button = e && e->kind == tk::InputEvent::Button;
    if (button && e->code == tk::kSelectDown && !tk::getOr(object, tk::attr::Disabled, 0)) {
        const tk::Rect box = tk::objectBox(object), inner = tk::innerBox(object);
        if (inner.contains(box.x + e->x, box.y + e->y)) {
            d->pressed = 1;
            d->level = tk::getOr(object, tk::attr::NumericValue, 0);
            tk::setQuiet(object, tk::attr::Pressed, 1);
        }
    }
    const tk::Word eaten = tk::doSuperMethodA(cls, object, message);
    if (button && e->code == tk::kSelectUp && d->pressed) {
        d->pressed = 0;
        if (tk::getOr(object, tk::attr::NumericValue, 0) != d->level)
            tk::set(object, tk::attr::Pressed, 0);
        else
            tk::setQuiet(object, tk::attr::Pressed, 0);
    }
    return eaten;
}
