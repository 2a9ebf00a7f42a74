// The attribute rows behind an element's creation tag list.
#include "tag_rows.h"

#include "class_registry.h"
#include "plugin.h"
#include "tags.h"
#include "toolkit/attributes.h"

void fl_search_tables(AttributeRow *own, int classRow, AttributeRow *tables[3])
{
    // classRow must be a valid index into fl_classes.
    const ClassRow &c = fl_classes[classRow];
    tables[0] = own;
    tables[1] = fl_is_widget_class(classRow) ? fl_generic_attributes : nullptr;
    // A baseRow of 0 means no base; only the base class's own table is added, not further
    // ancestors or tables the base would search.
    tables[2] = c.baseRow ? fl_classes[c.baseRow].attributes : nullptr;
}

const AttributeRow *fl_row_of_item(int classRow, uintptr_t tag)
{
    AttributeRow *tables[3];
    fl_search_tables(fl_classes[classRow].attributes, classRow, tables);
    // Null tables are skipped, and the first match wins in the order own, generic, base, so a
    // class's row hides a base row with the same tag.
    for (AttributeRow *table : tables)
        for (const AttributeRow *row = table; row && row->tag; row++)
            if (row->tag == tag || (row->tag == fl_tag::GroupColor && tag == tk::attr::Background)) return row;
    return nullptr;
}

bool fl_tag_values_plain(int classRow, const KsTagItem *list)
{
    for (const KsTagItem *t = list; t && t->tag; t++) {
        const AttributeRow *row = fl_row_of_item(classRow, t->tag);
        // A single text, colour or icon-file item makes the list not plain; tags with no row count
        // as plain.
        if (row && (row->type == FL_TYPE_TEXT || row->type == FL_TYPE_COLOUR || row->type == FL_TYPE_ICON_FILE))
            return false;
    }
    return true;
}

bool fl_replace_tag_value(int classRow, KsTagItem *list, uint32_t tag, uintptr_t data)
{
    for (KsTagItem *t = list; t && t->tag; t++) {
        if (t->tag != tag) continue;
        const AttributeRow *row = fl_row_of_item(classRow, t->tag);
        // The old value is freed only for text and colour rows, only when it is non-null and
        // differs from the new one, so putting back the same pointer keeps it alive.
        if (row && (row->type == FL_TYPE_TEXT || row->type == FL_TYPE_COLOUR) && t->data && t->data != data)
            fl_system().freeMem(reinterpret_cast<void *>(t->data));
        // Only the first pair with the tag is changed; any later pairs with the same tag are left
        // as they are.
        t->data = data;
        return true;
    }
    return false;
}
