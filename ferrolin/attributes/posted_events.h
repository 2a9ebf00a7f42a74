// The events the plugin posts for its notification records. Each posted
// event is a small record of its own that carries the value the attribute
// had when it fired (handed over by the widget layer with the return id, or
// read when the layer handed the id over), so the script sees the value of
// each firing even when the widget changes again before the host delivers it.
#pragma once

#include "../core/records.h"
#include "toolkit/base.h"

#include <cstdint>

// What travelled with an event: the attribute's value (a copy of its text
// when the attribute is a text) and the record's extra word.
struct FlTriggerValue {
    tk::Word raw;
    uint32_t extra;
    char *text; // owned, or null
};

// The attribute's value as the widget holds it now (0 without an object).
tk::Word fl_notification_value(const FlNotification *notification);
// Whether the attribute's value is a pointer to a text the widget owns.
bool fl_notification_is_text(const FlNotification *notification);
// Whether the layer hands the value that fired with the return id: a number
// of a state the script can Get, which the class does not read its own way
// (a text is copied when posted instead, as the pointer may not outlive the
// input that fired it; an event-only row is read when posted).
bool fl_value_travels(const FlNotification *notification);
// Posts the host event of a notification with the value that came with its
// return id (`carried`), or without one the value read now. 0, or 1000.
int fl_post_notification(FlNotification *notification, const tk::Word *carried);
// The posted record the host delivers, taken out of the pending list, or
// null when `record` is no posted record. Records posted before it that are
// still pending were dropped by the host unseen and are freed here.
// The caller frees the answer with fl_free_posted.
struct FlPostedEvent *fl_take_posted(void *record);
FlNotification *fl_posted_notification(const FlPostedEvent *posted);
const FlTriggerValue *fl_posted_value(const FlPostedEvent *posted);
void fl_free_posted(FlPostedEvent *posted);
// Drops the queued events of a notification about to be freed, and their records.
void fl_cancel_posted(FlNotification *notification);
