// The statusbar Item: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Item ("Statusbaritem.mui")
AttributeRow kStatusbarItemAttributes[] = {
    {fl_tag::StatusbarItemText, "Text", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {fl_tag::StatusbarItemWidth, "Width", NUMBER, nullptr, 0, 0, I},
    {},
};

// Tags Set sends to the layer under another number.
const FlLayerTag kStatusbarItemLayerTags[] = {
    {fl_tag::StatusbarItemText, tk::attr::TextContents, nullptr},
    {},
};

} // namespace

const FlClassDef fl_statusbar_item_class = {
    .number = FL_CLASS_STATUSBAR_ITEM,
    .registry = {"Statusbaritem.mui", "Item", 0, kStatusbarItemAttributes, nullptr, YES, FL_KIND_LINE_TEXT,
                 FL_KIND_STATUSBAR},
    .textTag = fl_tag::StatusbarItemText,
    .layerClass = "Text.mui",
    .layerTags = kStatusbarItemLayerTags,
};
