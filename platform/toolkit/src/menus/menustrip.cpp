// Menustrip.mui: the menus of a window (or of a context menu).
#include "base/class_support.h"

namespace tk {

namespace {

// Turning this flag off greys every title in drawMenuBar and makes menuItemEnabled report every
// item below the strip as disabled, whatever the items' and menus' own flags say.
struct StripData {
    bool enabled = true;
};

// Serves both New and Set. Only MenustripEnabled is read here; any other tag is left to the
// superclass.
void applySet(Object *object, StripData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();)
        if (w.tag() == attr::MenustripEnabled) setFlag(object, d->enabled, attr::MenustripEnabled, w.data(), w.quiet());
}

Word stripGet(Class *cls, Object *object, StripData *d, const Word *msg)
{
    // Every attribute other than MenustripEnabled is answered by Notify.mui.
    if (msgGetAttr(msg) == attr::MenustripEnabled) return answer(msg, d->enabled);
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<StripData> kMethods[] = {
    {method::New, newApplying<StripData, applySet>},
    {method::Set, setApplying<StripData, applySet>},
    {method::Dispose, destroyData<StripData>},
    {method::Get, stripGet},
};

constexpr Dispatcher dispatch = dispatchByTable<StripData, kMethods>;

} // namespace

extern const ClassDef kMenustripClass = {"Menustrip.mui", "Notify.mui", sizeof(StripData), dispatch, false, 0};

} // namespace tk
