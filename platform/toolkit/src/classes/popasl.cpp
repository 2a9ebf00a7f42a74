// Popasl.mui: a field whose button shows a file, drawer or font requester;
// the choice becomes the field's contents.
#include "base/class_support.h"
#include "toolkit/requester.h"

namespace tk {

namespace {

// Defaults to a file requester with an empty title and pattern.
struct AslData {
    Word type = attr::PopaslTypeFile;
    std::string title, pattern;
    bool saveMode = false, drawersOnly = false;
    Word minHeight = 0, maxHeight = 0;
};

// Shared by New and Set. A null text pointer leaves an empty string.
void applySet(Object *, AslData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        const char *text = reinterpret_cast<const char *>(w.data());
        switch (w.tag()) {
        case attr::PopaslType: d->type = w.data(); break;
        case attr::AslTitle: d->title = text ? text : ""; break;
        case attr::AslPattern: d->pattern = text ? text : ""; break;
        case attr::AslSaveMode: d->saveMode = w.data() != 0; break;
        case attr::AslDrawersOnly: d->drawersOnly = w.data() != 0; break;
        case attr::AslMinHeight: d->minHeight = w.data(); break;
        case attr::AslMaxHeight: d->maxHeight = w.data(); break;
        }
    }
}

Word aslGet(Class *cls, Object *object, AslData *d, const Word *msg)
{
    // Attributes not listed go to Popstring.mui.
    switch (msgGetAttr(msg)) {
    case attr::PopaslType: return answer(msg, d->type);
    case attr::PopaslActive: return answer(msg, 0); // requesters answer at once
    case attr::AslTitle: return answer(msg, textWord(d->title));
    case attr::AslPattern: return answer(msg, textWord(d->pattern));
    case attr::AslSaveMode: return answer(msg, d->saveMode);
    case attr::AslDrawersOnly: return answer(msg, d->drawersOnly);
    }
    return doSuperMethodA(cls, object, msg);
}

// Opening asks for a file, a drawer or a font at once; the field takes the answer.
Word aslOpen(Class *, Object *object, AslData *d, const Word *)
{
    // The font type always wins. Otherwise drawersOnly picks a path request, so a file type with
    // drawersOnly set asks for a Path.
    const RequestKind kind = d->type == attr::PopaslTypeFont ? RequestKind::Font
                             : d->drawersOnly                ? RequestKind::Path
                                                             : RequestKind::File;
    std::string result;
    // The field's current contents, or 0 when there are none, seed the requester.
    const char *current = reinterpret_cast<const char *>(getOr(object, attr::StringContents, 0));
    // The field is set only when the requester succeeds, and set reports the change. Open returns
    // 1 either way.
    if (textRequest(kind, d->title.c_str(), current, d->pattern.c_str(), d->saveMode, &result))
        set(object, attr::StringContents, reinterpret_cast<Word>(result.c_str()));
    return 1;
}

constexpr MethodRow<AslData> kMethods[] = {
    {method::New, newApplying<AslData, applySet>},
    {method::Dispose, destroyData<AslData>},
    {method::Set, setApplying<AslData, applySet>},
    {method::Get, aslGet},
    {method::PopstringOpen, aslOpen},
};

constexpr Dispatcher dispatch = dispatchByTable<AslData, kMethods>;

} // namespace

// Subclass of Popstring.mui, whose field holds the chosen text.
extern const ClassDef kPopaslClass = {"Popasl.mui", "Popstring.mui", sizeof(AslData), dispatch, false, 0};

} // namespace tk
