// tiko.Set and tiko.Get: attributes of an object by id, through its class's
// attribute tables, converted between script values and tag data.
#include "set_get.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/commands.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/script_values.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "../widgets/button_icon.h"
#include "../widgets/images.h"
#include "../widgets/listview.h"
#include "../widgets/method_handlers.h"
#include "../widgets/pageview.h"
#include "../widgets/styled_text.h"
#include "../widgets/text_codes.h"
#include "../widgets/texteditor.h"
#include "../widgets/toolbar.h"
#include "../widgets/treeview.h"
#include "methods.h"
#include "named_values.h"
#include "notifications.h"
#include "table_search.h"
#include "text_limit.h"
#include "toolkit/attributes.h"
#include "toolkit/editor.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <cstring>
#include <string>
#include <strings.h>

namespace {

using tk::Word;

constexpr int kMaxPairs = 64;
// The widget layer's tags Set and Get treat on their own, and the plugin's own.
constexpr uint32_t kTagIgnore = tk::kTagIgnore, kTagNoNotify = tk::attr::NoNotify;
constexpr uint32_t kTagContextMenu = tk::attr::ContextMenu;
constexpr uint32_t kTagActiveObject = tk::attr::WinActiveObject, kTagDefaultObject = tk::attr::WinDefaultObject;
constexpr uint32_t kTagSleep = tk::attr::AppSleep;
constexpr uint32_t kTagSliderMax = tk::attr::NumericMax;

// Values Get reads from the creation tag list rather than from the object, for
// every class (a class's own are in its definition).
const uint32_t kRememberedByAll[] = {
    kTagSleep,
    fl_tag::DropTarget,
};

// The class's row for a tag Set sends under another number, or null.
const FlLayerTag *layer_row(int classRow, uint32_t tag)
{
    for (const FlLayerTag *row = fl_class_def(classRow).layerTags; row && row->tag; row++)
        if (row->tag == tag) return row;
    return nullptr;
}

} // namespace

uint32_t fl_layer_tag(int classRow, uint32_t tag)
{
    const FlLayerTag *row = layer_row(classRow, tag);
    return row ? row->layerTag : tag;
}

