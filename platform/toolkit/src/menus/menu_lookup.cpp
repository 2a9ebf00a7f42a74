// Finding menu items as actions and shortcuts name them, and picking one as
// the menu does.
#include "menu_lookup.h"

#include "base/class_support.h"
#include "base/find.h"
#include "toolkit/attributes.h"
#include "toolkit/charset.h"
#include "toolkit/find.h"
#include "toolkit/object.h"
#include "toolkit/text.h"

#include <cstring>

namespace tk {

namespace {

bool isChecked(Object *item) { return getOr(item, attr::ItemChecked, 0) != 0; }

// Never null: gives "" when there is no label or the object is a separator (ItemTitle equal to
// kMenuBarLabel), so a separator has no marked key.
const char *labelOf(Object *object)
{
    const char *label = reinterpret_cast<const char *>(getOr(object, attr::Label, 0));
    return label && getOr(object, attr::ItemTitle, 0) != attr::kMenuBarLabel ? label : "";
}

// The character the label marks with "_", or 0.
uint32_t markedKey(const char *label)
{
    // Takes the first shortcut run that has text, lowered so callers can compare it with lowerChar
    // of a typed character.
    for (const TextLine &line : parseText(label, true))
        for (const TextRun &run : line.runs)
            if (run.shortcut && !run.text.empty()) return lowerChar(charAt(run.text, 0));
    return 0;
}

} // namespace

// Picks an item as the menu does: check marks first, then the trigger.
const char *pickItem(Object *item, Object *contextOwner)
{
    // Checks run in order and the first failure's message is returned; null means the item was
    // picked.
    if (!isA(item, kMenuitemClass)) return "not a menu item";
    if (getOr(item, attr::ItemTitle, 0) == attr::kMenuBarLabel) return "a separator cannot be picked";
    if (!item->children.empty()) return "a submenu cannot be picked";
    if (!menuItemEnabled(item)) return "menu item disabled";
    if (getOr(item, attr::ItemCheckit, 0)) {
        if (getOr(item, attr::ItemToggle, 0))
            set(item, attr::ItemChecked, !isChecked(item));
        else
            set(item, attr::ItemChecked, 1);
    }
    // Setting ItemChecked may end the item, so it is checked again before any trigger goes out.
    if (!isAlive(item)) return nullptr;
    // With a context owner, the owner pulses ContextMenuTrigger and the item itself does not pulse
    // ItemTrigger; the item's address is the value either way.
    if (contextOwner)
        pulse(contextOwner, attr::ContextMenuTrigger, reinterpret_cast<Word>(item));
    else
        pulse(item, attr::ItemTrigger, reinterpret_cast<Word>(item));
    return nullptr;
}

Object *findMenuPath(Object *strip, const std::string &path)
{
    if (!strip) return nullptr;
    Object *level = strip;
    size_t pos = 0;
    while (level) {
        // For "File/Save": pos 0 finds the slash at 4, so part is "File"; pos 5 finds none, so
        // part is "Save" and that match is returned.
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        Object *next = nullptr;
        for (Object *child : level->children) {
            const char *label = reinterpret_cast<const char *>(getOr(child, attr::Label, 0));
            // Both the child's label and the path part go through visibleText before comparing;
            // the first child that matches at each level wins.
            if (label && visibleText(label) == visibleText(part.c_str())) {
                next = child;
                break;
            }
        }
        if (!next || slash == std::string::npos) return next;
        level = next;
        pos = slash + 1;
    }
    return nullptr;
}

// Depth-first, in child order. Only leaf menu items without a command string count, and their
// shortcut must be exactly one character, compared case-insensitively.
Object *findShortcut(Object *level, uint32_t character)
{
    if (!level) return nullptr;
    for (Object *child : level->children) {
        if (isA(child, kMenuitemClass) && child->children.empty() && !getOr(child, attr::ItemCommandString, 0)) {
            const char *shortcut = reinterpret_cast<const char *>(getOr(child, attr::ItemShortcut, 0));
            if (shortcut && shortcut[0] && charLength(shortcut, 0) == std::strlen(shortcut) &&
                lowerChar(charAt(shortcut, 0)) == lowerChar(character))
                return child;
        }
        if (Object *found = findShortcut(child, character)) return found;
    }
    return nullptr;
}

uint32_t menuKeyOf(Object *object)
{
    // A "_" mark in the label wins over ControlChar.
    if (const uint32_t marked = markedKey(labelOf(object))) return marked;
    return lowerChar(uint32_t(getOr(object, attr::ControlChar, 0)));
}

std::string markedLabel(Object *object)
{
    std::string label = labelOf(object);
    const uint32_t key = lowerChar(uint32_t(getOr(object, attr::ControlChar, 0)));
    // Unchanged when there is no ControlChar or the label already marks a key.
    if (!key || markedKey(label.c_str())) return label;
    // Steps by charLength so multibyte characters stay whole. For "Edit" with ControlChar 'd': 'e'
    // does not match, 'd' at 1 does, giving "E_dit".
    for (size_t at = 0; at < label.size(); at += charLength(label, at))
        if (lowerChar(charAt(label, at)) == key) return label.insert(at, 1, '_');
    return label;
}

} // namespace tk
