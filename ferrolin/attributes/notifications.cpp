// Notification records: what the description's "notify" attributes, Notify
// and the implicit rules ask for, and their installation on the toolkit.
#include "notifications.h"
#include "../core/tags.h"

#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/hash_index.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../widgets/key_bindings.h"
#include "context_menu_picks.h"
#include "posted_events.h"
#include "set_get.h"
#include "table_search.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using tk::Word;

// The widget layer's tags the implicit rows name, and the plugin's own.
constexpr uint32_t kTagContextMenu = tk::attr::ContextMenu, kTagContextMenuTrigger = tk::attr::ContextMenuTrigger;
constexpr uint32_t kTagListActivation = tk::attr::ListviewActivate;

// Every record that exists: a return id is only trusted when it names one.
FlHashIndex g_live = {nullptr, 0, 0, "tikolive"};

// The same hash of the pointer's own bytes is used for linking and for lookup, so a notification
// is found under the value of its own address.
uint32_t pointer_hash(uintptr_t id) { return fl_hash_bytes(FL_HASH_START, &id, sizeof id); }

// A linear walk of the record's list. A row-less close-request entry never equals a real row.
bool has_row(const FlRecord *record, const AttributeRow *row)
{
    for (const FlNotification *n = record->notifications; n; n = n->next)
        if (n->row == row) return true;
    return false;
}

// The node goes into the live index before it joins the list. If linking fails it is freed and the
// record's list stays as it was. New nodes go at the tail, so notifications keep the order they
// were added in.
int append(FlRecord *record, AttributeRow *row, FlNotification **added)
{
    auto *n = static_cast<FlNotification *>(fl_system().allocMem(sizeof(FlNotification), 1, "mn"));
    if (!n) return KS_ERR_MEMORY;
    if (int err = fl_hash_link(&g_live, &n->liveLink, n, pointer_hash(reinterpret_cast<uintptr_t>(n)))) {
        fl_system().freeMem(n);
        return err;
    }
    n->row = row;
    n->element = record;
    FlNotification **link = &record->notifications;
    while (*link) link = &(*link)->next;
    *link = n;
    if (added) *added = n;
    return 0;
}

} // namespace

// Only the first row of this table whose access allows notify and whose name matches, ignoring
// case, is considered. A second row with that name is never reached. FL_NOT_FOUND tells the caller
// to try its next table.
int fl_add_notification(AttributeRow *table, const char *name, FlRecord *record, FlNotification **added)
{
    // A row for the object's own class only counts in the object's own table.
    const bool ownTable = table == fl_classes[record->classRow].attributes;
    for (AttributeRow *row = table; row && row->tag; row++) {
        if (!(row->access & FL_ACCESS_NOTIFY) || !row->name || fl_runtime().compareNoCase(row->name, name) != 0)
            continue;
        if ((row->access & FL_ACCESS_OWN_CLASS_ONLY) && !ownTable) continue;
        if (has_row(record, row)) return fl_error_with_string(FL_ERR_DOUBLE_NOTIFICATION, name);
        return append(record, row, added);
    }
    return FL_NOT_FOUND;
}

// Does nothing when the record already has this row, so repeated calls add it once.
int fl_add_notification_row(FlRecord *record, AttributeRow *row)
{
    return has_row(record, row) ? 0 : append(record, row, nullptr);
}

int fl_add_notification_by_tag(FlRecord *record, uint32_t tag, bool generic)
{
    AttributeRow *table = generic ? fl_generic_attributes : fl_classes[record->classRow].attributes;
    // Any existing notification with this tag counts, whichever table its row came from. A tag
    // that no row of the chosen table has is silently ignored.
    for (FlNotification *n = record->notifications; n; n = n->next)
        if (n->row && n->row->tag == tag) return 0;
    for (AttributeRow *row = table; row && row->tag; row++)
        if (row->tag == tag) return append(record, row, nullptr);
    return 0;
}

int fl_add_notification_named(FlRecord *record, const char *name, FlNotification **added)
{
    AttributeRow *tables[3];
    fl_search_tables(fl_classes[record->classRow].attributes, record->classRow, tables);
    int result = FL_NOT_FOUND;
    // The tables are tried in the order fl_search_tables gives. The search stops at the first
    // answer other than FL_NOT_FOUND, whether that is success or an error. Null slots are skipped.
    for (AttributeRow *table : tables) {
        if (table) result = fl_add_notification(table, name, record, added);
        if (result != FL_NOT_FOUND) break;
    }
    return result;
}

int fl_add_notify_list(FlRecord *record, const char *names, int line)
{
    for (const char *p = names; *p;) {
        while (*p == ' ') p++;
        if (!*p) break;
        const char *end = std::strchr(p, ';');
        const std::string name(p, end ? size_t(end - p) : std::strlen(p));
        // Steps past the ';', or to the terminator after the last name. Example: "Pressed;
        // Selected" yields "Pressed" and then, after its blank is skipped, "Selected".
        p = end ? end + 1 : p + name.size();
        const int result = fl_add_notification_named(record, name.c_str(), nullptr);
        if (result == FL_NOT_FOUND) {
            char argument[256];
            std::snprintf(argument, sizeof argument, "\"%s\" in line %d!", name.c_str(), line);
            return fl_error_with_string(FL_ERR_UNKNOWN_NOTIFICATION, argument);
        }
        if (result) return result;
    }
    return 0;
}

