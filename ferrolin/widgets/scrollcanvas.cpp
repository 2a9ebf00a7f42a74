// The Scrollcanvas group and its canvas. The group builds the bars and the
// canvas, answers VirtWidth, VirtHeight, StepSize and the Scroll method, and
// shows each bar only while it has something to scroll (AutoBars). The
// canvas follows the bars' positions, makes a new brush when its size
// changes, runs Paint on every draw and copies the brush to the window; with
// the focus (a click into it, or Tab) its keys scroll it. The pointer's press,
// drag, release and wheel turns go to the script's notifications with their
// place in the virtual area.
#include "scrollcanvas.h"

#include "../core/records.h"
#include "../core/tags.h"
#include "file_drops.h"
#include "painted_brush.h"
#include "places.h"
#include "private_classes.h"

#include "toolkit/attributes.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/taglist.h"
#include "toolkit/theme.h"

#include <vector>

namespace {

using tk::Word;

// Between the group and its canvas (private to these two classes).
constexpr Word kCanvasScrollX = 0xF1A00010;  // S: the horizontal bar's first visible pixel
constexpr Word kCanvasScrollY = 0xF1A00011;  // S: the vertical bar's
constexpr Word kCanvasOwner = 0xF1A00012;    // S: the group
constexpr Word kCanvasHBar = 0xF1A00013;     // I: the bars
constexpr Word kCanvasVBar = 0xF1A00014;     // I
constexpr Word kCanvasUpdate = 0xF1A00015;   // method (): read the positions again and draw
constexpr Word kGroupViewSize = 0xF1A00016;  // method (width, height): the canvas has this size now
constexpr Word kGroupApplyBars = 0xF1A00017; // method (): the auto-bars rule, run later from the event loop
constexpr Word kCanvasDrop = 0xF1A00018;     // method (drop message): files dropped, from the group to the canvas
constexpr int kCanvasClass = 8;              // the private class numbers
constexpr int32_t kStartView = 16;           // the canvas's view size before its first draw

struct GroupData {
    tk::Object *hbar, *vbar, *canvas;
    int32_t autoBars;
    int32_t dropTarget;
};

struct CanvasData {
    int32_t scrollX, scrollY;
    int32_t viewWidth, viewHeight;
    FlRecord *element;
    FlPaintedBrush brush;
    tk::Object *hbar, *vbar;
    tk::Object *group;
    tk::PaletteContext *palette;
    int32_t drawing; // a draw runs: position changes are only stored
    int32_t held;    // the left button went down on the canvas and is not up yet
};

int32_t word_of(tk::Object *object, Word attribute) { return int32_t(tk::SWord(tk::getOr(object, attribute, 0))); }

// ---------------------------------------------------------------- the group

// Whether a bar shows under the auto-bars rule.
bool bar_wanted(const GroupData *g, tk::Object *bar)
{
    return !g->autoBars || word_of(bar, tk::attr::PropVisible) < word_of(bar, tk::attr::PropEntries);
}

// True when applying the rule would show or hide a bar.
bool bars_differ(const GroupData *g)
{
    for (tk::Object *bar : {g->hbar, g->vbar})
        if (bar_wanted(g, bar) != (tk::getOr(bar, tk::attr::ShowMe, 1) != 0)) return true;
    return false;
}

void apply_bars(const GroupData *g)
{
    for (tk::Object *bar : {g->hbar, g->vbar})
        if (bar_wanted(g, bar) != (tk::getOr(bar, tk::attr::ShowMe, 1) != 0))
            tk::set(bar, tk::attr::ShowMe, bar_wanted(g, bar) ? 1 : 0);
}

// Files dropped on the canvas reach the group through the layer's drop message while it is a drop
// target (the layer offers a drop to the widget under the pointer and outwards); the canvas posts it.
void set_drop_target(tk::Object *object, GroupData *g, bool on)
{
    g->dropTarget = on ? 1 : 0;
    tk::doMethod(object, tk::method::KillNotifyObj, tk::attr::AppMessage, tk::kNotifySelf);
    tk::setQuiet(object, tk::attr::Dropable, on ? 1 : 0);
    if (on)
        tk::doMethod(object, tk::method::Notify, tk::attr::AppMessage, tk::kEveryTime, tk::kNotifySelf, 2, kCanvasDrop,
                     tk::kTriggerValue);
}

void dispose_made(std::initializer_list<tk::Object *> made)
{
    for (tk::Object *object : made)
        if (object && tk::isAlive(object) && !object->parent) tk::disposeObject(object);
}

tk::Word create_group(tk::Class *cls, tk::Object *object, const Word *msg)
{
    const auto *tags = reinterpret_cast<const tk::TagItem *>(msg[1]);
    const Word virtWidth = tk::tagData(tags, fl_tag::ScrollcanvasVirtWidth, 0);
    const Word virtHeight = tk::tagData(tags, fl_tag::ScrollcanvasVirtHeight, 0);
    const Word step = tk::tagData(tags, fl_tag::ScrollcanvasStepSize, 1);
    const bool autoBars = tk::tagData(tags, fl_tag::ScrollcanvasAutoBars, 1) != 0;
    const bool winBorder = tk::tagData(tags, fl_tag::ScrollcanvasUseWinBorder, 0) != 0;
    const bool leftBorder = tk::tagData(tags, fl_tag::ScrollcanvasUseLeftBorder, 0) != 0;
    const Word element = tk::tagData(tags, fl_tag::PaintElement, 0);

    const Word vside = !winBorder   ? tk::attr::PropWinBorderNone
                       : leftBorder ? tk::attr::PropWinBorderLeft
                                    : tk::attr::PropWinBorderRight;
    const tk::TagItem vbarTags[] = {
        {tk::attr::PropHoriz, 0},          {tk::attr::PropEntries, virtHeight}, {tk::attr::PropVisible, kStartView},
        {tk::attr::PropDeltaFactor, step}, {tk::attr::PropUseWinBorder, vside}, {tk::kTagDone, 0}};
    const tk::TagItem hbarTags[] = {{tk::attr::PropHoriz, 1},
                                    {tk::attr::PropEntries, virtWidth},
                                    {tk::attr::PropVisible, kStartView},
                                    {tk::attr::PropDeltaFactor, step},
                                    {tk::attr::PropUseWinBorder, winBorder ? tk::attr::PropWinBorderBottom : 0},
                                    {tk::kTagDone, 0}};
    tk::Object *vbar = tk::newObject("Scrollbar.mui", vbarTags);
    tk::Object *hbar = tk::newObject("Scrollbar.mui", hbarTags);
    tk::Class *canvasClass = fl_private_class(kCanvasClass);
    tk::Object *canvas = nullptr, *inner = nullptr;
    if (vbar && hbar && canvasClass) {
        // In the cycle chain: a click or Tab gives the canvas the focus, and its keys scroll it.
        const tk::TagItem canvasTags[] = {{fl_tag::PaintElement, element},
                                          {kCanvasHBar, reinterpret_cast<Word>(hbar)},
                                          {kCanvasVBar, reinterpret_cast<Word>(vbar)},
                                          {tk::attr::CycleChain, 1},
                                          {tk::kTagDone, 0}};
        canvas = tk::newObject(canvasClass, canvasTags);
    }
    if (canvas) {
        const tk::TagItem innerTags[] = {{tk::attr::GroupHoriz, 1},
                                         {tk::attr::GroupSpacing, 0},
                                         {tk::attr::GroupChild, reinterpret_cast<Word>(canvas)},
                                         {tk::attr::GroupChild, reinterpret_cast<Word>(vbar)},
                                         {tk::kTagDone, 0}};
        inner = tk::newObject("Group.mui", innerTags);
    }
    if (!inner) {
        dispose_made({canvas, vbar, hbar});
        return 0;
    }
    // The element's own tags (frame, weight, ...) after the two rows.
    std::vector<tk::TagItem> groupTags = {{tk::attr::GroupSpacing, 0},
                                          {tk::attr::GroupChild, reinterpret_cast<Word>(inner)},
                                          {tk::attr::GroupChild, reinterpret_cast<Word>(hbar)}};
    for (const tk::TagItem *t = tags; t && t->tag != tk::kTagDone; t++)
        if (t->tag != tk::attr::GroupChild) groupTags.push_back(*t);
    groupTags.push_back({tk::kTagDone, 0});
    const Word groupMsg[] = {tk::method::New, reinterpret_cast<Word>(groupTags.data())};
    if (!tk::doSuperMethodA(cls, object, groupMsg)) {
        dispose_made({inner, hbar});
        return 0;
    }
    auto *g = tk::instance<GroupData>(cls, object);
    *g = GroupData{hbar, vbar, canvas, autoBars ? 1 : 0, 0};
    if (tk::tagData(tags, fl_tag::DropTarget, 0)) set_drop_target(object, g, true);
    tk::set(canvas, kCanvasOwner, reinterpret_cast<Word>(object));
    tk::doMethod(hbar, tk::method::Notify, tk::attr::PropFirst, tk::kEveryTime, reinterpret_cast<Word>(canvas), 3,
                 tk::method::SetAttr, kCanvasScrollX, tk::kTriggerValue);
    tk::doMethod(vbar, tk::method::Notify, tk::attr::PropFirst, tk::kEveryTime, reinterpret_cast<Word>(canvas), 3,
                 tk::method::SetAttr, kCanvasScrollY, tk::kTriggerValue);
    apply_bars(g);
    return reinterpret_cast<Word>(object);
}

void set_group(tk::Object *object, GroupData *g, const tk::TagItem *tags)
{
    bool virtChanged = false;
    for (const tk::TagItem *t = tags; t && t->tag != tk::kTagDone; t++) {
        switch (t->tag) {
        case fl_tag::ScrollcanvasVirtWidth:
            tk::set(g->hbar, tk::attr::PropEntries, t->data);
            virtChanged = true;
            break;
        case fl_tag::ScrollcanvasVirtHeight:
            tk::set(g->vbar, tk::attr::PropEntries, t->data);
            virtChanged = true;
            break;
        case fl_tag::ScrollcanvasStepSize:
            tk::set(g->hbar, tk::attr::PropDeltaFactor, t->data);
            tk::set(g->vbar, tk::attr::PropDeltaFactor, t->data);
            break;
        case fl_tag::DropTarget: set_drop_target(object, g, t->data != 0); break;
        }
    }
    if (!virtChanged) return;
    apply_bars(g);
    tk::doMethod(g->canvas, kCanvasUpdate);
}

bool get_group(const GroupData *g, Word attribute, Word *storage)
{
    switch (attribute) {
    case fl_tag::ScrollcanvasVirtWidth: *storage = tk::getOr(g->hbar, tk::attr::PropEntries, 0); return true;
    case fl_tag::ScrollcanvasVirtHeight: *storage = tk::getOr(g->vbar, tk::attr::PropEntries, 0); return true;
    case fl_tag::ScrollcanvasStepSize: *storage = tk::getOr(g->hbar, tk::attr::PropDeltaFactor, 1); return true;
    case fl_tag::ScrollcanvasAutoBars: *storage = Word(g->autoBars); return true;
    case fl_tag::DropTarget: *storage = Word(g->dropTarget); return true;
    case fl_tag::ScrollcanvasScale: *storage = Word(tk::scaled(100)); return true;
    }
    return false;
}

// The canvas has a new size: the bars show that much; the rule that shows
// and hides them runs after the draw (hiding a bar lays the window out anew).
void view_size(tk::Object *object, GroupData *g, Word width, Word height)
{
    tk::set(g->hbar, tk::attr::PropVisible, width);
    tk::set(g->vbar, tk::attr::PropVisible, height);
    if (!bars_differ(g)) return;
    if (tk::Object *app = tk::applicationOf(object))
        tk::doMethod(app, tk::method::AppPushMethod, object, 1, kGroupApplyBars);
}

// ---------------------------------------------------------------- the canvas

tk::Word create_canvas(tk::Class *cls, tk::Object *object, const Word *msg)
{
    if (!tk::doSuperMethodA(cls, object, msg)) return 0;
    const auto *tags = reinterpret_cast<const tk::TagItem *>(msg[1]);
    auto *c = tk::instance<CanvasData>(cls, object);
    *c = CanvasData{};
    c->viewWidth = c->viewHeight = kStartView;
    c->element = reinterpret_cast<FlRecord *>(tk::tagData(tags, fl_tag::PaintElement, 0));
    c->hbar = reinterpret_cast<tk::Object *>(tk::tagData(tags, kCanvasHBar, 0));
    c->vbar = reinterpret_cast<tk::Object *>(tk::tagData(tags, kCanvasVBar, 0));
    tk::setQuiet(object, tk::attr::FillArea, 0); // the brush covers the whole inside
    return reinterpret_cast<Word>(object);
}

void set_canvas(tk::Object *object, CanvasData *c, const tk::TagItem *tags)
{
    bool moved = false;
    for (const tk::TagItem *t = tags; t && t->tag != tk::kTagDone; t++) {
        switch (t->tag) {
        case kCanvasScrollX: moved |= c->scrollX != int32_t(t->data), c->scrollX = int32_t(t->data); break;
        case kCanvasScrollY: moved |= c->scrollY != int32_t(t->data), c->scrollY = int32_t(t->data); break;
        case kCanvasOwner: c->group = reinterpret_cast<tk::Object *>(t->data); break;
        }
    }
    if (moved && !c->drawing) tk::redraw(object, tk::kDrawUpdate);
}

void draw_canvas(tk::Object *object, CanvasData *c)
{
    const tk::Rect inner = tk::innerBox(object);
    tk::RastPort *rp = tk::rastPortOf(object);
    if (inner.empty() || !rp) return;
    c->drawing++;
    if (inner.width != c->viewWidth || inner.height != c->viewHeight || !c->brush.id) {
        const int err = fl_fit_painted_brush(&c->brush, inner.width, inner.height);
        c->viewWidth = inner.width;
        c->viewHeight = inner.height;
        if (c->group) tk::doMethod(c->group, kGroupViewSize, Word(inner.width), Word(inner.height));
        if (err) {
            c->drawing--;
            return;
        }
    }
    c->scrollX = word_of(c->hbar, tk::attr::PropFirst);
    c->scrollY = word_of(c->vbar, tk::attr::PropFirst);
    FlPaintFields fields{c->viewWidth,
                         c->viewHeight,
                         0,
                         0,
                         c->viewWidth,
                         c->viewHeight,
                         true,
                         word_of(c->hbar, tk::attr::PropEntries),
                         word_of(c->vbar, tk::attr::PropEntries),
                         c->scrollX,
                         c->scrollY};
    fl_run_paint_callback(c->element, c->brush, fields);
    // Copied also after a failing callback: the window shows what the brush holds.
    tk::pushLimit(rp, inner);
    fl_copy_painted_brush(c->brush, rp, c->palette, 0, 0, inner.x, inner.y, inner.width, inner.height);
    tk::popLimit(rp);
    c->drawing--;
}

// The script's notification of the element for a tag, or null when it listens for none.
FlNotification *listener(const CanvasData *c, uint32_t tag)
{
    if (!c->element || !c->group) return nullptr;
    for (FlNotification *n = c->element->notifications; n; n = n->next)
        if (n->row && n->row->tag == tag) return n;
    return nullptr;
}

// An event's place inside the canvas's view (events come relative to its box).
FlPointPlace view_place(tk::Object *object, const tk::InputEvent *e)
{
    const tk::Rect box = tk::objectBox(object), inner = tk::innerBox(object);
    return {e->x - (inner.x - box.x), e->y - (inner.y - box.y)};
}

bool inside_view(const CanvasData *c, FlPointPlace at)
{
    return at.x >= 0 && at.y >= 0 && at.x < c->viewWidth && at.y < c->viewHeight;
}

// The pointer's press, drag, release, click or wheel turn to the script's
// notification for it: its place in the virtual area (a drag or release may
// lie outside the view), the qualifier keys and the wheel's steps travel
// with the pulse.
void report_pointer(tk::Object *object, const CanvasData *c, uint32_t tag, const tk::InputEvent *e, int32_t steps)
{
    if (!listener(c, tag)) return;
    const FlPointPlace at = view_place(object, e);
    // A click is the left button let go inside the view.
    if (tag == fl_tag::ScrollcanvasPressed && !inside_view(c, at)) return;
    const FlPointerReport report{at.x + c->scrollX,
                                 at.y + c->scrollY,
                                 steps,
                                 (e->qualifier & tk::kQualShift) != 0,
                                 (e->qualifier & tk::kQualControl) != 0,
                                 (e->qualifier & tk::kQualAlt) != 0};
    tk::pulse(c->group, tag, Word(report.pack()));
}

// The pointer over the canvas. The wheel scrolls it as over its vertical bar
// (with Shift, the horizontal one) and is reported; with Ctrl, while the
// script listens, it scrolls nothing and is only reported (the script zooms
// with it, say). The left button's press is taken so that its moves and
// release come here too: each is reported, and a release inside the view is
// also the click.
Word pointer_event(tk::Object *object, CanvasData *c, const Word *msg)
{
    const auto *e = reinterpret_cast<const tk::InputEvent *>(msg[1]);
    switch (e->kind) {
    case tk::InputEvent::Wheel: {
        report_pointer(object, c, fl_tag::ScrollcanvasWheel, e, e->code == tk::kWheelUp ? -1 : 1);
        if (e->qualifier & tk::kQualControl && listener(c, fl_tag::ScrollcanvasWheel)) return tk::kEat;
        tk::Object *bar = e->qualifier & tk::kQualShift ? c->hbar : c->vbar;
        return tk::doMethodA(bar, msg);
    }
    case tk::InputEvent::Button:
        if (!e->pointed) return 0;
        if (e->code == tk::kSelectDown) {
            c->held = 1;
            report_pointer(object, c, fl_tag::ScrollcanvasPress, e, 0);
            return tk::kEat;
        }
        if (e->code == tk::kSelectUp) {
            const bool held = c->held != 0;
            c->held = 0;
            if (held) report_pointer(object, c, fl_tag::ScrollcanvasRelease, e, 0);
            report_pointer(object, c, fl_tag::ScrollcanvasPressed, e, 0);
            return tk::kEat;
        }
        return 0;
    case tk::InputEvent::Move:
        if (c->held) report_pointer(object, c, fl_tag::ScrollcanvasDrag, e, 0);
        return c->held ? tk::kEat : 0;
    default: return 0;
    }
}

// Keys scroll the canvas as they scroll its bars: Left and Right the
// horizontal one, the others the vertical one, or the horizontal one when only
// that one has something to scroll; Space pages on (with Shift, back).
Word scroll_key(CanvasData *c, const tk::InputEvent *e)
{
    tk::InputEvent key = *e;
    if (e->code == tk::kKeySpace) {
        key.code = e->qualifier & tk::kQualShift ? tk::kKeyPageUp : tk::kKeyPageDown;
        key.qualifier = 0;
    }
    const bool upright = c->vbar && word_of(c->vbar, tk::attr::PropEntries) > word_of(c->vbar, tk::attr::PropVisible);
    tk::Object *bar = key.code == tk::kKeyLeft || key.code == tk::kKeyRight || !upright ? c->hbar : c->vbar;
    return bar ? tk::doMethod(bar, tk::method::HandleEvent, reinterpret_cast<Word>(&key)) : 0;
}

// The canvas's sizes come from nothing that changes with use: its view is
// whatever room its group gives it, and the size it was last drawn at must
// not become its preferred size (a resize and back would then share the
// room differently). It asks for the start view and takes what it is given.
void ask_canvas(tk::MinMax *mm)
{
    mm->minWidth += kStartView;
    mm->minHeight += kStartView;
    mm->defWidth += kStartView;
    mm->defHeight += kStartView;
    mm->maxWidth += 16384;
    mm->maxHeight += 16384;
}

} // namespace

