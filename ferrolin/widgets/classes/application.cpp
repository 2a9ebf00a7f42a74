// The Application: its definition and its tables.
#include "class_tables.h"

#include "../about_window.h"

using namespace fl_rows;

namespace {

// The attributes of the Application ("Application.mui")
AttributeRow kApplicationAttributes[] = {
    {tk::attr::AppSleep, "Sleep", BOOLEAN, nullptr, 0, 0, S | G},
    {tk::attr::AppDiskObject, "Icon", ICON_FILE, nullptr, 0, 0, I},
    {},
};

// The methods of the Application ("Application.mui")
const MethodRow kApplicationMethods[] = {
    {fl_method::AppAboutFerrolin, "AboutFerrolin", {}},
    {tk::method::AddMember, "AddWindow", {objectId()}},
    {tk::method::RemMember, "RemoveWindow", {objectId()}},
    {tk::method::AppOpenConfigWindow, "OpenConfigWindow", {implicit(0)}},
    {tk::method::AppAboutToolkit, "AboutMUI", {implicit(0)}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kApplicationHandlers[] = {
    {fl_method::AppAboutFerrolin, fl_about_ferrolin},
    {},
};

} // namespace

const FlClassDef fl_application_class = {
    .number = FL_CLASS_APPLICATION,
    .registry = {"Application.mui", "Application", 0, kApplicationAttributes, kApplicationMethods, NO,
                 FL_KIND_APPLICATION, kUnderRoot},
    .handlers = kApplicationHandlers,
    .layerClass = "Application.mui",
};
