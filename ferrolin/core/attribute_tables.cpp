// The attribute tables of every class, row for row in search order, and the
// named values they use. Read a row as: tag, name, type, named values or
// default text, default number, trigger, access.
#include "tags.h"
#include "vocabulary.h"

#include "toolkit/attributes.h"
#include "toolkit/editor.h"
#include "toolkit/htmlview.h"
#include "toolkit/tree.h"

namespace {

// Short names so that each row reads like a line of the vocabulary.
constexpr uint32_t NUMBER = FL_TYPE_NUMBER, TEXT = FL_TYPE_TEXT, BOOLEAN = FL_TYPE_BOOLEAN, CHOICE = FL_TYPE_CHOICE,
                   COLOR = FL_TYPE_COLOUR, NUMBER_OR_NAME = FL_TYPE_NUMBER_OR_NAME, INVERTED = FL_TYPE_INVERTED_BOOLEAN,
                   PARAM = FL_TYPE_PARAM_NUMBER_OR_NAME, FLAGS = FL_TYPE_FLAG_SET, TREE_ENTRY = FL_TYPE_TREE_ENTRY,
                   ENTRY_UID = FL_TYPE_ENTRY_UID, ICON_FILE = FL_TYPE_ICON_FILE;
constexpr uint32_t I = FL_ACCESS_INIT, S = FL_ACCESS_SET, G = FL_ACCESS_GET, N = FL_ACCESS_NOTIFY,
                   FIXED = FL_ACCESS_FIXED, LINE = FL_ACCESS_SINGLE_LINE, REQ = FL_ACCESS_REQUIRED,
                   OWN = FL_ACCESS_OWN_CLASS_ONLY, BRUSH = FL_ACCESS_BRUSH_NUMBER, NUMGET = FL_ACCESS_NUMERIC_GET;
constexpr uint32_t EVERY = FL_TRIGGER_EVERY_TIME;

const ParamEnumEntry kWindowSizeValues[] = {
    {"Default", -1001, nullptr}, {"Screen", 0, fl_screen_position}, {nullptr, 0, nullptr}};
const EnumEntry kWindowLeftValues[] = {{"Centered", -1}, {"Moused", -2}, {nullptr, 0}};
const ParamEnumEntry kWindowTopValues[] = {
    {"Centered", -1, nullptr}, {"Moused", -2, nullptr}, {"Delta", 0, fl_delta_position}, {nullptr, 0, nullptr}};
const EnumEntry kItemTypeValues[] = {{"Normal", 0}, {"Toggle", 1}, {"Radio", 2}, {nullptr, 0}};
const EnumEntry kVGroupHAlignValues[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {nullptr, 0}};
const EnumEntry kVGroupVAlignValues[] = {{"Top", 0}, {"Center", 1}, {"Bottom", 2}, {nullptr, 0}};
const EnumEntry kPageviewActiveValues[] = {{"First", 0}, {"Last", -1}, {"Prev", -2}, {"Next", -3}, {nullptr, 0}};
const EnumEntry kPageviewModeValues[] = {{"None", 3}, {"Tabs", 0}, {"List", 1}, {"Choice", 2}, {nullptr, 0}};
const EnumEntry kPageviewPositionValues[] = {{"Left", 2}, {"Right", 3}, {"Top", 0}, {"Bottom", 1}, {nullptr, 0}};
const EnumEntry kButtonIconPosValues[] = {{"Left", 0}, {"Right", 1}, {nullptr, 0}};
const EnumEntry kChoiceActiveValues[] = {{"Next", -1}, {"Prev", -2}, {nullptr, 0}};
const EnumEntry kListviewActiveValues[] = {{"Off", -1},  {"Top", -2},    {"Bottom", -3},   {"Up", -4},
                                           {"Down", -5}, {"PageUp", -6}, {"PageDown", -7}, {nullptr, 0}};
const EnumEntry kListviewForceModeValues[] = {
    {"Normal", 0}, {"Listview", 1}, {"Listbox", 2}, {"Dataview", 3}, {nullptr, 0}};
const EnumEntry kAlignValues[] = {{"Left", 0}, {"Right", 2}, {"Center", 1}, {nullptr, 0}};
const EnumEntry kScrollbarUseWinBorderValues[] = {{"None", 0}, {"Left", 1}, {"Right", 2}, {"Bottom", 3}, {nullptr, 0}};
const EnumEntry kTreeviewActiveValues[] = {{"Off", 0}, {nullptr, 0}};
const EnumEntry kTreeviewForceModeValues[] = {{"Normal", 0}, {"Treeview", 1}, {"Dataview", 2}, {nullptr, 0}};
const EnumEntry kToolbarViewModeValues[] = {{"TextGfx", 0}, {"Gfx", 1}, {"Text", 2}, {nullptr, 0}};
const EnumEntry kAcceleratorItemModValues[] = {{"None", 0}, {"Ctrl", 1},  {"Cmd", 2},
                                               {"Alt", 4},  {"Shift", 8}, {nullptr, 0}};

} // namespace

