// Application.mui: owns the windows, hands out return ids through the input
// pump, runs deferred methods, and sleeps and iconifies as a whole.
#include "base/children.h"
#include "base/class_support.h"
#include "base/signal_bits.h"
#include "base/world.h"
#include "classes/list_memory.h"
#include "classes/upcalls.h"
#include "text/laid_runs.h"
#include "text/render.h"
#include "toolkit/input.h"

#include <deque>

namespace tk {

namespace {

// A queued return id and the value that came with it, if one did.
struct ReturnId {
    Word id = 0;
    Word value = 0;
    bool carried = false;
};

struct AppData {
    std::string title, author, version, copyright, description, base;
    Word useCommodities = 1, useRexx = 1, diskObject = 0;
    long sleep = 0;
    bool iconified = false;
    uint32_t signal = 0;
    std::deque<ReturnId> returnIds;
    ReturnId last; // what AppNewInput answered last
};

// Applications made and not yet disposed of: when the last goes, nothing is
// left to draw the texts kept laid out and drawn for its windows.
int liveApplications = 0;

// Keeps the application's signal set exactly while it has something for the pump.
void updateSignal(AppData *d)
{
    const InputState &in = world().input;
    if (!d->returnIds.empty() || !in.queue.empty() || !in.pushed.empty())
        raiseSignals(d->signal);
    else
        takeSignals(d->signal);
}

void runPushedMethods()
{
    std::deque<PushedMethod> &pushed = world().input.pushed;
    // Methods pushed while these run wait for the next pass.
    size_t count = pushed.size();
    while (count-- > 0 && !pushed.empty()) {
        PushedMethod m = pushed.front();
        pushed.pop_front();
        m.message.push_back(0);
        doMethodA(m.destination, m.message.data());
    }
}

Word newInput(Object *object, AppData *d, Word *signals)
{
    Word id = 0;
    kClassesUpcalls.desktopInput();
    if (d->returnIds.empty()) {
        runPushedMethods();
        while (d->returnIds.empty() && isAlive(object) && kClassesUpcalls.processNextAction()) {}
    }
    if (!isAlive(object)) return 0; // an action disposed the application
    kClassesUpcalls.updateTooltip();
    kClassesUpcalls.desktopOutput();
    d->last = {};
    if (!d->returnIds.empty()) {
        d->last = d->returnIds.front();
        id = d->last.id;
        d->returnIds.pop_front();
    }
    updateSignal(d);
    kClassesUpcalls.desktopRearm();
    if (signals) *signals = d->signal;
    return id;
}

void setIconified(Object *object, AppData *d, bool on, bool quiet)
{
    if (d->iconified == on) return;
    d->iconified = on;
    // Open windows leave the screen while iconified and come back after.
    for (size_t i = 0; i < object->children.size(); ++i) doMethod(object->children[i], kMethodWindowIconify, on);
    changed(object, attr::AppIconified, on, quiet);
}

void applySet(Object *object, AppData *d, const TagItem *tags, bool creating)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        const bool q = w.quiet();
        switch (w.tag()) {
        case attr::AppTitle: setText(object, d->title, attr::AppTitle, v, q); break;
        case attr::AppAuthor: setText(object, d->author, attr::AppAuthor, v, q); break;
        case attr::AppVersion: setText(object, d->version, attr::AppVersion, v, q); break;
        case attr::AppCopyright: setText(object, d->copyright, attr::AppCopyright, v, q); break;
        case attr::AppDescription: setText(object, d->description, attr::AppDescription, v, q); break;
        case attr::AppBase: setText(object, d->base, attr::AppBase, v, q); break;
        case attr::AppUseCommodities: d->useCommodities = v; break;
        case attr::AppUseRexx: d->useRexx = v; break;
        case attr::AppDiskObject: d->diskObject = v; break;
        case attr::AppSleep: {
            // Sleep requests nest: each TRUE needs its FALSE.
            const bool was = d->sleep > 0;
            if (v)
                ++d->sleep;
            else if (d->sleep > 0)
                --d->sleep;
            if (was != (d->sleep > 0)) {
                kClassesUpcalls.desktopSleepChanged();
                changed(object, attr::AppSleep, d->sleep > 0, q);
            }
            break;
        }
        case attr::AppIconified:
            if (creating)
                d->iconified = v != 0;
            else
                setIconified(object, d, v != 0, q);
            break;
        }
    }
}

Word appNew(Class *cls, Object *object, AppData *, const Word *msg)
{
    AppData *d = constructData<AppData>(cls, object, msg);
    if (!d) return 0;
    d->signal = allocSignal();
    if (!d->signal || !adoptChildren(object, msgTags(msg), attr::AppWindow)) {
        if (d->signal) freeSignal(d->signal);
        return abandonNew<AppData>(cls, object);
    }
    applySet(object, d, msgTags(msg), true);
    for (size_t i = 0; i < object->children.size(); ++i) doMethod(object->children[i], kMethodWindowAttached);
    ++liveApplications;
    return reinterpret_cast<Word>(object);
}

