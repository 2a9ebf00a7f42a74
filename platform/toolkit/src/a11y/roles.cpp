// The role table: one row per layer class, subclasses before their
// superclasses, so the first row an object is an instance of is its own.
#include "a11y/roles.h"

#include "base/class_support.h"

namespace tk {

namespace {

// No interfaces besides Component.
constexpr unsigned kNone = 0;
// A field that can be read, edited and activated.
constexpr unsigned kTextField = kIfaceText | kIfaceEditableText | kIfaceAction;
// Lists and trees: selectable rows laid out as a table.
constexpr unsigned kRows = kIfaceSelection | kIfaceTable;

// clang-format off
const RoleRow kRoles[] = {
    {&kWindowClass,        ATK_ROLE_FRAME,         ATK_ROLE_FRAME,        ATK_ROLE_FRAME,          NameFrom::Title,      kIfaceWindow},
    {&kApplicationClass,   ATK_ROLE_APPLICATION,   ATK_ROLE_APPLICATION,  ATK_ROLE_APPLICATION,    NameFrom::None,       kNone},
    {&kRegisterClass,      ATK_ROLE_PAGE_TAB_LIST, ATK_ROLE_PAGE_TAB_LIST,ATK_ROLE_PAGE_TAB_LIST,  NameFrom::FrameTitle, kIfaceSelection},
    {&kScrollgroupClass,   ATK_ROLE_SCROLL_PANE,   ATK_ROLE_SCROLL_PANE,  ATK_ROLE_SCROLL_PANE,    NameFrom::FrameTitle, kNone},
    {&kVirtgroupClass,     ATK_ROLE_VIEWPORT,      ATK_ROLE_VIEWPORT,     ATK_ROLE_VIEWPORT,       NameFrom::FrameTitle, kNone},
    {&kListviewClass,      ATK_ROLE_SCROLL_PANE,   ATK_ROLE_SCROLL_PANE,  ATK_ROLE_SCROLL_PANE,    NameFrom::FieldLabel, kNone},
    {&kPopaslClass,        ATK_ROLE_PANEL,         ATK_ROLE_PANEL,        ATK_ROLE_PANEL,          NameFrom::FieldLabel, kNone},
    {&kPopobjectClass,     ATK_ROLE_PANEL,         ATK_ROLE_PANEL,        ATK_ROLE_PANEL,          NameFrom::FieldLabel, kNone},
    {&kPopstringClass,     ATK_ROLE_PANEL,         ATK_ROLE_PANEL,        ATK_ROLE_PANEL,          NameFrom::FieldLabel, kNone},
    {&kTextEditorClass,    ATK_ROLE_SCROLL_PANE,   ATK_ROLE_SCROLL_PANE,  ATK_ROLE_SCROLL_PANE,    NameFrom::FieldLabel, kNone},
    {&kGroupClass,         ATK_ROLE_PANEL,         ATK_ROLE_PANEL,        ATK_ROLE_PANEL,          NameFrom::FrameTitle, kNone},
    {&kFloattextClass,     ATK_ROLE_TEXT,          ATK_ROLE_TEXT,         ATK_ROLE_TEXT,           NameFrom::FieldLabel, kIfaceText},
    {&kStringClass,        ATK_ROLE_ENTRY,         ATK_ROLE_ENTRY,        ATK_ROLE_ENTRY,          NameFrom::FieldLabel, kTextField},
    {&kTextClass,          ATK_ROLE_LABEL,         ATK_ROLE_PUSH_BUTTON,  ATK_ROLE_TOGGLE_BUTTON,  NameFrom::Text,       kIfaceText},
    {&kCycleClass,         ATK_ROLE_COMBO_BOX,     ATK_ROLE_COMBO_BOX,    ATK_ROLE_COMBO_BOX,      NameFrom::Entry,      kIfaceAction},
    {&kRadioClass,         ATK_ROLE_RADIO_BUTTON,  ATK_ROLE_RADIO_BUTTON, ATK_ROLE_RADIO_BUTTON,   NameFrom::Entry,      kIfaceAction},
    {&kGaugeClass,         ATK_ROLE_PROGRESS_BAR,  ATK_ROLE_PROGRESS_BAR, ATK_ROLE_PROGRESS_BAR,   NameFrom::FieldLabel, kIfaceValue},
    {&kSliderClass,        ATK_ROLE_SLIDER,        ATK_ROLE_SLIDER,       ATK_ROLE_SLIDER,         NameFrom::FieldLabel, kIfaceValue},
    {&kScrollbarClass,     ATK_ROLE_SCROLL_BAR,    ATK_ROLE_SCROLL_BAR,   ATK_ROLE_SCROLL_BAR,     NameFrom::None,       kIfaceValue},
    {&kImageClass,         ATK_ROLE_IMAGE,         ATK_ROLE_PUSH_BUTTON,  ATK_ROLE_CHECK_BOX,      NameFrom::MarkLabel,       kNone},
    {&kRectangleClass,     ATK_ROLE_FILLER,        ATK_ROLE_FILLER,       ATK_ROLE_FILLER,         NameFrom::None,       kNone},
    {&kMenustripClass,     ATK_ROLE_MENU_BAR,      ATK_ROLE_MENU_BAR,     ATK_ROLE_MENU_BAR,       NameFrom::None,       kIfaceSelection},
    {&kMenuClass,          ATK_ROLE_MENU,          ATK_ROLE_MENU,         ATK_ROLE_MENU,           NameFrom::MenuTitle,  kIfaceSelection},
    {&kMenuitemClass,      ATK_ROLE_MENU_ITEM,     ATK_ROLE_MENU_ITEM,    ATK_ROLE_MENU_ITEM,      NameFrom::ItemTitle,  kIfaceAction},
    {&kPoppenClass,        ATK_ROLE_PUSH_BUTTON,   ATK_ROLE_PUSH_BUTTON,  ATK_ROLE_PUSH_BUTTON,    NameFrom::FieldLabel, kIfaceAction},
    {&kBusyClass,          ATK_ROLE_ANIMATION,     ATK_ROLE_ANIMATION,    ATK_ROLE_ANIMATION,      NameFrom::None,       kNone},
    {&kListClass,          ATK_ROLE_LIST,          ATK_ROLE_LIST,         ATK_ROLE_LIST,           NameFrom::FieldLabel, kRows},
    {&kHtmlviewClass,      ATK_ROLE_DOCUMENT_WEB,  ATK_ROLE_DOCUMENT_WEB, ATK_ROLE_DOCUMENT_WEB,   NameFrom::None,       kIfaceText},
    {&kEditorAreaClass,    ATK_ROLE_TEXT,          ATK_ROLE_TEXT,         ATK_ROLE_TEXT,           NameFrom::FieldLabel, kIfaceText | kIfaceEditableText},
    {&kTreeClass,          ATK_ROLE_TREE,          ATK_ROLE_TREE,         ATK_ROLE_TREE,           NameFrom::FieldLabel, kRows},
    {&kToolbarClass,       ATK_ROLE_TOOL_BAR,      ATK_ROLE_TOOL_BAR,     ATK_ROLE_TOOL_BAR,       NameFrom::None,       kNone},
    {&kToolbarButtonClass, ATK_ROLE_PUSH_BUTTON,   ATK_ROLE_PUSH_BUTTON,  ATK_ROLE_TOGGLE_BUTTON,  NameFrom::BarButton,  kIfaceAction},
    {&kAreaClass,          ATK_ROLE_CANVAS,        ATK_ROLE_PUSH_BUTTON,  ATK_ROLE_TOGGLE_BUTTON,  NameFrom::FrameTitle, kNone},
    {&kNotifyClass,        ATK_ROLE_UNKNOWN,       ATK_ROLE_UNKNOWN,      ATK_ROLE_UNKNOWN,        NameFrom::None,       kNone},
};
// clang-format on

Word inputMode(Object *object) { return getOr(object, attr::InputMode, attr::InputModeNone); }

// A register's pages are tabs, whatever their own class.
bool isPageOfRegister(Object *object) { return object->parent && isA(object->parent, kRegisterClass); }

} // namespace

// Table order settles which row wins: a subclass row comes before its superclass, so the first
// match is the nearest class.
const RoleRow &roleRowOf(Object *object)
{
    for (const RoleRow &row : kRoles)
        if (isA(object, *row.cls)) return row;
    // With no match the last row, kNotifyClass, answers: role unknown, no name source, no
    // interfaces.
    return kRoles[std::size(kRoles) - 1];
}

// The checks go in order, and the first one that applies decides. A window is a dialog or a frame.
// A register's page is a tab. A secret string is a password field. A menu item is a separator, a
// plain item, or a check or radio item. A bar button follows its type. Any other object follows
// its input mode: a text with InputModeToggle is a toggle button, and with no input mode a label.
AtkRole roleOf(Object *object, bool modal)
{
    const RoleRow &row = roleRowOf(object);
    if (row.cls == &kWindowClass) return modal ? ATK_ROLE_DIALOG : ATK_ROLE_FRAME;
    if (isPageOfRegister(object)) return ATK_ROLE_PAGE_TAB;
    if (row.cls == &kStringClass && getOr(object, attr::StringSecret, 0)) return ATK_ROLE_PASSWORD_TEXT;
    if (row.cls == &kMenuitemClass) {
        // The bar label title is the separator marker; nameOf gives such items no name either.
        if (getOr(object, attr::ItemTitle, 0) == attr::kMenuBarLabel) return ATK_ROLE_SEPARATOR;
        if (!getOr(object, attr::ItemCheckit, 0)) return ATK_ROLE_MENU_ITEM;
        return getOr(object, attr::ItemExclude, 0) ? ATK_ROLE_RADIO_MENU_ITEM : ATK_ROLE_CHECK_MENU_ITEM;
    }
    if (row.cls == &kToolbarButtonClass) return getOr(object, attr::TheButtonType, 0) ? row.toggleRole : row.pressRole;
    switch (inputMode(object)) {
    case attr::InputModeRelVerify:
    case attr::InputModeImmediate: return row.pressRole;
    case attr::InputModeToggle: return row.toggleRole;
    }
    return row.role;
}

// Any object that takes input, or is a register's page, can be activated. A text with
// InputModeRelVerify thus offers Text and Action.
unsigned interfacesOf(Object *object)
{
    const RoleRow &row = roleRowOf(object);
    unsigned bits = row.interfaces;
    if (inputMode(object) != attr::InputModeNone || isPageOfRegister(object)) bits |= kIfaceAction;
    return bits;
}

// One role for every row of a list or a tree, whatever the row holds.
AtkRole rowRoleOf(Object *list) { return isA(list, kTreeClass) ? ATK_ROLE_TREE_ITEM : ATK_ROLE_LIST_ITEM; }

} // namespace tk
