// Keyboard focus inside a window: the widgets that take it, the tab order,
// the focus a window opens with, the focus moving on from a widget that was
// disabled, hidden or taken out, the dotted ring drawn around the focused
// widget once the keyboard is in use (as desktops show it: not after mouse
// clicks alone), check box labels, and mnemonics.
#include "focus.h"

#include "base/class_support.h"
#include "base/world.h"
#include "draw/shapes.h"
#include "gfx/screen.h"
#include "gfx/theme.h"
#include "interact/delivery.h"
#include "toolkit/charset.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/theme.h"

#include <cstring>
#include <vector>

namespace tk {

namespace {

bool pressable(Object *object)
{
    const Word mode = getOr(object, attr::InputMode, 0);
    return mode == attr::InputModeRelVerify || mode == attr::InputModeToggle;
}

// Buttons and check boxes (by their input mode) and the kinds a person works
// with the keyboard.
bool keyboardKind(Object *object) { return pressable(object) || hasTrait(object, kTraitTakesKeys); }

Object *activeOf(Object *window)
{
    return window ? reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0)) : nullptr;
}

// The other one of two widgets alone in their group.
Object *partnerOf(Object *object)
{
    Object *group = object ? object->parent : nullptr;
    if (!group || group->children.size() != 2 || !hasTrait(group, kTraitContainer)) return nullptr;
    return group->children[0] == object ? group->children[1] : group->children[0];
}

bool isCheckMark(Object *object)
{
    return isA(object, kImageClass) && getOr(object, attr::InputMode, 0) == attr::InputModeToggle &&
           getOr(object, attr::ImageSpec, 0) == attr::kImageCheckMark;
}

bool isPlainLabel(Object *object)
{
    return isA(object, kTextClass) && getOr(object, attr::InputMode, 0) == attr::InputModeNone;
}

// The label beside a check mark, or null.
Object *labelOfCheck(Object *check)
{
    if (!check) return nullptr;
    Object *label = isCheckMark(check) ? partnerOf(check) : nullptr;
    return label && isPlainLabel(label) ? label : nullptr;
}

// Where the ring of a focused widget goes: what the widget says, around a
// check box's box, else just inside the frame.
Rect ringBox(Object *focused)
{
    Rect box;
    if (doMethod(focused, kMethodFocusBox, reinterpret_cast<Word>(&box))) return box;
    box = objectBox(focused);
    if (isCheckMark(focused)) {
        const int out = scaled(3);
        return Rect{box.x - out, box.y - out, box.width + 2 * out, box.height + 2 * out};
    }
    const int border = frameSpec(getOr(focused, attr::Frame, 0)).border;
    const int in = border > 0 ? border + 1 : 1;
    return Rect{box.x + in, box.y + in, box.width - 2 * in, box.height - 2 * in};
}

// The key a widget's underlined character stands for (lower case), or 0.
uint32_t mnemonicOf(Object *object)
{
    if (const Word c = getOr(object, attr::ControlChar, 0)) return lowerChar(uint32_t(c));
    if (!isA(object, kTextClass) || !getOr(object, attr::TextHiChar, 0)) return 0;
    const char *text = reinterpret_cast<const char *>(getOr(object, attr::TextContents, 0));
    const char *mark = text ? std::strchr(text, '_') : nullptr;
    return mark && mark[1] ? lowerChar(charAt(mark + 1, 0)) : 0;
}

// The widget a mnemonic acts on: the widget that shows it, the check mark of
// a check box label, or for any other label the next widget that takes focus.
Object *mnemonicTarget(Object *root, uint32_t key)
{
    std::vector<Object *> all;
    walkTree(root, [&](Object *o) {
        if (o->shown) all.push_back(o);
    });
    for (size_t i = 0; i < all.size(); ++i) {
        Object *o = all[i];
        if (mnemonicOf(o) != key || disabledChain(o)) continue;
        if (keyboardKind(o)) return o;
        if (Object *check = labelledCheck(o)) return check;
        for (size_t j = i + 1; j < all.size(); ++j)
            if (takesFocus(all[j])) return all[j];
    }
    return nullptr;
}

Word deliverKey(Object *object, uint32_t code, uint32_t character, uint32_t qualifier)
{
    InputEvent e;
    e.kind = InputEvent::Key;
    e.code = code;
    e.character = character;
    e.qualifier = qualifier;
    e.timeMs = clockMs();
    const Word eaten = deliverInput(object, e);
    e.code |= 0x80;
    deliverInput(object, e);
    return eaten;
}

} // namespace

bool disabledChain(Object *object)
{
    for (Object *o = object; o; o = o->parent)
        if (getOr(o, attr::Disabled, 0)) return true;
    return false;
}

bool canHoldFocus(Object *object) { return isAlive(object) && object->shown && !disabledChain(object); }

bool takesFocus(Object *object)
{
    if (!canHoldFocus(object)) return false;
    return getOr(object, attr::CycleChain, 0) || keyboardKind(object);
}

