// Menu.mui: a titled menu of items, with the key that opens it from the bar
// when its title carries no "_" mark (ControlChar).
#include "base/class_support.h"

namespace tk {

namespace {

// The instance data for each menu: the title text, the enabled flag (on by default), and the raw
// ControlChar word.
struct MenuData {
    std::string title;
    bool enabled = true;
    Word key = 0;
};

// Shared by New and Set. Title and enabled go through setText/setFlag with the tag's quiet flag,
// while ControlChar is stored as given, with no quiet handling.
void applySet(Object *object, MenuData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        if (w.tag() == attr::MenuTitle) setText(object, d->title, attr::MenuTitle, w.data(), w.quiet());
        if (w.tag() == attr::MenuEnabled) setFlag(object, d->enabled, attr::MenuEnabled, w.data(), w.quiet());
        if (w.tag() == attr::ControlChar) d->key = w.data();
    }
}

Word menuGet(Class *cls, Object *object, MenuData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::MenuTitle:
    // Label answers with the title as well, so code reading a menu's Label (menuPath,
    // findMenuPath) sees the title.
    case attr::Label: return answer(msg, textWord(d->title));
    case attr::MenuEnabled: return answer(msg, d->enabled);
    case attr::ControlChar: return answer(msg, d->key);
    }
    // Every other attribute goes to the superclass, Notify.mui.
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<MenuData> kMethods[] = {
    {method::New, newApplying<MenuData, applySet>},
    {method::Set, setApplying<MenuData, applySet>},
    {method::Dispose, destroyData<MenuData>},
    {method::Get, menuGet},
};

constexpr Dispatcher dispatch = dispatchByTable<MenuData, kMethods>;

} // namespace

// Registers Menu.mui as a subclass of Notify.mui, with MenuData as its per-object size.
extern const ClassDef kMenuClass = {"Menu.mui", "Notify.mui", sizeof(MenuData), dispatch, false, 0};

} // namespace tk
