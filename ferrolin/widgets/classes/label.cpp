// The Label: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Label ("_Label.mui")
AttributeRow kLabelAttributes[] = {
    {fl_tag::LabelAlign, "Align", CHOICE, kAlignValues, 0, 0, I},
    {tk::attr::TextContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {},
};

} // namespace

const FlClassDef fl_label_class = {
    .number = FL_CLASS_LABEL,
    .registry = {"_Label.mui", "Label", 0, kLabelAttributes, nullptr, YES, FL_KIND_LINE_TEXT, kUnderGroups},
};
