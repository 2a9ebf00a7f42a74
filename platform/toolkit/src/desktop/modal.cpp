// What the requesters built from the layer's own widgets share: a window of
// an application of its own, shown modal (the other windows sleep: busy
// pointer, no input), its buttons, and the wait for the person's next reply.
#include "presenter.h"

#include "base/world.h"
#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/taglist.h"
#include "toolkit/theme.h"

namespace tk {

namespace {

// Puts every shown window except `except` to sleep (busy pointer, no input) or wakes it again;
// entries whose layer window is already gone are skipped.
void sleepOthers(Presenter *p, Object *except, bool on)
{
    for (ShownWindow *s : p->windows)
        if (Object *window = liveWindow(s))
            if (window != except) setQuiet(window, attr::WinSleep, on);
}

} // namespace

// Returns false when there is no presenter or the desktop is not shown. Otherwise it makes the
// requester's own application, giving it the owner application's Base when there is one, so
// prepareWindow names the requester's desktop window with the same class.
bool beginModal(Modal &m)
{
    m.presenter = world().desktop.presenter;
    if (!m.presenter || !desktopShown()) return false;
    // The requester stands over the window the person works in, and is of its application's class.
    const ShownWindow *owner = ownerWindow(m.presenter, nullptr);
    m.owner = owner ? liveWindow(owner) : nullptr;
    Object *ownerApp = m.owner ? applicationOf(m.owner) : nullptr;
    // A Base of 0 turns its tag into kTagIgnore, so the new application gets no AppBase at all.
    const Word base = ownerApp ? getOr(ownerApp, attr::AppBase, 0) : 0;
    m.app = newObject("Application.mui", TagList{{attr::AppTitle, reinterpret_cast<Word>("Requester")},
                                                 {base ? attr::AppBase : kTagIgnore, base}}
                                             .data());
    return m.app != nullptr;
}

Object *modalButton(Modal &m, const char *label, Word reply)
{
    Object *o = newObject("Text.mui", TagList{{attr::TextContents, reinterpret_cast<Word>(label)},
                                              {attr::Frame, kFrameButton},
                                              {attr::InputMode, attr::InputModeRelVerify},
                                              {attr::TextPreParse, reinterpret_cast<Word>("\033c")},
                                              {attr::TextHiChar, 1},
                                              {attr::CycleChain, 1}}
                                          .data());
    // When Pressed becomes 0, m.app returns `reply` from its next AppNewInput, which modalInput
    // then hands back to the caller.
    if (o) doMethod(o, method::Notify, attr::Pressed, 0, m.app, 2, method::AppReturnID, reply);
    return o;
}

void modalReply(Modal &m, Object *source, Word attribute, Word value, Word reply)
{
    // A null source is skipped, so a failed newObject can be passed straight in.
    if (source) doMethod(source, method::Notify, attribute, value, m.app, 2, method::AppReturnID, reply);
}

bool openModal(Modal &m, const char *title, Object *root, int width, int height, Object *active)
{
    m.window = newObject("Window.mui", TagList{{attr::WinTitle, reinterpret_cast<Word>(title ? title : "")},
                                               {attr::WinRootObject, reinterpret_cast<Word>(root)},
                                               {attr::WinWidth, Word(width)},
                                               {attr::WinHeight, Word(height)}}
                                           .data());
    // On failure both the window and the application are freed and the pointers cleared, so the
    // caller has nothing left to free.
    if (!m.window || !doMethod(m.app, method::AddMember, m.window)) {
        disposeObject(m.window);
        disposeObject(m.app);
        m.window = m.app = nullptr;
        return false;
    }
    modalReply(m, m.window, attr::WinCloseRequest, kEveryTime, kModalCancel);
    modalReply(m, m.window, attr::WinInputEvent, reinterpret_cast<Word>("escape"), kModalCancel);
    // The others are put to sleep before the window opens, so they are already asleep when it
    // appears.
    sleepOthers(m.presenter, m.window, true);
    set(m.window, attr::WinOpen, 1);
    // Opening makes the screen's observer create the shown window. Setting its owner here, before
    // the pump places it, lets place() centre it over m.owner and make it modal for that window.
    if (ShownWindow *shown = shownFor(m.presenter, m.window)) shown->transientFor = m.owner;
    if (active) set(m.window, attr::WinActiveObject, reinterpret_cast<Word>(active));
    return true;
}

Word modalInput(Modal &m)
{
    for (;;) {
        Word signals = 0;
        // Returns the first nonzero reply. With no reply and no queued actions, it sleeps on the
        // desktop, and the host's break ends the wait with kModalCancel.
        const Word reply = doMethod(m.app, method::AppNewInput, &signals);
        if (reply) return reply;
        if (queuedActions() == 0 && waitDesktop(m.presenter)) return kModalCancel;
    }
}

void endModal(Modal &m)
{
    // The other windows are woken only when openModal got as far as making a window.
    if (m.window) sleepOthers(m.presenter, m.window, false);
    disposeObject(m.app);
    m.window = m.app = nullptr;
}

} // namespace tk
