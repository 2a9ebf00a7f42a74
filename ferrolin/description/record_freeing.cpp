// Freeing element records and the whole application: what each layer keeps
// in a record (list display hooks, notification records, creation tag lists)
// goes with it.
#include "record_freeing.h"

#include "../attributes/notifications.h"
#include "../attributes/xml_attributes.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../widgets/images.h"
#include "../widgets/listview.h"
#include "../widgets/modal_state.h"
#include "../widgets/treeview.h"
#include "levels.h"
#include "toolkit/object.h"

namespace {

void free_text_array(char **texts, size_t count)
{
    if (!texts) return;
    for (size_t i = 0; i < count; i++) fl_system().freeMem(texts[i]);
    fl_system().freeMem(texts);
}

void free_record(FlRecord *record)
{
    fl_modal_forget(record);
    fl_unindex_record(record);
    fl_free_list_show(record);
    fl_free_tree_show(record);
    fl_free_notifications(record);
    fl_free_declared_values(record);
    const KsSystemServices &sys = fl_system();
    if (record->userDataRef >= 0 && fl.state) fl_script().unreference(fl.state, int(record->userDataRef));
    for (void *owned : {static_cast<void *>(record->idInBlock ? nullptr : record->id),
                        static_cast<void *>(record->userDataText), static_cast<void *>(record->notifyData)})
        if (owned) sys.freeMem(owned);
    sys.freeMem(record);
}

} // namespace

void fl_free_declared_values(FlRecord *record)
{
    // A declared leaf's entries, icons and texts are one block of the
    // reading's memory, which begins with its tag list when the list is in
    // it: the reading gives it back with the rest.
    if (!record->tagsInBlock) fl_free_tag_list(record->classRow, record->tags);
    if (!record->entriesInBlock) {
        free_text_array(record->entries, record->entryCount);
        if (record->icons) fl_system().freeMem(record->icons);
    }
    record->tags = nullptr;
    record->entries = nullptr;
    record->icons = nullptr;
    record->entryCount = 0;
    record->entryCapacity = 0;
    record->entriesInBlock = 0;
    record->tagsInBlock = 0;
}

void fl_free_record_tree(FlRecord *record)
{
    while (record) {
        FlRecord *child = record->firstChild;
        while (child) {
            FlRecord *next = child->next;
            fl_free_record_tree(child);
            child = next;
        }
        free_record(record);
        return;
    }
}

void fl_free_everything()
{
    FlRegistry &r = fl_registry;
    // The application disposes of its windows; windows built before the
    // application existed go one by one.
    if (r.application && r.application->object) {
        tk::disposeObject(r.application->object);
    } else {
        for (FlRecord *window = r.windows; window; window = window->next) tk::disposeObject(window->object);
    }
    for (FlRecord *window = r.windows; window;) {
        FlRecord *next = window->next;
        fl_free_record_tree(window);
        window = next;
    }
    while (FlDynamicNode *node = r.dynamics) {
        r.dynamics = node->next;
        node->record->dynamicNode = nullptr;
        // An attached object went with its parent.
        if (node->record->useState != FL_ATTACHED) tk::disposeObject(node->record->object);
        fl_free_record_tree(node->record);
        fl_system().freeMem(node);
    }
    // Last: freeing the others' notifications still reads the application record.
    if (r.application) fl_free_record_tree(r.application);
    fl_free_brush_images();
    fl_modal_release();
    r = FlRegistry{nullptr, nullptr, nullptr, nullptr, nullptr};
    fl_level = 0;
    fl_levels[0] = FlLevel{FL_KIND_ROOT, nullptr, 0};
}