namespace {

uintptr_t layer_value(int classRow, uint32_t tag, uintptr_t value)
{
    const FlLayerTag *row = layer_row(classRow, tag);
    return row && row->layerValue ? row->layerValue(value) : value;
}

bool remembered(int classRow, uint32_t tag)
{
    if (fl_class_is(classRow, FL_TRAIT_COLUMN)) return true;
    for (uint32_t own : kRememberedByAll)
        if (own == tag) return true;
    for (const uint32_t *own = fl_class_def(classRow).rememberedTags; own && *own; own++)
        if (*own == tag) return true;
    return false;
}

// The row Set and Get use for a name: the record's own table first (only it
// reaches OwnClassOnly rows), then the generic and base class tables.
AttributeRow *find_row(const FlRecord *record, const char *name, uint32_t need)
{
    AttributeRow *tables[3];
    fl_search_tables(fl_classes[record->classRow].attributes, record->classRow, tables);
    for (int i = 0; i < 3; i++)
        if (AttributeRow *row = fl_find_in_table(tables[i], name, need, i == 0)) return row;
    return nullptr;
}

// The record whose toolkit object this is, anywhere in the registry.
FlRecord *record_of_object(FlRecord *record, tk::Object *object)
{
    if (!record) return nullptr;
    if (record->object == object) return record;
    for (FlRecord *child = record->firstChild; child; child = child->next)
        if (FlRecord *found = record_of_object(child, object)) return found;
    return nullptr;
}

FlRecord *record_of_object(tk::Object *object)
{
    if (!object) return nullptr;
    for (FlRecord *window = fl_registry.windows; window; window = window->next)
        if (FlRecord *found = record_of_object(window, object)) return found;
    for (FlDynamicNode *node = fl_registry.dynamics; node; node = node->next)
        if (FlRecord *found = record_of_object(node->record, object)) return found;
    return nullptr;
}

// One value of a Set call, already in the system character set.
struct Value {
    int type = KS_TYPE_NIL;
    double number = 0;
    const char *text = nullptr; // a string, or a number's text
};

// The data of a Set pair, and whether the list owns it (a copy).
struct Converted {
    uint32_t tag;
    uintptr_t data;
    bool owned;
};

// Tag data of a 32-bit value: negative values stay negative in the wider word.
uintptr_t word(int32_t value) { return uintptr_t(intptr_t(value)); }

int32_t number_of(const Value &v)
{
    if (v.type == KS_TYPE_NUMBER) return fl_script_number(v.number);
    return v.text ? fl_decimal(v.text) : 0;
}

char *copy_text(const char *text) { return fl_copy_text(text, std::strlen(text), "setstr"); }

// Turns a detached menu into the context menu of an object: a strip around it.
int context_menu(const char *id, uintptr_t *data)
{
    if (std::strcmp(id, "(none)") == 0) {
        *data = 0;
        return 0;
    }
    FlRecord *menu = fl_find_object(id);
    if (!menu) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    if (!fl_class_is(menu->classRow, FL_TRAIT_MENU)) return fl_error_with_string(FL_ERR_NOT_MENU, id);
    if (menu->useState == FL_ATTACHED) return fl_error_with_string(FL_ERR_MENUBAR_USED, id);
    if (menu->useState != FL_CONTEXT_MENU) {
        tk::Object *strip = tk::newObject(
            "Menustrip.mui",
            tk::TagList{{tk::attr::FamilyChild, reinterpret_cast<Word>(menu->object)}, {tk::kTagDone, 0}}.data());
        if (!strip) return fl_error(FL_ERR_CONTEXT_MENU);
        menu->outer = strip;
        menu->useState = FL_CONTEXT_MENU;
    }
    *data = reinterpret_cast<uintptr_t>(menu->outer);
    return 0;
}

// A context menu reports its picks through the object's "__ContextMenu"
// notification: made and installed with the menu, silenced without it.
int context_menu_notification(FlRecord *record, bool on)
{
    if (on)
        if (int err = fl_add_notification_by_tag(record, tk::attr::ContextMenuTrigger, true)) return err;
    for (FlNotification *n = record->notifications; n; n = n->next)
        if (n->row && n->row->tag == tk::attr::ContextMenuTrigger) {
            if (on) fl_install_notification(n);
            n->inactive = on ? 0 : 1;
        }
    return 0;
}

int convert_set(FlRecord *record, AttributeRow *row, const Value &v, Converted *out)
{
    out->tag = row->tag;
    const char *text = v.text ? v.text : "";
    // A tree's active entry by id; a node's name and icon go to its entry before they are kept.
    bool tree = false;
    if (int err = fl_tree_set(record, row->tag, v.text, number_of(v), &out->data, &tree)) return err;
    if (tree) return 0;
    switch (row->type) {
    case FL_TYPE_TEXT: {
        if (row->tag == kTagContextMenu) return context_menu(text, &out->data);
        if (row->tag == kTagActiveObject || row->tag == kTagDefaultObject) {
            FlRecord *target = fl_find_object(text);
            if (!target) return fl_error_with_string(FL_ERR_NO_OBJECT, text);
            out->data = reinterpret_cast<uintptr_t>(target->object);
            return 0;
        }
        if ((row->access & FL_ACCESS_SINGLE_LINE) && fl_has_control_characters(text))
            return fl_error(FL_ERR_INVALID_STRING_CHARACTERS);
        if (int err = fl_check_text_length(std::strlen(text))) return err;
        char *copy = copy_text(text);
        if (!copy) return KS_ERR_MEMORY;
        out->data = reinterpret_cast<uintptr_t>(copy);
        out->owned = true;
        return 0;
    }
    case FL_TYPE_CHOICE: {
        int32_t value = 0;
        if (int err = fl_choice(fl_names(*row), text, &value)) return err;
        out->data = word(value);
        return 0;
    }
    case FL_TYPE_NUMBER_OR_NAME: {
        int32_t value = 0;
        if (v.type == KS_TYPE_NUMBER)
            value = fl_script_number(v.number);
        else if (int err = fl_number_or_name(fl_names(*row), text, &value))
            return err;
        out->data = word(value);
        return 0;
    }
    case FL_TYPE_COLOUR: {
        auto *components = static_cast<uint32_t *>(fl_system().allocMem(3 * sizeof(uint32_t), 0, "setcolor"));
        if (!components) return KS_ERR_MEMORY;
        fl_spread_colour(uint32_t(number_of(v)) & 0xFFFFFF, components);
        out->data = reinterpret_cast<uintptr_t>(components);
        out->owned = true;
        return 0;
    }
    case FL_TYPE_INVERTED_BOOLEAN: out->data = number_of(v) == 0 ? 1 : 0; return 0;
    default: out->data = word(number_of(v)); break;
    }
    if (row->tag == fl_tag::GroupIcon) {
        record->groupIcon = number_of(v);
        out->tag = kTagIgnore; // the group's picture comes with the images
    } else if (row->tag == kTagSleep) {
        const Word now = tk::getOr(record->object, kTagSleep, 0);
        if ((now != 0) == (out->data != 0)) out->tag = kTagIgnore;
    } else if (row->tag == fl_tag::ImageBrush) {
        if (int err = fl_check_brush_readable(int32_t(out->data))) return err;
    }
    return 0;
}

// Keeps a pair in the creation tag list, where Get finds what the object cannot answer.
int remember(FlRecord *record, uint32_t tag, uintptr_t data, bool owned)
{
    if (KsTagItem *item = fl_tag_item(record, tag)) {
        // A copy replaces a copy: the list owned the old one as it owns the new one.
        if (owned && item->data && item->data != data) fl_system().freeMem(reinterpret_cast<void *>(item->data));
        item->data = data;
        return 0;
    }
    size_t n = 0;
    while (record->tags && record->tags[n].tag) n++;
    auto *grown = static_cast<KsTagItem *>(fl_system().allocMem((n + 2) * sizeof(KsTagItem), 1, "taglist"));
    if (!grown) return KS_ERR_MEMORY;
    if (n) std::memcpy(grown, record->tags, n * sizeof(KsTagItem));
    grown[n] = KsTagItem{tag, data};
    if (record->tags) fl_system().freeMem(record->tags);
    record->tags = grown;
    return 0;
}

Value read_value(ScriptState *state, int position)
{
    Value v;
    v.type = fl_script().typeOf(state, position);
    size_t length;
    if (v.type == KS_TYPE_NUMBER) {
        int isNumber = 0;
        v.number = fl_script().toNumber(state, position, &isNumber);
    } else if (v.type == KS_TYPE_STRING) {
        // Only a string is read as text: reading a number as text would turn the script's value into a string.
        v.text = fl_script().toString(state, position, &length);
    }
    if (v.type == KS_TYPE_BOOLEAN && fl_script().toBoolean) {
        // A truth value is the number 1 or 0.
        v.type = KS_TYPE_NUMBER;
        v.number = fl_script().toBoolean(state, position);
    }
    return v;
}

// Built-in names of Set: handled here, they send nothing. They are ASCII, so an ASCII
// comparison ignoring case is the whole rule.
int set_builtin(ScriptState *state, FlRecord *record, const char *name, int position, const Value &v, Converted *out,
                bool *handled)
{
    *handled = true;
    if (strcasecmp(name, "userdata") == 0) {
        if (record->userDataRef >= 0) fl_script().unreference(state, int(record->userDataRef));
        fl_script().pushValue(state, position);
        record->userDataRef = fl_script().reference(state);
        return 0;
    }
    if (strcasecmp(name, "notifydata") == 0) {
        char *copy = copy_text(v.text ? v.text : "");
        if (!copy) return KS_ERR_MEMORY;
        if (record->notifyData) fl_system().freeMem(record->notifyData);
        record->notifyData = copy;
        return 0;
    }
    if (strcasecmp(name, "nonotify") == 0) {
        out->tag = kTagNoNotify;
        out->data = word(number_of(v));
        return 0;
    }
    *handled = false;
    return 0;
}

// The texts of a Set call's values converted to the system character set (UTF-8 mode).
struct SystemTexts {
    char *texts[kMaxPairs];
    int count = 0;
    ~SystemTexts()
    {
        for (int i = 0; i < count; i++) fl_system().freeMem(texts[i]);
    }
};

// A button's new label keeps the button's icon in its place.
int keep_button_icon(const FlRecord *record, Converted *item)
{
    char *shown = nullptr;
    if (int err = fl_button_with_icon(record, reinterpret_cast<const char *>(item->data), &shown)) return err;
    if (!shown) return 0;
    fl_system().freeMem(reinterpret_cast<void *>(item->data));
    item->data = reinterpret_cast<uintptr_t>(shown);
    return 0;
}

// A Kestrune widget given a display number: the display must have attached;
// then the group holding the widget is laid out again for the display's size.
int display_attached(FlRecord *record, int32_t number)
{
    if (!record->object || !tk::getOr(record->object, fl_tag::KestruneHandle, 0))
        return fl_error_with_number(FL_ERR_DISPLAY_NOT_FOUND, number);
    if (tk::Object *group = record->object->parent) {
        tk::doMethod(group, tk::method::GroupInitChange);
        tk::doMethod(group, tk::method::GroupExitChange2, 1);
    }
    return 0;
}

void free_converted(Converted *items, int count)
{
    for (int i = 0; i < count; i++)
        if (items[i].owned) fl_system().freeMem(reinterpret_cast<void *>(items[i].data));
}

} // namespace

