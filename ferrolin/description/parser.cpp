// The expat-driven parser: the level stack, element checks, attributes,
// character data with white-space folding, and the steps that close each
// kind of element.
#include "parser.h"
#include "../core/tags.h"

#include "../attributes/notifications.h"
#include "../attributes/table_search.h"
#include "../attributes/text_limit.h"
#include "../attributes/xml_attributes.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/text_encoding.h"
#include "../widgets/images.h"
#include "../widgets/styled_text.h"
#include "../widgets/text_codes.h"
#include "levels.h"
#include "reading_memory.h"
#include "record_freeing.h"
#include "toolkit/attributes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// The system's expat is built with DTD support; its header declares the
// entity amplification limits only under this name.
#ifndef XML_DTD
#define XML_DTD 1
#endif
#include <expat.h>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

// The class rows of the element names met last, under the kind of level they
// stood under, -1 for a name no class row takes there (an <item>, or a name
// that is an error): a description repeats a few names many times.
struct ClassMemo {
    char name[24];
    uint32_t kind;
    int row;
};
constexpr int kClassMemos = 8;

// The collected character data of the open elements with text, one after
// the other, in the reading's memory: an element's text starts where its
// level's `textStart` says and ends at `length` while it is the innermost.
// Closing the element copies its text out at its exact size and gives the
// room back to the element around it.
struct ParseContext {
    XML_Parser parser = nullptr;
    int error = 0;
    char *text = nullptr;
    size_t length = 0, capacity = 0;
    ClassMemo memos[kClassMemos] = {};
    int nextMemo = 0;
    // The items of the tree leaf being read: where each text starts in `text`
    // (they stay there until the leaf closes), its length and its icon.
    struct LeafItem {
        size_t start, length;
        int32_t icon;
    };
    std::vector<LeafItem> leafItems;
};

constexpr size_t kTextStep = 64;

// The error for an element that no row accepts, by the kind of the current level.
struct UnexpectedRow {
    uint32_t kinds;
    FlError error;
};
const UnexpectedRow kUnexpected[] = {
    {FL_KIND_ROOT, FL_ERR_APPLICATION_EXPECTED},
    {FL_KIND_APPLICATION, FL_ERR_APPLICATION_CHILD_EXPECTED},
    {FL_KIND_WINDOW | FL_KIND_PAGEVIEW, FL_ERR_GROUP_EXPECTED},
    {FL_KIND_MENUBAR, FL_ERR_MENU_EXPECTED},
    {FL_KIND_MENU | FL_KIND_STATUSBAR | FL_KIND_LISTVIEW_COLUMN | FL_KIND_ACCELERATOR, FL_ERR_ITEM_EXPECTED},
    {FL_KIND_WIDGET | FL_KIND_LINE_TEXT | FL_KIND_MULTILINE_TEXT | FL_KIND_MENU_ITEM | FL_KIND_ITEM |
         FL_KIND_TREEVIEW_COLUMN | FL_KIND_ITEM_LIST,
     FL_ERR_ELEMENT_NOT_ALLOWED},
    {FL_KIND_LISTVIEW, FL_ERR_COLUMN_EXPECTED},
    {FL_KIND_TOOLBAR, FL_ERR_BUTTON_EXPECTED},
    {FL_KIND_TREE_NODE, FL_ERR_NODE_OR_LEAF_EXPECTED},
    {FL_KIND_DYNAMIC_ROOT, FL_ERR_DYNAMIC_TYPE},
    {FL_KIND_TREEVIEW, FL_ERR_COLUMN_NODE_OR_LEAF_EXPECTED},
};

// The line of the element being read. Expat finds it by scanning the text
// since it was last asked, so it is asked for only when a message needs it.
int line_of(ParseContext *c) { return int(XML_GetCurrentLineNumber(c->parser)); }

void fail(ParseContext *c, int error)
{
    if (!c->error) c->error = error;
    XML_StopParser(c->parser, XML_FALSE);
}

FlLevel &current() { return fl_levels[fl_level]; }
FlRecord *current_record() { return static_cast<FlRecord *>(current().record); }

// A message whose argument is "\"name\" in line n!".
int error_in_line(FlError error, const char *name, int line)
{
    char argument[256];
    std::snprintf(argument, sizeof argument, "\"%s\" in line %d!", name, line);
    return fl_error_with_string(error, argument);
}

