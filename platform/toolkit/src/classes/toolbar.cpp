// TheBar.mcc (add-on): a bar of buttons with pictures and labels, in a row
// or a column, showing picture and text, the picture or the text. Buttons
// are Toolbarbutton.mui children: Normal ones report Pressed on a click,
// Toggle ones flip Selected, Radio ones choose themselves and unchoose the
// other Radio buttons next to them (a run of Radio buttons is one group, with
// one chosen button at most: of several given chosen, the last one stays).
// A disabled button is greyed and takes no press. The button under the
// pointer is lit and reported (TheBarHover, -1 for none); its tooltip shows
// when the pointer rests on it. Scripts reach a button by its place through
// TheBarSetAttr, TheBarNoNotifySetAttr and TheBarGetAttr.
#include "toolbar.h"

#include "base/class_support.h"
#include "base/find.h"
#include "classes/item_query.h"
#include "scrolling.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"

#include <cstdlib>

namespace tk {

ButtonFace buttonFace(const char *label)
{
    ButtonFace face;
    const std::string text = label ? label : "";
    const size_t close = text.find(']');
    if (text.compare(0, 3, "\033A[") != 0 || close == std::string::npos) {
        face.text = text;
        return face;
    }
    face.image = uint32_t(std::strtoul(text.substr(3, close - 3).c_str(), nullptr, 16));
    face.text = text.substr(close + 1 < text.size() && text[close + 1] == ' ' ? close + 2 : close + 1);
    return face;
}

namespace {

Object *buttonOf(Object *bar, SWord index)
{
    if (index < 0 || size_t(index) >= bar->children.size()) return nullptr;
    return bar->children[size_t(index)];
}

bool usable(Object *button) { return button && !getOr(button, attr::Disabled, 0); }

void setHover(Object *bar, ToolbarData *d, long hover)
{
    // Told when the pointer goes elsewhere, as lit scroll knobs and tabs are.
    if (hover >= 0) noteLitBar(bar);
    if (hover == d->hover) return;
    d->hover = hover;
    redraw(bar, kDrawObject);
    changed(bar, attr::TheBarHover, Word(SWord(hover)));
}

// Unchooses the other Radio buttons of the chosen one's run.
void unchooseOthers(Object *bar, Object *chosen)
{
    const long at = childIndex(bar, chosen);
    if (at < 0) return;
    auto radio = [bar](long i) {
        return i >= 0 && size_t(i) < bar->children.size() &&
               getOr(bar->children[size_t(i)], attr::TheButtonType, 0) == attr::TheButtonRadio;
    };
    long first = at, last = at;
    while (radio(first - 1)) --first;
    while (radio(last + 1)) ++last;
    for (long i = first; i <= last; ++i)
        if (i != at && getOr(bar->children[size_t(i)], attr::Selected, 0))
            set(bar->children[size_t(i)], attr::Selected, 0);
}

// A click on a button: what its type does.
void activate(Object *button)
{
    switch (getOr(button, attr::TheButtonType, 0)) {
    case attr::TheButtonToggle: set(button, attr::Selected, getOr(button, attr::Selected, 0) ? 0 : 1); break;
    case attr::TheButtonRadio:
        if (!getOr(button, attr::Selected, 0)) set(button, attr::Selected, 1);
        break;
    default: set(button, attr::Pressed, 0); break;
    }
}

Word handleEvent(Object *bar, ToolbarData *d, const InputEvent &e)
{
    switch (e.kind) {
    case InputEvent::Button: {
        if (e.code == kSelectDown) {
            const long at = toolbarButtonAt(bar, d, e.x, e.y);
            Object *button = buttonOf(bar, SWord(at));
            if (!usable(button)) return 0; // a disabled button stays silent
            d->pressed = at;
            d->pressedInside = true;
            if (getOr(button, attr::TheButtonType, 0) == attr::TheButtonNormal) set(button, attr::Pressed, 1);
            redraw(bar, kDrawObject);
            return kEat;
        }
        if (e.code != kSelectUp || d->pressed < 0) return 0;
        Object *button = buttonOf(bar, SWord(d->pressed));
        const bool inside = toolbarButtonAt(bar, d, e.x, e.y) == d->pressed;
        d->pressed = -1;
        d->pressedInside = false;
        if (usable(button) && inside)
            activate(button);
        else if (button) // let go elsewhere: no click
            setQuiet(button, attr::Pressed, 0);
        if (isAlive(bar)) redraw(bar, kDrawObject);
        return kEat;
    }
    case InputEvent::Move: {
        const long at = toolbarButtonAt(bar, d, e.x, e.y);
        if (d->pressed >= 0 && d->pressedInside != (at == d->pressed)) {
            d->pressedInside = at == d->pressed;
            redraw(bar, kDrawObject);
        }
        setHover(bar, d, at);
        return 0;
    }
    default: return 0;
    }
}

// TheBarSetAttr and TheBarGetAttr: a button attribute of the bar's methods.
Word buttonAttribute(Word attribute)
{
    if (attribute == attr::TheBarButtonDisabled) return attr::Disabled;
    if (attribute == attr::TheBarButtonSelected) return attr::Selected;
    return 0;
}

Word setButton(Object *bar, const Word *msg, bool quiet)
{
    Object *button = buttonOf(bar, SWord(msg[1]));
    const Word attribute = buttonAttribute(msg[2]);
    if (!button || !attribute) return 0;
    const Word value = msg[3] ? 1 : 0;
    // The chosen button of a radio group stays chosen until another is.
    if (attribute == attr::Selected && !value && getOr(button, attr::TheButtonType, 0) == attr::TheButtonRadio)
        return 1;
    if (quiet)
        setQuiet(button, attribute, value);
    else
        set(button, attribute, value);
    return 1;
}

// Reads the bar's own tags; true when its look changed.
bool applySet(Object *object, ToolbarData *d, const TagItem *tags)
{
    bool look = false;
    for (TagWalker w(tags); w.next();) {
        if (w.tag() == attr::GroupHoriz) d->horiz = w.data() != 0, look = true;
        if (w.tag() == attr::TheBarViewMode) d->viewMode = int(w.data() > 2 ? 0 : w.data()), look = true;
    }
    if (look) d->cells.valid = false;
    return look;
}

Word toolbarNew(Class *cls, Object *object, ToolbarData *, const Word *msg)
{
    ToolbarData *d = constructData<ToolbarData>(cls, object, msg);
    if (!d) return 0;
    applySet(object, d, msgTags(msg));
    // Buttons made selected before they joined the bar: in each radio group the last one
    // stays selected, as if they had been chosen in order (from the end, the first
    // selected button found in a group unselects the rest of it).
    for (auto it = object->children.rbegin(); it != object->children.rend(); ++it)
        if (getOr(*it, attr::TheButtonType, 0) == attr::TheButtonRadio && getOr(*it, attr::Selected, 0))
            unchooseOthers(object, *it);
    return reinterpret_cast<Word>(object);
}

Word toolbarSet(Class *cls, Object *object, ToolbarData *d, const Word *msg)
{
    if (applySet(object, d, msgTags(msg))) contentChanged(object);
    return doSuperMethodA(cls, object, msg);
}

Word toolbarAskMinMax(Class *cls, Object *object, ToolbarData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    toolbarMinMax(object, d, reinterpret_cast<MinMax *>(msg[1]));
    return 0;
}

Word toolbarDraw(Class *cls, Object *object, ToolbarData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    drawToolbar(object, d);
    return 0;
}

Word toolbarHandleEvent(Class *cls, Object *object, ToolbarData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (e && handleEvent(object, d, *e) & kEat) return kEat;
    return doSuperMethodA(cls, object, msg);
}

Word toolbarGet(Class *cls, Object *object, ToolbarData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::GroupHoriz: return answer(msg, d->horiz);
    case attr::TheBarViewMode: return answer(msg, Word(d->viewMode));
    case attr::TheBarHover: return answer(msg, Word(SWord(d->hover)));
    }
    return doSuperMethodA(cls, object, msg);
}

Word toolbarSetAttr(Class *, Object *object, ToolbarData *, const Word *msg) { return setButton(object, msg, false); }

Word toolbarNoNotifySetAttr(Class *, Object *object, ToolbarData *, const Word *msg)
{
    return setButton(object, msg, true);
}

Word toolbarGetAttr(Class *, Object *object, ToolbarData *, const Word *msg)
{
    Object *button = buttonOf(object, SWord(msg[1]));
    const Word attribute = buttonAttribute(msg[2]);
    return button && attribute ? getOr(button, attribute, 0) : 0;
}

// One number, so scripts and tests can aim at a button.
Word toolbarButtonBox(Class *, Object *object, ToolbarData *d, const Word *msg)
{
    const std::vector<Rect> &boxes = toolbarCells(object, d).boxes;
    const SWord index = SWord(msg[1]);
    if (index < 0 || size_t(index) >= boxes.size() || msg[2] > 3) return Word(SWord(-1));
    const Rect &b = boxes[size_t(index)];
    const int parts[] = {b.x, b.y, b.width, b.height};
    return Word(SWord(parts[msg[2]]));
}

// A button joins or leaves: the bar measures its buttons again.
Word toolbarFamily(Class *cls, Object *object, ToolbarData *d, const Word *msg)
{
    d->cells.valid = false;
    return doSuperMethodA(cls, object, msg);
}

Word toolbarChosen(Class *, Object *object, ToolbarData *, const Word *msg)
{
    unchooseOthers(object, reinterpret_cast<Object *>(msg[1]));
    return 1;
}

Word toolbarHelpAt(Class *, Object *object, ToolbarData *d, const Word *msg)
{
    const Rect box = objectBox(object);
    const long at = toolbarButtonAt(object, d, int(msg[1]) - box.x, int(msg[2]) - box.y);
    Object *button = buttonOf(object, SWord(at));
    const char *tip = button ? reinterpret_cast<const char *>(getOr(button, attr::TheButtonTooltip, 0)) : nullptr;
    if (!tip || !*tip) return 0;
    *reinterpret_cast<SWord *>(msg[3]) = SWord(at);
    return reinterpret_cast<Word>(tip);
}

// A button by its label, or where a button child is drawn (buttons have no boxes of their own).
Word toolbarItemPlace(Class *, Object *bar, ToolbarData *d, const Word *msg)
{
    auto *q = reinterpret_cast<ItemQuery *>(msg[1]);
    const std::vector<Rect> &boxes = toolbarCells(bar, d).boxes;
    const Rect at = objectBox(bar);
    for (size_t i = 0; i < boxes.size() && i < bar->children.size(); ++i) {
        Object *button = bar->children[i];
        const bool wanted =
            q->child ? button == q->child
                     : showsText(reinterpret_cast<const char *>(getOr(button, attr::TheButtonLabel, 0)), q->label);
        if (!wanted) continue;
        q->object = button;
        q->box = Rect{at.x + boxes[i].x, at.y + boxes[i].y, boxes[i].width, boxes[i].height};
        return 1;
    }
    return 0;
}

constexpr MethodRow<ToolbarData> kMethods[] = {
    {method::New, toolbarNew},
    {method::Set, toolbarSet},
    {method::Dispose, destroyData<ToolbarData>},
    {method::AskMinMax, toolbarAskMinMax},
    {method::Draw, toolbarDraw},
    {method::HandleEvent, toolbarHandleEvent},
    {method::Get, toolbarGet},
    {method::TheBarSetAttr, toolbarSetAttr},
    {method::TheBarNoNotifySetAttr, toolbarNoNotifySetAttr},
    {method::TheBarGetAttr, toolbarGetAttr},
    {method::TheBarButtonBox, toolbarButtonBox},
    {method::AddMember, toolbarFamily},
    {method::FamilyAddTail, toolbarFamily},
    {method::FamilyAddHead, toolbarFamily},
    {method::FamilyInsert, toolbarFamily},
    {method::RemMember, toolbarFamily},
    {method::FamilyRemove, toolbarFamily},
    {kMethodToolbarChosen, toolbarChosen},
    {kMethodHelpAt, toolbarHelpAt},
    {kMethodItemPlace, toolbarItemPlace},
};

constexpr Dispatcher dispatch = dispatchByTable<ToolbarData, kMethods>;

} // namespace

extern const ClassDef kToolbarClass = {"TheBar.mcc", "Area.mui", sizeof(ToolbarData), dispatch, true, 0};

} // namespace tk
