// Poppen.mui: a colour field; its button shows the colour requester.
#include "base/class_support.h"
#include "draw/parts.h"
#include "requesters/requester.h"
#include "toolkit/input.h"
#include "toolkit/requester.h"

namespace tk {

namespace {

// Starts black with an empty title.
struct PenData {
    RgbColour colour{0, 0, 0};
    std::string title;
};

// A null colour is ignored. A colour equal to the stored one in all three components is ignored
// too, so nothing is reported. Otherwise the colour is copied and the change is reported with a
// pointer to the stored copy.
void setColor(Object *object, PenData *d, const RgbColour *c, bool quiet)
{
    if (!c) return;
    if (c->red == d->colour.red && c->green == d->colour.green && c->blue == d->colour.blue) return;
    d->colour = *c;
    changed(object, attr::PenSpec, reinterpret_cast<Word>(&d->colour), quiet);
}

void applySet(Object *object, PenData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        // The PenSpec data is a pointer to an RgbColour, compared and copied by setColor.
        if (w.tag() == attr::PenSpec) setColor(object, d, reinterpret_cast<const RgbColour *>(w.data()), w.quiet());
        if (w.tag() == attr::PenTitle) {
            const char *t = reinterpret_cast<const char *>(w.data());
            d->title = t ? t : "";
        }
    }
}

// The superclass is asked first; then the box's scaled sizes are added, with the unbounded kMaxMax
// among them.
Word penAskMinMax(Class *cls, Object *object, PenData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(24), scaled(40), kMaxMax, scaled(12), scaled(14), scaled(14));
    return 0;
}

Word penDraw(Class *cls, Object *object, PenData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // After the superclass has drawn, the inner area is filled with the current colour.
    clearInner(object, hexFromRgb(d->colour));
    return 0;
}

Word penGet(Class *cls, Object *object, PenData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    // Both attributes answer a pointer to the stored colour, so the caller sees any later change.
    case attr::PenSpec:
    case attr::PenRgb: return answer(msg, reinterpret_cast<Word>(&d->colour));
    case attr::PenTitle: return answer(msg, textWord(d->title));
    }
    return doSuperMethodA(cls, object, msg);
}

// Opening asks for a colour at once.
Word penOpen(Class *, Object *object, PenData *d, const Word *)
{
    // Only when the requester succeeds is the chosen value converted and set. Set then runs
    // setColor, so choosing the same colour reports nothing. Open returns 1 either way.
    uint32_t rgb = 0;
    if (colourRequest(d->title.c_str(), hexFromRgb(d->colour), &rgb)) {
        const RgbColour chosen = rgbFromHex(rgb);
        set(object, attr::PenSpec, reinterpret_cast<Word>(&chosen));
    }
    return 1;
}

Word penHandleEvent(Class *cls, Object *object, PenData *, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    // A select press opens the requester and eats the event. Every other event goes to the
    // superclass.
    if (e && e->kind == InputEvent::Button && e->code == kSelectDown) {
        doMethod(object, method::PopstringOpen);
        return kEat;
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<PenData> kMethods[] = {
    {method::New, newApplying<PenData, applySet>},
    {method::Dispose, destroyData<PenData>},
    {method::AskMinMax, penAskMinMax},
    {method::Draw, penDraw},
    {method::Set, setApplying<PenData, applySet, true>},
    {method::Get, penGet},
    {method::PopstringOpen, penOpen},
    {method::HandleEvent, penHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<PenData, kMethods>;

} // namespace

// Subclass of Area.mui.
extern const ClassDef kPoppenClass = {"Poppen.mui", "Area.mui", sizeof(PenData), dispatch, false, 0};

} // namespace tk
