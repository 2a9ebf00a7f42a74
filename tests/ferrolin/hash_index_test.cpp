// The hash index on its own: many entries filed, found and taken out, hashes
// shared by several entries, growth and shrinking of the slot array, a failed
// growth, and entries filed again after removal.
#include "../../ferrolin/core/hash_index.h"
#include "plugin_fixture.h"

#include <algorithm>
#include <vector>

namespace {

class HashIndexTest : public PluginTest {
protected:
    struct Item {
        FlHashLink link{};
        uint32_t hash = 0;
    };

    // The entries filed under `hash`, in the order the index answers them.
    std::vector<Item *> under(uint32_t hash) const
    {
        std::vector<Item *> found;
        size_t cursor = 0;
        while (void *entry = fl_hash_next(&index, hash, &cursor)) found.push_back(static_cast<Item *>(entry));
        return found;
    }
    // Whether every item of `items` is found under its hash exactly when `filed` says so.
    void expect_filed(std::vector<Item> &items, const std::vector<bool> &filed) const
    {
        for (size_t i = 0; i < items.size(); i++) {
            const std::vector<Item *> found = under(items[i].hash);
            const bool there = std::find(found.begin(), found.end(), &items[i]) != found.end();
            ASSERT_EQ(there, bool(filed[i])) << "item " << i;
            for (Item *f : found) ASSERT_EQ(f->hash, items[i].hash) << "item " << i << ": only its own hash answers";
        }
    }

    FlHashIndex index = {nullptr, 0, 0, "testindex"};
};

TEST_F(HashIndexTest, ManyEntriesFiledFoundAndTakenOut)
{
    constexpr size_t n = 20000;
    std::vector<Item> items(n);
    for (size_t i = 0; i < n; i++) {
        items[i].hash = fl_hash_bytes(FL_HASH_START, &i, sizeof i);
        ASSERT_EQ(fl_hash_link(&index, &items[i].link, &items[i], items[i].hash), 0);
    }
    EXPECT_EQ(index.count, n);
    EXPECT_GE(index.capacity * 3, index.count * 4) << "at most three quarters full";
    EXPECT_EQ(index.capacity & (index.capacity - 1), 0u) << "a power of two";
    EXPECT_EQ(host.held.size(), 1u) << "one slot array";
    std::vector<bool> filed(n, true);
    expect_filed(items, filed);

    // Every other one out, from the middle on, then those filed again.
    for (size_t i = n / 2; i < n; i += 2) {
        fl_hash_unlink(&index, &items[i].link);
        filed[i] = false;
    }
    fl_hash_unlink(&index, &items[n / 2].link); // taken out already: nothing happens
    EXPECT_EQ(index.count, n - n / 4);
    expect_filed(items, filed);
    for (size_t i = n / 2; i < n; i += 2) {
        ASSERT_EQ(fl_hash_link(&index, &items[i].link, &items[i], items[i].hash), 0);
        filed[i] = true;
    }
    expect_filed(items, filed);

    // All out: the array shrinks on the way and goes back to the host at the end.
    const size_t full = index.capacity;
    for (size_t i = 0; i < n - 10; i++) fl_hash_unlink(&index, &items[i].link);
    EXPECT_LT(index.capacity, full / 8) << "the array shrank";
    EXPECT_GE(index.capacity * 3, index.count * 4);
    std::fill(filed.begin(), filed.end() - 10, false);
    expect_filed(items, filed);
    for (size_t i = n - 10; i < n; i++) fl_hash_unlink(&index, &items[i].link);
    EXPECT_EQ(index.count, 0u);
    EXPECT_EQ(index.slots, nullptr);
    EXPECT_TRUE(host.held.empty());
}

TEST_F(HashIndexTest, SharedHashesAndNeighbouringStarts)
{
    // Hashes in few values and in runs of neighbours make long probe runs whose
    // removal from the middle must leave every later entry reachable.
    constexpr size_t n = 600;
    std::vector<Item> items(n);
    std::vector<bool> filed(n, true);
    for (size_t i = 0; i < n; i++) {
        items[i].hash = i % 3 == 0 ? 7u : uint32_t(i % 40);
        ASSERT_EQ(fl_hash_link(&index, &items[i].link, &items[i], items[i].hash), 0);
    }
    EXPECT_EQ(under(7).size(), size_t(n / 3 + n / 40 - n / 120)) << "every entry under 7, and only those";
    expect_filed(items, filed);
    for (size_t i = 0; i < n; i += 5) {
        fl_hash_unlink(&index, &items[i].link);
        filed[i] = false;
        if (i % 50 == 0) expect_filed(items, filed);
    }
    expect_filed(items, filed);

    // Moving an entry to another hash files it there only.
    Item &moved = items[1];
    fl_hash_move(&index, &moved.link, 12345u);
    EXPECT_EQ(under(12345u), std::vector<Item *>{&moved});
    const std::vector<Item *> old = under(1);
    EXPECT_EQ(std::find(old.begin(), old.end(), &moved), old.end());
    moved.hash = 12345u;
    expect_filed(items, filed);
    for (Item &item : items) fl_hash_unlink(&index, &item.link);
    EXPECT_EQ(index.count, 0u);
    EXPECT_TRUE(host.held.empty());
}

TEST_F(HashIndexTest, FailedGrowthFilesNothing)
{
    std::vector<Item> items(13);
    for (size_t i = 0; i < 12; i++) ASSERT_EQ(fl_hash_link(&index, &items[i].link, &items[i], uint32_t(i)), 0);
    EXPECT_EQ(index.capacity, 16u);
    host.failAllocation = 1; // the 13th would need 32 slots
    EXPECT_EQ(fl_hash_link(&index, &items[12].link, &items[12], 12u), KS_ERR_MEMORY);
    EXPECT_EQ(items[12].link.entry, nullptr);
    EXPECT_EQ(index.count, 12u);
    EXPECT_TRUE(under(12u).empty());
    fl_hash_unlink(&index, &items[12].link); // never filed: nothing happens
    EXPECT_EQ(index.count, 12u);
    ASSERT_EQ(fl_hash_link(&index, &items[12].link, &items[12], 12u), 0);
    EXPECT_EQ(under(12u), std::vector<Item *>{&items[12]});
    for (Item &item : items) fl_hash_unlink(&index, &item.link);
    EXPECT_TRUE(host.held.empty());
}

} // namespace
