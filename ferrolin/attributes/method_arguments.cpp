// The script arguments of a method call turned into message words, one rule
// per parameter kind. A missing argument reads as the host reads an absent
// one: nil, so 0 for numbers and the empty text for texts.
#include "../core/tags.h"
#include "methods.h"

#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/script_values.h"
#include "../core/text_encoding.h"
#include "../widgets/text_codes.h"
#include "named_values.h"
#include "text_limit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

uintptr_t word_of(int32_t value) { return uintptr_t(intptr_t(value)); }

// The next script argument's position, and whether the script gave it.
int take_position(FlMethodCall *call) { return call->nextArgument++; }

bool given(const FlMethodCall *call, int position) { return position <= call->argumentCount; }

int type_at(const FlMethodCall *call, int position)
{
    return given(call, position) ? fl_script().typeOf(call->state, position) : KS_TYPE_NIL;
}

// A text argument in the system character set. A number reads as its decimal
// text; anything else but a string as the empty text. 0, 1000, or "Text too
// long!" for a text over the limit of a single text.
int read_text(FlMethodCall *call, int position, const char **text)
{
    *text = "";
    if (!given(call, position)) return 0;
    // Only strings and numbers have a text: anything else answers none.
    size_t length = 0;
    const char *raw = fl_script().toString(call->state, position, &length);
    if (!raw) return 0;
    if (int err = fl_check_text_length(length)) return err;
    *text = raw;
    const auto high = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    if (!fl.utf8 || std::none_of(raw, raw + length, high)) return 0;
    char *converted = fl_utf8_to_system(raw, length);
    if (!converted || !fl_method_keep(call, converted)) return KS_ERR_MEMORY;
    *text = converted;
    return 0;
}

int32_t read_number(FlMethodCall *call, int position)
{
    int isNumber = 0;
    switch (type_at(call, position)) {
    case KS_TYPE_NUMBER:
    case KS_TYPE_STRING: return fl_script_number(fl_script().toNumber(call->state, position, &isNumber));
    case KS_TYPE_BOOLEAN: return fl_script().toBoolean(call->state, position);
    default: return 0;
    }
}

// The argument's position as the "%s" argument of a message.
int position_error(FlError error, int position)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", position);
    return fl_error_with_string(error, text);
}

tk::Object *placed(const FlRecord *record) { return record->outer ? record->outer : record->object; }

using Converter = int (*)(FlMethodCall *call, const MethodParam &slot, uintptr_t *word);

int number(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    *word = word_of(read_number(call, take_position(call)));
    return 0;
}

int text(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    const char *value;
    if (int err = read_text(call, take_position(call), &value)) return err;
    *word = reinterpret_cast<uintptr_t>(value);
    return 0;
}

// Reads the next argument as a text and converts it with a named-value rule.
int named(FlMethodCall *call, const MethodParam &slot, uintptr_t *word,
          int (*rule)(const EnumEntry *, const char *, int32_t *))
{
    const char *value;
    if (int err = read_text(call, take_position(call), &value)) return err;
    int32_t n = 0;
    if (int err = rule(fl_names(slot), value, &n)) return err;
    *word = word_of(n);
    return 0;
}

int name(FlMethodCall *call, const MethodParam &slot, uintptr_t *word) { return named(call, slot, word, fl_choice); }
int flag_names(FlMethodCall *call, const MethodParam &slot, uintptr_t *word)
{
    return named(call, slot, word, fl_flag_set);
}

int number_or_name(FlMethodCall *call, const MethodParam &slot, uintptr_t *word)
{
    const int position = call->nextArgument;
    if (type_at(call, position) != KS_TYPE_STRING) return number(call, slot, word);
    return named(call, slot, word, fl_number_or_name);
}

// The record an id argument names; "Cannot find TIKO object "%s"!" otherwise.
int named_object(FlMethodCall *call, FlRecord **found)
{
    const char *id;
    if (int err = read_text(call, take_position(call), &id)) return err;
    *found = fl_find_object(id);
    return *found ? 0 : fl_error_with_string(FL_ERR_NO_OBJECT, id);
}

int menu_id(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    FlRecord *record;
    if (int err = named_object(call, &record)) return err;
    *word = reinterpret_cast<uintptr_t>(placed(record));
    return 0;
}

int object_id(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    FlRecord *record;
    if (int err = named_object(call, &record)) return err;
    call->moved = record;
    *word = reinterpret_cast<uintptr_t>(placed(record));
    return 0;
}

int new_id(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    const char *id;
    if (int err = read_text(call, take_position(call), &id)) return err;
    if (*id && fl_find_object(id)) return fl_error_with_string(FL_ERR_ID_IN_USE, id);
    *word = reinterpret_cast<uintptr_t>(id);
    return 0;
}

