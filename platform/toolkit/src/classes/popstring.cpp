// Popstring.mui: a text field with a button that pops something up. The
// field is a String object inside; its contents are the gadget's contents
// and their changes are reported by the gadget itself.
#include "base/class_support.h"
#include "classes/upcalls.h"
#include "toolkit/input.h"
#include "toolkit/theme.h"

namespace tk {

namespace {

using ids::kMethodFieldChanged; // (contents)

// The String object inside, which Set, Get and HandleEvent pass to.
struct PopData {
    Object *field = nullptr;
};

// The field of the owner's, or a new one with the contents the creation list gives.
Object *fieldOf(const TagItem *tags)
{
    // A PopstringString tag wins, and the list's contents and length are then not used. Otherwise
    // a new String is made with the given contents (0 if absent) and a maximum length of 1024
    // unless one is given, and it joins the cycle chain. The result can be null.
    if (Object *field = reinterpret_cast<Object *>(tagData(tags, attr::PopstringString, 0))) return field;
    const TagItem fieldTags[] = {{attr::StringContents, tagData(tags, attr::StringContents, 0)},
                                 {attr::StringMaxLen, tagData(tags, attr::StringMaxLen, 1024)},
                                 {attr::CycleChain, 1},
                                 {kTagDone, 0}};
    return newObject("String.mui", fieldTags);
}

Word popNew(Class *cls, Object *object, PopData *, const Word *msg)
{
    const TagItem *tags = msgTags(msg);
    Object *field = fieldOf(tags);
    Object *button = reinterpret_cast<Object *>(tagData(tags, attr::PopstringButton, 0));
    // Recorded before any button is made, so that only a button created here gets wired to open.
    const bool ownButton = button == nullptr;
    if (ownButton && field) {
        // Without a button of the owner's, a small arrow button pops it up.
        const TagItem buttonTags[] = {{attr::Frame, kFrameImageButton},
                                      {attr::ImageSpec, attr::kImageArrowDown},
                                      {attr::InputMode, attr::InputModeRelVerify},
                                      {kTagDone, 0}};
        button = newObject("Image.mui", buttonTags);
        // If the arrow button cannot be made, the field is disposed and creation fails.
        if (!button) {
            disposeObject(field);
            return 0;
        }
    }
    // With no field, the button is disposed and creation fails.
    if (!field) {
        disposeObject(button);
        return 0;
    }
    // The field comes first and the button second when there is one; otherwise that slot becomes
    // kTagIgnore. The fourth entry is an ignored filler.
    const TagItem groupTags[] = {{attr::GroupHoriz, 1},
                                 {attr::GroupChild, reinterpret_cast<Word>(field)},
                                 {button ? attr::GroupChild : kTagIgnore, reinterpret_cast<Word>(button)},
                                 {kTagIgnore, 0},
                                 {kTagDone, 0}};
    // Copies the four entries without the terminator, then appends the caller's tags except
    // GroupChild and StringContents. The caller therefore cannot add children, and the contents go
    // only to the field.
    std::vector<TagItem> all(groupTags, groupTags + 4);
    for (const TagItem *t = tags; t && t->tag != kTagDone; ++t)
        if (t->tag != attr::GroupChild && t->tag != attr::StringContents) all.push_back(*t);
    all.push_back(TagItem{kTagDone, 0});
    // A fresh New message carrying the merged list is built for constructData, so the superclass
    // sees the group tags.
    const Word message[] = {method::New, reinterpret_cast<Word>(all.data())};
    PopData *d = constructData<PopData>(cls, object, message);
    if (!d) return 0;
    d->field = field;
    // Every change to the field's contents sends kMethodFieldChanged, with the new value, back to
    // this gadget.
    doMethod(field, method::Notify, attr::StringContents, kEveryTime, reinterpret_cast<Word>(object), 2,
             kMethodFieldChanged, kTriggerValue);
    // Only a button made here is wired to PopstringOpen. An owner's button is left as it is.
    if (ownButton)
        doMethod(button, method::Notify, attr::Pressed, 0, reinterpret_cast<Word>(object), 1, method::PopstringOpen);
    return reinterpret_cast<Word>(object);
}

Word popSet(Class *cls, Object *object, PopData *d, const Word *msg)
{
    // Each contents tag is forwarded to the field, quiet when the tag is quiet. The whole message
    // then still goes to Group.mui.
    for (TagWalker w(msgTags(msg)); w.next();)
        if (w.tag() == attr::StringContents)
            setAttrs(d->field, TagList{{attr::NoNotify, w.quiet()}, {attr::StringContents, w.data()}}.data());
    return doSuperMethodA(cls, object, msg);
}

Word popGet(Class *cls, Object *object, PopData *d, const Word *msg)
{
    // The contents are read live from the field, not kept here.
    if (msgGetAttr(msg) == attr::StringContents) return answer(msg, getOr(d->field, attr::StringContents, 0));
    if (msgGetAttr(msg) == attr::PopstringString) return answer(msg, reinterpret_cast<Word>(d->field));
    return doSuperMethodA(cls, object, msg);
}

Word popFieldChanged(Class *, Object *object, PopData *, const Word *msg)
{
    // Reports the field's new contents as the gadget's own StringContents.
    changed(object, attr::StringContents, msg[1]);
    return 1;
}

// A click pops up; typing goes to the field.
Word popHandleEvent(Class *cls, Object *object, PopData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    // A select press opens. Character and Key events go to the field, and the field's result is
    // returned.
    if (e && e->kind == InputEvent::Button && e->code == kSelectDown) {
        doMethod(object, method::PopstringOpen);
        return kEat;
    }
    if (e && (e->kind == InputEvent::Character || e->kind == InputEvent::Key))
        return kClassesUpcalls.deliverInput(d->field, *e);
    return doSuperMethodA(cls, object, msg);
}

// A plain pop-up string has nothing to open or close.
Word popNothing(Class *, Object *, PopData *, const Word *) { return 0; }

// Open and Close do nothing here and return 0. Subclasses that handle them replace these rows.
constexpr MethodRow<PopData> kMethods[] = {
    {method::New, popNew},
    {method::Dispose, destroyData<PopData>},
    {method::Set, popSet},
    {method::Get, popGet},
    {kMethodFieldChanged, popFieldChanged},
    {method::HandleEvent, popHandleEvent},
    {method::PopstringOpen, popNothing},
    {method::PopstringClose, popNothing},
};

constexpr Dispatcher dispatch = dispatchByTable<PopData, kMethods>;

} // namespace

// Subclass of Group.mui; the field and button are its children.
extern const ClassDef kPopstringClass = {"Popstring.mui", "Group.mui", sizeof(PopData), dispatch, false, 0};

} // namespace tk
