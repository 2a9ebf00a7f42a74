// Methods that put a dynamic object into a parent or take it out again: the
// checks before the message is sent and the use state afterwards. Whether
// the object really moved is read from the toolkit, so a parent that refuses
// the child leaves the registry as it was.
#include "../core/tags.h"
#include "methods.h"

#include "../core/nesting.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "notifications.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

namespace {

enum Direction { kAttach, kDetach };

struct MoveRow {
    uint32_t methodId;
    Direction direction;
};

// Every method with an object-id parameter: the application's windows, the
// children of groups, page views, menu bars and menus. The prepend and the
// menu remove methods take part as well: an object the toolkit holds must
// never count as detached, or freeing it would pull it out of a live parent.
const MoveRow kMoves[] = {
    {0x00000109, kAttach},                 // Application AddWindow, group Append
    {0x0000010A, kDetach},                 // Application RemoveWindow, group Remove
    {tk::method::FamilyAddTail, kAttach},  // Menubar and Menu Append
    {tk::method::FamilyAddHead, kAttach},  // group, Menubar and Menu Prepend
    {tk::method::FamilyInsert, kAttach},   // group, Menubar and Menu Insert
    {tk::method::FamilyRemove, kDetach},   // Menubar and Menu Remove
    {fl_method::PageviewAppend, kAttach},  // Pageview Append
    {fl_method::PageviewPrepend, kAttach}, // Pageview Prepend
    {fl_method::PageviewInsert, kAttach},  // Pageview Insert
    {fl_method::PageviewRemove, kDetach},  // Pageview Remove
};

Direction direction_of(uint32_t methodId)
{
    for (const MoveRow &row : kMoves)
        if (row.methodId == methodId) return row.direction;
    return kAttach;
}

tk::Object *placed(const FlRecord *record) { return record->outer ? record->outer : record->object; }

} // namespace

int fl_check_attach(const FlMethodCall *call, FlRecord *object)
{
    if (direction_of(call->row->id) == kDetach)
        return object->useState == FL_ATTACHED ? 0 : fl_error(FL_ERR_NOT_ATTACHED);
    if (!object->dynamicNode || object->useState != FL_DETACHED) return fl_error(FL_ERR_ALREADY_ATTACHED);
    return fl_check_nesting(placed(call->record), placed(object));
}

int fl_finish_attach(FlMethodCall *call)
{
    FlRecord *object = call->moved;
    const tk::Object *shown = placed(object);
    if (direction_of(call->row->id) == kDetach) {
        if (shown && shown->parent) return 0; // the parent did not give it up
        fl_set_attachment(object, FL_DETACHED, nullptr);
        return 0;
    }
    if (!shown || !shown->parent) return 0; // the parent did not take it
    fl_set_attachment(object, FL_ATTACHED, call->record);
    return fl_install_notifications(object);
}

void fl_detach_within(FlRecord *record)
{
    const tk::Object *freed = placed(record);
    if (!freed) return;
    // Only attached dynamic objects can be inside another one: freeing
    // detached objects one after the other never walks the others.
    for (FlDynamicNode *node = fl_registry.attached, *next; node; node = next) {
        next = node->nextAttached; // detaching takes the node out of the list
        FlRecord *inside = node->record;
        tk::Object *shown = placed(inside);
        if (inside == record || inside->useState != FL_ATTACHED || !shown) continue;
        const tk::Object *up = shown->parent;
        while (up && up != freed) up = up->parent;
        if (!up) continue;
        tk::Object *parent = shown->parent;
        if (!tk::doMethod(parent, tk::method::RemMember, shown)) tk::release(parent, shown);
        fl_set_attachment(inside, FL_DETACHED, nullptr);
    }
}
