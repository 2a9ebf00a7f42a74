// Resolving the target an action names (an object, a name, a window and a
// label in it) to a live object.
#include "toolkit/input.h"

#include "base/class_support.h"
#include "base/find.h"
#include "toolkit/find.h"
#include "toolkit/object.h"

namespace tk {

Object *resolveTarget(const Target &target)
{
    if (target.object)
        return isAlive(target.object) && target.object->serial == target.serial ? target.object : nullptr;
    if (!target.name.empty()) return findByName(target.name.c_str());
    Object *window = findWindow(target.window.c_str());
    if (!window || target.label.empty()) return window;
    return findByLabel(window, target.label.c_str());
}

} // namespace tk
