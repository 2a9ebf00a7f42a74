/*
 * Delivers notifications. When an attribute of an object changes, changed() walks the object's
 * NotifyRecords and picks those whose attribute and trigger match. For each, send() resolves the
 * destination and calls doMethodA with the record's message, after filling in the trigger
 * placeholders. Records are never freed while their object is firing: killing and forgetting only
 * mark them removed, and compact() frees them once the firing count returns to zero. Changes made
 * inside a Set are collected in pendingChanges, and doMethodA reports them after the whole list is
 * applied. world().notify.sources maps each explicit destination to the objects aiming at it, so
 * forgetTarget can strip those records when the target goes.
 */
#include "toolkit/notify.h"

#include "base/notify.h"
#include "class_support.h"
#include "world.h"
#include "upcalls.h"

namespace tk {

void reapZombies(); // object.cpp

namespace {

// Turns the four symbolic destinations into objects around the source, and takes any other word as
// an object address. windowOf, applicationOf or the parent may be null, and send() then drops the
// message through isAlive.
Object *resolveDestination(Object *source, Word destination)
{
    switch (destination) {
    case kNotifySelf: return source;
    case kNotifyWindow: return windowOf(source);
    case kNotifyApplication: return applicationOf(source);
    case kNotifyParent: return source->parent;
    default: return reinterpret_cast<Object *>(destination);
    }
}

// Frees the records marked removed and keeps the others in their order. Callers run it only when
// firing is zero, because a firing loop may still be indexing the list.
void compact(Object *object)
{
    std::vector<NotifyRecord *> kept;
    for (NotifyRecord *r : object->notifications) {
        if (r->removed)
            delete r;
        else
            kept.push_back(r);
    }
    object->notifications.swap(kept);
}

void send(Object *source, const NotifyRecord &record, Word value)
{
    Object *destination = resolveDestination(source, record.destination);
    if (!isAlive(destination) || record.message.empty()) return;
    // Works on a copy, so the record keeps its placeholders for the next firing. Index 0 is the
    // method id and is never replaced. Example: {M, kTriggerValue, kNotTriggerValue} sent with
    // value 1 becomes {M, 1, 0}, then {M, 1, 0, 0} with the terminator.
    std::vector<Word> message(record.message);
    for (size_t i = 1; i < message.size(); ++i) {
        if (message[i] == kTriggerValue)
            message[i] = value;
        else if (message[i] == kNotTriggerValue)
            message[i] = !value;
    }
    message.push_back(0); // methods that read one word too many see 0
    doMethodA(destination, message.data());
}

// Keeps the source alive and counted while its records run.
struct FiringScope {
    Object *object;
    explicit FiringScope(Object *o) : object(o)
    {
        ++object->busy;
        ++object->firing;
        ++world().notify.depth;
    }
    // Unwinds in reverse order. Compaction waits for the outermost firing on this object to end,
    // so nested changed() calls never see a freed record. If the object was disposed meanwhile and
    // nothing else holds it, the zombie list is reaped.
    ~FiringScope()
    {
        --world().notify.depth;
        if (--object->firing == 0) compact(object);
        --object->busy;
        if (object->dead && object->busy == 0) reapZombies();
    }
};

} // namespace

// The upcall sees every change of a live object, quiet ones included. Notifications are skipped
// for quiet changes, deferred while a Set runs on the object, and dropped once the nesting depth
// reaches kMaxNotifyDepth.
void changed(Object *object, Word attribute, Word value, bool quiet)
{
    if (isAlive(object)) kBaseUpcalls.attributeChanged(object, attribute);
    if (quiet || !isAlive(object)) return;
    if (object->setDepth > 0) {
        // One report per attribute and Set, with its final value: a text
        // given twice in one list would otherwise report a freed copy.
        for (Object::Pending &p : object->pendingChanges)
            if (p.tag == attribute) {
                p.value = value;
                return;
            }
        object->pendingChanges.push_back(Object::Pending{attribute, value});
        return;
    }
    if (object->notifications.empty()) return;
    if (world().notify.depth >= kMaxNotifyDepth) return;
    FiringScope scope(object);
    // Records added while these run wait for the next change.
    const size_t count = object->notifications.size();
    // Stops as soon as one of the object's own notifications disposes it.
    for (size_t i = 0; i < count && !object->dead; ++i) {
        NotifyRecord *record = object->notifications[i];
        if (record->removed || record->attribute != attribute) continue;
        // A record with a specific trigger fires only when the new value equals it, while
        // kEveryTime matches any value.
        if (record->trigger != kEveryTime && record->trigger != value) continue;
        send(object, *record, value);
    }
}

// Fires one record directly, with the same depth limit and firing protection as changed(), but
// without matching attribute or trigger.
void fireRecord(Object *object, NotifyRecord *record, Word value)
{
    if (!isAlive(object) || record->removed) return;
    if (world().notify.depth >= kMaxNotifyDepth) return;
    FiringScope scope(object);
    send(object, *record, value);
}

Word addNotification(Object *object, Word attribute, Word trigger, Word destination, const Word *message, size_t count)
{
    // Answers 0, and stores nothing, for a gone object or an empty message.
    if (!isAlive(object) || !message || count == 0) return 0;
    NotifyRecord *record = new NotifyRecord;
    record->attribute = attribute;
    record->trigger = trigger;
    record->destination = destination;
    record->message.assign(message, message + count);
    object->notifications.push_back(record);
    // The stand-ins for self, window, application and parent are resolved when sent.
    if (destination > kNotifyParent) world().notify.sources[reinterpret_cast<Object *>(destination)].push_back(object);
    return 1;
}

// Marks records rather than deleting them, so a firing loop over the same list stays valid. A
// destination of 0 matches every record on the attribute, and records already marked are not
// counted again.
Word killNotifications(Object *object, Word attribute, Word destination)
{
    if (!isAlive(object)) return 0;
    Word removed = 0;
    for (NotifyRecord *r : object->notifications) {
        if (r->removed || r->attribute != attribute) continue;
        if (destination && r->destination != destination) continue;
        r->removed = true;
        ++removed;
    }
    if (object->firing == 0) compact(object);
    return removed;
}

void forgetTarget(Object *target)
{
    const Word destination = reinterpret_cast<Word>(target);
    auto sources = world().notify.sources.find(target);
    if (sources != world().notify.sources.end()) {
        // The list is moved out and erased before the walk, so changes to the map during it do no
        // harm. A source appears once per record it added, and the repeats find nothing left to
        // mark. Sources are checked with holds() rather than isAlive, so disposed objects that are
        // not yet freed lose their records too.
        const std::vector<Object *> objects = std::move(sources->second);
        world().notify.sources.erase(sources);
        for (Object *o : objects) {
            if (!world().objects.live.holds(o)) continue; // freed since it asked
            bool any = false;
            for (NotifyRecord *r : o->notifications)
                if (r->destination == destination && !r->removed) r->removed = any = true;
            if (any && o->firing == 0) compact(o);
        }
    }
    // Its own records go with it.
    for (NotifyRecord *r : target->notifications) r->removed = true;
    if (target->firing == 0) compact(target);
}

} // namespace tk
