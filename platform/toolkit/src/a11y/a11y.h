// The layer on the desktop's accessibility bus: what the desktop's event loop
// and the base's hooks call. The bridge starts with the first desktop window
// when an accessibility bus is there and enabled, or when it is enabled later;
// until then every call here returns at once.
#pragma once

#include "toolkit/base.h"
#include "toolkit/rastport.h"

#include <poll.h>
#include <string>
#include <vector>

namespace tk {

struct Object;

// Decides once per process whether to start the bridge (bridge.cpp): not
// with NO_AT_BRIDGE=1, GTK_A11Y=none or KESTRUNE_A11Y=0; with a session bus,
// when its accessibility bus says it is enabled, or later when it turns so
// (the pump and the watcher follow the session bus meanwhile); without one,
// when the environment or the display names the accessibility bus. True
// while it runs.
bool a11yStart();
bool a11yRunning();
// The pump's visit: serves the bus's requests that wait (a client's reads and
// actions), then reports what changed since the last visit (focus, windows,
// texts, states) as events.
void a11yServe();
// What the desktop's watcher sleeps on besides the display: the bus's file
// descriptors and the time until its next timer (-1: none; 0: work waits now),
// or the session bus's while the bridge may still be turned on. False when
// there is nothing to watch.
bool a11yPollSet(std::vector<pollfd> &fds, int &timeoutMs);
// The base's hooks (base/upcalls.h): an object is being disposed; an
// attribute of an object changed (quietly or not); a child joined or left a parent.
void a11yObjectGone(Object *object);
void a11yChanged(Object *object, Word attribute);
// A child joined its parent (`joined`) or left it.
void a11yFamilyChanged(Object *parent, Object *child, bool joined);

// A message requester on show on the desktop (desktop/dialog.cpp), drawn as a
// picture: clients see it as a message dialog, a modal alert named by its
// title holding a label with its body and a push button per choice.
struct A11yRequester {
    std::string title, body;
    std::vector<std::string> buttons; // their texts, marks removed
    std::vector<Rect> boxes;          // where each button stands inside the dialog
    int focused = 0;                  // the button with the keyboard
    void *context = nullptr;
    // Where the dialog stands on the desktop; false when it cannot tell.
    bool (*place)(void *context, Rect *onDesktop) = nullptr;
    // Clicks button `index` as the pointer would.
    void (*press)(void *context, int index) = nullptr;
};
// The requester came (told as a new window with its focused button), or went
// (null). The description is copied.
void a11yRequesterShown(const A11yRequester *requester);
// The keyboard moved to another of its buttons.
void a11yRequesterFocus(int index);

} // namespace tk
