// The short names the rows of the attribute and method tables are written
// with: types and access bits of attribute rows, parameter slots of method
// rows.
#pragma once

#include "vocabulary.h"

namespace fl_rows {

// Short names so that each row reads like a line of the vocabulary.
constexpr uint32_t NUMBER = FL_TYPE_NUMBER, TEXT = FL_TYPE_TEXT, BOOLEAN = FL_TYPE_BOOLEAN, CHOICE = FL_TYPE_CHOICE,
                   COLOR = FL_TYPE_COLOUR, NUMBER_OR_NAME = FL_TYPE_NUMBER_OR_NAME, INVERTED = FL_TYPE_INVERTED_BOOLEAN,
                   PARAM = FL_TYPE_PARAM_NUMBER_OR_NAME, FLAGS = FL_TYPE_FLAG_SET, TREE_ENTRY = FL_TYPE_TREE_ENTRY,
                   ENTRY_UID = FL_TYPE_ENTRY_UID, ICON_FILE = FL_TYPE_ICON_FILE;
// Access bits for attribute rows; a row can combine several with |.
constexpr uint32_t I = FL_ACCESS_INIT, S = FL_ACCESS_SET, G = FL_ACCESS_GET, N = FL_ACCESS_NOTIFY,
                   FIXED = FL_ACCESS_FIXED, LINE = FL_ACCESS_SINGLE_LINE, REQ = FL_ACCESS_REQUIRED,
                   OWN = FL_ACCESS_OWN_CLASS_ONLY, BRUSH = FL_ACCESS_BRUSH_NUMBER, NUMGET = FL_ACCESS_NUMERIC_GET,
                   CARRIED = FL_ACCESS_CARRIED;
constexpr uint32_t EVERY = FL_TRIGGER_EVERY_TIME;

// Parameter slots, named as the vocabulary names them.
constexpr MethodParam number() { return {FL_PARAM_NUMBER, nullptr, 0}; }
// Each builder returns a MethodParam whose first field is the slot type, whose second is an
// EnumEntry table or null, and whose third is an integer that is 0 unless set.
constexpr MethodParam text() { return {FL_PARAM_TEXT, nullptr, 0}; }
// The slots that take a table keep `t` in the second field and leave the integer at 0.
constexpr MethodParam name(const EnumEntry *t) { return {FL_PARAM_NAME, t, 0}; }
constexpr MethodParam numberOrName(const EnumEntry *t) { return {FL_PARAM_NUMBER_OR_NAME, t, 0}; }
constexpr MethodParam flagNames(const EnumEntry *t) { return {FL_PARAM_FLAG_NAMES, t, 0}; }
constexpr MethodParam menuId() { return {FL_PARAM_MENU_ID, nullptr, 0}; }
constexpr MethodParam objectId() { return {FL_PARAM_OBJECT_ID, nullptr, 0}; }
constexpr MethodParam newId() { return {FL_PARAM_NEW_ID, nullptr, 0}; }
constexpr MethodParam treeNode(const EnumEntry *t) { return {FL_PARAM_TREE_NODE, t, 0}; }
constexpr MethodParam treeEntry(const EnumEntry *t) { return {FL_PARAM_TREE_ENTRY, t, 0}; }
constexpr MethodParam entryOrUid(const EnumEntry *t) { return {FL_PARAM_ENTRY_OR_UID, t, 0}; }
constexpr MethodParam columnTexts() { return {FL_PARAM_COLUMN_TEXTS, nullptr, 0}; }
constexpr MethodParam function() { return {FL_PARAM_FUNCTION, nullptr, 0}; }
constexpr MethodParam anyValue() { return {FL_PARAM_ANY_VALUE, nullptr, 0}; }
// The constant goes in the integer field and no table is set.
constexpr MethodParam implicit(intptr_t constant) { return {FL_PARAM_IMPLICIT, nullptr, constant}; }
// The text goes in the second field, the one that other slots use for their table.
constexpr MethodParam implicitText(const char *constant) { return {FL_PARAM_IMPLICIT, constant, 0}; }
// The result cells are implicit slots with an extra bit set to mark which cell.
constexpr MethodParam resultCell1() { return {FL_PARAM_IMPLICIT | FL_PARAM_RESULT_CELL_1, nullptr, 0}; }
constexpr MethodParam resultCell2() { return {FL_PARAM_IMPLICIT | FL_PARAM_RESULT_CELL_2, nullptr, 0}; }
// Adds the optional bit to any slot and keeps its table, but puts `def` in the integer field:
// optional(number(), 5) gives {FL_PARAM_NUMBER | FL_PARAM_OPTIONAL, nullptr, 5}.
constexpr MethodParam optional(MethodParam p, intptr_t def) { return {p.type | FL_PARAM_OPTIONAL, p.table, def}; }

} // namespace fl_rows
