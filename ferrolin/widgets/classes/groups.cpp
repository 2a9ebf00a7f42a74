// The vertical and horizontal groups and the column group: their definitions and their tables.
#include "class_tables.h"

#include "../../core/plugin.h"
#include "../../core/records.h"
#include "../creation.h"
#include "../method_handlers.h"
#include "../painted_brush.h"
#include "toolkit/theme.h"

#include <cstdio>

using namespace fl_rows;

namespace {

const EnumEntry kVGroupHAlignValues[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {nullptr, 0}};
const EnumEntry kVGroupVAlignValues[] = {{"Top", 0}, {"Center", 1}, {"Bottom", 2}, {nullptr, 0}};

// The attributes of the VGroup ("Group.mui")
AttributeRow kVGroupAttributes[] = {
    {tk::attr::Frame, "Frame", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::FrameTitle, "FrameTitle", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::GroupColumns, "Columns", NUMBER, nullptr, 0, 0, I},
    {tk::attr::GroupHoriz, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::GroupHorizSpacing, "HorizSpacing", NUMBER, nullptr, 0, 0, I},
    {tk::attr::GroupSpacing, "Spacing", NUMBER, nullptr, 0, 0, I},
    {tk::attr::GroupVertSpacing, "VertSpacing", NUMBER, nullptr, 0, 0, I},
    {fl_tag::GroupTitle, "Title", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {fl_tag::GroupIcon, "Icon", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::GroupHAlign, "HAlign", CHOICE, kVGroupHAlignValues, 0, 0, I},
    {tk::attr::GroupVAlign, "VAlign", CHOICE, kVGroupVAlignValues, 0, 0, I},
    {fl_tag::GroupPadding, "Padding", NUMBER, nullptr, 0, 0, I},
    {tk::attr::Weight, "Weight", NUMBER, nullptr, 0, 0, I},
    {tk::attr::ShowMe, "Hide", INVERTED, nullptr, 0, 0, I | S | G},
    {fl_tag::GroupPaint, "Paint", NUMBER, nullptr, 0, 0, N},
    {tk::attr::GroupSameSize, "SameSize", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::GroupColor, "Color", COLOR, nullptr, 0, 0, I},
    {},
};

// The methods of the VGroup ("Group.mui")
const MethodRow kVGroupMethods[] = {
    {tk::method::GroupInitChange, "InitChange", {}},
    {tk::method::GroupExitChange, "ExitChange", {optional(number(), 0)}},
    {tk::method::AddMember, "Append", {objectId()}},
    {tk::method::RemMember, "Remove", {objectId()}},
    {tk::method::FamilyAddHead, "Prepend", {objectId()}},
    {tk::method::FamilyInsert, "Insert", {objectId(), menuId()}},
    {},
};

// A column group needs its number of columns, and whole rows of children.
int colgroup_children(const FlRecord *container, size_t children)
{
    const uintptr_t columns = fl_tag_data(container, tk::attr::GroupColumns);
    if (!columns) return fl_error(FL_ERR_COLGROUP_NO_COLUMNS);
    if (children % columns) return fl_error(FL_ERR_COLGROUP_UNBALANCED);
    return 0;
}

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kVgroupHandlers[] = {
    {tk::method::FamilyAddHead, fl_group_prepend},
    {tk::method::FamilyInsert, fl_group_insert},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kHgroupHandlers[] = {
    {tk::method::FamilyAddHead, fl_group_prepend},
    {tk::method::FamilyInsert, fl_group_insert},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kColgroupHandlers[] = {
    {tk::method::FamilyAddHead, fl_group_prepend},
    {tk::method::FamilyInsert, fl_group_insert},
    {},
};

constexpr int kPaintedGroupClass = 10; // the private class of groups with a Paint handler

// A group's "Color" comes as the image specification "2:rrrrrrrr,gggggggg,bbbbbbbb";
// the layer takes a colour as kBackgroundRgb with 0xRRGGBB.
void group_colour(FlCreation *c)
{
    for (tk::TagItem &t : c->tags) {
        if (t.tag != tk::attr::Background || t.data < 0x10000) continue;
        unsigned r = 0, g = 0, b = 0;
        if (std::sscanf(reinterpret_cast<const char *>(t.data), "2:%8x,%8x,%8x", &r, &g, &b) == 3)
            t.data = tk::kBackgroundRgb | ((r >> 24) << 16) | ((g >> 24) << 8) | (b >> 24);
        else
            t.tag = tk::kTagIgnore;
    }
}

} // namespace

int fl_prepare_group(FlRecord *record, FlCreation *c)
{
    group_colour(c);
    // A description's "Frame" is a switch; the layer wants the kind of frame.
    if (fl_tag_data(record, tk::attr::Frame)) fl_creation_put(c, tk::attr::Frame, tk::kFrameGroup);
    if (fl_class_is(record->classRow, FL_TRAIT_HORIZONTAL)) fl_creation_put(c, tk::attr::GroupHoriz, 1);
    // A group the script paints fills its own background and that of the children on it.
    if (!fl_class_is(record->classRow, FL_TRAIT_NO_PAINT) && fl_wants_paint(record)) {
        c->privateClass = kPaintedGroupClass;
        fl_creation_put(c, tk::attr::CustomBackfill, 1);
        fl_creation_put(c, fl_tag::PaintElement, reinterpret_cast<tk::Word>(record));
    }
    return 0;
}

const FlClassDef fl_vgroup_class = {
    .number = FL_CLASS_VGROUP,
    .registry = {"Group.mui", "VGroup", 0, kVGroupAttributes, kVGroupMethods, NO, FL_KIND_GROUP, kUnderContainers},
    .traits = FL_TRAIT_CONTAINER | FL_TRAIT_FRAMED_PARENT,
    .handlers = kVgroupHandlers,
    .layerClass = "Group.mui",
    .prepare = fl_prepare_group,
};

const FlClassDef fl_hgroup_class = {
    .number = FL_CLASS_HGROUP,
    .registry = {"Group.mui", "HGroup", 0, kVGroupAttributes, kVGroupMethods, NO, FL_KIND_GROUP, kUnderContainers},
    .traits = FL_TRAIT_CONTAINER | FL_TRAIT_FRAMED_PARENT | FL_TRAIT_HORIZONTAL,
    .handlers = kHgroupHandlers,
    .layerClass = "Group.mui",
    .prepare = fl_prepare_group,
};

const FlClassDef fl_colgroup_class = {
    .number = FL_CLASS_COLGROUP,
    .registry = {"_Colgroup.mui", "Colgroup", 0, kVGroupAttributes, kVGroupMethods, NO, FL_KIND_GROUP,
                 kUnderContainers},
    .traits = FL_TRAIT_CONTAINER,
    .checkChildren = colgroup_children,
    .handlers = kColgroupHandlers,
    .layerClass = "Group.mui",
    .prepare = fl_prepare_group,
};
