// The Label: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../text_alignment.h"

using namespace fl_rows;

namespace {

// The attributes of the Label ("_Label.mui")
AttributeRow kLabelAttributes[] = {
    {fl_tag::LabelAlign, "Align", CHOICE, kAlignValues, 0, 0, I},
    {tk::attr::TextContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {},
};

// Adds what the layer's "Text.mui" needs beyond the description's own rows; nothing here can fail,
// so it always returns 0.
int prepare_label(FlRecord *record, FlCreation *c)
{
    fl_creation_add(c, tk::attr::Weight, 0);
    // An Align whose data is 0, including an Align that was never given, adds no preparse; any
    // other choice becomes the matching preparse text.
    if (int32_t align = int32_t(fl_tag_data(record, fl_tag::LabelAlign)))
        fl_creation_add(c, tk::attr::TextPreParse, reinterpret_cast<tk::Word>(fl_align_preparse(align)));
    // The Text row's raw data is read as a string and given to fl_marks_shortcut.
    if (fl_marks_shortcut(record, reinterpret_cast<const char *>(fl_tag_data(record, tk::attr::TextContents))))
        fl_creation_add(c, tk::attr::TextHiChar, 1);
    return 0;
}

} // namespace

const FlClassDef fl_label_class = {
    .number = FL_CLASS_LABEL,
    .registry = {"_Label.mui", "Label", 0, kLabelAttributes, nullptr, YES, FL_KIND_LINE_TEXT, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Text.mui",
    .prepare = prepare_label,
};
