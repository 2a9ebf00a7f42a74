// The queue of input actions: the robot's verbs, the desktop's events and
// the open menus put actions on it.
#pragma once

#include "toolkit/input.h"

namespace tk {

// Queues an action (the application's signal is raised); the verbs that
// queue each kind of action are the robot's (toolkit/robot.h).
void queueAction(const InputAction &action);

} // namespace tk