int fl_context_menu_strip(const char *id, uintptr_t *data) { return context_menu(id, data); }

FL_COMMAND(Set)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *id = fl_script().checkString(state, 1, &length);
    FlRecord *record = fl_find_object(id);
    if (!record) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    const int count = fl_script().argCount(state);
    const int pairs = count / 2;
    if (pairs > kMaxPairs) return KS_ERR_TOO_MANY_ARGS;
    // Every name is checked before anything is copied: a bad one raises its
    // script error while this command holds nothing.
    for (int p = 0; p < pairs; p++) fl_script().checkString(state, 2 + p * 2, &length);

    SystemTexts converted;
    Converted items[kMaxPairs];
    for (int p = 0; p < pairs; p++) {
        const int at = 2 + p * 2;
        const char *name = fl_script().checkString(state, at, &length);
        Value v = read_value(state, at + 1);
        items[p] = Converted{kTagIgnore, 0, false};
        if (fl.utf8 && v.type == KS_TYPE_STRING && v.text && fl_has_high_bytes(v.text)) {
            char *text = fl_utf8_to_system(v.text, std::strlen(v.text));
            if (!text) {
                free_converted(items, p);
                return KS_ERR_MEMORY;
            }
            v.text = converted.texts[converted.count++] = text;
        }
        bool handled = false;
        int err = set_builtin(state, record, name, at + 1, v, &items[p], &handled);
        if (!err && !handled) {
            AttributeRow *row = find_row(record, name, FL_ACCESS_SET);
            err = row ? convert_set(record, row, v, &items[p])
                      : fl_error_with_string(FL_ERR_ATTRIBUTE_NOT_RECOGNIZED, name);
            if (!err && items[p].owned && fl_is_styled_text(record->classRow, row->tag))
                err = fl_carry_styles(reinterpret_cast<char **>(&items[p].data));
            if (!err && items[p].owned && row->tag == fl_tag::ButtonText) err = keep_button_icon(record, &items[p]);
            // A radio menu item (one that excludes others) is not unticked by a script: picking another does that.
            if (!err && fl_class_is(record->classRow, FL_TRAIT_MENU_ITEM) && row->tag == tk::attr::ItemChecked &&
                !items[p].data && record->object && tk::getOr(record->object, tk::attr::ItemExclude, 0))
                items[p].tag = kTagIgnore;
        }
        if (err) {
            free_converted(items, p + 1);
            return err;
        }
    }
    // A Slider "Max" followed by a no-notify item is sent after it, so it does not notify.
    for (int p = 0; p + 1 < pairs; p++)
        if (items[p].tag == kTagSliderMax)
            for (int q = p + 1; q < pairs; q++)
                if (items[q].tag == kTagNoNotify && items[q].data) std::swap(items[p], items[q]);

    tk::TagItem list[kMaxPairs + 1];
    for (int p = 0; p < pairs; p++)
        list[p] = tk::TagItem{fl_layer_tag(record->classRow, items[p].tag),
                              layer_value(record->classRow, items[p].tag, items[p].data)};
    list[pairs] = tk::TagItem{tk::kTagDone, 0};
    // The outer object of an HTML view speaks for it; a leaf's attributes live in its tree.
    const FlClassDef &def = fl_class_def(record->classRow);
    if (def.setAttributes) // a toolbar's button is set through its bar
        def.setAttributes(record, list);
    else if (tk::Object *target = record->object ? fl_method_target(record) : nullptr)
        tk::setAttrs(target, list);
    if (def.afterSet) def.afterSet(record, list);
    int result = 0;
    for (int p = 0; p < pairs; p++)
        if (items[p].tag == kTagContextMenu) result = context_menu_notification(record, items[p].data != 0);
    for (int p = 0; p < pairs && !result; p++)
        if (items[p].tag == fl_tag::KestruneDisplay) result = display_attached(record, int32_t(items[p].data));
    for (int p = 0; p < pairs; p++) {
        const Converted &c = items[p];
        if (c.tag == kTagIgnore || c.tag == kTagNoNotify) continue;
        if (c.owned || remembered(record->classRow, c.tag) || c.tag == fl_tag::NodeIcon) {
            if (int err = remember(record, c.tag, c.data, c.owned)) {
                if (c.owned) fl_system().freeMem(reinterpret_cast<void *>(c.data));
                result = result ? result : err;
            }
        }
    }
    // A column's width, hiding, alignment or title shows through its listview's format and title row.
    if (def.columnsChanged && !result) result = def.columnsChanged(record);
    for (int p = 0; p < pairs; p++)
        if (items[p].tag == fl_tag::GroupTitle || items[p].tag == kTagIgnore) {
            fl_pageview_page_changed(record);
            break;
        }
    return result;
}

