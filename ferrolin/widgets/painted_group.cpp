// The painted group's back-fill: each rectangle the widget layer asks it to
// fill is painted by the script into the group's brush (the Paint fields
// give the rectangle relative to the inner area) and copied from there; the
// parts of the rectangle outside the inner area (the frame's) get the
// window's background.
#include "painted_group.h"

#include "../core/records.h"
#include "../core/tags.h"
#include "painted_brush.h"

#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/taglist.h"

#include <algorithm>

namespace {

using tk::Word;

tk::Rect overlap(const tk::Rect &a, const tk::Rect &b)
{
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return tk::Rect{left, top, right - left, bottom - top};
}

struct PaintedGroup {
    FlPaintedBrush brush; // its size is the inner size at the last fill
    FlRecord *element;
    tk::PaletteContext *palette;
};

void backfill(tk::Object *object, PaintedGroup *p, const Word *msg)
{
    tk::RastPort *rp = tk::rastPortOf(object);
    const tk::Rect inner = tk::innerBox(object);
    const int left = int(tk::SWord(msg[1])), top = int(tk::SWord(msg[2]));
    const tk::Rect area{left, top, int(tk::SWord(msg[3])) - left + 1, int(tk::SWord(msg[4])) - top + 1};
    if (!rp || area.empty()) return;
    const tk::Rect painted = overlap(area, inner);
    if (painted.width != area.width || painted.height != area.height)
        tk::rectFill(rp, area.x, area.y, area.x + area.width - 1, area.y + area.height - 1, tk::backgroundOf(object));
    if (painted.empty() || fl_fit_painted_brush(&p->brush, inner.width, inner.height) != 0) return;
    const FlPaintFields fields{
        inner.width, inner.height, area.x - inner.x, area.y - inner.y, area.width, area.height, false, 0, 0, 0, 0};
    fl_run_paint_callback(p->element, p->brush, fields);
    fl_copy_painted_brush(p->brush, rp, p->palette, painted.x - inner.x, painted.y - inner.y, painted.x, painted.y,
                          painted.width, painted.height);
}

} // namespace

const size_t kFlPaintedGroupDataSize = sizeof(PaintedGroup);

tk::Word fl_painted_group_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    if (msg[0] == tk::method::New) {
        if (!tk::doSuperMethodA(cls, object, msg)) return 0;
        auto *p = tk::instance<PaintedGroup>(cls, object);
        *p = PaintedGroup{};
        p->element = reinterpret_cast<FlRecord *>(
            tk::tagData(reinterpret_cast<const tk::TagItem *>(msg[1]), fl_tag::PaintElement, 0));
        return reinterpret_cast<Word>(object);
    }
    auto *p = tk::instance<PaintedGroup>(cls, object);
    switch (msg[0]) {
    case tk::method::Dispose:
        fl_free_painted_brush(&p->brush);
        fl_painted_hide(&p->palette);
        break;
    case tk::method::Backfill: backfill(object, p, msg); return 0;
    case tk::method::Show: fl_painted_show(&p->palette); break;
    case tk::method::Hide: fl_painted_hide(&p->palette); break;
    }
    return tk::doSuperMethodA(cls, object, msg);
}
