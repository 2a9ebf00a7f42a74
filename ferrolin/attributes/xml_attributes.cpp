// Applying the attributes of one XML element.
#include "xml_attributes.h"

#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/script_values.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "../core/toolkit_link.h"
#include "../widgets/icon_file.h"
#include "../widgets/images.h"
#include "../widgets/text_codes.h"
#include "named_values.h"
#include "table_search.h"
#include "text_limit.h"
#include "toolkit/attributes.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// The exact value of a text attribute that convert_text replaces with the program's title instead
// of copying.
constexpr const char *kAppTitleMarker = ":::apptitle:::";

// Copies the whole text into host memory; every caller treats a null result as out of memory.
char *copy_text(const char *text) { return fl_copy_text(text, std::strlen(text), "tikotext"); }

// The program's title as the host reports it, in the system character set;
// "Ferrolin" when it is empty. Host memory, or null when out of memory.
char *application_title()
{
    const char *title = nullptr;
    const KsTagItem query[] = {{KS_INFO_APP_TITLE, reinterpret_cast<uintptr_t>(&title)}, {0, 0}};
    // The title is used only when queryInfo answers 1; any other answer discards what it may have
    // written, so the "Ferrolin" fallback applies.
    if (fl_system().queryInfo(query) != 1) title = nullptr;
    if (!title || !*title) return copy_text("Ferrolin");
    // In UTF-8 mode only a title with high bytes is converted to the system character set; any
    // other title is copied unchanged.
    if (fl.utf8 && fl_has_high_bytes(title)) return fl_utf8_to_system(title, std::strlen(title));
    return copy_text(title);
}

int convert_text(const AttributeRow &row, const char *value, uintptr_t *data)
{
    // A missing value falls back to the row's default text; a row without one leaves the data 0
    // and succeeds.
    const char *source = value ? value : fl_default_text(row);
    if (!source) {
        *data = 0;
        return 0;
    }
    // The length is checked on the source before anything is copied, so an oversized text is
    // refused without allocating; the program's title skips this check.
    if (int err = fl_check_text_length(std::strlen(source))) return err;
    char *text = std::strcmp(source, kAppTitleMarker) == 0 ? application_title() : copy_text(source);
    if (!text) return KS_ERR_MEMORY;
    // Unescaping works through the text's address, so it may replace the copy; on failure the copy
    // is freed here so nothing is left behind.
    if (int err = fl_unescape_markup_text(&text)) {
        fl_system().freeMem(text);
        return err;
    }
    // The check runs after unescaping, so control characters written as escapes are refused on
    // single-line rows too.
    if ((row.access & FL_ACCESS_SINGLE_LINE) && fl_has_control_characters(text)) {
        fl_system().freeMem(text);
        return fl_error(FL_ERR_INVALID_ELEMENT_CHARACTERS);
    }
    *data = reinterpret_cast<uintptr_t>(text);
    // The caller now owns the text through *data; fl_free_tag_list frees it because the row's type
    // is TEXT.
    return 0;
}

int convert_colour(uint32_t tag, const char *value, uintptr_t *data)
{
    uint32_t rgb = 0;
    if (int err = fl_parse_colour(value, &rgb)) return err;
    uint32_t components[3];
    fl_spread_colour(rgb, components);
    // Background takes an image specification text, other colour tags a record of the three
    // components; both are host memory that fl_free_tag_list frees for COLOUR rows.
    if (tag == tk::attr::Background) {
        // An image specification of the three components.
        auto *imageText = static_cast<char *>(fl_system().allocMem(64, 1, "tikocolor"));
        if (!imageText) return KS_ERR_MEMORY;
        // Each component is printed as eight hex digits, so the text takes 2 + 3×8 + 2 commas = 28
        // bytes plus the terminator, well within 64.
        std::snprintf(imageText, 64, "2:%.8x,%.8x,%.8x", components[0], components[1], components[2]);
        *data = reinterpret_cast<uintptr_t>(imageText);
    } else {
        auto *record = static_cast<uint32_t *>(fl_system().allocMem(sizeof components, 0, "tikocolor"));
        if (!record) return KS_ERR_MEMORY;
        std::memcpy(record, components, sizeof components);
        *data = reinterpret_cast<uintptr_t>(record);
    }
    return 0;
}

