// The format text a list or a tree gets from its column records.
#pragma once

#include <string>
#include <vector>

struct FlRecord;

// One segment per column, parted by commas, its words parted by blanks: the
// minimum width and HIDDEN (from the fourth toolkit generation on, which
// knows them), the alignment, and BAR when the owner asks for vertical rules.
std::string fl_column_format(const FlRecord *owner, const std::vector<const FlRecord *> &columns);
