// The Statusbar: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "toolkit/find.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// The attributes of the Statusbar ("_Statusbar.mui")
AttributeRow kStatusbarAttributes[] = {
    {fl_tag::StatusbarFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::StatusbarFixedText1, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::StatusbarFixedText2, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {},
};

// A status bar is a row of texts, one per item.
int build_statusbar(FlRecord *record, FlCreation *creation)
{
    creation->tags.push_back({tk::attr::GroupHoriz, 1});
    for (FlRecord *item = record->firstChild; item; item = item->next) {
        const char *text = reinterpret_cast<const char *>(fl_tag_data(item, fl_tag::StatusbarItemText));
        // An item with a Width keeps that width in pixels; the others share what is left,
        // and their text (a message, a path) asks for no least width (TextSetMin 0): a long
        // one is cut at the item's edge instead of widening the window.
        const tk::Word width = tk::Word(fl_tag_data(item, fl_tag::StatusbarItemWidth));
        item->object = tk::newObject("Text.mui",
                                     tk::TagList{{tk::attr::TextContents, reinterpret_cast<tk::Word>(text ? text : "")},
                                                 {tk::attr::Frame, tk::kFrameText},
                                                 {width ? tk::attr::FixWidth : tk::attr::TextSetMin, width},
                                                 {tk::kTagDone, 0}}
                                         .data());
        if (!item->object) {
            for (FlRecord *built = record->firstChild; built != item; built = built->next)
                tk::disposeObject(built->object);
            fl_forget_objects(record);
            return fl_create_failed(record);
        }
        if (item->id) tk::setName(item->object, item->id);
        creation->tags.push_back({tk::attr::GroupChild, reinterpret_cast<tk::Word>(item->object)});
    }
    record->object = fl_create_prepared(record, creation);
    if (!record->object) {
        fl_forget_objects(record);
        return fl_create_failed(record);
    }
    return 0;
}

} // namespace

const FlClassDef fl_statusbar_class = {
    .number = FL_CLASS_STATUSBAR,
    .registry = {"_Statusbar.mui", "Statusbar", 0, kStatusbarAttributes, nullptr, NO, FL_KIND_STATUSBAR, kUnderGroups},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_LAST_IN_WINDOW,
    .layerClass = "Group.mui",
    .build = build_statusbar,
};
