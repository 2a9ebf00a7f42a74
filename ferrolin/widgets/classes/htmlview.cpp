// The HTMLview: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"
#include "../html_history.h"

using namespace fl_rows;

namespace {

const EnumEntry kHTMLviewSearchFlags[] = {{"CaseSensitive", 1}, {"Backwards", 4}, {nullptr, 0}};

// The attributes of the HTMLview ("HTMLview.mcc")
AttributeRow kHTMLviewAttributes[] = {
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 5, 0, FIXED},
    {fl_tag::HtmlviewFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::HtmlURL, "URL", TEXT, nullptr, 0, 0, I | S | G},
    {tk::attr::HtmlTitle, "Title", TEXT, nullptr, 0, 0, G},
    {tk::attr::HtmlContents, "Contents", TEXT, nullptr, 0, 0, I | S | G},
    {fl_tag::HtmlviewFile, "File", TEXT, nullptr, 0, 0, I | S | G},
    {fl_tag::HtmlviewCanGoBack, "CanGoBack", BOOLEAN, nullptr, 0, EVERY, G | N},
    {fl_tag::HtmlviewCanGoForward, "CanGoForward", BOOLEAN, nullptr, 0, EVERY, G | N},
    {},
};

// The methods of the HTMLview ("HTMLview.mcc")
const MethodRow kHTMLviewMethods[] = {
    {tk::method::HtmlReload, "Reload", {}},
    {tk::method::HtmlSearch, "Search", {text(), flagNames(kHTMLviewSearchFlags)}},
    {fl_method::HtmlviewGoBack, "GoBack", {}},
    {fl_method::HtmlviewGoForward, "GoForward", {}},
    {fl_method::HtmlviewClearHistory, "ClearHistory", {}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kHtmlviewHandlers[] = {
    {tk::method::HtmlSearch, fl_html_search},
    {},
};

// The HTML view's object comes from its history's builder.
int build_htmlview(FlRecord *record, FlCreation *creation)
{
    creation->tags.push_back({tk::kTagDone, 0});
    return fl_build_htmlview(record, creation->tags.data());
}

// Values Get reads from the creation tag list rather than from the object.
const uint32_t kHtmlviewRemembered[] = {
    fl_tag::HtmlviewFile,
    0,
};

} // namespace

const FlClassDef fl_htmlview_class = {
    .number = FL_CLASS_HTMLVIEW,
    .registry = {"HTMLview.mcc", "HTMLview", 0, kHTMLviewAttributes, kHTMLviewMethods, NO, FL_KIND_WIDGET,
                 kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .handlers = kHtmlviewHandlers,
    .layerClass = "HTMLview.mcc",
    .addOn = {"HTMLview.mcc", 12, 5, FL_ERR_HTMLVIEW_VERSION},
    .build = build_htmlview,
    .rememberedTags = kHtmlviewRemembered,
};
