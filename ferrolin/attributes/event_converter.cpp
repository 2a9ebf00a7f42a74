// The fields of a callback event: when the host delivers an event of the
// class "Ferrolin", the converter fills the script's callback table from the
// posted record the event carries: its notification and the value read when
// it was posted. Synchronous callbacks use the same fields with the value the
// widget holds at the call.
#include "../core/callbacks.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/script_values.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "../widgets/listview.h"
#include "../widgets/places.h"
#include "../widgets/text_codes.h"
#include "../widgets/toolbar.h"
#include "../widgets/treeview.h"
#include "context_menu_picks.h"
#include "notifications.h"
#include "posted_events.h"
#include "set_get.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

#include <cstring>
#include <string>
#include <strings.h>

namespace {

using tk::Word;

constexpr uint32_t kTagTexteditorColor = 0xAD000011;

// The kinds of field the converter writes, by attribute name.
bool named(const FlNotification *n, const char *name)
{
    return n->row && n->row->name && std::strcmp(n->row->name, name) == 0;
}

struct Fields {
    ScriptState *state;
    int table;
    int error = 0;

    void number(const char *key, int64_t value)
    {
        fl_script().pushInteger(state, value);
        fl_script().setField(state, table, key);
    }
    void text(const char *key, const char *value)
    {
        if (error) return;
        const int pushed = fl_push_text(state, value);
        if (pushed != 1) {
            error = pushed;
            return;
        }
        fl_script().setField(state, table, key);
    }
};

// A cell edit packs its place into the value (FlCellPlace). A listview's or
// treeview's value goes with the record.
void cell_fields(Fields &f, FlNotification *n, const FlTriggerValue &v)
{
    const bool list = fl_class_is(n->element->classRow, FL_TRAIT_LISTVIEW);
    const bool tree = fl_class_is(n->element->classRow, FL_TRAIT_TREEVIEW);
    const Word raw = list || tree ? v.extra : v.raw;
    const FlCellPlace place = FlCellPlace::unpack(uint32_t(raw));
    const long row = place.row;
    const int column = place.column;
    const bool checkbox = place.checkbox;
    if (list) f.number("row", row);
    if (tree) f.text("item", fl_tree_edited_id(n->element));
    f.number("column", column);
    if (checkbox) {
        f.number("triggervalue", place.checked ? 1 : 0);
        return;
    }
    size_t length = 0;
    const char *cell = list ? fl_list_cell(n->element, row, column, &length) : nullptr;
    const std::string text = tree   ? fl_tree_edited_cell(n->element, column)
                             : cell ? std::string(cell, length)
                                    : std::string();
    f.text("triggervalue", fl_strip_icon_prefix(text.c_str()));
}

// The dropped names as a table at 0, 1, 2, ...; the list is freed.
void file_list_field(Fields &f, FlNotification *n)
{
    fl_script().newTable(f.state, 0, 0);
    int64_t index = 0;
    for (const char *name = n->fileList; name && *name; name += std::strlen(name) + 1) {
        if (fl_push_text(f.state, name) != 1) {
            f.error = KS_ERR_MEMORY;
            break;
        }
        fl_script().setIndex(f.state, -2, index++);
    }
    fl_script().setField(f.state, f.table, "triggervalue");
    fl_system().freeMem(n->fileList);
    n->fileList = nullptr;
}

// A scroll canvas's pointer events: their pulse carries an FlPointerReport.
bool pointer_row(const FlNotification *n)
{
    const uint32_t tag = n->row->tag;
    return tag == fl_tag::ScrollcanvasPressed || tag == fl_tag::ScrollcanvasPress || tag == fl_tag::ScrollcanvasDrag ||
           tag == fl_tag::ScrollcanvasRelease || tag == fl_tag::ScrollcanvasWheel;
}

// The place in the virtual area, the qualifier keys held, and the wheel's steps as the trigger value.
void pointer_fields(Fields &f, const FlTriggerValue &v)
{
    const FlPointerReport report = FlPointerReport::unpack(v.raw);
    f.number("x", report.x);
    f.number("y", report.y);
    f.number("shift", report.shift ? 1 : 0);
    f.number("ctrl", report.ctrl ? 1 : 0);
    f.number("alt", report.alt ? 1 : 0);
    f.number("triggervalue", report.steps);
}

void trigger_field(Fields &f, FlNotification *n, const FlTriggerValue &v)
{
    const Word raw = v.raw;
    const uint32_t tag = n->row->tag;
    if (pointer_row(n)) {
        pointer_fields(f, v);
    } else if (named(n, "ValueChange") || named(n, "AbortEditing")) {
        cell_fields(f, n, v);
    } else if (fl_class_is(n->element->classRow, FL_TRAIT_TREEVIEW) &&
               (named(n, "Active") || named(n, "DoubleClick"))) {
        f.text("triggervalue", fl_tree_active_id(n->element));
    } else if (named(n, "TitleClick")) {
        f.number("triggervalue", v.extra);
    } else if (named(n, "DropFile")) {
        file_list_field(f, n);
    } else if (tag == kTagTexteditorColor) { // a Texteditor's alone
        f.number("triggervalue", raw & 0xFFFFFF);
    } else if (tag == tk::attr::TheBarHover) { // a toolbar's alone
        f.text("triggervalue", fl_toolbar_button_id(n->element, tk::SWord(raw)));
    } else if (tag == tk::attr::ContextMenuTrigger) {
        // The picked item's identifier: the one event of a context menu pick.
        const char *picked = fl_context_menu_pick(n);
        f.text("triggervalue", picked ? picked : "(none)");
    } else if (tag == tk::attr::StringContents || tag == tk::attr::StringAcknowledge) { // a Textentry's alone
        f.text("triggervalue", v.text ? v.text : reinterpret_cast<const char *>(raw));
    } else {
        f.number("triggervalue", int32_t(raw));
    }
}

// "notifydata": entries "name: value" separated by ";"; the first entry for
// this attribute gives the field.
void notify_data_field(Fields &f, const FlRecord *record, const char *name)
{
    const size_t nameLength = std::strlen(name);
    for (const char *p = record->notifyData; p && *p;) {
        while (*p == ' ') p++;
        if (strncasecmp(p, name, nameLength) == 0 && p[nameLength] == ':') {
            const char *value = p + nameLength + 1;
            while (*value == ' ') value++;
            const char *end = std::strchr(value, ';');
            f.text("notifydata", std::string(value, end ? size_t(end - value) : std::strlen(value)).c_str());
            return;
        }
        if (strncasecmp(p, name, nameLength) == 0) return;
        const char *next = std::strchr(p, ';');
        if (!next) return;
        p = next + 1;
    }
}

} // namespace

