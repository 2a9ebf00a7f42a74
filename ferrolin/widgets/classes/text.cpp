// The Text: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../text_alignment.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// The attributes of the Text ("Text.mui")
AttributeRow kTextAttributes[] = {
    {tk::attr::Frame, "Frame", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::TextContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {fl_tag::TextAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {},
};

int prepare_text(FlRecord *record, FlCreation *c)
{
    if (fl_tag_data(record, tk::attr::Frame)) fl_creation_put(c, tk::attr::Frame, tk::kFrameText);
    if (int32_t align = int32_t(fl_tag_data(record, fl_tag::TextAlign)))
        fl_creation_add(c, tk::attr::TextPreParse, reinterpret_cast<tk::Word>(fl_align_preparse(align)));
    return 0;
}

// Tags Set sends to the layer under another number.
const FlLayerTag kTextLayerTags[] = {
    {fl_tag::TextAlign, tk::attr::TextPreParse, fl_align_preparse_value},
    {},
};

// Values Get reads from the creation tag list rather than from the object.
const uint32_t kTextRemembered[] = {
    fl_tag::TextAlign,
    0,
};

} // namespace

const FlClassDef fl_text_class = {
    .number = FL_CLASS_TEXT,
    .registry = {"Text.mui", "Text", 0, kTextAttributes, nullptr, YES, FL_KIND_MULTILINE_TEXT, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Text.mui",
    .privateClass = 14,
    .prepare = prepare_text,
    .layerTags = kTextLayerTags,
    .rememberedTags = kTextRemembered,
};
