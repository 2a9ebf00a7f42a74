// The Button: its definition and its tables.
#include "class_tables.h"

#include "../../core/plugin.h"
#include "../../core/records.h"
#include "../../core/tag_rows.h"
#include "../button_icon.h"
#include "../creation.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// These are the named values of IconPos: "Left" is 0 and "Right" is 1.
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

// The preparation first lets fl_button_with_icon build the text the button shows, and then fills
// the creation tags with the text, the frame, the input mode, the pre-parse string and the
// optional underlined key.
int prepare_button(FlRecord *record, FlCreation *c)
{
    char *shown = nullptr;
    if (int err = fl_button_with_icon(record, reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::ButtonText)),
                                      &shown))
        return err;
    // The tags take ownership of the built text only when fl_replace_tag_value succeeds; when it
    // fails, the text is freed here so that nothing leaks.
    if (shown &&
        !fl_replace_tag_value(record->classRow, record->tags, fl_tag::ButtonText, reinterpret_cast<uintptr_t>(shown)))
        fl_system().freeMem(shown);
    // The text is read again after the replacement, so that it is the built text when one was
    // made.
    const char *text = reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::ButtonText));
    // A button without text gets "" rather than a null TextContents.
    fl_creation_put(c, tk::attr::TextContents, reinterpret_cast<tk::Word>(text ? text : ""));
    fl_creation_add(c, tk::attr::Frame, tk::kFrameButton);
    // A button with a true Toggle value keeps its pressed state (toggle mode). Any other button
    // reports a press on release (relverify mode).
    fl_creation_add(c, tk::attr::InputMode,
                    fl_tag_data(record, fl_tag::ButtonToggle) ? tk::attr::InputModeToggle
                                                              : tk::attr::InputModeRelVerify);
    fl_creation_add(c, tk::attr::TextPreParse, reinterpret_cast<tk::Word>("\033c"));
    // TextHiChar is added only when fl_marks_shortcut finds a marked key in the shown text.
    if (fl_marks_shortcut(record, text)) fl_creation_add(c, tk::attr::TextHiChar, 1);
    return 0;
}

// Tags Set sends to the layer under another number.
const FlLayerTag kButtonLayerTags[] = {
    {fl_tag::ButtonText, tk::attr::TextContents, nullptr},
    {},
};

} // namespace

// A script sees "Button" and the record is registered as "_Button.mui", but the layer object is a
// Text.mui. kButtonLayerTags forwards a Set of ButtonText as TextContents.
const FlClassDef fl_button_class = {
    .number = FL_CLASS_BUTTON,
    .registry = {"_Button.mui", "Button", 0, kButtonAttributes, nullptr, YES, FL_KIND_LINE_TEXT, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .textTag = fl_tag::ButtonText,
    .implicitNotification = button_notification,
    .layerClass = "Text.mui",
    .prepare = prepare_button,
    .layerTags = kButtonLayerTags,
};
