// The rows of a list: entries with their marks, kept in blocks of a few
// hundred so that inserting or removing a row moves only its block's rows and
// the blocks' start numbers, and finding row i halves the blocks: none of it
// walks the rows that are not touched. The number of marked rows is kept, so
// asking whether any is marked costs nothing.
#pragma once

#include "toolkit/base.h"

#include <algorithm>
#include <vector>

namespace tk {

struct ListRow {
    Word entry = 0;
    bool selected = false;
};

// The rows a listview's clicks leave behind: the anchor a Shift-click marks
// from and the last clicked row (a second click on it soon is a double
// click); -1 for none. The list keeps them and moves them with their entries.
struct ListClicks {
    long anchor = -1;
    long last = -1;
};

// What stands at a window point of a list: the row (-1: none), the column
// (-1: none) and whether the point is on the title row.
struct ListHit {
    long row = -1;
    int column = -1;
    bool title = false;
};

class ListRows {
public:
    long size() const { return count_; }
    bool empty() const { return count_ == 0; }
    long selectedCount() const { return selected_; }

    const ListRow &at(long i) const { return const_cast<ListRows *>(this)->slot(i); }
    Word entry(long i) const { return at(i).entry; }
    bool selected(long i) const { return at(i).selected; }
    void select(long i, bool on)
    {
        ListRow &r = slot(i);
        if (r.selected != on) selected_ += on ? 1 : -1;
        r.selected = on;
    }

    void insert(long i, const ListRow &row)
    {
        if (blocks_.empty()) blocks_.emplace_back(), starts_.push_back(0);
        size_t b = i >= count_ ? blocks_.size() - 1 : blockOf(i);
        std::vector<ListRow> &block = blocks_[b];
        block.insert(block.begin() + (i - starts_[b]), row);
        ++count_;
        selected_ += row.selected ? 1 : 0;
        if (block.size() > kMaxBlock) {
            // The new block gets room for a full block at once: growing it row by row would
            // reallocate it, and each large allocation makes the allocator tidy its free lists.
            std::vector<ListRow> upper;
            upper.reserve(kMaxBlock + 1);
            upper.assign(block.begin() + kMaxBlock / 2, block.end());
            block.resize(kMaxBlock / 2);
            blocks_.insert(blocks_.begin() + long(b) + 1, std::move(upper));
            starts_.insert(starts_.begin() + long(b) + 1, 0);
        }
        renumber(b);
    }

    ListRow erase(long i)
    {
        const size_t b = blockOf(i);
        std::vector<ListRow> &block = blocks_[b];
        const ListRow row = block[size_t(i - starts_[b])];
        block.erase(block.begin() + (i - starts_[b]));
        --count_;
        selected_ -= row.selected ? 1 : 0;
        if (block.empty() && blocks_.size() > 1) {
            blocks_.erase(blocks_.begin() + long(b));
            starts_.erase(starts_.begin() + long(b));
        }
        renumber(b == 0 ? 0 : b - 1);
        return row;
    }

    // All rows in order, leaving the store empty.
    std::vector<ListRow> takeAll()
    {
        std::vector<ListRow> all;
        all.reserve(size_t(count_));
        for (std::vector<ListRow> &block : blocks_) all.insert(all.end(), block.begin(), block.end());
        blocks_.clear();
        starts_.clear();
        count_ = selected_ = 0;
        return all;
    }
    // Puts rows in order in place of the store's.
    void assign(const std::vector<ListRow> &rows)
    {
        blocks_.clear();
        starts_.clear();
        count_ = selected_ = 0;
        for (size_t at = 0; at < rows.size(); at += kMaxBlock / 2) {
            const size_t end = std::min(rows.size(), at + kMaxBlock / 2);
            starts_.push_back(long(at));
            blocks_.emplace_back(rows.begin() + long(at), rows.begin() + long(end));
        }
        count_ = long(rows.size());
        for (const ListRow &r : rows) selected_ += r.selected ? 1 : 0;
    }

private:
    static constexpr size_t kMaxBlock = 512;
    std::vector<std::vector<ListRow>> blocks_;
    std::vector<long> starts_; // the row number of each block's first row
    long count_ = 0, selected_ = 0;

    size_t blockOf(long i) const
    {
        return size_t(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
    }
    ListRow &slot(long i)
    {
        const size_t b = blockOf(i);
        return blocks_[b][size_t(i - starts_[b])];
    }
    void renumber(size_t from)
    {
        for (size_t b = from; b < blocks_.size(); ++b)
            starts_[b] = b == 0 ? 0 : starts_[b - 1] + long(blocks_[b - 1].size());
    }
};

} // namespace tk