int32_t as_boolean(const AttributeRow &row, const char *value)
{
    // A missing value takes the row's default number. An inverted row flips afterwards: with the
    // generic "Hide" row (default 0), no value gives ShowMe 1 and "Hide" true gives ShowMe 0; any
    // nonzero result becomes 0.
    int32_t b = value ? fl_boolean(value) : row.def;
    if (row.type == FL_TYPE_INVERTED_BOOLEAN) b = b == 0 ? 1 : 0;
    return b;
}

int convert_number(const AttributeRow &row, const char *value, uintptr_t *data)
{
    // On a brush-number row the brush image is cached first; if that fails, *data is not written.
    int32_t n = value ? fl_decimal(value) : row.def;
    if (row.access & FL_ACCESS_BRUSH_NUMBER)
        if (int err = fl_cache_brush_image(n)) return err;
    *data = uintptr_t(intptr_t(n));
    return 0;
}

int convert_icon(const char *value, uintptr_t *data)
{
    // Without a value no icon is loaded and *data keeps what the caller put there.
    if (!value) return 0;
    char *name = copy_text(value);
    if (!name) return KS_ERR_MEMORY;
    size_t n = std::strlen(name);
    // A trailing ".info" in any case is cut before loading, so "Drawer.INFO" loads "Drawer"; names
    // shorter than five bytes are left alone.
    if (n >= 5 && strcasecmp(name + n - 5, ".info") == 0) name[n - 5] = 0;
    *data = fl_load_icon(name);
    fl_system().freeMem(name);
    return 0;
}

// Turns one value text, or null for the row's default, into the tag's data according to the row's
// type; text, colour, icon and number rows go to their helpers, the others end in a number written
// below.
int convert(const AttributeRow &row, uint32_t tag, const char *value, uintptr_t *data)
{
    int32_t n = 0;
    int err = 0;
    switch (row.type) {
    case FL_TYPE_NUMBER: return convert_number(row, value, data);
    case FL_TYPE_TEXT: return convert_text(row, value, data);
    case FL_TYPE_BOOLEAN:
    case FL_TYPE_INVERTED_BOOLEAN: n = as_boolean(row, value); break;
    case FL_TYPE_CHOICE:
        if (value)
            err = fl_choice(fl_names(row), value, &n);
        else
            n = row.def;
        break;
    case FL_TYPE_NUMBER_OR_NAME:
        if (value)
            err = fl_number_or_name(fl_names(row), value, &n);
        else
            n = row.def;
        break;
    case FL_TYPE_PARAM_NUMBER_OR_NAME:
        if (value)
            err = fl_param_number_or_name(fl_param_names(row), value, &n);
        else
            n = row.def;
        break;
    case FL_TYPE_FLAG_SET:
        if (value)
            err = fl_flag_set(fl_names(row), value, &n);
        else
            n = row.def;
        break;
    case FL_TYPE_COLOUR: return convert_colour(tag, value, data);
    case FL_TYPE_ICON_FILE: return convert_icon(value, data);
    default: break; // no conversion: the data stays 0
    }
    // On any error *data is left untouched.
    if (err) return err;
    *data = uintptr_t(intptr_t(n));
    return 0;
}

// Searches only the items already written, from the list's start up to the cursor.
bool in_list(const KsTagItem *list, const KsTagItem *end, uint32_t tag)
{
    for (const KsTagItem *t = list; t < end; t++)
        if (t->tag == tag) return true;
    return false;
}

} // namespace

