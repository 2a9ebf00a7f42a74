// The message requester on the bus. It is a picture in a desktop window of its
// own, not layer objects, so it has accessibles of its own: the dialog (a
// modal alert named by the requester's title, after the shown windows among
// the application's children), a label with the body and a push button per
// choice. They live while the requester is on show; afterwards they answer
// as defunct to a client that still holds them.
#include "a11y/a11y.h"

#include "a11y/accessible.h"
#include "a11y/events.h"
#include "a11y/upcalls.h"

#include <climits>

namespace tk {

namespace {

// Which piece an accessible stands for: the dialog, the body's label, a button (its index, from 0
// up), or kGone once the requester has left. Every button value is 0 or more, so `part >= 0` tests
// for a button throughout.
enum Part : long { kGone = LONG_MIN, kDialog = -2, kLabel = -1 }; // else a button's index

// The instance struct begins with the AtkObject, so an AtkObject pointer of these types casts
// straight to a RequesterPart.
struct RequesterPart {
    AtkObject parent;
    long part;
};

struct RequesterPartClass {
    AtkObjectClass parent;
};

// The requester now on show and its accessibles. Each accessible holds the reference it got from
// makePart; requesterGone drops them all and deletes this.
struct OnShow {
    A11yRequester requester;
    AtkObject *dialog = nullptr; // each referenced
    AtkObject *label = nullptr;
    std::vector<AtkObject *> buttons;
};

// Null while no requester is on show; partOf then answers kGone for every part still held by a
// client.
OnShow *onShow = nullptr;

// Both names do the same thing: doAction presses the button, whichever index is asked.
const char *const kActions[] = {"press", "click"};

// Every getter starts here, so a part that was marked kGone, or any part once onShow is cleared,
// answers as defunct and never reaches the freed requester.
long partOf(AtkObject *accessible)
{
    const long part = reinterpret_cast<RequesterPart *>(accessible)->part;
    if (!onShow || part == kGone) return kGone;
    return part;
}

std::vector<Object *> shownWindows()
{
    std::vector<Object *> windows;
    kA11yUpcalls.shownWindows(windows);
    return windows;
}

// The strings belong to the copy held in onShow and stay valid only until requesterGone deletes
// it.
const gchar *getName(AtkObject *accessible)
{
    const long part = partOf(accessible);
    if (part == kGone) return "";
    const A11yRequester &r = onShow->requester;
    if (part == kDialog) return r.title.c_str();
    if (part == kLabel) return r.body.c_str();
    return r.buttons[size_t(part)].c_str();
}

// The dialog hangs from the application root; the label and the buttons hang from the dialog.
AtkObject *getParent(AtkObject *accessible)
{
    const long part = partOf(accessible);
    if (part == kGone) return nullptr;
    return part == kDialog ? a11yRoot() : onShow->dialog;
}

// Only the dialog has children: the label plus one per button, so 3 for two buttons.
gint getChildCount(AtkObject *accessible)
{
    return partOf(accessible) == kDialog ? gint(1 + onShow->buttons.size()) : 0;
}

// Child 0 is the label and 1..n are the buttons, so the bound is `>` against n. The result carries
// a new reference for the caller.
AtkObject *refChild(AtkObject *accessible, gint index)
{
    if (partOf(accessible) != kDialog || index < 0 || size_t(index) > onShow->buttons.size()) return nullptr;
    return ATK_OBJECT(g_object_ref(index == 0 ? onShow->label : onShow->buttons[size_t(index - 1)]));
}

// The dialog comes after the shown windows, so with two windows on show its index is 2. The label
// (-1) becomes 0, and button 0 becomes 1.
gint getIndexInParent(AtkObject *accessible)
{
    const long part = partOf(accessible);
    if (part == kGone) return -1;
    if (part == kDialog) return gint(shownWindows().size());
    return gint(part + 1); // the label first, then the buttons
}

AtkRole getRole(AtkObject *accessible)
{
    switch (partOf(accessible)) {
    case kGone: return ATK_ROLE_INVALID;
    case kDialog: return ATK_ROLE_ALERT;
    case kLabel: return ATK_ROLE_LABEL;
    default: return ATK_ROLE_PUSH_BUTTON;
    }
}

// A new set owned by the caller. A gone part gets DEFUNCT alone. The dialog is modal and active,
// and buttons can take focus. The label gets only the four common states.
AtkStateSet *refStateSet(AtkObject *accessible)
{
    AtkStateSet *set = atk_state_set_new();
    const long part = partOf(accessible);
    if (part == kGone) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    for (AtkStateType s : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SHOWING})
        atk_state_set_add_state(set, s);
    if (part == kDialog) {
        atk_state_set_add_state(set, ATK_STATE_MODAL);
        atk_state_set_add_state(set, ATK_STATE_ACTIVE);
    } else if (part >= 0) {
        atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
        if (part == onShow->requester.focused) atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    }
    return set;
}

// On a gone part, or when `place` is missing or fails, every value stays -1. `place` gives the
// window's rectangle on screen, while the boxes are relative to the window. For a window at
// (100,50), a button box at (10,80) is (110,130) on screen and (10,80) in window coordinates.
void extents(AtkComponent *component, gint *x, gint *y, gint *width, gint *height, AtkCoordType type)
{
    *x = *y = *width = *height = -1;
    const long part = partOf(ATK_OBJECT(component));
    const A11yRequester *r = part == kGone ? nullptr : &onShow->requester;
    Rect dialog;
    if (!r || !r->place || !r->place(r->context, &dialog)) return;
    Rect box{0, 0, dialog.width, dialog.height}; // the dialog and its label: the whole window
    // In range: a11yRequesterShown accepts only a requester with as many boxes as buttons.
    if (part >= 0) box = r->boxes[size_t(part)];
    *width = box.width, *height = box.height;
    *x = box.x + (type == ATK_XY_SCREEN ? dialog.x : 0);
    *y = box.y + (type == ATK_XY_SCREEN ? dialog.y : 0);
}

// Only buttons have actions; the dialog, the label and gone parts have none.
gint actionCount(AtkAction *action) { return partOf(ATK_OBJECT(action)) >= 0 ? gint(G_N_ELEMENTS(kActions)) : 0; }

const gchar *actionName(AtkAction *action, gint index)
{
    return index >= 0 && index < actionCount(action) ? kActions[index] : nullptr;
}

gboolean doAction(AtkAction *action, gint index)
{
    const long part = partOf(ATK_OBJECT(action));
    // For a gone part actionCount is 0, so the index check fails before onShow is dereferenced.
    if (index < 0 || index >= actionCount(action) || !onShow->requester.press) return FALSE;
    // The press callback gets the button's index.
    onShow->requester.press(onShow->requester.context, int(part));
    return TRUE;
}

// Overrides the AtkObject methods, so every answer comes from the part number and onShow, not from
// stored properties.
void classInit(gpointer klass, gpointer)
{
    AtkObjectClass *c = ATK_OBJECT_CLASS(klass);
    c->get_name = getName;
    c->get_parent = getParent;
    c->get_n_children = getChildCount;
    c->ref_child = refChild;
    c->get_index_in_parent = getIndexInParent;
    c->get_role = getRole;
    c->ref_state_set = refStateSet;
}

void componentInit(gpointer iface, gpointer) { static_cast<AtkComponentIface *>(iface)->get_extents = extents; }

void actionInit(gpointer iface, gpointer)
{
    auto *a = static_cast<AtkActionIface *>(iface);
    a->get_n_actions = actionCount;
    a->get_name = actionName;
    a->do_action = doAction;
}

// Registered once, on first use, with the instance size of RequesterPart so the part field fits.
// Component and Action are added to every part type.
GType partType()
{
    static GType type = 0;
    if (!type) {
        const GTypeInfo info = {sizeof(RequesterPartClass), nullptr, nullptr, classInit, nullptr, nullptr,
                                sizeof(RequesterPart),      0,       nullptr, nullptr};
        type = g_type_register_static(ATK_TYPE_OBJECT, "TkRequesterPart", &info, GTypeFlags(0));
        const GInterfaceInfo component = {componentInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
        const GInterfaceInfo action = {actionInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
    }
    return type;
}

// The dialog's type: a part that is also a window (its signals tell it came, went and has the keyboard).
GType dialogType()
{
    // Derived from partType, so the dialog inherits its methods and interfaces. AtkWindow needs no
    // methods; it adds the create, activate, deactivate and destroy signals emitted below.
    static GType type = 0;
    if (!type) {
        const GTypeInfo info = {sizeof(RequesterPartClass), nullptr, nullptr, nullptr, nullptr, nullptr,
                                sizeof(RequesterPart),      0,       nullptr, nullptr};
        type = g_type_register_static(partType(), "TkRequesterDialog", &info, GTypeFlags(0));
        const GInterfaceInfo window = {nullptr, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_WINDOW, &window);
    }
    return type;
}

AtkObject *makePart(long part)
{
    // The reference from g_object_new is the one OnShow keeps.
    auto *p = static_cast<RequesterPart *>(g_object_new(part == kDialog ? dialogType() : partType(), nullptr));
    // Set before initialize, so any getter reached during initialization already sees the right
    // part.
    p->part = part;
    atk_object_initialize(&p->parent, nullptr);
    return &p->parent;
}

// Needs a requester on show. Every part is marked gone and onShow cleared before any signal goes
// out, so a client that asks back during the signals sees defunct parts. The references are
// dropped only after the dialog's destroy signal.
void requesterGone()
{
    OnShow *was = onShow;
    AtkObject *root = a11yRoot();
    for (AtkObject *a : was->buttons) reinterpret_cast<RequesterPart *>(a)->part = kGone;
    reinterpret_cast<RequesterPart *>(was->label)->part = kGone;
    reinterpret_cast<RequesterPart *>(was->dialog)->part = kGone;
    onShow = nullptr;
    atk_object_notify_state_change(was->dialog, ATK_STATE_DEFUNCT, TRUE);
    g_signal_emit_by_name(was->dialog, "deactivate");
    // Index -1: the dialog's index can no longer be computed once it is gone.
    g_signal_emit_by_name(root, "children-changed::remove", -1, was->dialog);
    g_signal_emit_by_name(was->dialog, "destroy");
    for (AtkObject *a : was->buttons) g_object_unref(a);
    g_object_unref(was->label);
    g_object_unref(was->dialog);
    delete was;
    // The window under it has the keyboard again: told at the next pump.
    forgetToldFocus();
}

} // namespace

// Borrowed; null when no requester is on show.
AtkObject *requesterDialog() { return onShow ? onShow->dialog : nullptr; }

// A null requester only takes down the one on show. Counts of buttons and boxes that differ show
// nothing, because extents indexes boxes by button.
void a11yRequesterShown(const A11yRequester *requester)
{
    if (!a11yRunning()) return;
    if (onShow) requesterGone();
    if (!requester || requester->buttons.size() != requester->boxes.size()) return;
    onShow = new OnShow;
    // Copied, so the caller's structure need not outlive the call.
    onShow->requester = *requester;
    onShow->dialog = makePart(kDialog);
    onShow->label = makePart(kLabel);
    for (size_t i = 0; i < requester->buttons.size(); ++i) onShow->buttons.push_back(makePart(long(i)));
    AtkObject *root = a11yRoot();
    // Added at the index it will report, after the shown windows, then announced as created and
    // active before focus moves to a button.
    g_signal_emit_by_name(root, "children-changed::add", getIndexInParent(onShow->dialog), onShow->dialog);
    g_signal_emit_by_name(onShow->dialog, "create");
    atk_object_notify_state_change(onShow->dialog, ATK_STATE_ACTIVE, TRUE);
    g_signal_emit_by_name(onShow->dialog, "activate");
    a11yRequesterFocus(requester->focused);
}

// An index outside the buttons is ignored. On the first call, from a11yRequesterShown, the copied
// focus already equals the index, so no FOCUSED state is cleared.
void a11yRequesterFocus(int index)
{
    if (!onShow || index < 0 || size_t(index) >= onShow->buttons.size()) return;
    A11yRequester &r = onShow->requester;
    // The focus being left loses FOCUSED only when it names a button.
    if (r.focused != index && r.focused >= 0 && size_t(r.focused) < onShow->buttons.size())
        atk_object_notify_state_change(onShow->buttons[size_t(r.focused)], ATK_STATE_FOCUSED, FALSE);
    r.focused = index;
    tellFocused(onShow->buttons[size_t(index)]);
}

} // namespace tk
