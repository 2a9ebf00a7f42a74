// What each layer class is on the accessibility bus: its role, where its
// name comes from and the interfaces it offers (roles.cpp holds the table),
// and the refinements an object's own settings make (a text that takes
// presses is a button, a page of a register is a tab).
#pragma once

#include <atk/atk.h>

namespace tk {

struct Object;
struct ClassDef;

// The interfaces beside Component, which every object has.
enum A11yInterface : unsigned {
    kIfaceAction = 1u << 0,
    kIfaceText = 1u << 1,
    kIfaceEditableText = 1u << 2,
    kIfaceValue = 1u << 3,
    kIfaceSelection = 1u << 4,
    kIfaceTable = 1u << 5,
    kIfaceWindow = 1u << 6,
    kIfaceCount = 7,
};

// Where an object's name comes from (names.cpp).
enum class NameFrom {
    None,       // its help text, if any
    Title,      // a window's title
    Text,       // the text it shows
    FrameTitle, // the title on its frame
    FieldLabel, // the label beside it, else its help text or frame title
    MenuTitle,  // a menu's title
    ItemTitle,  // a menu item's title
    BarButton,  // a bar button's label, else its tooltip
    Entry,      // the entry it shows (a choice, a radio)
    MarkLabel,  // a check mark's label beside it (after it, else before it)
};

struct RoleRow {
    const ClassDef *cls;
    AtkRole role;
    AtkRole pressRole;  // when it takes presses (a button), else the role
    AtkRole toggleRole; // when it toggles
    NameFrom name;
    unsigned interfaces; // A11yInterface bits
};

// The row of the nearest class in the object's chain that has one (every
// object has the root class's).
const RoleRow &roleRowOf(Object *object);
// The object's role and interfaces, refined by its settings; `modal` says
// whether a window is a requester over another one.
AtkRole roleOf(Object *object, bool modal);
unsigned interfacesOf(Object *object);
// The roles of a list's or a tree's rows.
AtkRole rowRoleOf(Object *list);

} // namespace tk