// The tag that receives the collected text of a class with text.
uint32_t text_tag(int classRow)
{
    const uint32_t own = fl_class_def(classRow).textTag;
    return own ? own : uint32_t(tk::attr::TextContents);
}

// The attribute pairs with their values in the system character set. A
// value that needs no conversion is read where expat keeps it; only the
// converted ones are copies of our own.
struct Attributes {
    static constexpr int kInline = 16;
    const char **pairs = nullptr; // name, value, ..., null
    const char *inlineValues[kInline] = {};
    const char **values = inlineValues;
    int count = 0;
    ~Attributes()
    {
        for (int i = 0; i < count; i++)
            if (values[i] && values[i] != pairs[i * 2 + 1]) fl_system().freeMem(const_cast<char *>(values[i]));
        if (values != inlineValues) fl_system().freeMem(values);
    }
    int convert(const XML_Char **given)
    {
        pairs = given;
        int n = 0;
        while (given[n * 2]) n++;
        if (n > kInline) {
            values = static_cast<const char **>(fl_system().allocMem(sizeof(char *) * size_t(n), 1, "xmlattrs"));
            if (!values) {
                values = inlineValues;
                return KS_ERR_MEMORY;
            }
        }
        count = n;
        for (int i = 0; i < n; i++) {
            const char *value = given[i * 2 + 1];
            if (!fl_has_high_bytes(value)) {
                values[i] = value;
                continue;
            }
            values[i] = fl_utf8_to_system(value, std::strlen(value));
            if (!values[i]) return KS_ERR_MEMORY;
        }
        return 0;
    }
    const char *name(int i) const { return pairs[i * 2]; }
};

char *copy_text(const char *text) { return fl_copy_text(text, std::strlen(text), "xmltext"); }

// Whether a name is `lower` (in lower case), ignoring case. Most names differ
// from it in their first byte, which is compared first.
bool is_name(const char *name, const char *lower)
{
    return (name[0] | 0x20) == lower[0] && strcasecmp(name, lower) == 0;
}

int parse_attributes(ParseContext *c, FlRecord *record, const Attributes &attributes)
{
    KsTagItem *list = nullptr;
    if (int err = fl_begin_tag_list(record->classRow, attributes.count, &list)) return err;
    record->tags = list; // zero-filled, so it is always ended and can always be freed
    KsTagItem *cursor = list;
    bool idGiven = record->idInBlock; // the first id came with the record (add_element)
    for (int i = 0; i < attributes.count; i++) {
        const char *name = attributes.name(i);
        const char *value = attributes.values[i];
        if (is_name(name, "id")) {
            if (idGiven) {
                idGiven = false;
                continue;
            }
            if (fl_find_object(value)) return fl_error_with_string(FL_ERR_ID_IN_USE, value);
            if (int err = fl_set_record_id(record, value)) return err;
        } else if (is_name(name, "userdata") || is_name(name, "notifydata")) {
            char *&slot = is_name(name, "userdata") ? record->userDataText : record->notifyData;
            if (slot) fl_system().freeMem(slot);
            if (!(slot = copy_text(value))) return KS_ERR_MEMORY;
        } else if (is_name(name, "notify")) {
            if (int err = fl_add_notify_list(record, value, line_of(c))) return err;
        } else {
            AttributeRow *row = fl_find_attribute(record->classRow, name, FL_ACCESS_INIT);
            if (!row) return error_in_line(FL_ERR_UNKNOWN_ATTRIBUTE, name, line_of(c));
            if (int err = fl_apply_xml_attribute(&cursor, row, value)) return err;
        }
    }
    // The defaults need the line only to name a missing required attribute. A
    // second run skips what the first one applied and stops at the same row.
    int err = fl_apply_class_defaults(record->classRow, list, &cursor, 0);
    if (err == fl_error(FL_ERR_ATTRIBUTE_REQUIRED))
        err = fl_apply_class_defaults(record->classRow, list, &cursor, line_of(c));
    if (err) return err;
    return fl_add_implicit_notifications(record);
}