namespace {

int fields_with_value(ScriptState *state, FlNotification *n, int table, const FlTriggerValue &v)
{
    Fields f{state, table};
    const FlRecord *record = n->element;
    const char *name = n->row->name ? n->row->name : "";
    f.text("class", fl_record_class_name(record));
    f.text("attribute", name);
    f.text("id", record->id ? record->id : "(none)");
    if (n->parentText) {
        f.text("parent", n->parentText);
        fl_system().freeMem(n->parentText);
        n->parentText = nullptr;
    }
    // Where the files were dropped.
    if (named(n, "DropFile")) {
        const FlPointPlace at = FlPointPlace::unpack(v.extra);
        f.number("x", at.x);
        f.number("y", at.y);
    }
    trigger_field(f, n, v);
    if (record->userDataRef >= 0) {
        fl_script().pushReference(state, int(record->userDataRef));
        fl_script().setField(state, table, "tikouserdata");
    } else if (record->userDataText) {
        f.text("tikouserdata", record->userDataText);
    }
    if (record->notifyData && *name) notify_data_field(f, record, name);
    return f.error;
}

} // namespace

int fl_event_fields(ScriptState *state, FlNotification *n, int table)
{
    // No value travelled: the widget's value at the call.
    const FlTriggerValue now{fl_notification_value(n), n->extra, nullptr};
    return fields_with_value(state, n, table, now);
}

int fl_event_converter(ScriptState *state, KsEventType *, void *record)
{
    FlPostedEvent *posted = fl_take_posted(record);
    if (!posted) return 0;
    FlNotification *n = fl_posted_notification(posted);
    const int err = n->row ? fields_with_value(state, n, fl_script().top(state), *fl_posted_value(posted)) : 0;
    fl_free_posted(posted);
    return err;
}
