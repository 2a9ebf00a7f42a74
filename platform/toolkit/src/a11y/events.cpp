// Changes are noted when they happen (only for objects a client has seen)
// and told at the pump, after the input was handled and the windows updated:
// signals emitted in the middle of a Set would let clients read an object
// half changed.
#include "a11y/events.h"

#include "a11y/a11y.h"
#include "a11y/accessible.h"
#include "a11y/names.h"
#include "a11y/states.h"
#include "a11y/upcalls.h"
#include "base/class_support.h"
#include "toolkit/editor.h"
#include "toolkit/screen.h"
#include "toolkit/tree.h"

#include <algorithm>
#include <cstring>

namespace tk {

namespace {

struct Change {
    AtkObject *accessible; // referenced
    Word attribute;
};

struct Gone {
    AtkObject *accessible; // referenced
    AtkObject *parent;     // referenced, or null
};

// A child that joined or left a parent a client has seen.
struct Family {
    AtkObject *parent; // referenced
    Object *child;
    uint64_t serial;
    AtkObject *accessible; // the child's, referenced, when one was made
    bool joined;
};

struct Told {
    std::vector<Change> changes;
    std::vector<Gone> gone;
    std::vector<Family> family;
    std::vector<std::pair<Object *, uint64_t>> windows; // the windows clients were told of
    AtkObject *activeWindow = nullptr;                  // referenced
    AtkObject *focus = nullptr;                         // referenced
    std::pair<Object *, uint64_t> menu{nullptr, 0};     // the bar menu on show when last told
    int menuLit = -1;                                   // its item lit then
};

Told &told()
{
    static Told t;
    return t;
}

// What an attribute's change means to clients.
enum class Effect { Name, Text, Caret, Checked, Enabled, Showing, Value, Selection, Rows, Page };

struct EffectRow {
    Word attribute;
    Effect effect;
};

// clang-format off
const EffectRow kEffects[] = {
    {attr::WinTitle,        Effect::Name},
    {attr::FrameTitle,      Effect::Name},
    {attr::MenuTitle,       Effect::Name},
    {attr::ItemTitle,       Effect::Name},
    {attr::TheButtonLabel,  Effect::Name},
    {attr::ShortHelp,       Effect::Name},
    {attr::CycleActive,     Effect::Name},
    {attr::RadioActive,     Effect::Name},
    {attr::TextContents,    Effect::Text},
    {attr::StringContents,  Effect::Text},
    {attr::FloattextText,   Effect::Text},
    {attr::StringBufferPos, Effect::Caret},
    {attr::EditorContents,  Effect::Text},
    {attr::EditorHasChanged,Effect::Text},
    {attr::EditorCursorPos, Effect::Caret},
    {attr::Selected,        Effect::Checked},
    {attr::ItemChecked,     Effect::Checked},
    {attr::Disabled,        Effect::Enabled},
    {attr::ItemEnabled,     Effect::Enabled},
    {attr::MenuEnabled,     Effect::Enabled},
    {attr::ShowMe,          Effect::Showing},
    {attr::NumericValue,    Effect::Value},
    {attr::GaugeCurrent,    Effect::Value},
    {attr::PropFirst,       Effect::Value},
    {attr::ListActive,      Effect::Selection},
    {attr::TreeActive,      Effect::Selection},
    {attr::ListEntries,     Effect::Rows},
    {attr::TreeRows,        Effect::Rows},
    {attr::GroupActivePage, Effect::Page},
};
// clang-format on

const EffectRow *effectOf(Word attribute)
{
    for (const EffectRow &row : kEffects)
        if (row.attribute == attribute) return &row;
    return nullptr;
}

void replace(AtkObject **slot, AtkObject *now)
{
    if (now) g_object_ref(now);
    if (*slot) g_object_unref(*slot);
    *slot = now;
}

// Tells a text's change as the span that changed since it was last told:
// the characters that went from it, then those that came, at the first
// character that differs. Nothing when it is the same.
void tellText(AtkObject *a, Object *o)
{
    TkAccessible *t = asTk(a);
    const std::string now = textOf(o);
    const char *was = t->toldText ? t->toldText : "";
    if (now == was) return;
    // The characters both begin with, then those both end with (never reaching back into the first).
    const char *p = was, *q = now.c_str();
    long start = 0;
    while (*p && *q) {
        const char *pn = g_utf8_next_char(p), *qn = g_utf8_next_char(q);
        if (pn - p != qn - q || std::memcmp(p, q, size_t(pn - p)) != 0) break;
        p = pn, q = qn, ++start;
    }
    const char *pe = was + std::strlen(was), *qe = now.c_str() + now.size();
    for (;;) {
        const char *pp = g_utf8_find_prev_char(p, pe), *qp = g_utf8_find_prev_char(q, qe);
        if (!pp || !qp || pe - pp != qe - qp || std::memcmp(pp, qp, size_t(pe - pp)) != 0) break;
        pe = pp, qe = qp;
    }
    const glong gone = g_utf8_strlen(p, pe - p), came = g_utf8_strlen(q, qe - q);
    g_free(t->toldText);
    t->toldText = g_strdup(now.c_str());
    if (gone > 0) g_signal_emit_by_name(a, "text-changed::delete", gint(start), gint(gone));
    if (came > 0) g_signal_emit_by_name(a, "text-changed::insert", gint(start), gint(came));
}

void tell(const Change &c)
{
    Object *o = liveObjectOf(c.accessible);
    const EffectRow *row = effectOf(c.attribute);
    if (!o || !row) return;
    AtkObject *a = c.accessible;
    switch (row->effect) {
    case Effect::Name: g_object_notify(G_OBJECT(a), "accessible-name"); break;
    case Effect::Text:
        if (isA(o, kTextClass)) g_object_notify(G_OBJECT(a), "accessible-name");
        if (ATK_IS_TEXT(a)) tellText(a, o);
        break;
    case Effect::Caret:
        // An editor tells each typed key by its cursor only: its text may have changed too.
        if (editorOf(o)) tellText(a, o);
        g_signal_emit_by_name(a, "text-caret-moved", gint(caretOf(o)));
        break;
    case Effect::Checked: {
        AtkStateSet *states = atk_object_ref_state_set(a);
        atk_object_notify_state_change(a, ATK_STATE_CHECKED, atk_state_set_contains_state(states, ATK_STATE_CHECKED));
        g_object_unref(states);
        break;
    }
    case Effect::Enabled: {
        AtkStateSet *states = atk_object_ref_state_set(a);
        const bool on = atk_state_set_contains_state(states, ATK_STATE_ENABLED);
        atk_object_notify_state_change(a, ATK_STATE_ENABLED, on);
        atk_object_notify_state_change(a, ATK_STATE_SENSITIVE, on);
        g_object_unref(states);
        break;
    }
    case Effect::Showing:
        atk_object_notify_state_change(a, ATK_STATE_VISIBLE, getOr(o, attr::ShowMe, 1) != 0);
        atk_object_notify_state_change(a, ATK_STATE_SHOWING, o->shown);
        break;
    case Effect::Value: g_object_notify(G_OBJECT(a), "accessible-value"); break;
    case Effect::Selection: g_signal_emit_by_name(a, "selection-changed"); break;
    case Effect::Rows:
        forgetRows(o);
        g_signal_emit_by_name(a, "visible-data-changed");
        break;
    case Effect::Page:
        if (isA(o, kRegisterClass)) g_signal_emit_by_name(a, "selection-changed");
        break;
    }
}

void tellWindows()
{
    Told &t = told();
    std::vector<Object *> now;
    kA11yUpcalls.shownWindows(now);
    AtkObject *root = a11yRoot();
    // Windows gone from the desktop.
    for (size_t i = t.windows.size(); i-- > 0;) {
        Object *w = t.windows[i].first;
        const bool still =
            isAlive(w) && w->serial == t.windows[i].second && std::find(now.begin(), now.end(), w) != now.end();
        if (still) continue;
        if (AtkObject *a = isAlive(w) ? knownAccessibleOf(w) : nullptr) {
            g_signal_emit_by_name(root, "children-changed::remove", gint(i), a);
            g_signal_emit_by_name(a, "destroy");
        }
        t.windows.erase(t.windows.begin() + long(i));
    }
    // Windows new on it.
    for (size_t i = 0; i < now.size(); ++i) {
        Object *w = now[i];
        const auto known = std::find_if(t.windows.begin(), t.windows.end(), [&](auto &k) { return k.first == w; });
        if (known != t.windows.end()) continue;
        t.windows.emplace_back(w, w->serial);
        if (AtkObject *a = accessibleOf(w)) {
            g_signal_emit_by_name(root, "children-changed::add", gint(i), a);
            g_signal_emit_by_name(a, "create");
        }
    }
}

void tellActiveWindow()
{
    Told &t = told();
    AtkObject *now = accessibleOf(activeWindow());
    if (now == t.activeWindow) return;
    if (t.activeWindow && liveObjectOf(t.activeWindow)) {
        atk_object_notify_state_change(t.activeWindow, ATK_STATE_ACTIVE, FALSE);
        g_signal_emit_by_name(t.activeWindow, "deactivate");
    }
    replace(&t.activeWindow, now);
    if (now) {
        atk_object_notify_state_change(now, ATK_STATE_ACTIVE, TRUE);
        g_signal_emit_by_name(now, "activate");
    }
}

void tellFocus()
{
    Told &t = told();
    AtkObject *now = accessibleOf(focusedObject());
    if (now == t.focus) return;
    if (t.focus && liveObjectOf(t.focus)) atk_object_notify_state_change(t.focus, ATK_STATE_FOCUSED, FALSE);
    replace(&t.focus, now);
    if (now) tellFocused(now);
}

// A bar menu opened, closed or lit another item: the bar and the menus
// between it and the menu tell their selection changed.
void tellMenu()
{
    Told &t = told();
    const Overlay &shown = screen().menu;
    Object *now = shown.shown && shown.fromBar ? shown.menu : nullptr;
    const int lit = now ? shown.highlight : -1;
    if (now == t.menu.first && (!now || now->serial == t.menu.second) && lit == t.menuLit) return;
    Object *was = isAlive(t.menu.first) && t.menu.first->serial == t.menu.second ? t.menu.first : nullptr;
    t.menu = {now, now ? now->serial : 0};
    t.menuLit = lit;
    for (Object *from : {was, now})
        for (Object *o = from; o; o = o->parent)
            if (AtkObject *a = hasMenuSelection(o) ? knownAccessibleOf(o) : nullptr)
                g_signal_emit_by_name(a, "selection-changed");
}

} // namespace

void tellFocused(AtkObject *accessible)
{
    atk_object_notify_state_change(accessible, ATK_STATE_FOCUSED, TRUE);
    // The bridge tells clients "focus:" through ATK's focus tracker.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(accessible);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void forgetToldFocus()
{
    replace(&told().activeWindow, nullptr);
    replace(&told().focus, nullptr);
}

void a11yObjectGone(Object *object)
{
    if (!a11yRunning()) return;
    AtkObject *a = forgetAccessible(object);
    if (!a) return;
    Object *parent = object->parent;
    while (parent && !exposed(parent)) parent = parent->parent;
    // A window's parent is the application.
    AtkObject *p = parent ? knownAccessibleOf(parent) : isA(object, kWindowClass) ? a11yRoot() : nullptr;
    told().gone.push_back({a, p ? ATK_OBJECT(g_object_ref(p)) : nullptr});
}

void a11yChanged(Object *object, Word attribute)
{
    if (!a11yRunning() || !effectOf(attribute)) return;
    // A text editor's text and caret are its area's to clients.
    const Effect effect = effectOf(attribute)->effect;
    if (isA(object, kTextEditorClass) && (effect == Effect::Text || effect == Effect::Caret)) {
        const auto area = std::find_if(object->children.begin(), object->children.end(),
                                       [](Object *child) { return isA(child, kEditorAreaClass); });
        if (area == object->children.end()) return;
        object = *area;
    }
    AtkObject *a = knownAccessibleOf(object);
    if (!a) return;
    for (const Change &c : told().changes)
        if (c.accessible == a && c.attribute == attribute) return;
    told().changes.push_back({ATK_OBJECT(g_object_ref(a)), attribute});
}

void a11yFamilyChanged(Object *parent, Object *child, bool joined)
{
    if (!a11yRunning()) return;
    while (parent && !exposed(parent)) parent = parent->parent;
    AtkObject *p = parent ? knownAccessibleOf(parent) : nullptr;
    if (!p) return;
    AtkObject *a = knownAccessibleOf(child);
    told().family.push_back(
        {ATK_OBJECT(g_object_ref(p)), child, child->serial, a ? ATK_OBJECT(g_object_ref(a)) : nullptr, joined});
}

namespace {

void tellFamily(const Family &f)
{
    Object *parent = liveObjectOf(f.parent);
    if (f.joined) {
        // Still there: it may have left again, or gone, before the pump.
        if (!parent || !isAlive(f.child) || f.child->serial != f.serial) return;
        const std::vector<Object *> children = exposedChildren(parent);
        const auto at = std::find(children.begin(), children.end(), f.child);
        if (at != children.end())
            g_signal_emit_by_name(f.parent, "children-changed::add", gint(at - children.begin()),
                                  accessibleOf(f.child));
    } else if (f.accessible) {
        g_signal_emit_by_name(f.parent, "children-changed::remove", -1, f.accessible);
    }
}

} // namespace

void reportChanges()
{
    Told &t = told();
    const std::vector<Family> family = std::move(t.family);
    t.family.clear();
    for (const Family &f : family) {
        tellFamily(f);
        g_object_unref(f.parent);
        if (f.accessible) g_object_unref(f.accessible);
    }
    const std::vector<Gone> gone = std::move(t.gone);
    t.gone.clear();
    for (const Gone &g : gone) {
        atk_object_notify_state_change(g.accessible, ATK_STATE_DEFUNCT, TRUE);
        if (g.parent) g_signal_emit_by_name(g.parent, "children-changed::remove", -1, g.accessible);
        if (g.parent) g_object_unref(g.parent);
        g_object_unref(g.accessible);
    }
    tellWindows();
    const std::vector<Change> changes = std::move(t.changes);
    t.changes.clear();
    for (const Change &c : changes) {
        tell(c);
        g_object_unref(c.accessible);
    }
    tellMenu();
    tellActiveWindow();
    tellFocus();
}

} // namespace tk
