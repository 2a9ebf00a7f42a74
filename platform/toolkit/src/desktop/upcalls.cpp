// The hook tables through which the lower layers call up (base/upcalls.h,
// gfx/upcalls.h, draw/upcalls.h, requesters/upcalls.h, menus/upcalls.h,
// classes/upcalls.h, interact/upcalls.h), filled from the top layer.
#include "a11y/upcalls.h"
#include "base/upcalls.h"
#include "classes/upcalls.h"
#include "draw/upcalls.h"
#include "gfx/upcalls.h"
#include "interact/upcalls.h"
#include "menus/upcalls.h"
#include "requesters/upcalls.h"

#include "a11y/a11y.h"
#include "base/class_support.h"
#include "base/world.h"
#include "desktop/clipboard.h"
#include "desktop/dialogs.h"
#include "desktop/presenter.h"
#include "desktop/scale.h"
#include "interact/action_queue.h"
#include "interact/delivery.h"
#include "interact/feedback.h"
#include "interact/focus.h"
#include "menus/menubar.h"
#include "toolkit/input.h"
#include "toolkit/requester.h"
#include "toolkit/screen.h"

namespace tk {

// Aggregate initialisation is positional, so each entry must sit in the order of the BaseUpcalls
// fields. Five lambdas each clear one part of world(): requesters, input, screen, images and
// desktop.
const BaseUpcalls kBaseUpcalls = {
    kClassTable,
    [] { world().requesters.reset(); },
    [] { world().input.reset(); },
    [] { world().screen.reset(); },
    [] { world().images.reset(); },
    [] { world().desktop.reset(); },
    a11yObjectGone,
    a11yChanged,
    a11yFamilyChanged,
};

// The lower layer reaches desktopDpi through this table. desktopDpi reads the X resource only on
// its first call and returns that same value afterwards.
const GfxUpcalls kGfxUpcalls = {desktopAttach, desktopDpi, redrawMenuBar};

const DrawUpcalls kDrawUpcalls = {drawFocusRingOver, menuItemEnabled};

const RequesterUpcalls kRequesterUpcalls = {desktopShown, desktopChooseButton, desktopFileRequest, desktopFontRequest,
                                            desktopColourRequest};

const MenuUpcalls kMenuUpcalls = {queueAction, Target::of};

// The seventeen hooks are matched to ClassesUpcalls fields by position alone, so inserting or
// reordering one quietly rewires the others.
const ClassesUpcalls kClassesUpcalls = {
    processNextAction, updateTooltip,       hoveredAt,      settleFocus,  canHoldFocus,  disabledChain,
    deliverInput,      focusMoved,          focusStep,      initialFocus, desktopInput,  desktopOutput,
    desktopRearm,      desktopSleepChanged, setLinkPointer, putSelection, takeSelection,
};

const A11yUpcalls kA11yUpcalls = {desktopWindows, desktopPlace, desktopBusOnDisplay};

// desktopClock returns false unless the desktop is in mode 1 with a presenter. desktopWakeAfter
// replaces any pending one-shot tooltip timer, and a delay of 0 only cancels it.
const InteractUpcalls kInteractUpcalls = {desktopClock, desktopWakeAfter};

} // namespace tk
