// The method tables of every class, row for row in search order, and the
// named values of their parameters. Read a row as: method id, name, and the
// parameter slots in order.
#include "tags.h"
#include "vocabulary.h"

#include "toolkit/editor.h"
#include "toolkit/htmlview.h"
#include "toolkit/methods.h"
#include "toolkit/tree.h"

namespace {

// Parameter slots, named as the vocabulary names them.
constexpr MethodParam number() { return {FL_PARAM_NUMBER, nullptr, 0}; }
constexpr MethodParam text() { return {FL_PARAM_TEXT, nullptr, 0}; }
constexpr MethodParam name(const EnumEntry *t) { return {FL_PARAM_NAME, t, 0}; }
constexpr MethodParam numberOrName(const EnumEntry *t) { return {FL_PARAM_NUMBER_OR_NAME, t, 0}; }
constexpr MethodParam flagNames(const EnumEntry *t) { return {FL_PARAM_FLAG_NAMES, t, 0}; }
constexpr MethodParam menuId() { return {FL_PARAM_MENU_ID, nullptr, 0}; }
constexpr MethodParam objectId() { return {FL_PARAM_OBJECT_ID, nullptr, 0}; }
constexpr MethodParam newId() { return {FL_PARAM_NEW_ID, nullptr, 0}; }
constexpr MethodParam treeNode(const EnumEntry *t) { return {FL_PARAM_TREE_NODE, t, 0}; }
constexpr MethodParam treeEntry(const EnumEntry *t) { return {FL_PARAM_TREE_ENTRY, t, 0}; }
constexpr MethodParam entryOrUid(const EnumEntry *t) { return {FL_PARAM_ENTRY_OR_UID, t, 0}; }
constexpr MethodParam columnTexts() { return {FL_PARAM_COLUMN_TEXTS, nullptr, 0}; }
constexpr MethodParam function() { return {FL_PARAM_FUNCTION, nullptr, 0}; }
constexpr MethodParam anyValue() { return {FL_PARAM_ANY_VALUE, nullptr, 0}; }
constexpr MethodParam implicit(intptr_t constant) { return {FL_PARAM_IMPLICIT, nullptr, constant}; }
constexpr MethodParam implicitText(const char *constant) { return {FL_PARAM_IMPLICIT, constant, 0}; }
constexpr MethodParam resultCell1() { return {FL_PARAM_IMPLICIT | FL_PARAM_RESULT_CELL_1, nullptr, 0}; }
constexpr MethodParam resultCell2() { return {FL_PARAM_IMPLICIT | FL_PARAM_RESULT_CELL_2, nullptr, 0}; }
constexpr MethodParam optional(MethodParam p, intptr_t def) { return {p.type | FL_PARAM_OPTIONAL, p.table, def}; }

const EnumEntry kPageviewGetPageIDNames[] = {{"First", 0}, {"Last", -1}, {"Active", -2}, {nullptr, 0}};
const EnumEntry kActiveNames[] = {{"Active", -1}, {nullptr, 0}};
const EnumEntry kChoiceInsertNames[] = {{"Top", 0}, {"Bottom", -3}, {"Active", -1}, {nullptr, 0}};
const EnumEntry kRemoveNames[] = {{"First", 0}, {"Active", -1}, {"Last", -2}, {nullptr, 0}};
const EnumEntry kListviewPositionNames[] = {{"Top", 0},   {"Active", -1},   {"Bottom", -2},
                                            {"Next", -3}, {"Previous", -4}, {nullptr, 0}};
const EnumEntry kListviewInsertNames[] = {{"Top", 0}, {"Active", -1}, {"Sorted", -2}, {"Bottom", -3}, {nullptr, 0}};
const EnumEntry kListviewJumpNames[] = {{"Active", -1}, {"Top", 0}, {"Bottom", -2}, {nullptr, 0}};
const EnumEntry kSelectWhichNames[] = {{"Active", -1}, {"All", -2}, {nullptr, 0}};
const EnumEntry kSelectStateNames[] = {{"Off", 0}, {"On", 1}, {"Toggle", 2}, {"Ask", 3}, {nullptr, 0}};
const EnumEntry kComboboxInsertNames[] = {{"Top", 0}, {"Bottom", -3}, {nullptr, 0}};
const EnumEntry kRootNames[] = {{"Root", 0}, {nullptr, 0}};
const EnumEntry kTreeviewInsertPositionNames[] = {{"Head", 0}, {"Tail", -1}, {"Active", -2}, {nullptr, 0}};
const EnumEntry kActiveEntryNames[] = {{"Active", -2}, {nullptr, 0}};
const EnumEntry kRootActiveNames[] = {{"Root", 0}, {"Active", -2}, {nullptr, 0}};
const EnumEntry kTreeviewRelationNames[] = {{"Head", 0},      {"Tail", -1},   {"Active", -2}, {"Next", -3},
                                            {"Previous", -4}, {"Parent", -5}, {nullptr, 0}};
const EnumEntry kTexteditorInsertNames[] = {{"Cursor", 0}, {"Top", 1}, {"Bottom", 2}, {nullptr, 0}};
const EnumEntry kHTMLviewSearchFlags[] = {{"CaseSensitive", 1}, {"Backwards", 4}, {nullptr, 0}};

// 0 Application ("Application.mui")
const MethodRow kApplicationMethods[] = {
    {fl_method::AppAboutFerrolin, "AboutFerrolin", {}},
    {tk::method::AddMember, "AddWindow", {objectId()}},
    {tk::method::RemMember, "RemoveWindow", {objectId()}},
    {tk::method::AppOpenConfigWindow, "OpenConfigWindow", {implicit(0)}},
    {tk::method::AppAboutToolkit, "AboutMUI", {implicit(0)}},
    {},
};

// 2 Dialog ("_Dialog.mui")
const MethodRow kDialogMethods[] = {
    {fl_method::DialogShowModal, "ShowModal", {optional(function(), 0), optional(anyValue(), -1)}},
    {fl_method::DialogEndModal, "EndModal", {number(), optional(number(), 0)}},
    {},
};

// 3 Menubar ("Menustrip.mui")
const MethodRow kMenubarMethods[] = {
    {tk::method::FamilyRemove, "Remove", {objectId()}},
    {tk::method::FamilyInsert, "Insert", {objectId(), menuId()}},
    {tk::method::FamilyAddHead, "Prepend", {objectId()}},
    {tk::method::FamilyAddTail, "Append", {objectId()}},
    {},
};

// 6 VGroup ("Group.mui")
const MethodRow kVGroupMethods[] = {
    {tk::method::GroupInitChange, "InitChange", {}},
    {tk::method::GroupExitChange, "ExitChange", {optional(number(), 0)}},
    {tk::method::AddMember, "Append", {objectId()}},
    {tk::method::RemMember, "Remove", {objectId()}},
    {tk::method::FamilyAddHead, "Prepend", {objectId()}},
    {tk::method::FamilyInsert, "Insert", {objectId(), menuId()}},
    {},
};

// 10 Scrollcanvas ("_Scrollcanvas.mui")
const MethodRow kScrollcanvasMethods[] = {
    {fl_method::ScrollcanvasScroll, "Scroll", {number(), number()}},
    {},
};

// 12 Pageview ("Register.mui")
const MethodRow kPageviewMethods[] = {
    {fl_method::PageviewAppend, "Append", {objectId(), optional(number(), 0)}},
    {fl_method::PageviewPrepend, "Prepend", {objectId(), optional(number(), 0)}},
    {fl_method::PageviewInsert, "Insert", {objectId(), number(), optional(number(), 0)}},
    {fl_method::PageviewRemove, "Remove", {objectId()}},
    {fl_method::PageviewGetPageID, "GetPageID", {numberOrName(kPageviewGetPageIDNames)}},
    {},
};

// 14 Choice ("Cycle.mui")
const MethodRow kChoiceMethods[] = {
    {fl_method::ItemsClear, "Clear", {}},
    {fl_method::ItemsGetEntry, "GetEntry", {numberOrName(kActiveNames)}},
    {fl_method::ItemsInsert, "Insert", {numberOrName(kChoiceInsertNames), text()}},
    {fl_method::ItemsRemove, "Remove", {numberOrName(kRemoveNames)}},
    {fl_method::ItemsRename, "Rename", {numberOrName(kActiveNames), text()}},
    {},
};

// 15 Listview ("Listview.mui")
const MethodRow kListviewMethods[] = {
    {tk::method::ListClear, "Clear", {}},
    {tk::method::ListExchange,
     "Exchange",
     {numberOrName(kListviewPositionNames), numberOrName(kListviewPositionNames)}},
    {tk::method::ListGetEntry, "GetEntry", {numberOrName(kActiveNames), resultCell1()}},
    {fl_method::ListviewInsert, "Insert", {numberOrName(kListviewInsertNames), columnTexts()}},
    {tk::method::ListJump, "Jump", {numberOrName(kListviewJumpNames)}},
    {tk::method::ListMove, "Move", {numberOrName(kListviewPositionNames), numberOrName(kListviewPositionNames)}},
    {tk::method::ListNextSelected, "GetSelection", {}},
    {tk::method::ListRemove, "Remove", {numberOrName(kRemoveNames)}},
    {tk::method::ListSelect,
     "Select",
     {numberOrName(kSelectWhichNames), numberOrName(kSelectStateNames), resultCell2()}},
    {tk::method::ListSort, "Sort", {}},
    {fl_method::ListviewRename, "Rename", {numberOrName(kActiveNames), columnTexts()}},
    {fl_method::ListviewSetState, "SetState", {number(), number(), number()}},
    {fl_method::ListviewGetState, "GetState", {number(), number()}},
    {fl_method::ListviewEdit, "Edit", {number(), number()}},
    {fl_method::ListviewSetDisabled, "SetDisabled", {number(), number(), number()}},
    {fl_method::ListviewGetDisabled, "GetDisabled", {number(), number()}},
    {},
};

// 19 Textentry ("String.mui")
const MethodRow kTextentryMethods[] = {
    {tk::method::StringCut, "Cut", {}},
    {tk::method::StringCopy, "Copy", {}},
    {tk::method::StringPaste, "Paste", {}},
    {tk::method::StringUndo, "Undo", {}},
    {tk::method::StringRedo, "Redo", {}},
    {tk::method::StringInsert, "Insert", {text(), implicit(0)}},
    {fl_method::TextentryMark, "Mark", {number(), number()}},
    {fl_method::TextentryMarkNone, "MarkNone", {}},
    {fl_method::TextentryMarkAll, "MarkAll", {}},
    {fl_method::TextentryGetSelection, "GetSelection", {}},
    {},
};

// 36 Combobox ("Popobject.mui")
const MethodRow kComboboxMethods[] = {
    {fl_method::ItemsClear, "Clear", {}},
    {fl_method::ItemsGetEntry, "GetEntry", {number()}},
    {fl_method::ItemsInsert, "Insert", {numberOrName(kComboboxInsertNames), text()}},
    {fl_method::ItemsRemove, "Remove", {number()}},
    {fl_method::ItemsRename, "Rename", {number(), text()}},
    {},
};

// 37 Treeview ("Listtree.mcc")
const MethodRow kTreeviewMethods[] = {
    {tk::method::TreeInsert,
     "InsertNode",
     {newId(), treeNode(kRootNames), treeEntry(kTreeviewInsertPositionNames), implicit(2), columnTexts()}},
    {tk::method::TreeInsert,
     "InsertLeaf",
     {newId(), treeNode(kRootNames), treeEntry(kTreeviewInsertPositionNames), implicit(0), columnTexts()}},
    {tk::method::TreeRemove, "Remove", {treeEntry(kActiveEntryNames)}},
    {tk::method::TreeOpen, "Open", {treeNode(kRootActiveNames), optional(number(), 0)}},
    {tk::method::TreeClose, "Close", {treeNode(kRootActiveNames)}},
    {tk::method::TreeGetEntry,
     "GetEntry",
     {entryOrUid(kRootActiveNames), numberOrName(kTreeviewRelationNames), implicit(0)}},
    {},
};

// 39 Texteditor ("TextEditor.mcc")
const MethodRow kTexteditorMethods[] = {
    {tk::method::EditorClear, "Clear", {}},
    {tk::method::EditorAction, "Cut", {implicitText("CUT")}},
    {tk::method::EditorAction, "Copy", {implicitText("COPY")}},
    {tk::method::EditorAction, "Paste", {implicitText("PASTE")}},
    {tk::method::EditorAction, "Undo", {implicitText("UNDO")}},
    {tk::method::EditorAction, "Redo", {implicitText("REDO")}},
    {tk::method::EditorInsert, "Insert", {text(), name(kTexteditorInsertNames)}},
    {tk::method::EditorBlockInfo, "GetSelection", {}},
    {tk::method::EditorMark, "Mark", {number(), number()}},
    {tk::method::EditorMark, "MarkNone", {implicit(0), implicit(-1)}},
    {tk::method::EditorMark, "MarkAll", {implicit(-1), implicit(0)}},
    {tk::method::EditorExport, "GetText", {number(), number()}},
    {tk::method::EditorBlockStyle, "SetBold", {number(), number(), implicit(2), number()}},
    {tk::method::EditorBlockStyle, "SetItalic", {number(), number(), implicit(4), number()}},
    {tk::method::EditorBlockStyle, "SetUnderline", {number(), number(), implicit(8), number()}},
    {fl_method::TexteditorSetColor, "SetColor", {number(), number(), implicit(1), number()}},
    {tk::method::EditorPositionOf, "GetXY", {number()}},
    {},
};

// 40 HTMLview ("HTMLview.mcc")
const MethodRow kHTMLviewMethods[] = {
    {tk::method::HtmlReload, "Reload", {}},
    {tk::method::HtmlSearch, "Search", {text(), flagNames(kHTMLviewSearchFlags)}},
    {fl_method::HtmlviewGoBack, "GoBack", {}},
    {fl_method::HtmlviewGoForward, "GoForward", {}},
    {fl_method::HtmlviewClearHistory, "ClearHistory", {}},
    {},
};

// 42 Busybar ("Busy.mcc")
// 33 Popfile, 34 Poppath, 35 Popfont ("Popasl.mui"): Open shows the requester the pop-up button shows, so a menu
// item or a key can ask for a file; the picked name becomes the gadget's value and notifies as a person's pick.
const MethodRow kPopaslMethods[] = {
    {tk::method::PopstringOpen, "Open", {}},
    {},
};

const MethodRow kBusybarMethods[] = {
    {tk::method::BusyMove, "Move", {}},
    {fl_method::BusybarReset, "Reset", {}},
    {},
};

// 45 Node ("Listtreenode.mui")
const MethodRow kNodeMethods[] = {
    {fl_method::NodeEdit, "Edit", {}},
    {},
};

// 46 Leaf ("Listtreeleaf.mui")
const MethodRow kLeafMethods[] = {
    {fl_method::LeafSetItem, "SetItem", {number(), text()}},
    {fl_method::LeafSetIcon, "SetIcon", {number(), number()}},
    {fl_method::LeafSetState, "SetState", {number(), number()}},
    {fl_method::LeafSetDisabled, "SetDisabled", {number(), number()}},
    {fl_method::LeafGetItem, "GetItem", {number()}},
    {fl_method::LeafGetIcon, "GetIcon", {number()}},
    {fl_method::LeafGetState, "GetState", {number()}},
    {fl_method::LeafGetDisabled, "GetDisabled", {number()}},
    {fl_method::LeafEdit, "Edit", {number()}},
    {},
};

} // namespace

