// The Button: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"

using namespace fl_rows;

namespace {

const EnumEntry kButtonIconPosValues[] = {{"Left", 0}, {"Right", 1}, {nullptr, 0}};

// The attributes of the Button ("_Button.mui")
AttributeRow kButtonAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::Pressed, "Pressed", NUMBER, nullptr, 0, 0, N},
    {tk::attr::Selected, "Selected", BOOLEAN, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::ButtonToggle, "Toggle", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ButtonIcon, "Icon", NUMBER, nullptr, 0, 0, I | BRUSH},
    {fl_tag::ButtonIconPos, "IconPos", CHOICE, kButtonIconPosValues, 0, 0, I},
    {fl_tag::ButtonText, "Text", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {tk::attr::TextContents, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// A button with an id notifies its presses, a toggle button its state.
uint32_t button_notification(const FlRecord *record)
{
    return fl_tag_item(record, fl_tag::ButtonToggle) ? tk::attr::Selected : tk::attr::Pressed;
}

} // namespace

const FlClassDef fl_button_class = {
    .number = FL_CLASS_BUTTON,
    .registry = {"_Button.mui", "Button", 0, kButtonAttributes, nullptr, YES, FL_KIND_LINE_TEXT, kUnderGroups},
    .textTag = fl_tag::ButtonText,
    .implicitNotification = button_notification,
};
