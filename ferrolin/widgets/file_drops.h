// Files dropped on a widget that is a drop target: the names go to the
// script with the widget's DropFile notification.
#pragma once

namespace tk {
struct Object;
struct DropMessage;
} // namespace tk
struct FlRecord;

// When the record asked for DropFile: keeps the dropped paths with its
// notification (each at most 1024 characters, each ended by a zero byte, a
// last zero byte ending the list; the previous list is freed), the place as
// x * 65536 + y, and pulses DropFile on the object. Without memory the drop
// is lost, as a person would see nothing happen.
void fl_post_drop(FlRecord *record, tk::Object *object, const tk::DropMessage *drop);
