// The Textentry: its definition and its tables.
#include "class_tables.h"

#include "../textentry.h"

using namespace fl_rows;

namespace {

// The attributes of the Textentry ("String.mui")
AttributeRow kTextentryAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::StringAccept, "Accept", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::StringReject, "Reject", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::StringSecret, "Password", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::StringAcknowledge, "Acknowledge", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::StringAdvanceOnCR, "AdvanceOnCR", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::StringContents, "Text", TEXT, nullptr, 0, EVERY, S | G | N | FIXED | LINE},
    {tk::attr::StringMaxLen, "MaxLen", NUMBER, nullptr, 0, 0, I},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 4, 0, FIXED},
    {tk::attr::StringCursorPos, "CursorPos", NUMBER, nullptr, 0, 0, S | G},
    {},
};

// The methods of the Textentry ("String.mui")
const MethodRow kTextentryMethods[] = {
    {tk::method::StringCut, "Cut", {}},
    {tk::method::StringCopy, "Copy", {}},
    {tk::method::StringPaste, "Paste", {}},
    {tk::method::StringUndo, "Undo", {}},
    {tk::method::StringRedo, "Redo", {}},
    {tk::method::StringInsert, "Insert", {text(), implicit(0)}},
    {fl_method::TextentryMark, "Mark", {number(), number()}},
    {fl_method::TextentryMarkNone, "MarkNone", {}},
    {fl_method::TextentryMarkAll, "MarkAll", {}},
    {fl_method::TextentryGetSelection, "GetSelection", {}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kTextentryHandlers[] = {
    {fl_method::TextentryMark, fl_textentry_mark},
    {fl_method::TextentryMarkAll, fl_textentry_mark},
    {fl_method::TextentryMarkNone, fl_textentry_mark},
    {fl_method::TextentryGetSelection, fl_textentry_get_selection},
    {},
};

} // namespace

const FlClassDef fl_textentry_class = {
    .number = FL_CLASS_TEXTENTRY,
    .registry = {"String.mui", "Textentry", 0, kTextentryAttributes, kTextentryMethods, YES, FL_KIND_LINE_TEXT,
                 kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .textTag = tk::attr::StringContents,
    .handlers = kTextentryHandlers,
    .layerClass = "String.mui",
    .privateClass = 21,
};