// The common step behind every accepted element.
int add_element(ParseContext *c, int row, const Attributes &attributes)
{
    const uint32_t parentKind = current().typeBit;
    FlRecord *parent = current_record();
    if (fl_class_is(row, FL_TRAIT_MENU) && fl_level > 3) return fl_error(FL_ERR_SUBMENU_DEPTH);
    if (fl_class_is(row, FL_TRAIT_TREE_ENTRY) && parentKind == FL_KIND_TREEVIEW &&
        (!parent->firstChild || !fl_class_is(parent->firstChild->classRow, FL_TRAIT_TREE_COLUMN)))
        return fl_error(FL_ERR_COLUMN_EXPECTED);

    // A free id goes into the record's own block; one in use is left to
    // parse_attributes, which reports it in the order of the attributes.
    const char *id = nullptr;
    for (int i = 0; i < attributes.count && !id; i++)
        if (is_name(attributes.name(i), "id")) id = attributes.values[i];
    FlRecord *record = id && !fl_find_object(id) ? fl_new_record_with_id(row, id) : fl_new_record(row);
    if (!record) return KS_ERR_MEMORY;
    const bool menuish = fl_class_is(row, FL_TRAIT_APPLICATION_PART);
    if (parentKind == FL_KIND_DYNAMIC_ROOT || (menuish && parentKind == FL_KIND_APPLICATION)) {
        if (!fl_append_dynamic(record)) {
            fl_free_record_tree(record);
            return KS_ERR_MEMORY;
        }
    } else if (fl_classes[row].typeBit == FL_KIND_APPLICATION) {
        if (fl_registry.application) {
            fl_free_record_tree(record);
            return fl_error(FL_ERR_ONE_APPLICATION);
        }
        fl_registry.application = record;
    } else if (fl_class_is(row, FL_TRAIT_WINDOW) && parentKind == FL_KIND_APPLICATION) {
        fl_append_window(record);
    } else if (fl_class_is(row, FL_TRAIT_TREE_COLUMN)) {
        for (FlRecord *child = parent->firstChild; child; child = child->next)
            if (fl_class_is(child->classRow, FL_TRAIT_TREE_ENTRY)) {
                fl_free_record_tree(record);
                return fl_error(FL_ERR_COLUMNS_FIRST);
            }
        fl_append_child(parent, record);
    } else {
        fl_append_child(parent, record);
    }
    // From here the record belongs to the registry, which frees it after a failure.
    if (int err = parse_attributes(c, record, attributes)) return err;
    if (fl_class_is(row, FL_TRAIT_TREE_ENTRY) && !record->id) {
        FlRecord *tree = parent;
        while (!fl_class_is(tree->classRow, FL_TRAIT_TREEVIEW)) tree = tree->owner;
        tree->entryWithoutId = 1;
    }
    fl_level++;
    fl_levels[fl_level] = FlLevel{fl_classes[row].typeBit, record, c->length};
    return 0;
}

int item_step(ParseContext *c, const Attributes &attributes)
{
    FlRecord *owner = current_record();
    owner->itemIcon = -1;
    for (int i = 0; i < attributes.count; i++) {
        const char *name = attributes.name(i);
        if (fl_class_is(owner->classRow, FL_TRAIT_ITEM_ICONS) && is_name(name, "icon")) {
            const int32_t brush = int32_t(std::strtol(attributes.values[i], nullptr, 10));
            if (int err = fl_cache_brush_image(brush)) return err;
            owner->itemIcon = brush;
        } else {
            return error_in_line(FL_ERR_UNKNOWN_ATTRIBUTE, name, line_of(c));
        }
    }
    fl_level++;
    fl_levels[fl_level] = FlLevel{FL_KIND_ITEM, nullptr, c->length};
    return 0;
}

int unexpected(ParseContext *c, const char *name, const Attributes &attributes)
{
    const uint32_t kind = current().typeBit;
    if (kind == FL_KIND_ITEM_LIST && is_name(name, "item")) return item_step(c, attributes);
    for (const UnexpectedRow &row : kUnexpected)
        if (row.kinds & kind) return fl_error(row.error);
    char argument[256];
    std::snprintf(argument, sizeof argument, "<%s> in line %d!", name, line_of(c));
    return fl_error_with_string(FL_ERR_UNKNOWN_ELEMENT, argument);
}