const size_t kFlScrollcanvasGroupDataSize = sizeof(GroupData);
const size_t kFlCanvasDataSize = sizeof(CanvasData);

tk::Word fl_scrollcanvas_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    if (msg[0] == tk::method::New) return create_group(cls, object, msg);
    auto *g = tk::instance<GroupData>(cls, object);
    switch (msg[0]) {
    case tk::method::Set: set_group(object, g, reinterpret_cast<const tk::TagItem *>(msg[1])); break;
    case tk::method::Get:
        if (get_group(g, msg[1], reinterpret_cast<Word *>(msg[2]))) return 1;
        break;
    case fl_method::ScrollcanvasScroll:
        // The bars move; the canvas follows through their notifications.
        tk::set(g->hbar, tk::attr::PropFirst, msg[1]);
        tk::set(g->vbar, tk::attr::PropFirst, msg[2]);
        return 0;
    case fl_method::LeafRedraw:
        // The script's repaint: the canvas draws again, which runs Paint.
        tk::redraw(g->canvas, tk::kDrawUpdate);
        return 0;
    case kGroupViewSize: view_size(object, g, msg[1], msg[2]); return 0;
    case kGroupApplyBars: apply_bars(g); return 0;
    case kCanvasDrop: return tk::doMethodA(g->canvas, msg);
    case tk::method::HandleEvent: {
        // The group made the window's active object (a script's ActiveObject names the group): its keys
        // scroll the canvas as the canvas's own do.
        const auto *e = reinterpret_cast<const tk::InputEvent *>(msg[1]);
        if (e && e->kind == tk::InputEvent::Key)
            if (Word eaten = tk::doMethodA(g->canvas, msg)) return eaten;
        break;
    }
    }
    return tk::doSuperMethodA(cls, object, msg);
}

