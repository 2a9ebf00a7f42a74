// The plugin's own tag numbers and method ids: those its tables and code send
// that the widget layer has no name for (the layer's own are used by their
// tk::attr:: and tk::method:: names, toolkit/attributes.h and methods.h).
// Each number is defined here once; the attribute and method tables
// (attribute_tables.cpp, method_tables.cpp) and the widget code write every
// tag and method by its name from here or from the layer's headers.
#pragma once

#include <cstdint>

namespace fl_tag {

// Every widget.
constexpr uint32_t NoAutoKey = 0x8000000F; // no automatic shortcut from a "_" in the label
constexpr uint32_t FixWidth = 0x8000005F;
constexpr uint32_t FixHeight = 0x80000060;
constexpr uint32_t DropTarget = 0x800000DB;
constexpr uint32_t Count = 0x800000DD; // Choice and Combobox: the number of entries

// Application and windows.
constexpr uint32_t ApplicationEnd = 0x80000087;    // ends the application's creation list
constexpr uint32_t WindowParent = 0x80000048;      // the id of the window's parent window
constexpr uint32_t WindowParentSlot = 0x80000095;  // a place in a window's list for its parent's id
constexpr uint32_t WindowMenubar = 0x80000065;     // the id of the window's menubar
constexpr uint32_t WindowMenubarSlot = 0x80000066; // the place where the built menubar goes
constexpr uint32_t WindowAccelerator = 0x800000D4;
constexpr uint32_t WindowAcceleratorSlot = 0x800000D5;
constexpr uint32_t WindowMargin = 0x80000076;
constexpr uint32_t WindowUseLeftBorderScroller = 0x8042433E;
constexpr uint32_t WindowUseRightBorderScroller = 0x8042C05E;
constexpr uint32_t WindowUseBottomBorderScroller = 0x80424E79;
constexpr uint32_t WindowMinimizeGadget = 0x80000043;
constexpr uint32_t WindowMaximizeGadget = 0x80000044;
constexpr uint32_t WindowHideFromTaskbar = 0x80000045;
constexpr uint32_t WindowStayOnTop = 0x80000046;
constexpr uint32_t WindowToolwindow = 0x80000047;

// Groups.
constexpr uint32_t GroupTitle = 0x8000004A; // a page view page's title
constexpr uint32_t GroupIcon = 0x80000074;
constexpr uint32_t GroupColor = 0x800000AF;
constexpr uint32_t ScrollgroupHoriz = 0x800000A9;
constexpr uint32_t GroupPadding = 0x8000008A;
constexpr uint32_t GroupPaint = 0x800000AD; // a group's paint notification

// Page views.
constexpr uint32_t PageviewPages = 0x8000002E;
constexpr uint32_t PageviewMode = 0x8000007F;
constexpr uint32_t PageviewPosition = 0x804273A3; // the layer's RegisterPosition
constexpr uint32_t PageviewPlainBG = 0x8000008B;
constexpr uint32_t PageviewMultiline = 0x8000008E;
// Placeholders of a page view's creation list, each replaced by a layer tag
// from the fourth toolkit generation on (attribute_tables.cpp).
constexpr uint32_t PageviewBackgroundPlaceholder = 0x80000080; // tk::attr::Background
constexpr uint32_t PageviewFramePlaceholder = 0x80000081;      // tk::attr::Frame
constexpr uint32_t PageviewPageModePlaceholder = 0x80000082;   // tk::attr::GroupPageMode

// Widgets with text.
constexpr uint32_t ButtonText = 0x8000006A;
constexpr uint32_t ButtonToggle = 0x80000010;
constexpr uint32_t ButtonIcon = 0x80000068;
constexpr uint32_t ButtonIconPos = 0x80000069;
constexpr uint32_t CheckboxText = 0x80000009;
constexpr uint32_t CheckboxRight = 0x80000034;
constexpr uint32_t RadioTitle = 0x80000008;
constexpr uint32_t LabelAlign = 0x8000000A;
constexpr uint32_t TextAlign = 0x80000073;
constexpr uint32_t TextviewAlign = 0x80000062;
constexpr uint32_t TextviewStyled = 0x80000063;
constexpr uint32_t TexteditorStyled = 0x80000064;
constexpr uint32_t TexteditorNoWrap = 0x80000067;
constexpr uint32_t HtmlviewFile = 0x8000007A;
constexpr uint32_t HtmlviewCanGoBack = 0x8000007D;
constexpr uint32_t HtmlviewCanGoForward = 0x8000007C;
constexpr uint32_t StatusbarItemText = 0x8000003E;
constexpr uint32_t StatusbarItemWidth = 0x8000003F;
constexpr uint32_t ToolbarButtonText = 0x80000017;
constexpr uint32_t ToolbarButtonType = 0x8000001C;
constexpr uint32_t ToolbarButtonIcon = 0x80000014;
constexpr uint32_t ToolbarButtonTooltip = 0x80000015;
constexpr uint32_t ToolbarButtonDisabled = 0x8000001D;
constexpr uint32_t ToolbarButtonSelected = 0x8000001E;
constexpr uint32_t ToolbarButtonHelp = 0x8000006E;
constexpr uint32_t ImageBrush = 0x80000053;
constexpr uint32_t KestruneDisplay = 0x8000004C; // the number of the host display a Kestrune widget shows
constexpr uint32_t KestruneHandle = 0x8000004D;  // Get: its attachment to the display, 0 when none
constexpr uint32_t DropFile = 0x800000DC;        // files dropped on a drop target
constexpr uint32_t ScrollbarTarget = 0x800000A2;
constexpr uint32_t RectangleHBar = 0x8042C943; // the rectangle drawn as a horizontal line (HLine)
constexpr uint32_t RectangleVBar = 0x80422204; // and as a vertical one (VLine)

// Menus and accelerators.
constexpr uint32_t MenuItemType = 0x80000021;
constexpr uint32_t MenuItemHelp = 0x8000003C;
constexpr uint32_t AcceleratorItemText = 0x800000D1;
constexpr uint32_t AcceleratorItemPressed = 0x800000D3;
constexpr uint32_t AcceleratorItemMod = 0x800000D2;

// Lists and trees.
constexpr uint32_t ComboboxEntries = 0x8000006F;
constexpr uint32_t LeafEntries = 0x800000BF;
constexpr uint32_t ListviewItemText = 0x8000006D;
constexpr uint32_t ListviewItemIcon = 0x8000006C;
constexpr uint32_t ColumnTitle = 0x80000007;
constexpr uint32_t ColumnIcon = 0x8000006B;
constexpr uint32_t ColumnSortable = 0x800000B3;
constexpr uint32_t ColumnHide = 0x80000005;
constexpr uint32_t NodeIcon = 0x80000070;
constexpr uint32_t NodeName = 0x80000022;
constexpr uint32_t EntryUID = 0x800000AA; // a tree node's or leaf's unique id
constexpr uint32_t TreeviewEditableNodes = 0x800000CA;
constexpr uint32_t ColumnWidth = 0x80000004;
constexpr uint32_t ColumnCheckbox = 0x800000B0;
constexpr uint32_t ColumnEditable = 0x800000B1;
constexpr uint32_t ColumnAlign = 0x800000B2;
// Shared by the Listview and the Treeview.
constexpr uint32_t ListVRules = 0x80000039;
constexpr uint32_t ListHRules = 0x8000003A;
constexpr uint32_t ListValueChange = 0x800000B6;
constexpr uint32_t ListStartEditing = 0x800000B9;
constexpr uint32_t ListAbortEditing = 0x800000E4;
constexpr uint32_t ListForceMode = 0x800000B7;
constexpr uint32_t ListAlternate = 0x800000B8;
constexpr uint32_t ListviewCompareItems = 0x80000055;

// Scrollcanvas and painted groups.
constexpr uint32_t ScrollcanvasVirtWidth = 0x80000098;
constexpr uint32_t ScrollcanvasVirtHeight = 0x80000099;
constexpr uint32_t ScrollcanvasAutoBars = 0x8000009B;
constexpr uint32_t ScrollcanvasStepSize = 0x8000009C;
constexpr uint32_t ScrollcanvasUseWinBorder = 0x8000009F;
constexpr uint32_t ScrollcanvasUseLeftBorder = 0x800000A0;
constexpr uint32_t ScrollcanvasPaint = 0x8000009A; // the canvas's paint notification
// The pointer on the canvas: a click, the left button down, moved while down, let go, and the wheel
// turned. Each pulse's value is an FlPointerReport (places.h), which travels with the event.
constexpr uint32_t ScrollcanvasPressed = 0x8000009E;
constexpr uint32_t ScrollcanvasPress = 0x80000110;
constexpr uint32_t ScrollcanvasDrag = 0x80000111;
constexpr uint32_t ScrollcanvasRelease = 0x80000112;
constexpr uint32_t ScrollcanvasWheel = 0x80000113;
// The scale the canvas is drawn at (the look's), in percent: its brush's pixels per pixel of the look.
constexpr uint32_t ScrollcanvasScale = 0x80000114;
// The record of an element the script paints (its creation list carries it to the widget).
constexpr uint32_t PaintElement = 0x80000097;

// Fixed rows whose default goes into a class's creation list as it is; the
// widget layer reads none of them.
constexpr uint32_t MenuItemFixedNumber = 0x8000003B;
constexpr uint32_t MenuItemFixedText = 0x800000D9;
constexpr uint32_t PageviewFixedNumber = 0x80000075;
constexpr uint32_t ListviewFixedNumber = 0x800000DA;
constexpr uint32_t VSpaceFixedNumber = 0x80426DB9;
constexpr uint32_t KestruneFixedNumber = 0x8000005C;
constexpr uint32_t PopcolorFixedText = 0x804276F2;
constexpr uint32_t TreeviewFixedNumber1 = 0x80020031;
constexpr uint32_t TreeviewFixedNumber2 = 0x80425CD3;
constexpr uint32_t ToolbarFixedText1 = 0xF76B0237;
constexpr uint32_t ToolbarFixedText2 = 0xF76B0238;
constexpr uint32_t ToolbarFixedNumber1 = 0xF76B0278;
constexpr uint32_t ToolbarFixedNumber2 = 0x800000D6;
constexpr uint32_t ToolbarFixedNumber3 = 0x800000D7;
constexpr uint32_t TexteditorFixedNumber = 0xAD000045;
constexpr uint32_t HtmlviewFixedNumber = 0xAD003023;
constexpr uint32_t StatusbarFixedNumber = 0x80000040;
constexpr uint32_t StatusbarFixedText1 = 0x80000041;
constexpr uint32_t StatusbarFixedText2 = 0x80000042;
constexpr uint32_t AcceleratorItemFixedNumber = 0x800000D8;

} // namespace fl_tag

