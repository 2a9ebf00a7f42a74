// Finding an attribute or method of a class.
#include "table_search.h"

#include "../core/class_registry.h"
#include "named_values.h"

#include <cstring>

AttributeRow *fl_find_in_table(AttributeRow *table, const char *name, uint32_t need, bool ownTable)
{
    if (!name) return nullptr;
    for (AttributeRow *row = table; row && row->tag; row++) {
        if (!row->name || !(row->access & need)) continue;
        if ((row->access & FL_ACCESS_OWN_CLASS_ONLY) && !ownTable) continue;
        if (fl_same_name(row->name, name)) return row;
    }
    return nullptr;
}

AttributeRow *fl_find_attribute(int classRow, const char *name, uint32_t need)
{
    if (classRow < 0 || classRow >= FL_CLASS_COUNT) return nullptr;
    const ClassRow &c = fl_classes[classRow];
    if (AttributeRow *row = fl_find_in_table(c.attributes, name, need, true)) return row;
    if (fl_is_widget_class(classRow))
        if (AttributeRow *row = fl_find_in_table(fl_generic_attributes, name, need, false)) return row;
    if (c.baseRow) return fl_find_in_table(fl_classes[c.baseRow].attributes, name, need, false);
    return nullptr;
}

const MethodRow *fl_find_method_in_table(const MethodRow *table, const char *name)
{
    if (!name) return nullptr;
    for (const MethodRow *row = table; row && row->id; row++)
        if (fl_same_name(row->name, name)) return row;
    return nullptr;
}

namespace {

const MethodRow *search_method(int classRow, const char *name)
{
    const ClassRow &c = fl_classes[classRow];
    if (const MethodRow *row = fl_find_method_in_table(c.methods, name)) return row;
    if (fl_is_widget_class(classRow))
        if (const MethodRow *row = fl_find_method_in_table(fl_generic_methods, name)) return row;
    if (c.baseRow) return fl_find_method_in_table(fl_classes[c.baseRow].methods, name);
    return nullptr;
}

// The method found last, by class and name as the script wrote it: a script calls one method over and over
// (filling a list or a tree), and the tables never change, so a repeated name is answered by comparing it.
struct FoundMethod {
    int classRow = -1;
    size_t length = 0;
    char name[32] = {};
    const MethodRow *row = nullptr;
};
FoundMethod g_lastMethod;

} // namespace

const MethodRow *fl_find_method(int classRow, const char *name)
{
    if (classRow < 0 || classRow >= FL_CLASS_COUNT || !name) return nullptr;
    const size_t length = std::strlen(name);
    FoundMethod &last = g_lastMethod;
    if (last.classRow == classRow && last.length == length && std::memcmp(last.name, name, length) == 0)
        return last.row;
    const MethodRow *row = search_method(classRow, name);
    if (row && length <= sizeof last.name) {
        last.classRow = classRow;
        last.length = length;
        std::memcpy(last.name, name, length);
        last.row = row;
    }
    return row;
}
