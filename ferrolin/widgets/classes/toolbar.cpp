// The Toolbar: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../toolbar.h"
#include "toolkit/object.h"

using namespace fl_rows;

namespace {

const EnumEntry kToolbarViewModeValues[] = {{"TextGfx", 0}, {"Gfx", 1}, {"Text", 2}, {nullptr, 0}};

// The attributes of the Toolbar ("TheBar.mcc")
AttributeRow kToolbarAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {fl_tag::ToolbarFixedText1, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarFixedText2, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarFixedNumber1, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::GroupHoriz, "Horiz", BOOLEAN, nullptr, 1, 0, I | FIXED},
    {tk::attr::TheBarViewMode, "ViewMode", CHOICE, kToolbarViewModeValues, 0, 0, I},
    {fl_tag::ToolbarFixedNumber2, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarFixedNumber3, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// The help texts follow the pointer whether or not the script listens.
bool hover_help(FlNotification *n)
{
    if (n->row->tag == tk::attr::TheBarHover) fl_toolbar_show_help(n->element);
    return true;
}

// A toolbar's buttons are objects of its bar.
int build_toolbar(FlRecord *record, FlCreation *creation)
{
    if (int err = fl_toolbar_buttons(record, &creation->tags)) return err;
    record->object = fl_create_prepared(record, creation);
    if (!record->object) {
        fl_forget_objects(record);
        return fl_create_failed(record);
    }
    return 0;
}

// A toolbar that shares its window with a statusbar reports the button under
// the pointer, for the help texts.
AttributeRow *toolbar_hover(const FlRecord *record)
{
    return fl_toolbar_help_item(record) ? &fl_toolbar_hover_row : nullptr;
}

} // namespace

const FlClassDef fl_toolbar_class = {
    .number = FL_CLASS_TOOLBAR,
    .registry = {"TheBar.mcc", "Toolbar", 0, kToolbarAttributes, nullptr, YES, FL_KIND_TOOLBAR, kUnderGroups},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_FIRST_IN_WINDOW,
    .report = hover_help,
    .layerClass = "TheBar.mcc",
    .addOn = {"TheBar.mcc", 26, 17, FL_ERR_THEBAR_VERSION},
    .build = build_toolbar,
    .builtNotification = toolbar_hover,
};