// The windows go with the application; after the last application the laid-out
// runs and the pictures of drawn texts go too, and the pages all of it held
// back to the system.
Word appDispose(Class *cls, Object *object, AppData *d, const Word *msg)
{
    freeSignal(d->signal);
    const Word done = destroyData(cls, object, d, msg);
    if (--liveApplications == 0) {
        releaseLaidRuns();
        releaseTextPictures();
        returnFreedPages();
    }
    return done;
}

Word appGet(Class *cls, Object *object, AppData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::AppTitle: return answer(msg, textWord(d->title));
    case attr::AppAuthor: return answer(msg, textWord(d->author));
    case attr::AppVersion: return answer(msg, textWord(d->version));
    case attr::AppCopyright: return answer(msg, textWord(d->copyright));
    case attr::AppDescription: return answer(msg, textWord(d->description));
    case attr::AppBase: return answer(msg, textWord(d->base));
    case attr::AppSleep: return answer(msg, d->sleep > 0);
    case attr::AppIconified: return answer(msg, d->iconified);
    case attr::AppSignal: return answer(msg, d->signal);
    case attr::AppDiskObject: return answer(msg, d->diskObject);
    }
    return doSuperMethodA(cls, object, msg);
}

// Only a window without a parent joins.
Word appAddMember(Class *, Object *object, AppData *, const Word *msg)
{
    Object *window = reinterpret_cast<Object *>(msg[1]);
    if (!isAlive(window) || windowOf(window) != window || window->parent) return 0;
    adopt(object, window);
    doMethod(window, kMethodWindowAttached);
    return 1;
}

Word appRemMember(Class *, Object *object, AppData *, const Word *msg)
{
    Object *window = reinterpret_cast<Object *>(msg[1]);
    if (!window || window->parent != object) return 0;
    doMethod(window, kMethodRetire);
    release(object, window);
    return 1;
}

Word appNewInput(Class *, Object *object, AppData *d, const Word *msg)
{
    return newInput(object, d, reinterpret_cast<Word *>(msg[1]));
}

Word appReturnId(Class *, Object *, AppData *d, const Word *msg)
{
    d->returnIds.push_back({msg[1], 0, false});
    raiseSignals(d->signal);
    return 1;
}

Word appReturnIdValue(Class *, Object *, AppData *d, const Word *msg)
{
    d->returnIds.push_back({msg[1], msg[2], true});
    raiseSignals(d->signal);
    return 1;
}

Word appInputValue(Class *, Object *, AppData *d, const Word *msg)
{
    if (!d->last.carried) return 0;
    *reinterpret_cast<Word *>(msg[1]) = d->last.value;
    return 1;
}

Word appForgetReturnId(Class *, Object *, AppData *d, const Word *msg)
{
    const size_t before = d->returnIds.size();
    std::erase_if(d->returnIds, [&](const ReturnId &r) { return r.id == msg[1]; });
    updateSignal(d);
    return before - d->returnIds.size();
}

// (destination, count, method, args...)
Word appPushMethod(Class *, Object *, AppData *d, const Word *msg)
{
    Object *destination = reinterpret_cast<Object *>(msg[1]);
    const size_t count = msg[2] & 0xFFFF;
    if (!isAlive(destination) || count == 0 || count > 64) return 0;
    world().input.pushed.push_back(PushedMethod{destination, std::vector<Word>(msg + 3, msg + 3 + count)});
    raiseSignals(d->signal);
    return 1;
}

// Methods the application answers with nothing (it has no such windows).
Word appNothing(Class *, Object *, AppData *, const Word *) { return 0; }

constexpr MethodRow<AppData> kMethods[] = {
    {method::New, appNew},
    {method::Dispose, appDispose},
    {method::Set, setApplying<AppData, applySet>},
    {method::Get, appGet},
    {method::AddMember, appAddMember},
    {method::RemMember, appRemMember},
    {method::AppNewInput, appNewInput},
    {method::AppReturnID, appReturnId},
    {method::AppReturnIDValue, appReturnIdValue},
    {method::AppInputValue, appInputValue},
    {method::AppForgetReturnID, appForgetReturnId},
    {method::AppPushMethod, appPushMethod},
    {method::AppAboutToolkit, appNothing},
    {method::AppOpenConfigWindow, appNothing},
};

constexpr Dispatcher dispatch = dispatchByTable<AppData, kMethods>;

} // namespace

extern const ClassDef kApplicationClass = {"Application.mui", "Notify.mui", sizeof(AppData), dispatch, false, 0};

} // namespace tk