// The class row of an element under a level of `kind`, or -1.
int class_row(ParseContext *c, const char *name, uint32_t kind)
{
    for (const ClassMemo &m : c->memos)
        if (m.kind == kind && std::strcmp(m.name, name) == 0) return m.row;
    int row = fl_alias_row(name, kind);
    if (row < 0) row = fl_find_class_row(name, kind);
    if (std::strlen(name) >= sizeof c->memos[0].name) return row;
    ClassMemo &m = c->memos[c->nextMemo];
    c->nextMemo = (c->nextMemo + 1) % kClassMemos;
    std::strcpy(m.name, name);
    m.kind = kind;
    m.row = row;
    return row;
}

void XMLCALL start_element(void *data, const XML_Char *name, const XML_Char **given)
{
    auto *c = static_cast<ParseContext *>(data);
    if (c->error) return;
    if (fl_level == FL_LEVELS - 1) return fail(c, fl_error(FL_ERR_NESTING_DEPTH));
    Attributes attributes;
    if (int err = attributes.convert(given)) return fail(c, err);
    const uint32_t kind = current().typeBit;
    const int row = class_row(c, name, kind);
    const int err = row >= 0 ? add_element(c, row, attributes) : unexpected(c, name, attributes);
    if (err) return fail(c, err);
    if (fl_class_is(row, FL_TRAIT_INNER_GROUP)) {
        const XML_Char *virtgroup[] = {
            "Horiz", fl_tag_data(current_record(), fl_tag::ScrollgroupHoriz) ? "True" : "False", nullptr};
        start_element(data, "_Virtgroup", virtgroup);
    }
}

// Makes room for `add` more bytes of text and its terminator. Doubling keeps
// a long text's collection linear (and the rooms left behind, at most as
// large as the last, in the reading's memory).
int reserve_text(ParseContext *c, size_t add)
{
    if (c->length + add < c->capacity) return 0;
    const size_t capacity = std::max(c->capacity * 2, c->length + add + kTextStep);
    auto *grown = static_cast<char *>(fl_reading_alloc(capacity));
    if (!grown) return KS_ERR_MEMORY;
    if (c->text) std::memcpy(grown, c->text, c->length);
    c->text = grown;
    c->capacity = capacity;
    return 0;
}

// Appends character data to the current level's text, folding white space:
// the text itself is the state, so the folding carries across chunks.
int collect_text(ParseContext *c, const char *bytes, size_t add)
{
    const size_t start = current().textStart;
    if (int err = fl_check_text_length(c->length - start + add)) return err;
    if (int err = reserve_text(c, add)) return err;
    char *t = c->text + start;
    size_t n = c->length - start;
    for (size_t i = 0; i < add; i++) {
        char ch = bytes[i];
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
        if (ch == ' ' &&
            (n == 0 || t[n - 1] == ' ' || (n >= 2 && t[n - 2] == '\\' && (t[n - 1] == 'n' || t[n - 1] == 't'))))
            continue;
        t[n++] = ch;
    }
    c->length = start + n;
    return 0;
}

void XMLCALL character_data(void *data, const XML_Char *bytes, int length)
{
    auto *c = static_cast<ParseContext *>(data);
    if (c->error) return;
    const size_t size = size_t(length);
    const uint32_t kind = current().typeBit;
    constexpr uint32_t kTextKinds = FL_KIND_LINE_TEXT | FL_KIND_MULTILINE_TEXT | FL_KIND_MENU_ITEM | FL_KIND_ITEM;
    if (!(kind & kTextKinds)) {
        // Only white space may stand between elements without text (any character set would agree).
        if (std::find_if(bytes, bytes + size, [](char ch) { return !std::strchr(" \t\r\n", ch) || !ch; }) !=
            bytes + size)
            fail(c, fl_error(FL_ERR_SYNTAX));
        return;
    }
    // Plain ASCII needs no conversion: the bytes are read where expat has them.
    bool plain = true;
    for (size_t i = 0; i < size && plain; i++) plain = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (plain) {
        if (int err = collect_text(c, bytes, size)) fail(c, err);
        return;
    }
    char *chunk = fl_utf8_to_system(bytes, size);
    if (!chunk) return fail(c, KS_ERR_MEMORY);
    const int err = collect_text(c, chunk, std::strlen(chunk));
    fl_system().freeMem(chunk);
    if (err) fail(c, err);
}

