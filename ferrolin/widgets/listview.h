// The rows of a Listview built from its description's columns and items.
#pragma once

namespace tk { struct Object; }
struct FlRecord;

// A new list object holding the listview record's rows; null on failure.
tk::Object *fl_build_list_of(FlRecord *listview);
