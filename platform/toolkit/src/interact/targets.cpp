// Resolving the target an action names (an object, a name, a window and a
// label in it) to a live object, and for the robot to an item drawn inside
// an object when no object shows that label.
#include "toolkit/input.h"

#include "base/class_support.h"
#include "base/find.h"
#include "classes/item_query.h"
#include "menus/menubar.h"
#include "toolkit/find.h"
#include "toolkit/layout.h"
#include "toolkit/object.h"
#include "toolkit/robot.h"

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

namespace {

// The first object under `root` (itself included) that draws an item showing `label`.
bool findItemIn(Object *root, const char *label, TargetPlace *place)
{
    if (!isAlive(root)) return false;
    ItemQuery q;
    q.label = label;
    if (doMethod(root, kMethodItemPlace, reinterpret_cast<Word>(&q))) {
        place->object = q.object ? q.object : root;
        place->box = q.box;
        place->row = q.row;
        place->item = true;
        return true;
    }
    for (size_t i = 0; i < root->children.size(); ++i)
        if (findItemIn(root->children[i], label, place)) return true;
    return false;
}

// The title of `menu` in the menu bar of `window`, when the menu is one of its strip's.
bool menuTitleOf(Object *window, Object *menu, TargetPlace *place)
{
    Object *strip = reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0));
    const long at = isAlive(strip) && menu->parent == strip ? childIndex(strip, menu) : -1;
    const std::vector<Rect> titles = at >= 0 ? menuBarTitles(window) : std::vector<Rect>{};
    if (at < 0 || size_t(at) >= titles.size()) return false;
    place->object = menu;
    place->box = titles[size_t(at)];
    place->item = true;
    return true;
}

// A title of the window's menu bar showing `label`.
bool findMenuTitle(Object *window, const char *label, TargetPlace *place)
{
    Object *strip = reinterpret_cast<Object *>(getOr(window, attr::WinMenustrip, 0));
    if (!isAlive(strip)) return false;
    for (Object *menu : strip->children)
        if (showsText(reinterpret_cast<const char *>(getOr(menu, attr::Label, 0)), label))
            return menuTitleOf(window, menu, place);
    return false;
}

} // namespace

bool findTarget(const Target &target, TargetPlace *place)
{
    *place = TargetPlace{};
    if (Object *object = resolveTarget(target)) {
        place->window = windowOf(object);
        place->object = object;
        if (object == place->window) return true;
        place->box = objectBox(object);
        if (place->box.empty() && menuTitleOf(place->window, object, place)) return true;
        // A child its parent draws (a bar's button) has no box of its own: the parent tells where it is.
        ItemQuery q;
        q.child = object;
        if (place->box.empty() && object->parent &&
            doMethod(object->parent, kMethodItemPlace, reinterpret_cast<Word>(&q)))
            place->box = q.box;
        return true;
    }
    if (target.label.empty()) return false;
    Object *window = findWindow(target.window.c_str());
    if (!window) return false;
    place->window = window;
    return findMenuTitle(window, target.label.c_str(), place) || findItemIn(window, target.label.c_str(), place);
}

} // namespace tk
