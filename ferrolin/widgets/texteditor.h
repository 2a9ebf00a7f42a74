// The Texteditor's part in the plugin: its methods work on character offsets,
// which the editor turns into (column, line) positions and back, and a text
// set by the script marks the editor changed.
#pragma once

#include "toolkit/base.h"

struct FlMethodCall;
struct FlRecord;

// Mark, GetSelection, GetText, SetBold, SetItalic, SetUnderline, SetColor, GetXY.
int fl_texteditor_mark(FlMethodCall *call, bool *handled);
int fl_texteditor_get_selection(FlMethodCall *call, bool *handled);
int fl_texteditor_get_text(FlMethodCall *call, bool *handled);
int fl_texteditor_style(FlMethodCall *call, bool *handled);
int fl_texteditor_get_xy(FlMethodCall *call, bool *handled);

// After a Set list went to the editor: a new Text makes HasChanged true,
// unless the list was made without notifications.
void fl_texteditor_after_set(FlRecord *record, const tk::TagItem *list);