// The current level's collected text, taken through the escape codes (in
// place: they only shorten it); single-line kinds refuse control characters.
// The text stays where it is; the room after the level's start is free again.
// Collecting made every line break and tab a space, so only an escape code
// can bring one back: a text without a backslash is finished as it is.
int finish_text(ParseContext *c, bool singleLine, char **own, size_t *length)
{
    const size_t start = current().textStart;
    if (int err = reserve_text(c, 0)) return err;
    c->text[c->length] = 0;
    *own = c->text + start;
    *length = c->length - start;
    c->length = start;
    if (!std::memchr(*own, '\\', *length)) return 0;
    if (int err = fl_unescape_markup_text(own)) return err;
    if (singleLine && fl_has_control_characters(*own)) return fl_error(FL_ERR_INVALID_ELEMENT_CHARACTERS);
    *length = std::strlen(*own);
    return 0;
}

// The current level's finished text, copied out at its exact size.
int take_text(ParseContext *c, bool singleLine, char **text)
{
    *text = nullptr;
    char *own = nullptr;
    size_t length = 0;
    if (int err = finish_text(c, singleLine, &own, &length)) return err;
    *text = fl_copy_text(own, length, "xmltext");
    return *text ? 0 : KS_ERR_MEMORY;
}

// Appends an entry (and its icon) to an item-list record. The arrays grow by
// doubling, so a long list is read in linear time; they stay null-terminated.
int append_entry(FlRecord *owner, char *text, int32_t icon)
{
    const size_t n = owner->entryCount;
    if (int err = fl_reserve_entry(owner, "entries")) return err;
    if (fl_class_is(owner->classRow, FL_TRAIT_ITEM_ICONS)) owner->icons[n] = icon;
    owner->entries[n] = text;
    owner->entries[n + 1] = nullptr;
    owner->entryCount = n + 1;
    return 0;
}

int end_item(ParseContext *c)
{
    FlRecord *owner = static_cast<FlRecord *>(fl_levels[fl_level - 1].record);
    if (fl_class_is(owner->classRow, FL_TRAIT_TREE_ENTRY)) {
        // A leaf's item stays in the collected text until the leaf closes.
        char *own = nullptr;
        size_t length = 0;
        if (int err = finish_text(c, true, &own, &length)) return err;
        const size_t start = size_t(own - c->text);
        c->length = start + length + 1;
        c->leafItems.push_back({start, length, owner->itemIcon});
        return 0;
    }
    char *text = nullptr;
    if (int err = take_text(c, true, &text)) return err;
    if (int err = append_entry(owner, text, owner->itemIcon)) {
        fl_system().freeMem(text);
        return err;
    }
    return 0;
}

// The number of columns of the treeview around a record: its leading Column children.
size_t tree_columns(const FlRecord *record)
{
    const FlRecord *tree = record->owner;
    while (tree && !fl_class_is(tree->classRow, FL_TRAIT_TREEVIEW)) tree = tree->owner;
    size_t columns = 0;
    for (const FlRecord *child = tree ? tree->firstChild : nullptr;
         child && fl_class_is(child->classRow, FL_TRAIT_TREE_COLUMN); child = child->next)
        columns++;
    return columns;
}