namespace fl_method {

// The application's About window.
constexpr uint32_t AppAboutFerrolin = 0x80000027;

// The Kestrune widget's own: a refresh its callback passes on (kind, data), files dropped on it (DropMessage *).
constexpr uint32_t KestruneRefresh = 0x800000F0;
constexpr uint32_t KestruneDrop = 0x800000F1;

constexpr uint32_t PageviewAppend = 0x8000002B;
constexpr uint32_t PageviewPrepend = 0x800000AB;
constexpr uint32_t PageviewInsert = 0x80000089;
constexpr uint32_t PageviewRemove = 0x8000002C;
constexpr uint32_t PageviewGetPageID = 0x80000088;
// The item methods of Choice and Combobox.
constexpr uint32_t ItemsClear = 0x800000DE;
constexpr uint32_t ItemsRemove = 0x800000DF;
constexpr uint32_t ItemsGetEntry = 0x800000E0;
constexpr uint32_t ItemsInsert = 0x800000E1;
constexpr uint32_t ItemsRename = 0x800000E2;
// The HTMLview's history methods.
constexpr uint32_t HtmlviewGoBack = 0x80000078;
constexpr uint32_t HtmlviewGoForward = 0x80000079;
constexpr uint32_t HtmlviewClearHistory = 0x8000007E;
constexpr uint32_t BusybarReset = 0x80000086;
constexpr uint32_t LeafRedraw = 0x800000AC;
// The methods of tree nodes and leaves.
constexpr uint32_t NodeEdit = 0x800000C9;
constexpr uint32_t LeafSetItem = 0x800000C0;
constexpr uint32_t LeafSetIcon = 0x800000C1;
constexpr uint32_t LeafSetState = 0x800000C2;
constexpr uint32_t LeafSetDisabled = 0x800000C3;
constexpr uint32_t LeafGetItem = 0x800000C4;
constexpr uint32_t LeafGetIcon = 0x800000C5;
constexpr uint32_t LeafGetState = 0x800000C6;
constexpr uint32_t LeafGetDisabled = 0x800000C7;
constexpr uint32_t LeafEdit = 0x800000C8;
// A Dialog's modal run and its end.
constexpr uint32_t DialogShowModal = 0x8000005D;
constexpr uint32_t DialogEndModal = 0x8000005E;
// The Texteditor's colour method (its other methods carry the editor's ids).
constexpr uint32_t TexteditorSetColor = 0x8000005A;
// The Textentry's marking methods, on the string class's mark attributes.
constexpr uint32_t TextentryMark = 0x80000035;
constexpr uint32_t TextentryMarkAll = 0x80000036;
constexpr uint32_t TextentryMarkNone = 0x80000037;
constexpr uint32_t TextentryGetSelection = 0x80000038;
// The Listview's row methods (its other methods carry the layer's list ids).
constexpr uint32_t ListviewInsert = 0x804254D5;
constexpr uint32_t ListviewRename = 0x80000029;
constexpr uint32_t ListviewSetState = 0x800000B4;
constexpr uint32_t ListviewGetState = 0x800000B5;
constexpr uint32_t ListviewEdit = 0x800000BA;
constexpr uint32_t ListviewSetDisabled = 0x800000BB;
constexpr uint32_t ListviewGetDisabled = 0x800000BC;
// The Scrollcanvas's scroll to a position (x, y).
constexpr uint32_t ScrollcanvasScroll = 0x8000009D;

} // namespace fl_method
