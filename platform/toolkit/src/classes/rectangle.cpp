// Rectangle.mui: empty space, optionally a bar with a title.
#include "base/class_support.h"
#include "draw/parts.h"
#include "draw/shapes.h"

namespace tk {

namespace {

// Short names for the three attributes.
constexpr Word kHBar = attr::RectangleHBar, kVBar = attr::RectangleVBar, kBarTitle = attr::RectangleBarTitle;

// Fixed at creation: the table has no Set handler.
struct RectData {
    bool hbar = false, vbar = false;
    std::string barTitle;
};

Word rectNew(Class *cls, Object *object, RectData *, const Word *msg)
{
    RectData *d = constructData<RectData>(cls, object, msg);
    if (!d) return 0;
    const TagItem *tags = msgTags(msg);
    d->hbar = tagData(tags, kHBar, 0) != 0;
    d->vbar = tagData(tags, kVBar, 0) != 0;
    // A null title leaves the bar untitled.
    if (const char *t = reinterpret_cast<const char *>(tagData(tags, kBarTitle, 0))) d->barTitle = t;
    return reinterpret_cast<Word>(object);
}

Word rectAskMinMax(Class *cls, Object *object, RectData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // A titled bar takes the height of the title font; a plain one takes scaled(2).
    const long bar = d->barTitle.empty() ? scaled(2) : fontHeight(kFontTitle);
    // A vertical bar fixes the minimum and default width at scaled(2), and a horizontal bar fixes
    // the minimum and default height at `bar`. Without a bar these are 0, and the maximum is
    // always kMaxMax.
    addSize(reinterpret_cast<MinMax *>(msg[1]), d->vbar ? scaled(2) : 0, d->vbar ? scaled(2) : 0, kMaxMax,
            d->hbar ? bar : 0, d->hbar ? bar : 0, kMaxMax);
    return 0;
}

Word rectDraw(Class *cls, Object *object, RectData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    if (d->hbar) {
        // A groove t pixels thick on each side of the centre line. For example, in.y 10 with
        // height 20 gives y 20 and, with t at 1, a shadow row at 19 and a shine row at 20.
        const int y = in.y + in.height / 2, t = scaled(1);
        rectFill(rp, in.x, y - t, in.x + in.width - 1, y - 1, kColShadow);
        rectFill(rp, in.x, y, in.x + in.width - 1, y + t - 1, kColShine);
        // The frame box is twice the distance from the top to the bar, so the title drawn by
        // drawFrame is centred on the bar.
        if (!d->barTitle.empty())
            drawFrame(rp, Rect{in.x, in.y, in.width, 2 * (y - in.y)}, 0, d->barTitle.c_str(), false,
                      backgroundOf(object));
    }
    if (d->vbar) {
        // The same groove, upright, with the shadow column left of the centre.
        const int x = in.x + in.width / 2, t = scaled(1);
        rectFill(rp, x - t, in.y, x - 1, in.y + in.height - 1, kColShadow);
        rectFill(rp, x, in.y, x + t - 1, in.y + in.height - 1, kColShine);
    }
    return 0;
}

Word rectGet(Class *cls, Object *object, RectData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case kHBar: return answer(msg, d->hbar);
    case kVBar: return answer(msg, d->vbar);
    // The title is answered through textWord.
    case kBarTitle: return answer(msg, textWord(d->barTitle));
    }
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<RectData> kMethods[] = {
    {method::New, rectNew},
    {method::Dispose, destroyData<RectData>},
    {method::AskMinMax, rectAskMinMax},
    {method::Draw, rectDraw},
    {method::Get, rectGet},
};

constexpr Dispatcher dispatch = dispatchByTable<RectData, kMethods>;

} // namespace

// Subclass of Area.mui.
extern const ClassDef kRectangleClass = {"Rectangle.mui", "Area.mui", sizeof(RectData), dispatch, false, 0};

} // namespace tk