Object *focusStep(Object *root, Object *from, bool forward)
{
    std::vector<Object *> all;
    if (root) walkTree(root, [&](Object *o) { all.push_back(o); });
    const size_t n = all.size();
    size_t at = forward ? n - 1 : 0; // outside the tree: from the first (or the last) on
    for (size_t i = 0; i < n; ++i)
        if (all[i] == from) at = i;
    for (size_t step = 1; step <= n; ++step) {
        Object *o = all[forward ? (at + step) % n : (at + n - step) % n];
        if (takesFocus(o)) return o;
    }
    return nullptr;
}

Object *initialFocus(Object *root, Object *active, Object *defaultObject)
{
    if (isAlive(active)) {
        // A window opened while its application is iconified shows nothing yet:
        // it keeps its focus as it is.
        if (canHoldFocus(active) || !root || !root->shown) return active;
        return focusStep(root, active, true);
    }
    if (isAlive(defaultObject) && takesFocus(defaultObject)) return defaultObject;
    return focusStep(root, nullptr, true);
}

bool isTextEntry(Object *object) { return hasTrait(object, kTraitTextEntry); }

void focusMoved(Object *from, Object *to)
{
    // A check box's ring stands round its box, past the box's edges: the
    // group around it is drawn.
    for (Object *o : {from, to}) {
        Object *drawn = isCheckMark(o) && o->parent ? o->parent : o;
        if (isAlive(drawn) && drawn->shown) redraw(drawn, kDrawObject);
    }
}

void drawFocusRingOver(Object *drawn)
{
    if (!world().keyboard.focusVisible) return;
    Object *window = windowOf(drawn);
    Object *focused = activeOf(window);
    if (!isAlive(focused) || !focused->shown || isTextEntry(focused)) return;
    bool related = drawn == labelOfCheck(focused);
    for (Object *o = drawn; o && !related; o = o->parent) related = o == focused;
    RastPort *rp = related ? rastPortOf(focused) : nullptr;
    if (!rp) return;
    const Rect ring = ringBox(focused);
    if (ring.width < 4 || ring.height < 4) return;
    drawFocusRing(rp, ring);
    noteDamage(window, ring);
}

void settleFocus(Object *changed)
{
    Object *window = windowOf(changed);
    if (!window || !getOr(window, attr::WinOpen, 0)) return;
    Object *focused = activeOf(window);
    if (!isAlive(focused) || canHoldFocus(focused)) return;
    Object *root = reinterpret_cast<Object *>(getOr(window, attr::WinRootObject, 0));
    Object *next = focusStep(root, focused, true);
    set(window, attr::WinActiveObject, next ? reinterpret_cast<Word>(next) : attr::ActiveObjectNone);
}

void focusOnPress(Object *window, Object *hit)
{
    for (Object *o = hit; o && o != window; o = o->parent) {
        Object *taker = takesFocus(o) ? o : labelledCheck(o);
        if (taker && takesFocus(taker)) {
            set(window, attr::WinActiveObject, reinterpret_cast<Word>(taker));
            return;
        }
    }
    // Nothing there takes keys: a virtual group around the press takes the
    // focus, so the keys scroll it.
    for (Object *o = hit; o && o != window; o = o->parent)
        if (isA(o, kVirtgroupClass) && canHoldFocus(o)) {
            set(window, attr::WinActiveObject, reinterpret_cast<Word>(o));
            return;
        }
}

Object *labelledCheck(Object *label)
{
    if (!isPlainLabel(label)) return nullptr;
    Object *check = partnerOf(label);
    return isCheckMark(check) ? check : nullptr;
}

bool keyToMnemonic(Object *window, const InputEvent &e)
{
    if (!window || !e.character || (e.code & 0x80) || (e.qualifier & (kQualControl | kQualCommand))) return false;
    // An underlined key acts with Alt only, as on the desktop: a plain letter
    // typed where the focus happens to be presses nothing by surprise.
    if (!(e.qualifier & kQualAlt)) return false;
    Object *focused = activeOf(window);
    Object *root = reinterpret_cast<Object *>(getOr(window, attr::WinRootObject, 0));
    Object *target = isAlive(root) ? mnemonicTarget(root, lowerChar(e.character)) : nullptr;
    if (!target) return false;
    // The keyboard is in use: the focus shows from now on.
    const bool wasShown = world().keyboard.focusVisible;
    world().keyboard.focusVisible = true;
    if (target != focused)
        set(window, attr::WinActiveObject, reinterpret_cast<Word>(target));
    else if (!wasShown)
        focusMoved(nullptr, target);
    // A button presses, a check box toggles; anything else only takes the focus.
    if (isAlive(target) && pressable(target)) deliverKey(target, kKeyReturn, 0, 0);
    return true;
}

bool typedSpace(Object *target, const InputEvent &e)
{
    if (e.character != ' ' || !isAlive(target) || isTextEntry(target)) return false;
    return deliverKey(target, kKeySpace, ' ', e.qualifier) != 0;
}

} // namespace tk
