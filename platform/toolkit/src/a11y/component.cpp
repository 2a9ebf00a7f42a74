// Component: where an object is on the screen (at the window's scale: the
// layer's pixels are the desktop's), and taking the focus.
#include "a11y/accessible.h"
#include "a11y/upcalls.h"
#include "base/class_support.h"
#include "interact/focus.h"

namespace tk {

namespace {

// Reads through SWord so that a negative stored value, such as a position left of the window,
// stays negative as an int; a missing attribute reads as 0.
int attribute(Object *o, Word a) { return int(SWord(getOr(o, a, 0))); }

// All four answers stay -1 when the object is gone, has no window, or the window's desktop place
// is unknown. Example: border left 4, child Left 10, window at desktop x 100 gives screen x 110
// and window x 6.
void extents(AtkComponent *component, gint *x, gint *y, gint *width, gint *height, AtkCoordType type)
{
    *x = *y = *width = *height = -1;
    Object *o = liveObjectOf(ATK_OBJECT(component));
    Object *window = windowOf(o);
    DesktopPlace place;
    if (!o || !window || !kA11yUpcalls.placeOf(window, &place)) return;
    int left = 0, top = 0, w = 0, h = 0;
    const int borderLeft = attribute(window, attr::WinBorderLeft), borderTop = attribute(window, attr::WinBorderTop);
    if (o == window) {
        left = borderLeft, top = borderTop;
        w = place.width, h = place.height;
    } else {
        left = attribute(o, attr::Left), top = attribute(o, attr::Top);
        w = attribute(o, attr::Width), h = attribute(o, attr::Height);
    }
    *width = w, *height = h;
    if (type == ATK_XY_SCREEN) {
        *x = place.x + left, *y = place.y + top;
    } else {
        *x = left - borderLeft, *y = top - borderTop;
    }
}

// Refuses the window itself and objects that cannot take the focus; otherwise focus moves by
// making the object its window's active object.
gboolean grabFocus(AtkComponent *component)
{
    Object *o = liveObjectOf(ATK_OBJECT(component));
    Object *window = windowOf(o);
    if (!o || !window || o == window || !takesFocus(o)) return FALSE;
    set(window, attr::WinActiveObject, reinterpret_cast<Word>(o));
    return TRUE;
}

} // namespace

void initComponent(AtkComponentIface *iface)
{
    iface->get_extents = extents;
    iface->grab_focus = grabFocus;
}

} // namespace tk