int fl_begin_tag_list(int classRow, int xmlAttributes, KsTagItem **list)
{
    AttributeRow *tables[3];
    fl_search_tables(fl_classes[classRow].attributes, classRow, tables);
    size_t fixed = 0;
    for (AttributeRow *table : tables) {
        for (AttributeRow *row = table; row && row->tag; row++) {
            // The Given marks live in the shared tables, so they must be cleared for each new
            // element; stale marks would make fl_apply_defaults skip rows.
            row->access &= ~FL_ACCESS_GIVEN;
            if (row->access & FL_ACCESS_FIXED) fixed++;
        }
    }
    // One item per Fixed row's default, one per XML attribute and the end item: 2 Fixed rows and 3
    // attributes give 6. The zeroed allocation makes the end item tag 0 already.
    size_t items = fixed + size_t(xmlAttributes) + 1;
    *list = static_cast<KsTagItem *>(fl_system().allocMem(items * sizeof(KsTagItem), 1, "taglist"));
    return *list ? 0 : KS_ERR_MEMORY;
}

int fl_apply_xml_attribute(KsTagItem **cursor, AttributeRow *row, const char *value)
{
    // GroupColor is sent as Background, so convert_colour builds the image specification text for
    // it.
    uint32_t tag = row->tag == fl_tag::GroupColor ? tk::attr::Background : row->tag;
    uintptr_t data = 0;
    if (int err = convert(*row, tag, value, &data)) return err;
    (*cursor)->tag = tag;
    (*cursor)->data = data;
    (*cursor)++;
    // A row is marked only after its value was written.
    row->access |= FL_ACCESS_GIVEN;
    return 0;
}

int fl_apply_defaults(AttributeRow *table, int classRow, const KsTagItem *list, KsTagItem **cursor, int line)
{
    for (AttributeRow *row = table; row && row->tag; row++) {
        if (row->access & FL_ACCESS_GIVEN) continue;
        if (row->access & FL_ACCESS_FIXED) {
            // A Fixed tag that any row has already written is not added twice.
            if (in_list(list, *cursor, row->tag)) continue;
            if (row->tag == tk::attr::WinOpen && fl_class_is(classRow, FL_TRAIT_DIALOG)) continue; // open when shown
            // A null value writes the row's default and marks it Given.
            if (int err = fl_apply_xml_attribute(cursor, row, nullptr)) return err;
        } else if (row->access & FL_ACCESS_REQUIRED) {
            char argument[256];
            std::snprintf(argument, sizeof argument, "\"%s\" (line %d)", row->name ? row->name : "", line);
            return fl_error_with_string(FL_ERR_ATTRIBUTE_REQUIRED, argument);
        }
    }
    return 0;
}

int fl_apply_class_defaults(int classRow, const KsTagItem *list, KsTagItem **cursor, int line)
{
    AttributeRow *tables[3];
    fl_search_tables(fl_classes[classRow].attributes, classRow, tables);
    // The tables run in order and the first error stops the rest.
    for (AttributeRow *table : tables)
        if (int err = fl_apply_defaults(table, classRow, list, cursor, line)) return err;
    return 0;
}

void fl_free_tag_list(int classRow, KsTagItem *list)
{
    if (!list) return;
    // The walk ends at the zero end item that the zeroed allocation guarantees.
    for (KsTagItem *t = list; t->tag; t++) {
        // The row is found again from the tag, so its type decides whether the data is owned
        // memory, an icon or a plain number.
        const AttributeRow *row = fl_row_of_item(classRow, t->tag);
        if (row && (row->type == FL_TYPE_TEXT || row->type == FL_TYPE_COLOUR) && t->data)
            fl_system().freeMem(reinterpret_cast<void *>(t->data));
        if (row && row->type == FL_TYPE_ICON_FILE) fl_free_icon(uint32_t(t->data));
    }
    fl_system().freeMem(list);
}