// A leaf has an item for each column of its tree (the missing ones empty):
// its creation tag list (when its values are plain numbers), entries, their
// icons and their texts go into one block of the reading's memory (the tree
// copies them when it is filled), and the list's own block is freed at once,
// so the next leaf's list takes its place.
int end_leaf(ParseContext *c, FlRecord *record)
{
    const size_t count = c->leafItems.size(), columns = tree_columns(record);
    if (count > columns) return fl_error(FL_ERR_LEAF_ITEMS);
    size_t tags = 0;
    if (fl_tag_values_plain(record->classRow, record->tags))
        while (record->tags[tags].tag) tags++;
    size_t textBytes = columns - count;
    for (const auto &item : c->leafItems) textBytes += item.length + 1;
    const size_t tagsAt = 0, entriesAt = tags ? sizeof(KsTagItem) * (tags + 1) : 0;
    const size_t iconsAt = entriesAt + sizeof(char *) * (columns + 1), textsAt = iconsAt + sizeof(int32_t) * columns;
    auto *block = static_cast<char *>(fl_reading_alloc(textsAt + textBytes));
    if (!block) return KS_ERR_MEMORY;
    if (tags) {
        auto *list = reinterpret_cast<KsTagItem *>(block + tagsAt);
        std::memcpy(list, record->tags, sizeof(KsTagItem) * (tags + 1));
        fl_system().freeMem(record->tags);
        record->tags = list;
        record->tagsInBlock = 1;
    }
    record->entries = reinterpret_cast<char **>(block + entriesAt);
    record->icons = reinterpret_cast<int32_t *>(block + iconsAt);
    record->entriesInBlock = 1;
    record->entryCount = columns;
    char *next = block + textsAt;
    for (size_t i = 0; i < columns; i++) {
        const char *text = i < count ? c->text + c->leafItems[i].start : "";
        const size_t length = (i < count ? c->leafItems[i].length : 0) + 1;
        record->entries[i] = static_cast<char *>(std::memcpy(next, text, length));
        record->icons[i] = i < count ? c->leafItems[i].icon : -1;
        next += length;
    }
    record->entries[columns] = nullptr;
    c->leafItems.clear();
    c->length = current().textStart;
    return 0;
}

int end_item_list(ParseContext *c, FlRecord *record)
{
    if (fl_class_is(record->classRow, FL_TRAIT_NEEDS_ITEM) && record->entryCount == 0)
        return fl_error(FL_ERR_NEED_ITEM);
    if (fl_class_is(record->classRow, FL_TRAIT_TREE_ENTRY))
        if (int err = end_leaf(c, record)) return err;
    if (!record->entries) { // an empty list is still a list
        record->entries = static_cast<char **>(fl_system().allocMem(sizeof(char *), 1, "entries"));
        if (!record->entries) return KS_ERR_MEMORY;
    }
    const uint32_t tag = fl_class_def(record->classRow).entriesTag;
    fl_replace_tag_value(record->classRow, record->tags, tag, reinterpret_cast<uintptr_t>(record->entries));
    return 0;
}

int end_text(ParseContext *c, FlRecord *record, uint32_t kind)
{
    char *text = nullptr;
    if (int err = take_text(c, kind != FL_KIND_MULTILINE_TEXT, &text)) return err;
    if (fl_is_styled_text(record->classRow, text_tag(record->classRow)))
        if (int err = fl_carry_styles(&text)) {
            fl_system().freeMem(text);
            return err;
        }
    if (!fl_replace_tag_value(record->classRow, record->tags, text_tag(record->classRow),
                              reinterpret_cast<uintptr_t>(text)))
        fl_system().freeMem(text);
    return 0;
}

void rename_tag(KsTagItem *list, uint32_t from, uint32_t to)
{
    for (KsTagItem *t = list; t && t->tag; t++)
        if (t->tag == from) t->tag = to;
}

size_t child_count(const FlRecord *record)
{
    size_t n = 0;
    for (const FlRecord *child = record->firstChild; child; child = child->next) n++;
    return n;
}

int end_level(ParseContext *c, const char *name)
{
    const uint32_t kind = current().typeBit;
    FlRecord *record = current_record();
    switch (kind) {
    case FL_KIND_ITEM: return end_item(c);
    case FL_KIND_ITEM_LIST: return end_item_list(c, record);
    case FL_KIND_LINE_TEXT:
    case FL_KIND_MULTILINE_TEXT:
    case FL_KIND_MENU_ITEM: return end_text(c, record, kind);
    case FL_KIND_MENU:
        if (fl_levels[fl_level - 1].typeBit == FL_KIND_MENU || is_name(name, "submenu")) {
            rename_tag(record->tags, tk::attr::MenuTitle, tk::attr::ItemTitle);
            rename_tag(record->tags, tk::attr::MenuEnabled, tk::attr::ItemEnabled);
            const int row = fl_class_def(record->classRow).submenuRow;
            record->classRow = row;
            record->submenu = 1;
        }
        return 0;
    case FL_KIND_TOOLBAR: return record->firstChild ? 0 : fl_error(FL_ERR_BUTTON_EXPECTED);
    case FL_KIND_LISTVIEW:
    case FL_KIND_TREEVIEW: return record->firstChild ? 0 : fl_error(FL_ERR_COLUMN_EXPECTED);
    case FL_KIND_STATUSBAR:
    case FL_KIND_ACCELERATOR: return record->firstChild ? 0 : fl_error(FL_ERR_ITEM_EXPECTED);
    case FL_KIND_LISTVIEW_COLUMN: {
        const FlRecord *first = record->owner ? record->owner->firstChild : nullptr;
        if (first && first != record && child_count(first) != child_count(record))
            return fl_error(FL_ERR_COLUMN_ITEMS_UNBALANCED);
        return 0;
    }
    default: return 0;
    }
}

