// Context menu picks: the layer pulses the widget's context menu trigger
// with the picked item; a hook on that pulse finds the item's record, keeps
// a copy of its identifier in the widget's "__ContextMenu" notification
// record ("ctxtmenu", replacing an earlier copy) and hands the record to the
// application as its return id, as every other notification is delivered.
#include "context_menu_picks.h"

#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/text_encoding.h"
#include "notifications.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <cstring>

namespace {

using tk::Word;

FlRecord *record_of(FlRecord *record, const tk::Object *object)
{
    for (; record; record = record->next) {
        if (record->object == object) return record;
        if (FlRecord *found = record_of(record->firstChild, object)) return found;
    }
    return nullptr;
}

// The layer calls this when an item of a widget's context menu is picked:
// the notification keeps a copy of the item's identifier and is delivered.
Word context_menu_picked(tk::Hook *, tk::Object *, void *message)
{
    const Word *args = static_cast<const Word *>(message);
    FlNotification *n = fl_notification_of(uintptr_t(args[1])); // only a live record
    const FlRecord *app = fl_registry.application;
    if (!n || !app || !app->object) return 0;
    const auto *item = reinterpret_cast<const tk::Object *>(args[0]);
    const FlRecord *picked = nullptr;
    for (FlDynamicNode *node = fl_registry.dynamics; node && !picked; node = node->next)
        if (fl_class_is(node->record->classRow, FL_TRAIT_MENU)) picked = record_of(node->record->firstChild, item);
    const char *id = picked && picked->id ? picked->id : "(none)";
    char *copy = fl_copy_text(id, std::strlen(id), "ctxtmenu");
    if (!copy) return 0; // no memory: the pick is not reported
    if (n->picked) fl_system().freeMem(n->picked);
    n->picked = copy;
    tk::doMethod(app->object, tk::method::AppReturnID, reinterpret_cast<Word>(n));
    return 0;
}

tk::Hook g_contextMenuHook = {context_menu_picked, nullptr};

} // namespace

void fl_install_context_menu(FlNotification *n)
{
    const Word message[] = {tk::method::Notify,
                            tk::attr::ContextMenuTrigger,
                            tk::kEveryTime,
                            tk::kNotifySelf,
                            4,
                            tk::method::CallHook,
                            reinterpret_cast<Word>(&g_contextMenuHook),
                            tk::kTriggerValue,
                            reinterpret_cast<Word>(n),
                            0};
    tk::doMethodA(n->element->object, message);
}

const char *fl_context_menu_pick(const FlNotification *n) { return n->picked; }