int fl_add_implicit_notifications(FlRecord *record)
{
    const auto implicit = fl_class_def(record->classRow).implicitNotification;
    // Only records with an id whose class has an implicit-notification hook get that tag. A hook
    // result of 0 adds nothing.
    const uint32_t tag = record->id && implicit ? implicit(record) : 0;
    if (tag)
        if (int err = fl_add_notification_by_tag(record, tag, false)) return err;
    if (fl_tag_item(record, kTagContextMenu)) return fl_add_notification_by_tag(record, kTagContextMenuTrigger, true);
    return 0;
}

int fl_add_default_close(FlRecord *window)
{
    // A window already asking for its close request, either through the flag or through a row with
    // that tag, gets no second one.
    for (FlNotification *n = window->notifications; n; n = n->next)
        if (n->closeRequest || (n->row && n->row->tag == tk::attr::WinCloseRequest)) return 0;
    FlNotification *added = nullptr;
    if (int err = append(window, nullptr, &added)) return err;
    added->closeRequest = 1;
    return 0;
}

void fl_install_notification(FlNotification *n)
{
    const FlRecord *app = fl_registry.application;
    FlRecord *record = n->element;
    // Each notification is installed once, and only after the application object exists.
    if (n->installed || !app || !app->object) return;
    // Keys bound on the window for accelerator items (which have no object of
    // their own) and combination shortcuts; a context menu's picks report their item.
    const bool keysOnly = fl_class_is(record->classRow, FL_TRAIT_KEYS_ONLY);
    if (record->object || keysOnly) fl_bind_item_keys(n);
    const bool contextMenu = n->row && n->row->tag == kTagContextMenuTrigger && record->object;
    if (contextMenu) fl_install_context_menu(n);
    // A list's or tree's activation starts cell editing (the widget's own hook); it never reaches the script.
    const bool activation =
        fl_class_is(record->classRow, FL_TRAIT_CELL_EDITING) && n->row && n->row->tag == kTagListActivation;
    // These kinds are marked installed without any Notify message reaching the toolkit.
    if (contextMenu || activation || keysOnly) {
        n->installed = 1;
        return;
    }
    // Left uninstalled, so a later pass can install it once the record has an object.
    if (!record->object) return;
    // A row-less notification is the default close request and fires every time.
    const Word tag = n->row ? fl_layer_tag(record->classRow, n->row->tag) : tk::attr::WinCloseRequest;
    const Word trigger = n->row ? n->row->trigger : tk::kEveryTime;
    // A number travels with the return id, so each firing keeps its value.
    const bool carry = fl_value_travels(n);
    // After the application object comes the count of words that follow: 2 for the return-id
    // method and the notification's address, or 3 when the trigger value is carried as well. A 0
    // word ends the message.
    const Word message[] = {tk::method::Notify,
                            tag,
                            trigger,
                            reinterpret_cast<Word>(app->object),
                            Word(carry ? 3 : 2),
                            carry ? tk::method::AppReturnIDValue : tk::method::AppReturnID,
                            reinterpret_cast<Word>(n),
                            carry ? tk::kTriggerValue : 0,
                            0};
    tk::doMethodA(record->object, message);
    n->installed = 1;
}

int fl_install_notifications(FlRecord *record)
{
    for (FlNotification *n = record->notifications; n; n = n->next) fl_install_notification(n);
    // Walks the record and then its children depth first. It always returns 0.
    for (FlRecord *child = record->firstChild; child; child = child->next) fl_install_notifications(child);
    return 0;
}

FlNotification *fl_notification_of(uintptr_t id)
{
    // The id is only compared, never read through: it may name a record freed meanwhile.
    size_t cursor = 0;
    // The cursor walks every entry sharing this hash, so two notifications that collide are told
    // apart by comparing addresses.
    while (void *entry = fl_hash_next(&g_live, pointer_hash(id), &cursor))
        if (reinterpret_cast<uintptr_t>(entry) == id) return static_cast<FlNotification *>(entry);
    return nullptr;
}

void fl_free_notifications(FlRecord *record)
{
    const FlRecord *app = fl_registry.application;
    while (FlNotification *n = record->notifications) {
        record->notifications = n->next;
        // Unlinked first, so an id that is still pending stops resolving through
        // fl_notification_of before the node is freed.
        fl_hash_unlink(&g_live, &n->liveLink);
        // Nothing may hand the record out after this: not the toolkit, not the host's queue.
        if (n->installed && app && app->object && tk::isAlive(app->object))
            tk::doMethod(app->object, tk::method::AppForgetReturnID, reinterpret_cast<tk::Word>(n));
        fl_cancel_posted(n);
        if (n->parentText) fl_system().freeMem(n->parentText);
        if (n->picked) fl_system().freeMem(n->picked);
        if (n->fileList) fl_system().freeMem(n->fileList);
        fl_system().freeMem(n);
    }
}
