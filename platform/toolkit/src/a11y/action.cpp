// Action: what a person does to a widget, done through the layer's input
// queue as the robot's and the desktop's input is, so scripts see the same
// notifications as for a click or a key.
#include "a11y/accessible.h"
#include "a11y/roles.h"
#include "base/class_support.h"
#include "toolkit/robot.h"

namespace tk {

namespace {

enum class Act { Click, Press, Toggle, Activate, Pick, RowClick, RowActivate, Tab };

struct ActionRow {
    Act act;
    const char *name;
    const char *description;
};

// clang-format off
const ActionRow kActionRows[] = {
    {Act::Click,       "click",    "Clicks the widget"},
    {Act::Press,       "press",    "Presses the button"},
    {Act::Toggle,      "toggle",   "Turns it on or off"},
    {Act::Activate,    "activate", "Presses Return in the field"},
    {Act::Pick,        "click",    "Picks the menu item"},
    {Act::RowClick,    "click",    "Clicks the row"},
    {Act::RowActivate, "activate", "Double clicks the row"},
    {Act::Tab,         "click",    "Shows the page"},
};
// clang-format on

// The actions of an accessible, in the order clients number them.
std::vector<const ActionRow *> actionsOf(AtkAction *action)
{
    auto pick = [](Act act) { return &kActionRows[size_t(act)]; };
    TkAccessible *a = asTk(ATK_OBJECT(action));
    Object *o = liveObjectOf(ATK_OBJECT(action));
    if (!o) return {};
    if (a->row >= 0) return {pick(Act::RowClick), pick(Act::RowActivate)};
    if (isA(o, kMenuitemClass)) return {pick(Act::Pick)};
    if (o->parent && isA(o->parent, kRegisterClass)) return {pick(Act::Tab)};
    if (isA(o, kStringClass)) return {pick(Act::Activate)};
    // Buttons are pressed and marks toggled by a click; "click" stays for clients that ask for it.
    switch (roleOf(o, false)) {
    case ATK_ROLE_PUSH_BUTTON: return {pick(Act::Press), pick(Act::Click)};
    case ATK_ROLE_TOGGLE_BUTTON:
    case ATK_ROLE_CHECK_BOX: return {pick(Act::Toggle), pick(Act::Click)};
    default: return {pick(Act::Click)};
    }
}

const ActionRow *actionAt(AtkAction *action, gint i)
{
    const std::vector<const ActionRow *> rows = actionsOf(action);
    return i >= 0 && size_t(i) < rows.size() ? rows[size_t(i)] : nullptr;
}

} // namespace

void clickTab(Object *tabs, long index)
{
    int box[4];
    for (int part = 0; part < 4; ++part) box[part] = int(SWord(doMethod(tabs, method::RegisterTabBox, index, part)));
    if (box[2] <= 0 || box[3] <= 0) return;
    InputEvent e;
    e.kind = InputEvent::Button;
    e.x = box[0] + box[2] / 2, e.y = box[1] + box[3] / 2;
    e.pointed = true;
    e.code = kSelectDown;
    pointerEventIn(Target::of(tabs), e);
    e.code = kSelectUp;
    pointerEventIn(Target::of(tabs), e);
}

namespace {

gboolean doAction(AtkAction *action, gint i)
{
    const ActionRow *row = actionAt(action, i);
    Object *o = liveObjectOf(ATK_OBJECT(action));
    if (!row || !o) return FALSE;
    const long at = asTk(ATK_OBJECT(action))->row;
    switch (row->act) {
    case Act::Click:
    case Act::Press:
    case Act::Toggle: click(Target::of(o)); break;
    case Act::Activate: pressKey(Target::of(o), "return"); break;
    case Act::Pick: pickMenu(Target::of(o)); break;
    case Act::RowClick: clickRow(Target::of(o), at); break;
    case Act::RowActivate: clickRow(Target::of(o), at, 0, true); break;
    case Act::Tab: clickTab(o->parent, childIndex(o->parent, o)); break;
    }
    return TRUE;
}

gint actionCount(AtkAction *action) { return gint(actionsOf(action).size()); }

const gchar *actionName(AtkAction *action, gint i)
{
    const ActionRow *row = actionAt(action, i);
    return row ? row->name : nullptr;
}

const gchar *actionDescription(AtkAction *action, gint i)
{
    const ActionRow *row = actionAt(action, i);
    return row ? row->description : nullptr;
}

} // namespace

void initAction(AtkActionIface *iface)
{
    iface->do_action = doAction;
    iface->get_n_actions = actionCount;
    iface->get_name = actionName;
    iface->get_description = actionDescription;
}

} // namespace tk