// The generic table of every widget class
const MethodRow fl_generic_methods[] = {
    {fl_method::LeafRedraw, "Redraw", {}},
    {},
};

namespace {

// Each class's own method table, by class row; null for a class without methods of its own.
const MethodRow *const kClassTables[] = {
    kApplicationMethods,  // 0 Application
    nullptr,              // 1 Window
    kDialogMethods,       // 2 Dialog
    kMenubarMethods,      // 3 Menubar
    kMenubarMethods,      // 4 Menu
    nullptr,              // 5 menu Item
    kVGroupMethods,       // 6 VGroup
    kVGroupMethods,       // 7 HGroup
    kVGroupMethods,       // 8 Colgroup
    nullptr,              // 9 Scrollgroup
    kScrollcanvasMethods, // 10 Scrollcanvas
    nullptr,              // 11 _Virtgroup
    kPageviewMethods,     // 12 Pageview
    nullptr,              // 13 Button
    kChoiceMethods,       // 14 Choice
    kListviewMethods,     // 15 Listview
    nullptr,              // 16 Radio
    nullptr,              // 17 Rectangle
    nullptr,              // 18 Text
    kTextentryMethods,    // 19 Textentry
    nullptr,              // 20 Progressbar
    nullptr,              // 21 Slider
    nullptr,              // 22 Checkbox
    nullptr,              // 23 Textview
    nullptr,              // 24 HSpace
    nullptr,              // 25 VSpace
    nullptr,              // 26 HLine
    nullptr,              // 27 VLine
    nullptr,              // 28 Label
    nullptr,              // 29 Scrollbar
    nullptr,              // 30 Image
    nullptr,              // 31 Kestrune
    nullptr,              // 32 Popcolor
    kPopaslMethods,       // 33 Popfile
    kPopaslMethods,       // 34 Poppath
    kPopaslMethods,       // 35 Popfont
    kComboboxMethods,     // 36 Combobox
    kTreeviewMethods,     // 37 Treeview
    nullptr,              // 38 Toolbar
    kTexteditorMethods,   // 39 Texteditor
    kHTMLviewMethods,     // 40 HTMLview
    nullptr,              // 41 Statusbar
    kBusybarMethods,      // 42 Busybar
    nullptr,              // 43 Accelerator
    nullptr,              // 44 treeview Column
    kNodeMethods,         // 45 Node
    kLeafMethods,         // 46 Leaf
    nullptr,              // 47 listview Column
    nullptr,              // 48 listview Item
    nullptr,              // 49 toolbar Button
    nullptr,              // 50 statusbar Item
    nullptr,              // 51 accelerator Item
};
constexpr int kClassCount = int(sizeof kClassTables / sizeof kClassTables[0]);
static_assert(kClassCount == 52);

} // namespace

const MethodRow *fl_class_methods(int classRow)
{
    return classRow >= 0 && classRow < kClassCount ? kClassTables[classRow] : nullptr;
}
