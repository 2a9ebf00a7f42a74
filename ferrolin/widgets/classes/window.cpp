// The Window: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Width and Height take one of these names: Default stands for -1001 and carries no function,
// while Screen has the value 0 and fl_screen_position as its function.
const ParamEnumEntry kWindowSizeValues[] = {
    {"Default", -1001, nullptr}, {"Screen", 0, fl_screen_position}, {nullptr, 0, nullptr}};
// Left is NUMBER_OR_NAME, so it takes a plain number or one of these names. None of them needs a
// function, which is why a plain EnumEntry table suffices.
const EnumEntry kWindowLeftValues[] = {{"Centered", -1}, {"Moused", -2}, {nullptr, 0}};
// Top shares Centered and Moused with Left but adds Delta, which has fl_delta_position as its
// function; that is why Top is a PARAM row over a ParamEnumEntry table, unlike Left.
const ParamEnumEntry kWindowTopValues[] = {
    {"Centered", -1, nullptr}, {"Moused", -2, nullptr}, {"Delta", 0, fl_delta_position}, {nullptr, 0, nullptr}};

// The attributes of the Window ("Window.mui")
AttributeRow kWindowAttributes[] = {
    {tk::attr::WinRootObject, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::WinTitle, "Title", TEXT, ":::apptitle:::", 0, 0, I | S | G | FIXED | LINE},
    {tk::attr::WinOpen, "Open", BOOLEAN, nullptr, 1, 0, I | S | G | FIXED | OWN},
    {tk::attr::WinCloseGadget, "CloseGadget", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::WinSizeGadget, "SizeGadget", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::WinDragBar, "DragBar", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::WinActivate, "Activate", BOOLEAN, nullptr, 0, EVERY, I | S | G | N | OWN},
    {tk::attr::WinCloseRequest, "CloseRequest", NUMBER, nullptr, 0, 1, N},
    {tk::attr::WinActiveObject, "ActiveObject", TEXT, nullptr, 0, 0, S | G},
    {tk::attr::WinDefaultObject, "DefaultObject", TEXT, nullptr, 0, 0, I | S | G},
    {fl_tag::WindowMenubar, "Menubar", TEXT, nullptr, 0, 0, I | OWN},
    {tk::attr::WinWidth, "Width", PARAM, kWindowSizeValues, 0, 0, I | G},
    {tk::attr::WinHeight, "Height", PARAM, kWindowSizeValues, 0, 0, I | G},
    {tk::attr::WinLeftEdge, "Left", NUMBER_OR_NAME, kWindowLeftValues, 0, 0, I | G},
    {tk::attr::WinTopEdge, "Top", PARAM, kWindowTopValues, 0, 0, I | G},
    {fl_tag::WindowMargin, "Margin", NUMBER, nullptr, 0, 0, I},
    {fl_tag::WindowAccelerator, "Accelerator", TEXT, nullptr, 0, 0, I},
    {fl_tag::WindowMenubarSlot, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::WindowParentSlot, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::WindowAcceleratorSlot, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::WinAppWindow, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::WinPubScreen, "PubScreen", TEXT, nullptr, 0, 0, I | S | G},
    {fl_tag::WindowUseLeftBorderScroller, "UseLeftBorderScroller", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::WindowUseRightBorderScroller, "UseRightBorderScroller", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::WindowUseBottomBorderScroller, "UseBottomBorderScroller", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::WinScreenTitle, "ScreenTitle", TEXT, nullptr, 0, 0, I | S | G},
    {fl_tag::WindowMinimizeGadget, "MinimizeGadget", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::WindowMaximizeGadget, "MaximizeGadget", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::WindowHideFromTaskbar, "HideFromTaskbar", BOOLEAN, nullptr, 0, 0, I | OWN},
    {fl_tag::WindowStayOnTop, "StayOnTop", BOOLEAN, nullptr, 0, 0, I | OWN},
    {fl_tag::WindowToolwindow, "Toolwindow", BOOLEAN, nullptr, 0, 0, I | OWN},
    {fl_tag::WindowParent, "Parent", TEXT, nullptr, 0, 0, I},
    {},
};

} // namespace

// A Window goes under the application and has no method table. Every row without a name is FIXED.
// Open, Activate, Menubar, HideFromTaskbar, StayOnTop and Toolwindow carry OWN, and only Width,
// Height, Left and Top have name tables. Width, Height, Left and Top can be read but not set.
const FlClassDef fl_window_class = {
    .number = FL_CLASS_WINDOW,
    .registry = {"Window.mui", "Window", 0, kWindowAttributes, nullptr, NO, FL_KIND_WINDOW, kUnderApplication},
    .traits = FL_TRAIT_WINDOW,
    .layerClass = "Window.mui",
};
