// What every class definition file uses to write its rows besides the short
// names of core/table_rows.h: the masks of allowed parents and the named
// values more than one class shares.
#pragma once

#include "../../core/table_rows.h"
#include "../../core/tags.h"
#include "../../core/vocabulary.h"
#include "class_defs.h"

#include "toolkit/attributes.h"
#include "toolkit/editor.h"
#include "toolkit/htmlview.h"
#include "toolkit/methods.h"
#include "toolkit/tree.h"

namespace fl_rows {

// Allowed-parent masks.
constexpr uint32_t kUnderRoot = FL_KIND_ROOT;                                                                 // 0x1
constexpr uint32_t kUnderApplication = FL_KIND_APPLICATION | FL_KIND_DYNAMIC_ROOT;                            // 0x10002
constexpr uint32_t kUnderMenus = FL_KIND_APPLICATION | FL_KIND_MENUBAR | FL_KIND_MENU | FL_KIND_DYNAMIC_ROOT; // 0x1001A
constexpr uint32_t kUnderMenu = FL_KIND_MENU | FL_KIND_DYNAMIC_ROOT;                                          // 0x10010
constexpr uint32_t kUnderContainers =
    FL_KIND_WINDOW | FL_KIND_GROUP | FL_KIND_PAGEVIEW | FL_KIND_DYNAMIC_ROOT;                      // 0x12024
constexpr uint32_t kUnderGroupsAndPages = FL_KIND_GROUP | FL_KIND_PAGEVIEW | FL_KIND_DYNAMIC_ROOT; // 0x12020
constexpr uint32_t kUnderGroups = FL_KIND_GROUP | FL_KIND_DYNAMIC_ROOT;                            // 0x10020

constexpr uint32_t NO = 0, YES = 1; // the element collects its text

// Named values of more than one class.
inline const EnumEntry kItemTypeValues[] = {{"Normal", 0}, {"Toggle", 1}, {"Radio", 2}, {nullptr, 0}};
inline const EnumEntry kAlignValues[] = {{"Left", 0}, {"Right", 2}, {"Center", 1}, {nullptr, 0}};
inline const EnumEntry kActiveNames[] = {{"Active", -1}, {nullptr, 0}};
inline const EnumEntry kRemoveNames[] = {{"First", 0}, {"Active", -1}, {"Last", -2}, {nullptr, 0}};

} // namespace fl_rows
