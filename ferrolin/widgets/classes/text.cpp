// The Text: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Text ("Text.mui")
AttributeRow kTextAttributes[] = {
    {tk::attr::Frame, "Frame", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::TextContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {fl_tag::TextAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {},
};

} // namespace

const FlClassDef fl_text_class = {
    .number = FL_CLASS_TEXT,
    .registry = {"Text.mui", "Text", 0, kTextAttributes, nullptr, YES, FL_KIND_MULTILINE_TEXT, kUnderGroups},
};
