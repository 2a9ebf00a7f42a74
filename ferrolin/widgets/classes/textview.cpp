// The Textview: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Textview ("Floattext.mui")
AttributeRow kTextviewAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::ListviewList, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ListviewInput, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 5, 0, FIXED},
    {tk::attr::FloattextText, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {fl_tag::TextviewAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {fl_tag::TextviewStyled, "Styled", BOOLEAN, nullptr, 0, 0, I},
    {},
};

} // namespace

const FlClassDef fl_textview_class = {
    .number = FL_CLASS_TEXTVIEW,
    .registry = {"Floattext.mui", "Textview", 0, kTextviewAttributes, nullptr, YES, FL_KIND_MULTILINE_TEXT,
                 kUnderGroups},
    .textTag = tk::attr::FloattextText,
};
