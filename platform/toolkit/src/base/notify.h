// The notification records an object keeps, and the calls that add, remove
// and drop them. Programs install and remove notifications with the Notify,
// KillNotify and KillNotifyObj methods (methods.h); these are their insides.
#pragma once

#include "toolkit/notify.h"

#include <cstddef>
#include <vector>

namespace tk {

struct NotifyRecord {
    Word attribute = 0;
    Word trigger = 0;          // a value, or kEveryTime
    Word destination = 0;      // an Object*, or kNotifySelf/Window/Application/Parent
    std::vector<Word> message; // method id and arguments; kTriggerValue is replaced
    bool removed = false;      // killed while it was firing; dropped afterwards
};

// Adds a notification; the message words are copied. Answers 1.
Word addNotification(Object *object, Word attribute, Word trigger, Word destination, const Word *message, size_t count);
// Removes the notifications on an attribute (of one destination when
// `destination` is not 0). Answers the number removed.
Word killNotifications(Object *object, Word attribute, Word destination);
// Drops every notification of any object that targets `target`.
void forgetTarget(Object *target);

} // namespace tk
