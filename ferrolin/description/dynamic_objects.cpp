// The commands that look objects up, free the application, and create and
// free objects outside CreateApp.
#include "../attributes/methods.h"
#include "../attributes/notifications.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/commands.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "../widgets/modal_state.h"
#include "construction.h"
#include "parser.h"
#include "reading_memory.h"
#include "record_freeing.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <cstring>

namespace {

// False for a null record, so it can test a lookup's result directly.
bool is_window(const FlRecord *record) { return record && fl_class_is(record->classRow, FL_TRAIT_WINDOW); }

// Frees the dynamic objects added after `before` (null: all of them).
void drop_dynamics_after(FlDynamicNode *before)
{
    // With no `before`, the walk starts at the head of the registry's dynamic list; otherwise it
    // starts just after it.
    FlDynamicNode *node = before ? before->next : fl_registry.dynamics;
    while (node) {
        // The next node is taken before the record is removed and freed, because its node goes
        // with it.
        FlDynamicNode *next = node->next;
        FlRecord *record = node->record;
        // An attached object is not disposed here; any other gets its outer object disposed when
        // it has one, else its own.
        if (record->useState != FL_ATTACHED) tk::disposeObject(record->outer ? record->outer : record->object);
        fl_remove_dynamic(record);
        fl_free_record_tree(record);
        node = next;
    }
}

// A copy of the id a window gets as its Parent, under the tag Parent reads.
int give_parent(FlRecord *window, const char *parent)
{
    // A window whose tags have no Parent slot takes no parent, and the call still succeeds.
    KsTagItem *slot = fl_tag_item(window, fl_tag::WindowParentSlot);
    if (!slot) return 0;
    // On failure the slot keeps its old tag and the command fails with KS_ERR_MEMORY.
    char *copy = fl_copy_text(parent, std::strlen(parent), "parentid");
    if (!copy) return KS_ERR_MEMORY;
    // Retagging the slot makes later reads of WindowParent find the copied id.
    slot->tag = fl_tag::WindowParent;
    slot->data = reinterpret_cast<uintptr_t>(copy);
    return 0;
}

int build_new_object(FlRecord *record, FlRecord *parent, const char *parentId, bool dialog)
{
    // CreateDialog accepts only a class with the dialog trait.
    if (dialog && !fl_class_is(record->classRow, FL_TRAIT_DIALOG)) return KS_ERR_USAGE;
    if (is_window(record)) {
        // A Parent given in the XML wins over the command's parent argument, and it must name
        // another existing window.
        if (const char *own = reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::WindowParent))) {
            FlRecord *named = fl_find_object(own);
            if (!named) return fl_error_with_string(FL_ERR_NO_OBJECT, own);
            if (!is_window(named) || named == record) return fl_error_with_string(FL_ERR_NO_VALID_PARENT, own);
        } else if (parent) {
            if (!is_window(parent)) return fl_error_with_string(FL_ERR_NO_VALID_PARENT, parentId);
            if (int err = give_parent(record, parentId)) return err;
        }
        if (int err = fl_build_window(record)) return err;
        // A new dialog joins a running application as a member and is marked attached, with its
        // notifications installed. Without an application object it stays detached.
        if (dialog && fl_registry.application && fl_registry.application->object) {
            tk::doMethod(fl_registry.application->object, tk::method::AddMember, record->object);
            fl_set_attachment(record, FL_ATTACHED, fl_registry.application);
            fl_install_notifications(record);
        }
        return 0;
    }
    // Menus and accelerators are built as the application's (a menu item only as a menu, with items).
    const int row = record->classRow;
    // A menu item counts as an application part only when it has items of its own; a bare item
    // falls through to the detached path.
    if (fl_class_is(row, FL_TRAIT_APPLICATION_PART) && (!fl_class_is(row, FL_TRAIT_MENU_ITEM) || record->firstChild))
        return fl_build_dynamic(record);
    // Every other object needs the parent argument.
    if (!parent) return fl_error(FL_ERR_NEED_PARENT);
    return fl_build_detached(record);
}

