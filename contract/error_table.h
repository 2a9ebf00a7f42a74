// A plugin's error messages as a table of rows, one per custom error id of the plugin,
// registered with the host at start in the table's order. C++ only: both plugins are.
#pragma once

#include "kestrune.h"

#include <cstddef>

// One message: the plugin's own id for it (an index into its table of host ids) and its text.
template <typename Id> struct KsErrorRow {
    Id id;
    const char *text;
};

// Registers every row's text and files the custom error id the host answers under the
// row's id. The table has a row for every id: `ids` and `rows` have the same length.
template <typename Row, std::size_t N>
void ks_register_errors(const KsSystemServices &system, const Row (&rows)[N], int (&ids)[N])
{
    for (const Row &row : rows) ids[row.id] = system.registerError(row.text);
}