tk::Word fl_canvas_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    if (msg[0] == tk::method::New) return create_canvas(cls, object, msg);
    auto *c = tk::instance<CanvasData>(cls, object);
    switch (msg[0]) {
    case tk::method::Dispose:
        fl_free_painted_brush(&c->brush);
        fl_painted_hide(&c->palette);
        break;
    case tk::method::Set: set_canvas(object, c, reinterpret_cast<const tk::TagItem *>(msg[1])); break;
    case tk::method::AskMinMax: {
        const Word result = tk::doSuperMethodA(cls, object, msg);
        ask_canvas(reinterpret_cast<tk::MinMax *>(msg[1]));
        return result;
    }
    case tk::method::Draw:
        tk::doSuperMethodA(cls, object, msg);
        if (msg[1] & (tk::kDrawObject | tk::kDrawUpdate)) draw_canvas(object, c);
        return 0;
    case tk::method::Show: fl_painted_show(&c->palette); break;
    case tk::method::Hide:
        c->held = 0;
        fl_painted_hide(&c->palette);
        break;
    case kCanvasUpdate: tk::redraw(object, tk::kDrawUpdate); return 0;
    // The script hears of a drop through the canvas's DropFile notification (the place in the view).
    case kCanvasDrop: fl_post_drop(c->element, c->group, reinterpret_cast<const tk::DropMessage *>(msg[1])); return 0;
    case tk::method::HandleEvent: {
        const auto *e = reinterpret_cast<const tk::InputEvent *>(msg[1]);
        if (e && e->kind == tk::InputEvent::Key && !(e->code & 0x80))
            if (Word eaten = scroll_key(c, e)) return eaten;
        if (e && e->kind != tk::InputEvent::Key)
            if (Word eaten = pointer_event(object, c, msg)) return eaten;
        break;
    }
    }
    return tk::doSuperMethodA(cls, object, msg);
}
