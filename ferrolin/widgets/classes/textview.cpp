// The Textview: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../text_alignment.h"
#include "toolkit/theme.h"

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

int prepare_floattext(FlRecord *record, FlCreation *c)
{
    fl_creation_put(c, tk::attr::Frame, tk::kFrameReadList);
    // Centre and right need a list format; left needs nothing at creation.
    if (int32_t align = int32_t(fl_tag_data(record, fl_tag::TextviewAlign)))
        fl_creation_add(c, tk::attr::ListFormat, reinterpret_cast<tk::Word>(fl_align_format(align)));
    return 0;
}

// Tags Set sends to the layer under another number.
const FlLayerTag kTextviewLayerTags[] = {
    {fl_tag::TextviewAlign, tk::attr::ListFormat, fl_align_format_value},
    {},
};

// Values Get reads from the creation tag list rather than from the object.
const uint32_t kTextviewRemembered[] = {
    fl_tag::TextviewAlign,
    0,
};

} // namespace

const FlClassDef fl_textview_class = {
    .number = FL_CLASS_TEXTVIEW,
    .registry = {"Floattext.mui", "Textview", 0, kTextviewAttributes, nullptr, YES, FL_KIND_MULTILINE_TEXT,
                 kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .textTag = tk::attr::FloattextText,
    .layerClass = "Floattext.mui",
    .prepare = prepare_floattext,
    .layerTags = kTextviewLayerTags,
    .rememberedTags = kTextviewRemembered,
};
