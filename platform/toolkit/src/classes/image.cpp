// Image.mui: a built-in or supplied image (the check mark of check boxes is
// image 15); it may act as a toggle button.
#include "base/class_support.h"
#include "draw/parts.h"
#include "draw/shapes.h"

namespace tk {

namespace {

// Built-in images (attributes.h): arrows, the check mark, the radio button;
// the pop-up images and others show a small arrow.
using attr::kImageArrowUp, attr::kImageArrowDown, attr::kImageArrowLeft, attr::kImageArrowRight;
using attr::kImageCheckMark, attr::kImageRadio;

// Per-object state: `image` selects what imageDraw paints, and `state` is kept only to be read
// back through Get.
struct ImageData {
    Word image = 0, state = 0;
};

// ImageSpec is stored directly. ImageState goes through setField with the tag's quiet flag. Other
// tags are left for the superclass.
void applySet(Object *object, ImageData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        if (w.tag() == attr::ImageSpec) d->image = w.data();
        if (w.tag() == attr::ImageState) setField(object, d->state, attr::ImageState, w.data(), w.quiet());
    }
}

// Adds a fixed scaled(16) wide and scaled(14) high size (minimum, default and maximum alike) to
// what the superclass asked for.
Word imageAskMinMax(Class *cls, Object *object, ImageData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(16), scaled(16), scaled(16), scaled(14), scaled(14), scaled(14));
    return 0;
}

Word imageDraw(Class *cls, Object *object, ImageData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    // A full draw relies on the superclass for the background; only an update clears the inside
    // first, so stale marks from an earlier state disappear.
    if (msg[1] & kDrawUpdate) clearInner(object, innerColour(object));
    const bool on = getOr(object, attr::Selected, 0) != 0;
    // The cases map the images to drawArrow's codes: left 0, right 1, up 2, down 3. Any unlisted
    // image falls to the default down arrow.
    switch (d->image) {
    case kImageArrowUp: drawArrow(rp, in, 2, kColText); break;
    case kImageArrowDown: drawArrow(rp, in, 3, kColText); break;
    case kImageArrowLeft: drawArrow(rp, in, 0, kColText); break;
    case kImageArrowRight: drawArrow(rp, in, 1, kColText); break;
    case kImageCheckMark:
        // An unselected check mark draws nothing over the cleared inside.
        if (on) drawCheck(rp, in, kColText);
        break;
    case kImageRadio:
        drawDisc(rp, in, kColField, kColShadow);
        // The selected dot is the ring's box shrunk by scaled(4) on the left and right and by
        // scaled(3) at the top and bottom.
        if (on)
            drawDisc(rp, Rect{in.x + scaled(4), in.y + scaled(3), in.width - scaled(8), in.height - scaled(6)},
                     kColFill, kColFill);
        break;
    default: drawArrow(rp, in, 3, kColText); break;
    }
    return 0;
}

Word imageGet(Class *cls, Object *object, ImageData *d, const Word *msg)
{
    if (msgGetAttr(msg) == attr::ImageSpec) return answer(msg, d->image);
    if (msgGetAttr(msg) == attr::ImageState) return answer(msg, d->state);
    // Any other attribute is answered by the superclass.
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<ImageData> kMethods[] = {
    {method::New, newApplying<ImageData, applySet>},
    {method::Set, setApplying<ImageData, applySet, true>},
    {method::Dispose, destroyData<ImageData>},
    {method::AskMinMax, imageAskMinMax},
    {method::Draw, imageDraw},
    {method::Get, imageGet},
};

constexpr Dispatcher dispatch = dispatchByTable<ImageData, kMethods>;

} // namespace

extern const ClassDef kImageClass = {"Image.mui", "Area.mui", sizeof(ImageData), dispatch, false, 0};

} // namespace tk