// The generic table of every widget class
AttributeRow fl_generic_attributes[] = {
    {fl_tag::NoAutoKey, "NoAutoKey", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::ShowMe, "Hide", INVERTED, nullptr, 0, 0, I | S | G},
    {tk::attr::ShortHelp, "Tooltip", TEXT, nullptr, 0, 0, I | S | G},
    {tk::attr::Disabled, "Disabled", BOOLEAN, nullptr, 0, 0, I | S | G},
    {tk::attr::Weight, "Weight", NUMBER, nullptr, 0, 0, I},
    {fl_tag::FixWidth, "FixWidth", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::FixHeight, "FixHeight", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::Left, "Left", NUMBER, nullptr, 0, 0, G},
    {tk::attr::Top, "Top", NUMBER, nullptr, 0, 0, G},
    {tk::attr::Width, "Width", NUMBER, nullptr, 0, 0, I | G},
    {tk::attr::Height, "Height", NUMBER, nullptr, 0, 0, I | G},
    {tk::attr::ContextMenu, "ContextMenu", TEXT, nullptr, 0, 0, I | S},
    {tk::attr::ContextMenuTrigger, "__ContextMenu", NUMBER, nullptr, 0, EVERY, N},
    {},
};

namespace {

// 0 Application ("Application.mui")
AttributeRow kApplicationAttributes[] = {
    {tk::attr::AppSleep, "Sleep", BOOLEAN, nullptr, 0, 0, S | G},
    {tk::attr::AppDiskObject, "Icon", ICON_FILE, nullptr, 0, 0, I},
    {},
};

// 1 Window ("Window.mui")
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

// 2 Dialog ("_Dialog.mui")
AttributeRow kDialogAttributes[] = {
    {},
};

// 3 Menubar ("Menustrip.mui")
AttributeRow kMenubarAttributes[] = {
    {},
};

// 4 Menu ("Menu.mui")
AttributeRow kMenuAttributes[] = {
    {tk::attr::MenuTitle, "Title", TEXT, "Unnamed", 0, 0, I | S | G | FIXED | LINE},
    {tk::attr::MenuEnabled, "Disabled", INVERTED, nullptr, 0, 0, I | S | G},
    {fl_tag::NoAutoKey, "NoAutoKey", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 5 Item ("Menuitem.mui")
AttributeRow kMenuItemAttributes[] = {
    {tk::attr::ItemTitle, "Title", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {fl_tag::MenuItemType, "Type", CHOICE, kItemTypeValues, 0, 0, I | G},
    {tk::attr::ItemChecked, "Selected", BOOLEAN, nullptr, 0, 0, I | S | G},
    {tk::attr::ItemTrigger, "Selected", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::ItemCheckit, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemToggle, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemCommandString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemEnabled, "Disabled", INVERTED, nullptr, 0, 0, I | S | G},
    {tk::attr::ItemExclude, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ItemShortcut, "Shortcut", TEXT, nullptr, 0, 0, I | FIXED | LINE},
    {fl_tag::MenuItemFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::MenuItemFixedText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::NoAutoKey, "NoAutoKey", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::MenuItemHelp, "Help", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {},
};

// 6 VGroup ("Group.mui")
AttributeRow kVGroupAttributes[] = {
    {tk::attr::Frame, "Frame", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::FrameTitle, "FrameTitle", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::GroupColumns, "Columns", NUMBER, nullptr, 0, 0, I},
    {tk::attr::GroupHoriz, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::GroupHorizSpacing, "HorizSpacing", NUMBER, nullptr, 0, 0, I},
    {tk::attr::GroupSpacing, "Spacing", NUMBER, nullptr, 0, 0, I},
    {tk::attr::GroupVertSpacing, "VertSpacing", NUMBER, nullptr, 0, 0, I},
    {fl_tag::GroupTitle, "Title", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {fl_tag::GroupIcon, "Icon", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::GroupHAlign, "HAlign", CHOICE, kVGroupHAlignValues, 0, 0, I},
    {tk::attr::GroupVAlign, "VAlign", CHOICE, kVGroupVAlignValues, 0, 0, I},
    {fl_tag::GroupPadding, "Padding", NUMBER, nullptr, 0, 0, I},
    {tk::attr::Weight, "Weight", NUMBER, nullptr, 0, 0, I},
    {tk::attr::ShowMe, "Hide", INVERTED, nullptr, 0, 0, I | S | G},
    {fl_tag::GroupPaint, "Paint", NUMBER, nullptr, 0, 0, N},
    {tk::attr::GroupSameSize, "SameSize", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::GroupColor, "Color", COLOR, nullptr, 0, 0, I},
    {},
};

// 9 Scrollgroup ("Scrollgroup.mui")
AttributeRow kScrollgroupAttributes[] = {
    {tk::attr::ScrollContents, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ScrollAutoBars, "AutoBars", BOOLEAN, nullptr, 1, 0, I | FIXED},
    {fl_tag::ScrollgroupHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::ScrollUseWinBorder, "UseWinBorder", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 10 Scrollcanvas ("_Scrollcanvas.mui")
AttributeRow kScrollcanvasAttributes[] = {
    {fl_tag::ScrollcanvasVirtWidth, "VirtWidth", NUMBER, nullptr, 0, 0, I | S | G | REQ},
    {fl_tag::ScrollcanvasVirtHeight, "VirtHeight", NUMBER, nullptr, 0, 0, I | S | G | REQ},
    {fl_tag::ScrollcanvasPaint, "Paint", NUMBER, nullptr, 0, 0, N},
    {fl_tag::ScrollcanvasAutoBars, "AutoBars", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ScrollcanvasStepSize, "StepSize", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ScrollcanvasUseWinBorder, "UseWinBorder", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ScrollcanvasUseLeftBorder, "UseLeftBorder", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ScrollcanvasPressed, "Pressed", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {},
};

// 11 _Virtgroup ("Virtgroup.mui")
AttributeRow kVirtgroupAttributes[] = {
    {tk::attr::GroupHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 12 Pageview ("Register.mui")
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

// 13 Button ("_Button.mui")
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

// 14 Choice ("Cycle.mui")
AttributeRow kChoiceAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::CycleActive, "Active", NUMBER_OR_NAME, kChoiceActiveValues, 0, EVERY, I | S | G | N | NUMGET},
    {tk::attr::CycleEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::Count, "Count", NUMBER, nullptr, 0, 0, G},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// 15 Listview ("Listview.mui")
AttributeRow kListviewAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::ListviewList, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ListviewDoubleClick, "DoubleClick", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::ListviewMultiSelect, "MultiSelect", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::ListviewClickColumn, "ClickColumn", NUMBER, nullptr, 0, EVERY, G | N},
    {tk::attr::ListviewDefClickColumn, "DefClickColumn", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::ListActive, "Active", NUMBER_OR_NAME, kListviewActiveValues, 0, EVERY, I | S | G | N | NUMGET},
    {tk::attr::ListEntries, "Entries", NUMBER, nullptr, 0, 0, G},
    {tk::attr::ListFirst, "First", NUMBER, nullptr, 0, 0, G},
    {tk::attr::ListQuiet, "Quiet", BOOLEAN, nullptr, 0, 0, S},
    {tk::attr::ListVisible, "Visible", NUMBER, nullptr, 0, 0, G},
    {fl_tag::ListviewCompareItems, "CompareItems", NUMBER, nullptr, 0, 0, N},
    {tk::attr::ListviewTitleClick, "TitleClick", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListVRules, "VRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListValueChange, "ValueChange", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListStartEditing, "StartEditing", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::ListviewActivate, nullptr, NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListviewFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ListAbortEditing, "AbortEditing", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListHRules, "HRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListForceMode, "ForceMode", CHOICE, kListviewForceModeValues, 0, 0, I},
    {fl_tag::ListAlternate, "Alternate", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 16 Radio ("Radio.mui")
AttributeRow kRadioAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::RadioActive, "Active", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::RadioEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::RadioTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

// 17 Rectangle ("Rectangle.mui")
AttributeRow kRectangleAttributes[] = {
    {},
};

// 18 Text ("Text.mui")
AttributeRow kTextAttributes[] = {
    {tk::attr::Frame, "Frame", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::TextContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {fl_tag::TextAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {},
};

// 19 Textentry ("String.mui")
AttributeRow kTextentryAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::StringAccept, "Accept", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::StringReject, "Reject", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::StringSecret, "Password", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::StringAcknowledge, "Acknowledge", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::StringAdvanceOnCR, "AdvanceOnCR", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::StringContents, "Text", TEXT, nullptr, 0, EVERY, S | G | N | FIXED | LINE},
    {tk::attr::StringMaxLen, "MaxLen", NUMBER, nullptr, 0, 0, I},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 4, 0, FIXED},
    {tk::attr::StringCursorPos, "CursorPos", NUMBER, nullptr, 0, 0, S | G},
    {},
};

// 20 Progressbar ("Gauge.mui")
AttributeRow kProgressbarAttributes[] = {
    {tk::attr::GaugeCurrent, "Level", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::GaugeMax, "Max", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::GaugeHoriz, "Horiz", BOOLEAN, nullptr, 1, 0, I | FIXED},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 8, 0, FIXED},
    {},
};

// 21 Slider ("Slider.mui")
AttributeRow kSliderAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::SliderHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::SliderQuiet, "Quiet", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::NumericMin, "Min", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::NumericMax, "Max", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::NumericValue, "Level", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::NumericReverse, "Reverse", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::Pressed, "Release", NUMBER, nullptr, 0, 0, N},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 12, 0, FIXED},
    {},
};

// 22 Checkbox ("_Checkmark.mui")
AttributeRow kCheckboxAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::Selected, "Selected", BOOLEAN, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::CheckboxText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::CheckboxRight, "Right", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 23 Textview ("Floattext.mui")
AttributeRow kTextviewAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::ListviewList, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ListviewInput, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 5, 0, FIXED},
    {tk::attr::FloattextText, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {fl_tag::TextviewAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {fl_tag::TextviewStyled, "Styled", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 24 HSpace ("_HSpace.mui")
AttributeRow kHSpaceAttributes[] = {
    {tk::attr::VertWeight, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::FixWidth, "Width", NUMBER, nullptr, 0, 0, I | FIXED},
    {},
};

// 25 VSpace ("_VSpace.mui")
AttributeRow kVSpaceAttributes[] = {
    {fl_tag::VSpaceFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::FixHeight, "Height", NUMBER, nullptr, 0, 0, I | FIXED},
    {},
};

// 26 HLine ("_HLine.mui")
AttributeRow kHLineAttributes[] = {
    {},
};

// 27 VLine ("_VLine.mui")
AttributeRow kVLineAttributes[] = {
    {},
};

// 28 Label ("_Label.mui")
AttributeRow kLabelAttributes[] = {
    {fl_tag::LabelAlign, "Align", CHOICE, kAlignValues, 0, 0, I},
    {tk::attr::TextContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {},
};

// 29 Scrollbar ("Scrollbar.mui")
AttributeRow kScrollbarAttributes[] = {
    {tk::attr::PropEntries, "Range", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::PropFirst, "Level", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::PropHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I | G},
    {tk::attr::PropVisible, "Visible", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::ScrollbarTarget, "Target", TEXT, nullptr, 0, 0, I},
    {tk::attr::PropDeltaFactor, "StepSize", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::PropUseWinBorder, "UseWinBorder", CHOICE, kScrollbarUseWinBorderValues, 0, 0, I},
    {},
};

// 30 Image ("Image.mui")
AttributeRow kImageAttributes[] = {
    {fl_tag::ImageBrush, "Brush", NUMBER, nullptr, 0, 0, I | S | REQ},
    {},
};

// 31 Kestrune ("_Kestrune.mui")
AttributeRow kKestruneAttributes[] = {
    {fl_tag::KestruneDisplay, "Display", NUMBER, nullptr, 0, 0, I | S | REQ},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::KestruneFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// 32 Popcolor ("Poppen.mui")
AttributeRow kPopcolorAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PenTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::PenSpec, "RGB", COLOR, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::PopcolorFixedText, nullptr, TEXT, "Dummy", 0, 0, FIXED},
    {tk::attr::Font, nullptr, NUMBER, nullptr, -7, 0, FIXED},
    {},
};

// 33 Popfile ("Popasl.mui")
AttributeRow kPopfileAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopaslType, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::AslDoPatterns, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::StringContents, "File", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {tk::attr::AslTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::AslPattern, "Pattern", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::AslSaveMode, "SaveMode", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 34 Poppath ("Popasl.mui")
AttributeRow kPoppathAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopaslType, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::StringContents, "Path", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {tk::attr::AslDrawersOnly, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::AslTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

// 35 Popfont ("Popasl.mui")
AttributeRow kPopfontAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopaslType, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::StringContents, "Font", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {tk::attr::AslTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::AslMinHeight, "MinSize", NUMBER, nullptr, 0, 0, I},
    {tk::attr::AslMaxHeight, "MaxSize", NUMBER, nullptr, 0, 0, I},
    {},
};

// 36 Combobox ("Popobject.mui")
AttributeRow kComboboxAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectObject, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectStrObjHook, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectObjStrHook, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectWindowHook, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::StringContents, "Value", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {fl_tag::ComboboxEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::Count, "Count", NUMBER, nullptr, 0, 0, G},
    {},
};

// 37 Treeview ("Listtree.mcc")
AttributeRow kTreeviewAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::ListviewList, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::TreeviewFixedNumber1, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::TreeviewFixedNumber2, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::TreeActive, "Active", TREE_ENTRY, kTreeviewActiveValues, 0, EVERY, S | G | N},
    {tk::attr::TreeDoubleClick, "DoubleClick", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListValueChange, "ValueChange", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListStartEditing, "StartEditing", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::TreeActivation, nullptr, NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::TreeviewEditableNodes, "EditableNodes", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListVRules, "VRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ListAbortEditing, "AbortEditing", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListHRules, "HRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListForceMode, "ForceMode", CHOICE, kTreeviewForceModeValues, 0, 0, I},
    {fl_tag::ListAlternate, "Alternate", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// 38 Toolbar ("TheBar.mcc")
AttributeRow kToolbarAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {fl_tag::ToolbarFixedText1, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarFixedText2, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarFixedNumber1, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::GroupHoriz, "Horiz", BOOLEAN, nullptr, 1, 0, I | FIXED},
    {tk::attr::TheBarViewMode, "ViewMode", CHOICE, kToolbarViewModeValues, 0, 0, I},
    {fl_tag::ToolbarFixedNumber2, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarFixedNumber3, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// 39 Texteditor ("TextEditor.mcc")
AttributeRow kTexteditorAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {fl_tag::TexteditorFixedNumber, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::EditorContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {tk::attr::EditorHasChanged, "HasChanged", BOOLEAN, nullptr, 0, 1, G | N},
    {tk::attr::EditorReadOnly, "ReadOnly", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::EditorAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {fl_tag::TexteditorStyled, "Styled", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::TexteditorNoWrap, "NoWrap", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::EditorRedoAvailable, "RedoAvailable", NUMBER, nullptr, 0, EVERY, G | N},
    {tk::attr::EditorUndoAvailable, "UndoAvailable", NUMBER, nullptr, 0, EVERY, G | N},
    {tk::attr::EditorCursorPos, "CursorPos", NUMBER, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorAreaMarked, "AreaMarked", BOOLEAN, nullptr, 0, EVERY, G | N},
    {tk::attr::EditorBold, "Bold", BOOLEAN, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorItalic, "Italic", BOOLEAN, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorUnderline, "Underline", BOOLEAN, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorColor, "Color", COLOR, nullptr, 0, EVERY, S | G | N},
    {},
};

// 40 HTMLview ("HTMLview.mcc")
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

// 41 Statusbar ("_Statusbar.mui")
AttributeRow kStatusbarAttributes[] = {
    {fl_tag::StatusbarFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::StatusbarFixedText1, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::StatusbarFixedText2, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {},
};

// 42 Busybar ("Busy.mcc")
AttributeRow kBusybarAttributes[] = {
    {tk::attr::BusySpeed, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// 43 Accelerator ("_Accelerator.mui")
AttributeRow kAcceleratorAttributes[] = {
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// 44 Column ("Listtreecolumn.mui")
AttributeRow kTreeviewColumnAttributes[] = {
    {fl_tag::ColumnWidth, "Width", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnTitle, "Title", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {fl_tag::ColumnIcon, "Icon", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnCheckbox, "Checkbox", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnEditable, "Editable", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnHide, "Hide", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {},
};

// 45 Node ("Listtreenode.mui")
AttributeRow kNodeAttributes[] = {
    {fl_tag::NodeName, "Name", TEXT, nullptr, 0, 0, I | S | G | LINE | REQ},
    {fl_tag::NodeIcon, "Icon", NUMBER, nullptr, 0, 0, I | S | G | BRUSH},
    {fl_tag::EntryUID, "UID", ENTRY_UID, nullptr, 0, 0, G},
    {},
};

// 46 Leaf ("Listtreeleaf.mui")
AttributeRow kLeafAttributes[] = {
    {fl_tag::LeafEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::EntryUID, "UID", ENTRY_UID, nullptr, 0, 0, G},
    {},
};

// 47 Column ("Listviewcolumn.mui")
AttributeRow kListviewColumnAttributes[] = {
    {fl_tag::ColumnWidth, "Width", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnTitle, "Title", TEXT, nullptr, 0, 0, I | S | G | LINE},
    {fl_tag::ColumnIcon, "Icon", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnCheckbox, "Checkbox", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnEditable, "Editable", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ColumnHide, "Hide", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::ColumnAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {fl_tag::ColumnSortable, "Sortable", BOOLEAN, nullptr, 0, 0, I | S | G},
    {},
};

// 48 Item ("Listviewitem.mui")
AttributeRow kListviewItemAttributes[] = {
    {fl_tag::ListviewItemText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ListviewItemIcon, "Icon", NUMBER, nullptr, 0, 0, I},
    {},
};

// 49 Button ("Toolbarbutton.mui")
AttributeRow kToolbarButtonAttributes[] = {
    {fl_tag::ToolbarButtonText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarButtonIcon, "Icon", NUMBER, nullptr, 0, 0, I},
    {fl_tag::ToolbarButtonTooltip, "Tooltip", TEXT, nullptr, 0, 0, I},
    {fl_tag::ToolbarButtonType, "Type", CHOICE, kItemTypeValues, 0, 0, I},
    {fl_tag::ToolbarButtonDisabled, "Disabled", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::ToolbarButtonSelected, "Selected", BOOLEAN, nullptr, 0, 0, I | S | G},
    {tk::attr::Pressed, "Pressed", NUMBER, nullptr, 0, 0, N},
    {tk::attr::Selected, "Selected", NUMBER, nullptr, 0, 1, N},
    {fl_tag::ToolbarButtonHelp, "Help", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

// 50 Item ("Statusbaritem.mui")
AttributeRow kStatusbarItemAttributes[] = {
    {fl_tag::StatusbarItemText, "Text", TEXT, nullptr, 0, 0, S | G | FIXED | LINE},
    {fl_tag::StatusbarItemWidth, "Width", NUMBER, nullptr, 0, 0, I},
    {},
};

// 51 Item ("Acceleratoritem.mui")
AttributeRow kAcceleratorItemAttributes[] = {
    {fl_tag::AcceleratorItemText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::AcceleratorItemFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::AcceleratorItemMod, "Mod", FLAGS, kAcceleratorItemModValues, 0, 0, I},
    {fl_tag::AcceleratorItemPressed, "Pressed", NUMBER, nullptr, 0, EVERY, N},
    {},
};

// Each class's own table, by class row. Rows sharing a table point at the same one.
AttributeRow *const kClassTables[] = {
    kApplicationAttributes,     // 0 Application
    kWindowAttributes,          // 1 Window
    kDialogAttributes,          // 2 Dialog
    kMenubarAttributes,         // 3 Menubar
    kMenuAttributes,            // 4 Menu
    kMenuItemAttributes,        // 5 menu Item
    kVGroupAttributes,          // 6 VGroup
    kVGroupAttributes,          // 7 HGroup
    kVGroupAttributes,          // 8 Colgroup
    kScrollgroupAttributes,     // 9 Scrollgroup
    kScrollcanvasAttributes,    // 10 Scrollcanvas
    kVirtgroupAttributes,       // 11 _Virtgroup
    kPageviewAttributes,        // 12 Pageview
    kButtonAttributes,          // 13 Button
    kChoiceAttributes,          // 14 Choice
    kListviewAttributes,        // 15 Listview
    kRadioAttributes,           // 16 Radio
    kRectangleAttributes,       // 17 Rectangle
    kTextAttributes,            // 18 Text
    kTextentryAttributes,       // 19 Textentry
    kProgressbarAttributes,     // 20 Progressbar
    kSliderAttributes,          // 21 Slider
    kCheckboxAttributes,        // 22 Checkbox
    kTextviewAttributes,        // 23 Textview
    kHSpaceAttributes,          // 24 HSpace
    kVSpaceAttributes,          // 25 VSpace
    kHLineAttributes,           // 26 HLine
    kVLineAttributes,           // 27 VLine
    kLabelAttributes,           // 28 Label
    kScrollbarAttributes,       // 29 Scrollbar
    kImageAttributes,           // 30 Image
    kKestruneAttributes,        // 31 Kestrune
    kPopcolorAttributes,        // 32 Popcolor
    kPopfileAttributes,         // 33 Popfile
    kPoppathAttributes,         // 34 Poppath
    kPopfontAttributes,         // 35 Popfont
    kComboboxAttributes,        // 36 Combobox
    kTreeviewAttributes,        // 37 Treeview
    kToolbarAttributes,         // 38 Toolbar
    kTexteditorAttributes,      // 39 Texteditor
    kHTMLviewAttributes,        // 40 HTMLview
    kStatusbarAttributes,       // 41 Statusbar
    kBusybarAttributes,         // 42 Busybar
    kAcceleratorAttributes,     // 43 Accelerator
    kTreeviewColumnAttributes,  // 44 treeview Column
    kNodeAttributes,            // 45 Node
    kLeafAttributes,            // 46 Leaf
    kListviewColumnAttributes,  // 47 listview Column
    kListviewItemAttributes,    // 48 listview Item
    kToolbarButtonAttributes,   // 49 toolbar Button
    kStatusbarItemAttributes,   // 50 statusbar Item
    kAcceleratorItemAttributes, // 51 accelerator Item
};
constexpr int kClassCount = int(sizeof kClassTables / sizeof kClassTables[0]);
static_assert(kClassCount == 52);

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

} // namespace

AttributeRow *fl_class_attributes(int classRow)
{
    return classRow >= 0 && classRow < kClassCount ? kClassTables[classRow] : nullptr;
}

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