// The treeview a method of this record works on: the record itself, or the
// treeview a leaf or node stands in.
const FlRecord *tree_of(const FlRecord *record)
{
    while (record && !fl_class_is(record->classRow, FL_TRAIT_TREEVIEW)) record = record->owner;
    return record;
}

// A name of the slot's table, or the id of an entry of the object's
// treeview; the word of an entry is its record, which the treeview's
// handler maps to its tree entry.
int tree_entry_of(FlMethodCall *call, const MethodParam &slot, uintptr_t *word, bool nodeOnly)
{
    const char *id;
    if (int err = read_text(call, take_position(call), &id)) return err;
    if (const EnumEntry *e = fl_find_name(fl_names(slot), id)) {
        *word = word_of(e->value);
        return 0;
    }
    FlRecord *entry = fl_find_object(id);
    if (!entry) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    const bool inTree = fl_class_is(entry->classRow, FL_TRAIT_TREE_ENTRY) && tree_of(entry) == tree_of(call->record);
    if (!inTree) return fl_error_with_string(FL_ERR_TREE_ENTRY_EXPECTED, id);
    if (nodeOnly && !fl_class_is(entry->classRow, FL_TRAIT_TREE_NODE))
        return fl_error_with_string(FL_ERR_TREE_NODE_EXPECTED, id);
    *word = reinterpret_cast<uintptr_t>(entry);
    return 0;
}

int tree_node(FlMethodCall *call, const MethodParam &slot, uintptr_t *word)
{
    return tree_entry_of(call, slot, word, true);
}

int tree_entry(FlMethodCall *call, const MethodParam &slot, uintptr_t *word)
{
    return tree_entry_of(call, slot, word, false);
}

int entry_or_uid(FlMethodCall *call, const MethodParam &slot, uintptr_t *word)
{
    const int position = call->nextArgument;
    if (type_at(call, position) == KS_TYPE_LIGHTPOINTER) {
        take_position(call);
        *word = reinterpret_cast<uintptr_t>(fl_script().toPointer(call->state, position));
        return 0;
    }
    return tree_entry(call, slot, word);
}

int function(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    const int position = take_position(call);
    if (type_at(call, position) != KS_TYPE_FUNCTION) return position_error(FL_ERR_FUNCTION_EXPECTED, position);
    *word = uintptr_t(position);
    return 0;
}

int any_value(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    const int position = take_position(call);
    if (type_at(call, position) == KS_TYPE_NIL) return position_error(FL_ERR_VALUE_EXPECTED, position);
    if (call->referenceCount == FL_METHOD_PARAMS) return KS_ERR_MEMORY;
    fl_script().pushValue(call->state, position);
    const int reference = fl_script().reference(call->state);
    call->references[call->referenceCount++] = reference;
    *word = uintptr_t(reference);
    return 0;
}

bool has_icon(const FlRecord *column) { return fl_tag_data(column, fl_tag::ColumnIcon) != 0; }

bool is_column(const FlRecord *record) { return fl_class_is(record->classRow, FL_TRAIT_COLUMN); }

// One cell: in a listview with an icon, a copy with the icon's image code in
// front; a text with image codes, a copy with them resolved; any other text
// as it is (*copied false). 0 or an error id; *cell is null on failure.
int cell_text(FlMethodCall *call, const char *value, int32_t brush, char **cell, bool *copied)
{
    const bool listIcon = brush != -1 && fl_class_is(call->record->classRow, FL_TRAIT_LISTVIEW);
    *copied = listIcon || fl_has_image_codes(value);
    if (!*copied) {
        *cell = const_cast<char *>(value);
        return 0;
    }
    *cell = fl_copy_text(value, std::strlen(value), "newentry");
    if (!*cell) return KS_ERR_MEMORY;
    int err = listIcon ? fl_prefix_list_icon(brush, cell) : fl_resolve_image_codes(cell);
    if (err) {
        fl_system().freeMem(*cell);
        *cell = nullptr;
        *copied = false;
    }
    // A script's text has no line to name.
    return err == fl_error(FL_ERR_UNKNOWN_ESCAPE_LINE) ? fl_error(FL_ERR_UNKNOWN_ESCAPE) : err;
}

// A tree's columns lead its children: the entries after them (as many as a
// script inserted with ids) are not walked for every insertion.
bool past_columns(const FlRecord *child) { return !child || fl_class_is(child->classRow, FL_TRAIT_TREE_ENTRY); }

