// The calls the classes make against the layer order: they reach the input
// handling and the desktop only through this table, which desktop/upcalls.cpp
// fills. Each entry is the function of the same name in the layer it names.
#pragma once

#include "toolkit/base.h"

#include <string>

namespace tk {

struct Object;
struct InputEvent;

// The clipboard and the primary selection (desktop/clipboard.h).
enum class Selection { Clipboard, Primary };

struct ClassesUpcalls {
    // interact: the input pump's steps and the focus and hover state.
    int (*processNextAction)();
    void (*updateTooltip)();
    bool (*hoveredAt)(Object *object, int *x, int *y);
    void (*settleFocus)(Object *changed);
    bool (*canHoldFocus)(Object *object);
    bool (*disabledChain)(Object *object);
    Word (*deliverInput)(Object *object, const InputEvent &e);
    void (*focusMoved)(Object *from, Object *to);
    Object *(*focusStep)(Object *root, Object *from, bool forward);
    Object *(*initialFocus)(Object *root, Object *active, Object *defaultObject);
    // desktop: the pump's visits, the pointer's shape and the selections.
    void (*desktopInput)();
    void (*desktopOutput)();
    void (*desktopRearm)();
    void (*desktopSleepChanged)();
    void (*setLinkPointer)(bool on);
    void (*putSelection)(Selection which, const std::string &text);
    std::string (*takeSelection)(Selection which);
};

extern const ClassesUpcalls kClassesUpcalls;

inline void putClipboard(const std::string &text) { kClassesUpcalls.putSelection(Selection::Clipboard, text); }
inline std::string takeClipboard() { return kClassesUpcalls.takeSelection(Selection::Clipboard); }

} // namespace tk