void close_level(ParseContext *c, const char *name)
{
    if (fl_level == 0) return; // expat only reports end tags it has seen open
    if (int err = end_level(c, name)) return fail(c, err);
    fl_level--;
}

// Whether the current level is the virtual group the parser opened inside an
// element of a class with one (start_element): nothing else stands directly
// in such an element, and the group closes with it.
bool in_inner_group()
{
    const auto *outer = fl_level >= 2 ? static_cast<const FlRecord *>(fl_levels[fl_level - 1].record) : nullptr;
    return outer && fl_class_is(outer->classRow, FL_TRAIT_INNER_GROUP);
}

void XMLCALL end_element(void *data, const XML_Char *name)
{
    auto *c = static_cast<ParseContext *>(data);
    if (c->error) return;
    if (in_inner_group()) close_level(c, "_Virtgroup");
    if (!c->error) close_level(c, name);
}

// Expat's own memory is the reading's: a block keeps its size in front of it,
// so that growing it can copy it; nothing is given back before the whole.
constexpr size_t kSizeRoom = 16;

void *reading_malloc(size_t size)
{
    auto *block = static_cast<char *>(fl_reading_alloc(kSizeRoom + size));
    if (!block) return nullptr;
    *reinterpret_cast<size_t *>(block) = size;
    return block + kSizeRoom;
}

void *reading_realloc(void *block, size_t size)
{
    const size_t old = block ? *reinterpret_cast<size_t *>(static_cast<char *>(block) - kSizeRoom) : 0;
    if (block && size <= old) return block;
    void *grown = reading_malloc(size);
    if (grown && block) std::memcpy(grown, block, old);
    return grown;
}

void reading_free(void *) {}

const XML_Memory_Handling_Suite kReadingMemory = {reading_malloc, reading_realloc, reading_free};

// Expat copies what it is given into a buffer of its own: given in pieces of
// this size, the buffer stays small however long the description is.
constexpr size_t kPiece = 64 * 1024;

} // namespace

int fl_parse_description(const char *xml, uint32_t rootKind)
{
    FlReadingMemory memory;
    fl_level = 0;
    fl_levels[0] = FlLevel{rootKind, nullptr, 0};
    XML_Parser parser = XML_ParserCreate_MM(nullptr, &kReadingMemory, nullptr);
    if (!parser) return fl_error(FL_ERR_XML_PARSER_CREATE);
    ParseContext context;
    context.parser = parser;
    // Descriptions use no entities to speak of: an entity that expands a small input into a large output is
    // refused as soon as the output passes 64 KB.
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, 64 * 1024);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, 4.0f);
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(parser, start_element, end_element);
    XML_SetCharacterDataHandler(parser, character_data);
    const size_t length = std::strlen(xml);
    XML_Status status = XML_STATUS_OK;
    for (size_t at = 0; status == XML_STATUS_OK && !context.error;) {
        const size_t piece = std::min(kPiece, length - at);
        status = XML_Parse(parser, xml + at, int(piece), XML_FALSE);
        at += piece;
        if (at == length) break;
    }
    if (status != XML_STATUS_ERROR && !context.error) {
        XML_ParserFree(parser);
        return fl_level != 0 ? fl_error(FL_ERR_DECLARATIONS_UNBALANCED) : 0;
    }
    const int at = int(XML_GetCurrentLineNumber(parser));
    int error = context.error;
    if (!error) {
        char message[1024];
        std::snprintf(message, sizeof message, "%s (line: %d)", XML_ErrorString(XML_GetErrorCode(parser)), at);
        error = fl_error_with_string(FL_ERR_PARSE_XML, message);
    } else if (error != fl_error(FL_ERR_BRUSH_DATA)) {
        fl_system().setErrorNumber(at);
    }
    XML_ParserFree(parser);
    return error;
}
