// The class table in row order, and the lookups over it.
#include "class_registry.h"

#include "class_def.h"

#include <algorithm>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr ClassRow kEnd = {nullptr, nullptr, 0, nullptr, nullptr, 0, 0, 0};

// ASCII lower case, as the element names compare (ignoring case).
std::string lowered(const char *text)
{
    std::string s(text);
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The table's rows by element name: every name (in lower case) with its rows
// in table order, sorted by name. Made from the table the first time a name
// is looked up; the table itself stays the one list of the classes.
struct ElementIndex {
    const FlClassDef *const *madeFrom = nullptr;
    std::vector<std::pair<std::string, int>> rows;
};

const ElementIndex &element_index()
{
    static ElementIndex index;
    if (index.madeFrom == fl_class_defs) return index;
    index.rows.clear();
    for (int row = 0; fl_classes[row].className; row++)
        if (fl_classes[row].elementName) index.rows.emplace_back(lowered(fl_classes[row].elementName), row);
    std::stable_sort(index.rows.begin(), index.rows.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    index.madeFrom = fl_class_defs;
    return index;
}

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
    if (!element || !fl_class_defs) return -1;
    const auto &rows = element_index().rows;
    const std::string name = lowered(element);
    auto at = std::lower_bound(rows.begin(), rows.end(), name,
                               [](const auto &r, const std::string &n) { return r.first < n; });
    for (; at != rows.end() && at->first == name; ++at)
        if (fl_classes[at->second].parentMask & parentKind) return at->second;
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
