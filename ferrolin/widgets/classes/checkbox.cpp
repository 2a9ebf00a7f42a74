// The Checkbox: its definition and its tables.
#include "class_tables.h"

#include "../../core/plugin.h"
#include "../../core/records.h"
#include "../creation.h"
#include "toolkit/find.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

#include <string>
#include <vector>

using namespace fl_rows;

namespace {

// The attributes of the Checkbox ("_Checkmark.mui")
AttributeRow kCheckboxAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::Selected, "Selected", BOOLEAN, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::CheckboxText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::CheckboxRight, "Right", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// A check box is a check mark with its label beside it; the mark is the object
// scripts talk to, the group around both is what the parent holds.
int build_checkbox(FlRecord *record, FlCreation *creation)
{
    std::vector<tk::TagItem> mark = creation->tags;
    mark.push_back({tk::attr::Frame, tk::kFrameImageButton});
    mark.push_back({tk::attr::ImageSpec, 15});
    mark.push_back({tk::attr::InputMode, tk::attr::InputModeToggle});
    mark.push_back({tk::kTagDone, 0});
    tk::Object *check = tk::newObject("Image.mui", mark.data());
    if (!check) return fl_create_failed(record);
    // Every underscore leaves the label; the character after the first is the check
    // mark's key and is underlined in the label (the layer underlines the character
    // after the one underscore it is left).
    const char *given = reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::CheckboxText));
    std::string text = given ? given : "";
    bool marked = false;
    if (!fl_tag_data(record, fl_tag::NoAutoKey)) {
        const size_t first = text.find('_');
        std::string kept;
        for (size_t i = 0; i < text.size(); i++)
            if (text[i] != '_' || i == first) kept += text[i];
        text = kept;
        marked = first != std::string::npos && first + 1 < text.size();
        if (marked)
            tk::set(check, tk::attr::ControlChar,
                    tk::Word(fl_runtime().toLower(static_cast<unsigned char>(text[first + 1]))));
    }
    tk::Object *label =
        tk::newObject("Text.mui", tk::TagList{{tk::attr::TextContents, reinterpret_cast<tk::Word>(text.c_str())},
                                              {tk::attr::Weight, 0},
                                              {tk::attr::TextHiChar, marked ? 1u : 0u},
                                              {tk::kTagDone, 0}}
                                      .data());
    if (!label) {
        tk::disposeObject(check);
        return fl_create_failed(record);
    }
    const bool right = fl_tag_data(record, fl_tag::CheckboxRight) != 0;
    tk::Object *group = tk::newObject(
        "Group.mui", tk::TagList{{tk::attr::GroupHoriz, 1},
                                 {tk::attr::GroupChild, reinterpret_cast<tk::Word>(right ? label : check)},
                                 {tk::attr::GroupChild, reinterpret_cast<tk::Word>(right ? check : label)},
                                 {tk::kTagDone, 0}}
                         .data());
    if (!group) return fl_create_failed(record);
    if (record->id) tk::setName(check, record->id);
    record->object = check;
    record->outer = group;
    return 0;
}

} // namespace

const FlClassDef fl_checkbox_class = {
    .number = FL_CLASS_CHECKBOX,
    .registry = {"_Checkmark.mui", "Checkbox", 0, kCheckboxAttributes, nullptr, YES, FL_KIND_LINE_TEXT, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .textTag = fl_tag::CheckboxText,
    .layerClass = "Group.mui",
    .build = build_checkbox,
};
