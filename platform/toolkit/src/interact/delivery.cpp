// Delivery of input events to objects, with the disabled check every input
// passes.
#include "interact/delivery.h"

#include "focus.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

namespace tk {

namespace {

// Far outside any box: a release there acts on nothing.
constexpr int kNowhere = -100000;

} // namespace

Word deliverInput(Object *object, const InputEvent &e)
{
    if (!isAlive(object) || disabledChain(object)) return 0;
    return doMethod(object, method::HandleEvent, &e);
}

Word cancelPress(Object *object, const InputEvent &release)
{
    if (!isAlive(object)) return 0;
    InputEvent away = release;
    away.x = away.y = kNowhere;
    away.pointed = false;
    away.hasValue = false;
    return doMethod(object, method::HandleEvent, &away);
}

} // namespace tk
