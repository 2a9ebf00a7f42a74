// The Pageview: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"
#include "../method_handlers.h"
#include "../pageview.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

const EnumEntry kPageviewActiveValues[] = {{"First", 0}, {"Last", -1}, {"Prev", -2}, {"Next", -3}, {nullptr, 0}};
const EnumEntry kPageviewModeValues[] = {{"None", 3}, {"Tabs", 0}, {"List", 1}, {"Choice", 2}, {nullptr, 0}};
const EnumEntry kPageviewPositionValues[] = {{"Left", 2}, {"Right", 3}, {"Top", 0}, {"Bottom", 1}, {nullptr, 0}};
const EnumEntry kPageviewGetPageIDNames[] = {{"First", 0}, {"Last", -1}, {"Active", -2}, {nullptr, 0}};

// The attributes of the Pageview ("Register.mui")
AttributeRow kPageviewAttributes[] = {
    {tk::attr::RegisterTitles, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::RegisterFrame, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {fl_tag::PageviewFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::PageviewBackgroundPlaceholder, nullptr, NUMBER, nullptr, 27, 0, FIXED},
    {fl_tag::PageviewFramePlaceholder, nullptr, NUMBER, nullptr, 21, 0, FIXED},
    {fl_tag::PageviewPageModePlaceholder, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::GroupActivePage, "Active", NUMBER_OR_NAME, kPageviewActiveValues, 0, EVERY, I | S | G | N | NUMGET},
    {fl_tag::PageviewPages, "Pages", NUMBER, nullptr, 0, 0, G},
    {fl_tag::PageviewMode, "Mode", CHOICE, kPageviewModeValues, 0, 0, I},
    {fl_tag::PageviewPosition, "Position", CHOICE, kPageviewPositionValues, 0, 0, I},
    {fl_tag::PageviewPlainBG, "PlainBG", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::PageviewMultiline, "Multiline", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// The methods of the Pageview ("Register.mui")
const MethodRow kPageviewMethods[] = {
    {fl_method::PageviewAppend, "Append", {objectId(), optional(number(), 0)}},
    {fl_method::PageviewPrepend, "Prepend", {objectId(), optional(number(), 0)}},
    {fl_method::PageviewInsert, "Insert", {objectId(), number(), optional(number(), 0)}},
    {fl_method::PageviewRemove, "Remove", {objectId()}},
    {fl_method::PageviewGetPageID, "GetPageID", {numberOrName(kPageviewGetPageIDNames)}},
    {},
};

// Pageview placeholders and the tags the fourth toolkit generation uses for them.
struct TagReplacement {
    uint32_t placeholder;
    uint32_t tag;
};
const TagReplacement kVersion4PageviewTags[] = {
    {fl_tag::PageviewBackgroundPlaceholder, tk::attr::Background},
    {fl_tag::PageviewFramePlaceholder, tk::attr::Frame},
    {fl_tag::PageviewPageModePlaceholder, tk::attr::GroupPageMode},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kPageviewHandlers[] = {
    {fl_method::PageviewAppend, fl_pageview_append},         {fl_method::PageviewPrepend, fl_pageview_prepend},
    {fl_method::PageviewInsert, fl_pageview_insert},         {fl_method::PageviewRemove, fl_pageview_remove},
    {fl_method::PageviewGetPageID, fl_pageview_get_page_id}, {},
};

// A page view asks for the register frame and background of the fourth toolkit
// generation (21 and 27); the layer draws its tabs over a group frame.
int prepare_pageview(FlRecord *, FlCreation *c)
{
    constexpr tk::Word kRegisterFrame = 21, kRegisterBackground = 27;
    for (tk::TagItem &t : c->tags) {
        if (t.tag == tk::attr::Frame && t.data == kRegisterFrame) t.data = tk::kFrameGroup;
        if (t.tag == tk::attr::Background && t.data == kRegisterBackground) t.tag = tk::kTagIgnore;
    }
    return 0;
}

// Tags Set sends to the layer under another number.
const FlLayerTag kPageviewLayerTags[] = {
    {fl_tag::PageviewPages, tk::attr::GroupChildCount, nullptr},
    {},
};

} // namespace

const FlClassDef fl_pageview_class = {
    .number = FL_CLASS_PAGEVIEW,
    .registry = {"Register.mui", "Pageview", 0, kPageviewAttributes, kPageviewMethods, NO, FL_KIND_PAGEVIEW,
                 kUnderGroupsAndPages},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_CONTAINER | FL_TRAIT_PAGES,
    .handlers = kPageviewHandlers,
    .layerClass = "Register.mui",
    .prepare = prepare_pageview,
    .layerTags = kPageviewLayerTags,
};

void fl_use_version4_pageview_tags()
{
    for (const TagReplacement &r : kVersion4PageviewTags) {
        for (AttributeRow *row = kPageviewAttributes; row->tag; row++) {
            if (row->tag != r.placeholder) continue;
            row->tag = r.tag; // only the first row holding the placeholder
            break;
        }
    }
}
