// The Kestrune widget's class: creation with its display, Set and Get of the
// display and of file drops, its size, the drawing life and its input. The
// refreshes are kestrune_widget_refresh.cpp, the input kestrune_widget_input.cpp.
#include "kestrune_widget.h"
#include "file_drops.h"

#include "../core/plugin.h"
#include "../core/records.h"
#include "kestrune_widget_data.h"

#include "toolkit/attributes.h"
#include "toolkit/bitmap.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/taglist.h"

#include <algorithm>
#include <cstring>

const size_t kFlKestruneDataSize = sizeof(FlKestrune);

namespace {

const KsDisplayServices &D() { return *fl.api->display; }

bool attach(FlKestrune *k, int number)
{
    int width = 0, height = 0;
    k->display = D().attachDisplay(number, fl_kestrune_refresh_callback, k, &width, &height);
    if (!k->display) return false;
    k->width = width;
    k->height = height;
    return true;
}

void detach(FlKestrune *k)
{
    if (k->display) D().detachDisplay(k->display);
    k->display = nullptr;
}

// Files dropped on the widget reach it through the layer's drop message while it is a drop target.
void set_drop_target(tk::Object *object, bool on)
{
    tk::doMethod(object, tk::method::KillNotifyObj, tk::attr::AppMessage, tk::kNotifySelf);
    tk::setQuiet(object, tk::attr::Dropable, on ? 1 : 0);
    if (on)
        tk::doMethod(object, tk::method::Notify, tk::attr::AppMessage, tk::kEveryTime, tk::kNotifySelf, 2,
                     fl_method::KestruneDrop, tk::kTriggerValue);
}

// The script hears of a drop through the widget's DropFile notification.
void dropped(tk::Object *object, const tk::DropMessage *drop)
{
    FlRecord *record = object->name.empty() ? nullptr : fl_find_object(object->name.c_str());
    fl_post_drop(record, object, drop);
}

// The display's new size: the window is laid out again with the widget fixed
// at that size; the resizing flag keeps the drawing from resizing the display back.
void follow_size(FlKestrune *k, const KsRefreshSize &size)
{
    if (size.width == k->width && size.height == k->height) return;
    const int fixWidth = k->fixWidth, fixHeight = k->fixHeight;
    k->fixWidth = k->fixHeight = 1;
    k->resizing = 1;
    fl_kestrune_forget_flat(k);
    tk::Object *parent = k->self->parent;
    if (parent) tk::doMethod(parent, tk::method::GroupInitChange);
    k->width = size.width;
    k->height = size.height;
    if (parent)
        tk::doMethod(parent, tk::method::GroupExitChange);
    else
        tk::contentChanged(k->self);
    k->fixWidth = fixWidth;
    k->fixHeight = fixHeight;
    k->resizing = 0;
}

tk::Word create(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    if (!tk::doSuperMethodA(cls, object, msg)) return 0;
    auto *k = tk::instance<FlKestrune>(cls, object);
    *k = FlKestrune{};
    k->self = object;
    k->fixWidth = k->fixHeight = 1;
    tk::setQuiet(object, tk::attr::FillArea, 0); // the display covers the whole inside
    const auto *tags = reinterpret_cast<const tk::TagItem *>(msg[1]);
    const tk::TagItem *number = tk::findTag(tags, fl_tag::KestruneDisplay);
    if (!number || !fl.api->display || !attach(k, int(tk::SWord(number->data)))) {
        tk::doSuperMethod(cls, object, tk::method::Dispose);
        return 0;
    }
    const int32_t width = int32_t(tk::tagData(tags, tk::attr::Width, 0));
    const int32_t height = int32_t(tk::tagData(tags, tk::attr::Height, 0));
    if ((width > 0 && width != k->width) || (height > 0 && height != k->height)) {
        const int32_t w = width > 0 ? width : k->width, h = height > 0 ? height : k->height;
        if (D().resizeDisplay(k->display, w, h) == 0) k->width = w, k->height = h;
    }
    if (const tk::TagItem *fix = tk::findTag(tags, fl_tag::FixWidth)) k->fixWidth = fix->data != 0;
    if (const tk::TagItem *fix = tk::findTag(tags, fl_tag::FixHeight)) k->fixHeight = fix->data != 0;
    if (tk::tagData(tags, fl_tag::DropTarget, 0)) set_drop_target(object, true);
    return reinterpret_cast<tk::Word>(object);
}

void apply_set(FlKestrune *k, const tk::TagItem *tags)
{
    // Repeated items apply in order: each display number in turn.
    for (const tk::TagItem *t = tags; (t = tk::findTag(t, fl_tag::KestruneDisplay)) != nullptr; t++) {
        detach(k);
        fl_kestrune_free_queue(k);
        fl_kestrune_forget_flat(k);
        attach(k, int(tk::SWord(t->data))); // a number that names no display leaves none (Set reports it)
    }
    if (const tk::TagItem *drop = tk::findTag(tags, fl_tag::DropTarget)) set_drop_target(k->self, drop->data != 0);
}

// A fixed side is the display's; a free side prefers the display's size but may take any room from one pixel
// up, so a window that grew (and the display with it) can shrink again.
void ask_min_max(const FlKestrune *k, tk::MinMax *mm)
{
    mm->minWidth += k->fixWidth ? k->width : 1;
    mm->defWidth += k->width;
    mm->maxWidth += k->fixWidth ? k->width : 16384;
    mm->minHeight += k->fixHeight ? k->height : 1;
    mm->defHeight += k->height;
    mm->maxHeight += k->fixHeight ? k->height : 16384;
}

void show(FlKestrune *k)
{
    if (tk::screen().depth <= 8 && !k->palette) k->palette = tk::createPaletteContext(&tk::screen().colours);
}

void hide(FlKestrune *k)
{
    if (k->palette) tk::freePaletteContext(k->palette);
    k->palette = nullptr;
}

tk::Word dispatch(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    if (msg[0] == tk::method::New) return create(cls, object, msg);
    auto *k = tk::instance<FlKestrune>(cls, object);
    switch (msg[0]) {
    case tk::method::Dispose:
        detach(k);
        fl_kestrune_free_queue(k);
        hide(k);
        break;
    case tk::method::Set: apply_set(k, reinterpret_cast<const tk::TagItem *>(msg[1])); break;
    case tk::method::Get:
        if (msg[1] == fl_tag::KestruneHandle) {
            *reinterpret_cast<tk::Word *>(msg[2]) = reinterpret_cast<tk::Word>(k->display);
            return 1;
        }
        break;
    case tk::method::AskMinMax: {
        const tk::Word result = tk::doSuperMethodA(cls, object, msg);
        ask_min_max(k, reinterpret_cast<tk::MinMax *>(msg[1]));
        return result;
    }
    case tk::method::Draw:
        tk::doSuperMethodA(cls, object, msg);
        if (msg[1] & tk::kDrawObject)
            fl_kestrune_draw_all(k);
        else if (msg[1] & tk::kDrawUpdate)
            fl_kestrune_draw_update(k);
        return 0;
    case tk::method::Setup: k->setUp = 1; break;
    case tk::method::Cleanup:
        k->setUp = 0;
        hide(k); // the pens go back with the drawing context
        break;
    case tk::method::Show: show(k); break;
    case tk::method::Hide: hide(k); break;
    case tk::method::HandleEvent: {
        const auto *e = reinterpret_cast<const tk::InputEvent *>(msg[1]);
        if (!k->setUp || !e) return 0;
        return fl_kestrune_input(k, e);
    }
    case fl_method::KestruneRefresh:
        k->lastKind = int(msg[1]);
        if (k->lastKind == KS_REFRESH_SIZE)
            follow_size(k, *reinterpret_cast<const KsRefreshSize *>(msg[2]));
        else
            fl_kestrune_refresh(k, k->lastKind, reinterpret_cast<const void *>(msg[2]));
        return 0;
    case fl_method::KestruneDrop: dropped(object, reinterpret_cast<const tk::DropMessage *>(msg[1])); return 0;
    }
    return tk::doSuperMethodA(cls, object, msg);
}

} // namespace

tk::Word fl_kestrune_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    return dispatch(cls, object, message);
}
