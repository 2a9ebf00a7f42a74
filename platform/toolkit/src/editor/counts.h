// A sequence of counts (characters per line, rows per line) with prefix sums
// and searches by sum in logarithmic time, so a position deep in a long text
// is found without walking the lines before it. Changing one count is
// logarithmic; inserting or removing counts rebuilds the tree (linear).
#pragma once

#include <cstddef>
#include <vector>

namespace tk::editor {

class Counts {
public:
    void assign(std::vector<long> values);
    size_t size() const { return values_.size(); }
    long at(size_t index) const { return values_[index]; }
    void set(size_t index, long value);
    // Replaces `removed` counts from `index` by `inserted`.
    void splice(size_t index, size_t removed, const std::vector<long> &inserted);
    // The sum of the counts before `index`.
    long before(size_t index) const;
    long total() const { return before(values_.size()); }
    // The index whose range holds `sum` (before(i) <= sum < before(i + 1)),
    // clamped to the last index.
    size_t find(long sum) const;

private:
    void build();
    std::vector<long> values_, tree_; // tree_: a Fenwick tree, 1-based
};

} // namespace tk::editor
