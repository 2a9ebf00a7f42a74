// Posted events of notification records: one small record per event, kept
// in posting order until the host delivers it (the converter takes it) or it
// is known to be dropped. The host delivers in posting order, so records ahead
// of a delivered one were dropped without a handler; the notification's own
// freeing cancels the rest.
#include "posted_events.h"

#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "set_get.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

#include <cstring>

struct FlPostedEvent {
    FlPostedEvent *next;
    FlNotification *notification;
    FlTriggerValue value;
};

namespace {

// Pending records, oldest first.
FlPostedEvent *g_head = nullptr;
FlPostedEvent **g_tail = &g_head;

void unlink(FlPostedEvent **link)
{
    FlPostedEvent *p = *link;
    *link = p->next;
    if (g_tail == &p->next) g_tail = link;
}

char *copy_text(const char *text)
{
    const size_t size = std::strlen(text) + 1;
    auto *copy = static_cast<char *>(fl_system().allocMem(size, 0, "mntext"));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

} // namespace

tk::Word fl_notification_value(const FlNotification *n)
{
    const FlRecord *record = n->element;
    if (!record->object || !n->row) return 0;
    // The class's own reading: a menu item's check mark, a toolbar button's state from its bar, a pen's RGB.
    tk::Word value = 0;
    if (const auto own = fl_class_def(record->classRow).rawValue; own && own(n, &value)) return value;
    return tk::getOr(record->object, fl_layer_tag(record->classRow, n->row->tag), 0);
}

bool fl_notification_is_text(const FlNotification *n)
{
    return n->row && (n->row->tag == tk::attr::StringContents || n->row->tag == tk::attr::StringAcknowledge);
}

bool fl_value_travels(const FlNotification *n)
{
    // Only a state the script can also Get, or an event whose pulse carries its
    // data: another event-only row (a pulse, a press point) reports what the
    // attribute reads afterwards, as it always has.
    if (n->row && (n->row->access & FL_ACCESS_CARRIED)) return true;
    return n->row && (n->row->access & FL_ACCESS_GET) && !fl_notification_is_text(n) &&
           !fl_class_def(n->element->classRow).rawValue;
}

int fl_post_notification(FlNotification *n, const tk::Word *carried)
{
    auto *p = static_cast<FlPostedEvent *>(fl_system().allocMem(sizeof(FlPostedEvent), 1, "mnevent"));
    if (!p) return KS_ERR_MEMORY;
    p->notification = n;
    p->value.raw = carried ? *carried : fl_notification_value(n);
    p->value.extra = n->extra;
    if (fl_notification_is_text(n) && p->value.raw) {
        p->value.text = copy_text(reinterpret_cast<const char *>(p->value.raw));
        if (!p->value.text) {
            fl_system().freeMem(p);
            return KS_ERR_MEMORY;
        }
    }
    if (int err = fl_system().postEvent(fl.eventType, p)) {
        fl_free_posted(p);
        return err;
    }
    *g_tail = p;
    g_tail = &p->next;
    return 0;
}

FlPostedEvent *fl_take_posted(void *record)
{
    for (FlPostedEvent **link = &g_head; *link; link = &(*link)->next) {
        if (*link != record) continue;
        // Everything ahead of it was dropped by the host.
        while (g_head != record) {
            FlPostedEvent *dropped = g_head;
            unlink(&g_head);
            fl_free_posted(dropped);
        }
        FlPostedEvent *p = g_head;
        unlink(&g_head);
        return p;
    }
    return nullptr;
}

FlNotification *fl_posted_notification(const FlPostedEvent *p) { return p->notification; }

const FlTriggerValue *fl_posted_value(const FlPostedEvent *p) { return &p->value; }

void fl_free_posted(FlPostedEvent *p)
{
    if (p->value.text) fl_system().freeMem(p->value.text);
    fl_system().freeMem(p);
}

void fl_cancel_posted(FlNotification *n)
{
    for (FlPostedEvent **link = &g_head; *link;) {
        FlPostedEvent *p = *link;
        if (p->notification != n) {
            link = &p->next;
            continue;
        }
        if (fl.hostEvents) fl_system().cancelEvents(fl.eventType, p);
        unlink(link);
        fl_free_posted(p);
    }
}
