// The Scrollcanvas: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"

using namespace fl_rows;

namespace {

// The attributes of the Scrollcanvas ("_Scrollcanvas.mui")
AttributeRow kScrollcanvasAttributes[] = {
    {fl_tag::ScrollcanvasVirtWidth, "VirtWidth", NUMBER, nullptr, 0, 0, I | S | G | REQ},
    {fl_tag::ScrollcanvasVirtHeight, "VirtHeight", NUMBER, nullptr, 0, 0, I | S | G | REQ},
    {fl_tag::ScrollcanvasPaint, "Paint", NUMBER, nullptr, 0, 0, N},
    {fl_tag::ScrollcanvasAutoBars, "AutoBars", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ScrollcanvasStepSize, "StepSize", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ScrollcanvasUseWinBorder, "UseWinBorder", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ScrollcanvasUseLeftBorder, "UseLeftBorder", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ScrollcanvasPressed, "Pressed", NUMBER, nullptr, 0, EVERY, N | CARRIED},
    {fl_tag::ScrollcanvasPress, "Press", NUMBER, nullptr, 0, EVERY, N | CARRIED},
    {fl_tag::ScrollcanvasDrag, "Drag", NUMBER, nullptr, 0, EVERY, N | CARRIED},
    {fl_tag::ScrollcanvasRelease, "Release", NUMBER, nullptr, 0, EVERY, N | CARRIED},
    {fl_tag::ScrollcanvasWheel, "Wheel", NUMBER, nullptr, 0, EVERY, N | CARRIED},
    {fl_tag::ScrollcanvasScale, "Scale", NUMBER, nullptr, 0, 0, G},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {},
};

// The methods of the Scrollcanvas ("_Scrollcanvas.mui")
const MethodRow kScrollcanvasMethods[] = {
    {fl_method::ScrollcanvasScroll, "Scroll", {number(), number()}},
    {},
};

// Stores the record's own address as the PaintElement value, the FIXED row of the table, so the
// object is created holding a link to the record that made it.
int prepare_scrollcanvas(FlRecord *record, FlCreation *c)
{
    // The pointer is cast to a tag word, because a tag list carries only words.
    fl_creation_put(c, fl_tag::PaintElement, reinterpret_cast<tk::Word>(record));
    return 0;
}

} // namespace

// Registered under "_Scrollcanvas.mui", but its layerClass is Group.mui, so the object is made
// from the group class. Its one method, Scroll, takes two numbers. VirtWidth and VirtHeight are
// marked REQ. Pressed, Press, Drag, Release and Wheel carry only N and CARRIED, with no I, S or G,
// so they report events and cannot be set or read.
const FlClassDef fl_scrollcanvas_class = {
    .number = FL_CLASS_SCROLLCANVAS,
    .registry = {"_Scrollcanvas.mui", "Scrollcanvas", 0, kScrollcanvasAttributes, kScrollcanvasMethods, NO,
                 FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Group.mui",
    .privateClass = 9,
    .prepare = prepare_scrollcanvas,
};