int create_object(ScriptState *state, bool dialog)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *xml = fl_script().checkString(state, 1, &length);
    // The parent id is optional; the empty text means no parent.
    const char *parentId = fl_script().optString(state, 2, "", &length);
    if (!*xml) return KS_ERR_USAGE;
    FlRecord *parent = nullptr;
    if (*parentId) {
        parent = fl_find_object(parentId);
        if (!parent) return fl_error_with_string(FL_ERR_NO_OBJECT, parentId);
        // A parent with the framed-parent trait qualifies only when its Frame tag is nonzero.
        const bool framedGroup =
            fl_class_is(parent->classRow, FL_TRAIT_FRAMED_PARENT) && fl_tag_data(parent, tk::attr::Frame);
        if (!is_window(parent) && !fl_class_is(parent->classRow, FL_TRAIT_PAGES) && !framedGroup)
            return fl_error_with_string(FL_ERR_NO_VALID_PARENT, parentId);
    }
    // The last dynamic node before parsing marks where this call's additions start, so a failure
    // can drop exactly those.
    FlDynamicNode *before = fl_registry.lastDynamic;
    FlReadingMemory memory; // what the reading keeps for the build lives until the object is built
    int err = fl_parse_description(xml, FL_KIND_DYNAMIC_ROOT);
    // Only the first element the parse added is built.
    FlDynamicNode *added = before ? before->next : fl_registry.dynamics;
    if (!err && !added) err = KS_ERR_USAGE; // the text held no element
    if (!err) err = build_new_object(added->record, parent, parentId, dialog);
    // On any error, parsing or building, every dynamic object this call added is freed again.
    if (err) drop_dynamics_after(before);
    return err;
}

// Frees a detached dynamic object with everything inside it.
int free_detached(FlRecord *record)
{
    // Links inside the object are detached before its object is disposed and its records are
    // freed; this always returns 0.
    fl_detach_within(record);
    tk::disposeObject(record->outer ? record->outer : record->object);
    fl_remove_dynamic(record);
    fl_free_record_tree(record);
    return 0;
}

int free_object(ScriptState *state, bool dialog)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *id = fl_script().checkString(state, 1, &length);
    FlRecord *record = fl_find_object(id);
    if (!record) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    // Extra arguments are refused only after the id has been found.
    if (fl_script().argCount(state) > 1) return KS_ERR_TOO_MANY_ARGS;
    if (dialog) {
        if (!fl_class_is(record->classRow, FL_TRAIT_DIALOG)) return KS_ERR_USAGE;
        // A declared dialog goes only at the end of a modal run; a running one not at all.
        if (!record->dynamicNode) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
        // A dialog in a modal run is refused.
        if (fl_modal_level_of(record)) return fl_error_with_string(FL_ERR_FREE_MODAL, id);
        return fl_free_dialog(record);
    }
    // FreeObject frees only objects made by CreateObject, and only once nothing holds them.
    if (!record->dynamicNode) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    if (record->useState != FL_DETACHED) return fl_error(FL_ERR_STILL_ATTACHED);
    return free_detached(record);
}

} // namespace

// A dialog of the description: out of the window list and the application, its object disposed, its
// records freed.
static int free_declared_dialog(FlRecord *record)
{
    // A pointer to the link itself lets the record be unhooked from the singly linked window list,
    // even at its head.
    FlRecord **link = &fl_registry.windows;
    while (*link && *link != record) link = &(*link)->next;
    if (!*link) return fl_error_with_string(FL_ERR_NO_OBJECT, record->id ? record->id : "(none)");
    *link = record->next;
    record->next = nullptr;
    tk::Object *app = fl_registry.application ? fl_registry.application->object : nullptr;
    // RemMember is sent only when the application really holds the dialog's object.
    if (app && record->object && record->object->parent == app)
        tk::doMethod(app, tk::method::RemMember, record->object);
    fl_detach_within(record);
    tk::disposeObject(record->object);
    fl_free_record_tree(record);
    return 0;
}

int fl_free_dialog(FlRecord *record)
{
    if (!record->dynamicNode) return free_declared_dialog(record);
    // An attached dialog is first taken out of the application and detached. One still not
    // detached after that is refused.
    if (record->useState == FL_ATTACHED && fl_registry.application && fl_registry.application->object) {
        tk::doMethod(fl_registry.application->object, tk::method::RemMember, record->object);
        fl_set_attachment(record, FL_DETACHED, nullptr);
    }
    if (record->useState != FL_DETACHED) return fl_error(FL_ERR_STILL_ATTACHED);
    return free_detached(record);
}

FL_COMMAND(HaveObject)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *id = fl_script().checkString(state, 1, &length);
    // HaveObject gives the script 1 or 0 and returns the result count 1.
    fl_script().pushInteger(state, fl_find_object(id) ? 1 : 0);
    return 1;
}

FL_COMMAND(FreeApp)
{
    (void)state;
    if (int err = fl_check_required()) return err;
    fl_free_everything();
    return 0;
}

// The object and dialog commands share two helpers, told apart by the dialog flag.
FL_COMMAND(CreateObject) { return create_object(state, false); }
FL_COMMAND(CreateDialog) { return create_object(state, true); }
FL_COMMAND(FreeObject) { return free_object(state, false); }
FL_COMMAND(FreeDialog) { return free_object(state, true); }
