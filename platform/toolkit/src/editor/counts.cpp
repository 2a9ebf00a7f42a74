/*
 * Keeps plain counts alongside a 1-based Fenwick tree. set patches the tree in logarithmic time,
 * while assign and splice rebuild it in linear time. before and find read only the tree.
 */
#include "editor/counts.h"

namespace tk::editor {

void Counts::assign(std::vector<long> values)
{
    values_ = std::move(values);
    build();
}

void Counts::build()
{
    // The build is linear: each node adds its finished sum into its parent, i plus its lowest set
    // bit, where ~i + 1 is i's two's-complement negation. Example: node 6 has lowest bit 2, so it
    // feeds node 8.
    tree_.assign(values_.size() + 1, 0);
    for (size_t i = 1; i <= values_.size(); ++i) {
        tree_[i] += values_[i - 1];
        const size_t parent = i + (i & (~i + 1));
        if (parent <= values_.size()) tree_[parent] += tree_[i];
    }
}

void Counts::set(size_t index, long value)
{
    const long delta = value - values_[index];
    if (delta == 0) return;
    values_[index] = value;
    // Tree index is value index plus one; each step climbs to the next node whose range covers
    // this value.
    for (size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

void Counts::splice(size_t index, size_t removed, const std::vector<long> &inserted)
{
    values_.erase(values_.begin() + long(index), values_.begin() + long(index + removed));
    values_.insert(values_.begin() + long(index), inserted.begin(), inserted.end());
    build();
}

long Counts::before(size_t index) const
{
    long sum = 0;
    // Stripping the lowest bit each time sums disjoint ranges. Example: index 6 sums tree[6]
    // (values 4..5) and tree[4] (values 0..3).
    for (size_t i = index; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
}

size_t Counts::find(long sum) const
{
    if (values_.empty()) return 0;
    size_t pos = 0, step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2)
        if (pos + step < tree_.size() && tree_[pos + step] <= sum) {
            pos += step;
            sum -= tree_[pos];
        }
    return pos < values_.size() ? pos : values_.size() - 1;
}

} // namespace tk::editor
