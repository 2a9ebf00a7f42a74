// The class table in row order, and the lookups over it.
#include "class_registry.h"

#include "class_def.h"

#include <strings.h>

namespace {

constexpr ClassRow kEnd = {nullptr, nullptr, 0, nullptr, nullptr, 0, 0, 0};

} // namespace

const FlClassTable fl_classes{};
const FlClassDef *const *fl_class_defs = nullptr;

void fl_use_class_list(const FlClassDef *const *list) { fl_class_defs = list; }

const ClassRow &FlClassTable::operator[](int row) const
{
    return row >= 0 && row < FL_CLASS_COUNT ? fl_class_defs[row]->registry : kEnd;
}

bool fl_link_class_tables()
{
    if (!fl_class_defs) return false;
    for (int row = 0; row < FL_CLASS_COUNT; row++)
        if (fl_class_defs[row]->number != row) return false;
    return true;
}

AttributeRow *fl_class_attributes(int classRow) { return fl_classes[classRow].attributes; }

const MethodRow *fl_class_methods(int classRow) { return fl_classes[classRow].methods; }

int fl_find_class_row(const char *element, uint32_t parentKind)
{
    if (!element) return -1;
    for (int row = 0; fl_classes[row].className; row++) {
        const ClassRow &c = fl_classes[row];
        if ((c.parentMask & parentKind) && strcasecmp(c.elementName, element) == 0) return row;
    }
    return -1;
}

int fl_class_of_kind(uint32_t kind)
{
    for (int row = 0; fl_classes[row].className; row++)
        if (fl_classes[row].typeBit == kind) return row;
    return -1;
}

int fl_alias_row(const char *element, uint32_t parentKind)
{
    constexpr uint32_t kAliasParents = FL_KIND_APPLICATION | FL_KIND_MENU | FL_KIND_DYNAMIC_ROOT; // 0x10012
    if (!element || !(parentKind & kAliasParents)) return -1;
    if (strcasecmp(element, "menuitem") == 0) return FL_CLASS_MENU_ITEM;
    if (strcasecmp(element, "submenu") == 0) return FL_CLASS_MENU;
    return -1;
}

bool fl_is_widget_class(int row) { return fl_class_is(row, FL_TRAIT_WIDGET); }