// The block of column texts for `columns` columns, cleared, kept by the call (in its own room when that is
// free and large enough). Null when out of memory.
FlColumnTexts *new_column_texts(FlMethodCall *call, size_t columns)
{
    if (call->columnTextCount == FL_METHOD_PARAMS) return nullptr;
    const size_t textsAt = sizeof(FlColumnTexts);
    const size_t iconsAt = textsAt + sizeof(char *) * (columns + 1);
    const size_t copiedAt = iconsAt + sizeof(int32_t) * columns;
    const size_t bytes = copiedAt + columns;
    char *block;
    if (call->columnTextCount == 0 && bytes <= sizeof call->columnRoom) {
        block = reinterpret_cast<char *>(call->columnRoom);
        std::memset(block, 0, bytes);
    } else {
        block = static_cast<char *>(fl_system().allocMem(bytes, 1, "entrytexts"));
        if (!block) return nullptr;
    }
    auto *texts = reinterpret_cast<FlColumnTexts *>(block);
    texts->count = columns;
    texts->texts = reinterpret_cast<char **>(block + textsAt);
    texts->icons = reinterpret_cast<int32_t *>(block + iconsAt);
    texts->copied = reinterpret_cast<bool *>(block + copiedAt);
    call->columnTexts[call->columnTextCount++] = texts;
    return texts;
}

// One text per column of the target list or tree; an icon column reads its
// brush number first.
int column_texts(FlMethodCall *call, const MethodParam &, uintptr_t *word)
{
    const FlRecord *tree = tree_of(call->record);
    const FlRecord *target = tree ? tree : call->record;
    size_t columns = 0;
    for (const FlRecord *child = target->firstChild; !past_columns(child); child = child->next)
        columns += is_column(child);
    FlColumnTexts *texts = new_column_texts(call, columns);
    if (!texts) return KS_ERR_MEMORY;
    size_t c = 0;
    for (const FlRecord *column = target->firstChild; !past_columns(column); column = column->next) {
        if (!is_column(column)) continue;
        texts->icons[c] = has_icon(column) ? read_number(call, take_position(call)) : -1;
        const char *value;
        if (int err = read_text(call, take_position(call), &value)) return err;
        if (int err = cell_text(call, value, texts->icons[c], &texts->texts[c], &texts->copied[c])) return err;
        c++;
    }
    *word = reinterpret_cast<uintptr_t>(texts->texts);
    return 0;
}

struct ParameterRule {
    uint32_t kind;
    Converter convert;
};

// The kinds of parameter a script fills, by the bit that names them.
const ParameterRule kRules[] = {
    {FL_PARAM_NUMBER, number},
    {FL_PARAM_TEXT, text},
    {FL_PARAM_NAME, name},
    {FL_PARAM_MENU_ID, menu_id},
    {FL_PARAM_NUMBER_OR_NAME, number_or_name},
    {FL_PARAM_COLUMN_TEXTS, column_texts},
    {FL_PARAM_FLAG_NAMES, flag_names},
    {FL_PARAM_TREE_NODE, tree_node},
    {FL_PARAM_TREE_ENTRY, tree_entry},
    {FL_PARAM_ENTRY_OR_UID, entry_or_uid},
    {FL_PARAM_OBJECT_ID, object_id},
    {FL_PARAM_NEW_ID, new_id},
    {FL_PARAM_FUNCTION, function},
    {FL_PARAM_ANY_VALUE, any_value},
};

// The word of a slot the script does not fill: a result cell's address, an
// implicit slot's constant (a text constant is its text), an optional slot's default.
uintptr_t constant_of(FlMethodCall *call, const MethodParam &slot)
{
    if (slot.type & FL_PARAM_IMPLICIT) {
        if (slot.type & FL_PARAM_RESULT_CELL_1) return reinterpret_cast<uintptr_t>(&call->cells[0]);
        if (slot.type & FL_PARAM_RESULT_CELL_2) return reinterpret_cast<uintptr_t>(&call->cells[1]);
        if (slot.table) return reinterpret_cast<uintptr_t>(slot.table);
    }
    return uintptr_t(slot.value);
}

} // namespace

int fl_convert_method_argument(FlMethodCall *call, const MethodParam &slot, int word)
{
    const bool absent = (slot.type & FL_PARAM_OPTIONAL) && call->nextArgument > call->argumentCount;
    if ((slot.type & FL_PARAM_IMPLICIT) || absent) {
        call->message[word] = constant_of(call, slot);
        return 0;
    }
    const uint32_t kind = slot.type & ~FL_PARAM_OPTIONAL;
    for (const ParameterRule &rule : kRules)
        if (kind == rule.kind) return rule.convert(call, slot, &call->message[word]);
    call->message[word] = 0;
    return 0;
}
