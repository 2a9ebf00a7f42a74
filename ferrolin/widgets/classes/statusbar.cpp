// The Statusbar: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../private_classes.h"
#include "toolkit/find.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// The private class of texts with a least size (private_classes.cpp).
constexpr int kSizeLimitedText = 14;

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
        // An item with a Width is at least that wide, and as wide as the longest text it
        // has shown (the size-limited text keeps its least size raised to the text's), and
        // takes no share of the room left. The others share that room; their text (a
        // message, a path, a title) asks for no least width (TextSetMin 0): a long one is
        // shortened with an ellipsis at the item's edge instead of widening the window.
        const int width = int(fl_tag_data(item, fl_tag::StatusbarItemWidth));
        tk::Class *sized = width > 0 ? fl_private_class(kSizeLimitedText) : nullptr;
        const tk::TagList tags{{tk::attr::TextContents, reinterpret_cast<tk::Word>(text ? text : "")},
                               {tk::attr::Frame, tk::kFrameText},
                               {tk::attr::TextSetMin, width > 0 ? 1u : 0u},
                               {sized ? tk::attr::Width : tk::kTagIgnore, tk::Word(tk::scaled(width))},
                               {sized ? tk::attr::Weight : tk::kTagIgnore, 0},
                               {tk::kTagDone, 0}};
        item->object = sized ? tk::newObject(sized, tags.data()) : tk::newObject("Text.mui", tags.data());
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
