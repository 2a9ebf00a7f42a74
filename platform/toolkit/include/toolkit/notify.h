// Notifications: "when attribute A of this object takes value V, send this
// method to that object". Classes report changes of their attributes with
// changed() or pulse(); the layer fires the matching notifications.
#pragma once

#include "toolkit/api.h"
#include "toolkit/object.h"

namespace tk {

// Installing and removing notifications are methods of every object
// (methods.h), sent with doMethod:
//
// Notify (attribute, trigger, destination, count, method, args...): when
// `attribute` of the object takes `trigger` (any value with kEveryTime),
// the `count` words from `method` on are sent as a method to `destination`.
// The words are copied; `count` must be 1 to 64. Answers 1, or 0 for a bad
// count or a null or disposed object. The destination is an object, or
// kNotifySelf, kNotifyWindow, kNotifyApplication or kNotifyParent, resolved
// each time the notification fires; when it resolves to no live object
// nothing is sent. An argument kTriggerValue is replaced by the new value,
// kNotTriggerValue by its negation. The records of an object fire in the
// order they were installed; one installed while the attribute's records
// fire waits for the next change. A notification is dropped with its
// object, and with the object it names as destination when that one is
// disposed.
//
// KillNotify (attribute) and KillNotifyObj (attribute, destination) remove
// the object's notifications on that attribute (to that destination) and
// answer how many. Any of them may be removed from inside a notification
// that fires, the firing one included: a removed record sends nothing more.
//
// What a notification sends runs inside the change that fired it, on the
// caller's thread: it may set attributes (which may notify in turn), send
// methods, install and remove notifications, and dispose objects, its
// source and destination included; the rest of the source's records are
// then skipped.

// Reports that an attribute now has `value`. Classes call it only when the
// value really changed. `quiet` silences it (a no-notify item before it in
// the same Set). Inside a Set the notifications fire when the whole list is
// applied, in the order the changes were reported, once per attribute with
// its final value. A null or disposed object reports nothing.
TK_API void changed(Object *object, Word attribute, Word value, bool quiet = false);
// Reports an event attribute (close request, pressed, double click, menu
// trigger, acknowledge): it notifies on every occurrence, even when the value
// is the same as last time.
inline void pulse(Object *object, Word attribute, Word value, bool quiet = false)
{
    changed(object, attribute, value, quiet);
}

// Notifications may set attributes that fire further notifications; chains
// deeper than this are cut (a cycle of event attributes would never end).
constexpr int kMaxNotifyDepth = 64;

} // namespace tk
