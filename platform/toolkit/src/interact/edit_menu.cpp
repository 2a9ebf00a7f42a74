// The edit menu of text widgets: one strip the layer makes on first use and
// keeps (parentless, so a world reset frees it), its items enabled afresh
// each time it opens. A pick presses the item's key on the widget itself, so
// the widget edits and notifies exactly as when the person types the key.
#include "edit_menu.h"

#include "base/class_support.h"
#include "base/world.h"
#include "classes/upcalls.h"
#include "input_actions.h"
#include "key_bindings.h"
#include "toolkit/editor.h"

#include <iterator>
#include <vector>

namespace tk {

namespace {

constexpr const char *kMenuTitle = "Edit";

// What a text widget offers now.
struct EditState {
    bool canUndo = false, marked = false, text = false, writable = true, copyable = true, clipboard = false;
};

bool stringMarked(Object *o)
{
    const SWord from = SWord(getOr(o, attr::StringMarkStart, Word(-1))), to = SWord(getOr(o, attr::StringMarkEnd, 0));
    return from >= 0 && to >= 0 && from != to;
}

bool editorMarked(Object *o) { return getOr(o, attr::EditorAreaMarked, 0) != 0; }

bool hasText(Object *o, Word contents)
{
    const char *text = reinterpret_cast<const char *>(getOr(o, contents, 0));
    return text && *text;
}

// How each text widget answers what the menu needs: 0 for an attribute it lacks.
struct WidgetRow {
    const ClassDef *cls;
    Word canUndo, contents, readOnly, secret;
    bool (*marked)(Object *);
};

constexpr WidgetRow kWidgets[] = {
    {&kStringClass, attr::StringCanUndo, attr::StringContents, 0, attr::StringSecret, stringMarked},
    {&kTextEditorClass, attr::EditorUndoAvailable, attr::EditorContents, attr::EditorReadOnly, 0, editorMarked},
};

const WidgetRow *rowOf(Object *o)
{
    for (const WidgetRow &row : kWidgets)
        if (isAlive(o) && isA(o, *row.cls)) return &row;
    return nullptr;
}

EditState stateOf(Object *o, const WidgetRow &row)
{
    EditState s;
    s.writable = !row.readOnly || !getOr(o, row.readOnly, 0);
    s.copyable = !row.secret || !getOr(o, row.secret, 0);
    s.canUndo = s.writable && getOr(o, row.canUndo, 0);
    s.marked = row.marked(o);
    s.text = hasText(o, row.contents);
    s.clipboard = !takeClipboard().empty();
    return s;
}

bool undoApplies(const EditState &s) { return s.canUndo; }
bool cutApplies(const EditState &s) { return s.marked && s.writable && s.copyable; }
bool copyApplies(const EditState &s) { return s.marked && s.copyable; }
bool pasteApplies(const EditState &s) { return s.writable && s.clipboard; }
bool deleteApplies(const EditState &s) { return s.marked && s.writable; }
bool selectAllApplies(const EditState &s) { return s.text; }

// The items in order; a null title is a separator. The key (with Ctrl when
// the item has a shortcut) is the one that does the edit in the widget.
struct ItemRow {
    const char *title;
    const char *shortcut;
    const char *key;
    bool (*applies)(const EditState &);
};

constexpr ItemRow kItems[] = {
    {"Undo", "Z", "z", undoApplies},      {nullptr, nullptr, nullptr, nullptr},
    {"Cut", "X", "x", cutApplies},        {"Copy", "C", "c", copyApplies},
    {"Paste", "V", "v", pasteApplies},    {"Delete", nullptr, "delete", deleteApplies},
    {nullptr, nullptr, nullptr, nullptr}, {"Select All", "A", "a", selectAllApplies},
};

Object *makeStrip()
{
    std::vector<TagItem> items;
    for (const ItemRow &row : kItems) {
        const TagItem tags[] = {
            {attr::ItemTitle, row.title ? reinterpret_cast<Word>(row.title) : attr::kMenuBarLabel},
            {row.shortcut ? attr::ItemShortcut : kTagIgnore, reinterpret_cast<Word>(row.shortcut)},
            {kTagDone, 0},
        };
        Object *item = newObject("Menuitem.mui", tags);
        if (!item) {
            for (const TagItem &t : items) disposeObject(reinterpret_cast<Object *>(t.data));
            return nullptr;
        }
        items.push_back(TagItem{attr::FamilyChild, reinterpret_cast<Word>(item)});
    }
    items.push_back(TagItem{attr::MenuTitle, reinterpret_cast<Word>(kMenuTitle)});
    items.push_back(TagItem{kTagDone, 0});
    // Children handed to an object that could not be made go with it.
    Object *menu = newObject("Menu.mui", items.data());
    if (!menu) return nullptr;
    const TagItem strip[] = {{attr::FamilyChild, reinterpret_cast<Word>(menu)}, {kTagDone, 0}};
    return newObject("Menustrip.mui", strip);
}

} // namespace

Object *editMenuOwner(Object *object)
{
    // The text editor's inner area takes its pointer input for it.
    Object *o = isAlive(object) && isA(object, kEditorAreaClass) ? object->parent : object;
    return rowOf(o) ? o : nullptr;
}

bool hasContextMenu(Object *object)
{
    return isAlive(object) && (getOr(object, attr::ContextMenu, 0) || editMenuOwner(object) == object);
}

Object *editMenuFor(Object *widget)
{
    const WidgetRow *row = rowOf(widget);
    if (!row) return nullptr;
    ObjectRef &kept = world().input.editMenu;
    Object *strip = kept.get();
    if (!strip) {
        strip = makeStrip();
        kept.set(strip);
    }
    if (!strip) return nullptr;
    const EditState state = stateOf(widget, *row);
    Object *menu = strip->children.front();
    for (size_t i = 0; i < menu->children.size() && i < std::size(kItems); ++i)
        if (kItems[i].applies) set(menu->children[i], attr::ItemEnabled, kItems[i].applies(state));
    return strip;
}

const char *pickEditItem(Object *widget, const std::string &path)
{
    const WidgetRow *widgetRow = rowOf(widget);
    if (!widgetRow) return "no context menu";
    const ItemRow *item = nullptr;
    const std::string prefix = std::string(kMenuTitle) + "/";
    for (const ItemRow &row : kItems)
        if (row.title && path == prefix + row.title) item = &row;
    if (!item) return "no such menu item";
    if (!item->applies(stateOf(widget, *widgetRow))) return "menu item disabled";
    KeySpec key;
    if (!keyByName(item->key, false, &key)) return "no such key";
    InputEvent e = event(InputEvent::Key, key.code, key.qualifier | (item->shortcut ? kQualControl : 0));
    e.character = key.character;
    deliver(widget, e);
    if (!isAlive(widget)) return nullptr;
    e.code |= 0x80;
    deliver(widget, e);
    return nullptr;
}

} // namespace tk