namespace {

int push_number(ScriptState *state, int64_t n)
{
    fl_script().pushInteger(state, n);
    return 1;
}

int get_row(ScriptState *state, FlRecord *record, AttributeRow *row)
{
    Word raw = 0;
    KsTagItem *kept = fl_tag_item(record, row->tag);
    bool tree = false;
    const int pushed = fl_tree_get(state, record, row->tag, &tree);
    if (tree) return pushed;
    if (row->tag == fl_tag::GroupIcon) {
        return push_number(state, record->groupIcon);
    } else if (row->tag == fl_tag::Count) {
        return push_number(state, fl_entry_count(record));
    } else if (const auto get = fl_class_def(record->classRow).getAttribute; get && get(record, row->tag, &raw)) {
        // what the class holds itself: a toolbar button's state, a listview column's hiding
    } else if (remembered(record->classRow, row->tag)) {
        raw = kept ? kept->data : 0;
    } else if (!record->object || !tk::get(fl_method_target(record), fl_layer_tag(record->classRow, row->tag), &raw)) {
        raw = kept ? kept->data : 0; // what the object does not know, the description or a Set gave
    }
    switch (row->type) {
    case FL_TYPE_TEXT:
        if (row->tag == kTagActiveObject || row->tag == kTagDefaultObject) {
            FlRecord *target = record_of_object(reinterpret_cast<tk::Object *>(raw));
            return fl_push_text(state, target && target->id ? target->id : "");
        }
        if (fl_is_styled_text(record->classRow, row->tag))
            return fl_push_styled_text(state, reinterpret_cast<const char *>(raw));
        if (row->tag == fl_tag::ButtonText) // only a Button has it
            return fl_push_text(state, fl_button_label(reinterpret_cast<const char *>(raw)).c_str());
        return fl_push_text(state, fl_strip_icon_prefix(reinterpret_cast<const char *>(raw)));
    case FL_TYPE_CHOICE: {
        const char *name = fl_name_of(fl_names(*row), int32_t(raw));
        return fl_push_text(state, name ? name : "???");
    }
    case FL_TYPE_NUMBER_OR_NAME: {
        const char *name = (row->access & FL_ACCESS_NUMERIC_GET) ? nullptr : fl_name_of(fl_names(*row), int32_t(raw));
        return name ? fl_push_text(state, name) : push_number(state, int32_t(raw));
    }
    case FL_TYPE_INVERTED_BOOLEAN: return push_number(state, raw == 0 ? 1 : 0);
    case FL_TYPE_COLOUR:
        return push_number(state, raw ? fl_collect_colour(reinterpret_cast<const uint32_t *>(raw)) : 0);
    default: return push_number(state, int32_t(raw));
    }
}

} // namespace

FL_COMMAND(Get)
{
    FlRecord *record;
    const char *name;
    if (int err = fl_object_and_name(state, &record, &name)) return err;
    if (strcasecmp(name, "userdata") == 0) {
        if (record->userDataRef >= 0) {
            fl_script().pushReference(state, int(record->userDataRef));
            return 1;
        }
        return record->userDataText ? fl_push_text(state, record->userDataText) : 0;
    }
    if (strcasecmp(name, "notifydata") == 0) return fl_push_text(state, record->notifyData);
    if (strcasecmp(name, "class") == 0) return fl_push_text(state, fl_record_class_name(record));
    AttributeRow *row = find_row(record, name, FL_ACCESS_GET);
    if (!row) return fl_error_with_string(FL_ERR_ATTRIBUTE_NOT_RECOGNIZED, name);
    return get_row(state, record, row);
}
