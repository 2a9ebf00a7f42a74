#include "toolkit/find.h"

#include "base/find.h"
#include "class_support.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"
#include "world.h"

#include <algorithm>
#include <cstring>

namespace tk {

void setName(Object *object, const char *name)
{
    if (!isAlive(object)) return;
    object->name = name ? name : "";
}

Object *findByName(const char *name)
{
    if (!name || !*name) return nullptr;
    // The objects come in creation order: the first match is the oldest.
    for (Object *o : world().objects.live)
        if (!o->dead && o->name == name) return o;
    return nullptr;
}

std::vector<Object *> applications()
{
    std::vector<Object *> apps;
    // In the order they were made, so a run is the same every time.
    for (Object *o : world().objects.live)
        if (!o->dead && isA(o, kApplicationClass)) apps.push_back(o);
    return apps;
}

namespace {

bool isWindow(Object *o) { return windowOf(o) == o; }

} // namespace

Object *findWindow(const char *nameOrTitle)
{
    if (!nameOrTitle || !*nameOrTitle) return nullptr;
    Object *named = findByName(nameOrTitle);
    if (named && isWindow(named)) return named;
    const std::string wanted = visibleText(nameOrTitle);
    for (Object *o : world().objects.live) {
        if (o->dead || !isWindow(o)) continue;
        const char *title = reinterpret_cast<const char *>(getOr(o, attr::WinTitle, 0));
        if (title && visibleText(title) == wanted) return o; // the oldest, as they come in creation order
    }
    return nullptr;
}

std::string visibleText(const char *text)
{
    std::string out;
    if (!text) return out;
    bool underscoreSeen = false;
    for (const char *p = text; *p; ++p) {
        if (*p == 27) {
            // An escape code: the letter, and a bracketed argument when one follows.
            if (!p[1]) break;
            ++p;
            if (p[1] == '[') {
                const char *end = strchr(p, ']');
                if (!end) break;
                p = end;
            }
            continue;
        }
        if (*p == '_' && !underscoreSeen) {
            underscoreSeen = true;
            continue;
        }
        out += *p;
    }
    // Leading and trailing blanks are not what a person reads as the label.
    size_t b = out.find_first_not_of(' ');
    size_t e = out.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : out.substr(b, e - b + 1);
}

bool showsText(const char *shown, const char *wanted)
{
    return shown && wanted && visibleText(shown) == visibleText(wanted);
}

Object *findByLabel(Object *root, const char *label)
{
    if (!isAlive(root) || !label) return nullptr;
    if (showsText(reinterpret_cast<const char *>(getOr(root, attr::Label, 0)), label)) return root;
    for (size_t i = 0; i < root->children.size(); ++i)
        if (Object *found = findByLabel(root->children[i], label)) return found;
    return nullptr;
}

} // namespace tk
