// The Scrollgroup: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Scrollgroup ("Scrollgroup.mui")
AttributeRow kScrollgroupAttributes[] = {
    {tk::attr::ScrollContents, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ScrollAutoBars, "AutoBars", BOOLEAN, nullptr, 1, 0, I | FIXED},
    {fl_tag::ScrollgroupHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::ScrollUseWinBorder, "UseWinBorder", BOOLEAN, nullptr, 0, 0, I},
    {},
};

} // namespace

// A group kind placed under containers (kUnderContainers rather than kUnderGroups). Its childTag
// is ScrollContents, the FIXED row through which its contents are given. AutoBars defaults to 1.
const FlClassDef fl_scrollgroup_class = {
    .number = FL_CLASS_SCROLLGROUP,
    .registry = {"Scrollgroup.mui", "Scrollgroup", 0, kScrollgroupAttributes, nullptr, NO, FL_KIND_GROUP,
                 kUnderContainers},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_CONTAINER | FL_TRAIT_INNER_GROUP,
    .childTag = tk::attr::ScrollContents,
    .layerClass = "Scrollgroup.mui",
    .privateClass = 20,
};
