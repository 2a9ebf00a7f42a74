// The list's own parts, which scripts reach only through whole lists: the
// block store of rows against a plain vector, the column format, and the
// memory given back after many rows go.
#include "classes/list_columns.h"
#include "classes/list_memory.h"
#include "classes/list_rows.h"
#include "toolkit/theme.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace tk;

// The ListRows block store is checked against a std::vector model over 20,000 seeded random steps.
// next() is a linear congruential generator, so every run takes the same steps, and (seed >> 8) %
// bound drops the low bits, which cycle fastest.
TEST(ListRows, InsertsRemovesAndMarksAsAVectorWould)
{
    ListRows rows;
    std::vector<ListRow> model;
    uint32_t seed = 12345;
    auto next = [&](uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    // Entries n are unique, so a wrong order shows up as a wrong entry. Of next(10)'s ten
    // outcomes, 0 to 5 insert, 6 and 7 erase, and 8 and 9 set or clear the mark. An empty model
    // always inserts, which keeps the bound for erase and select above zero.
    for (Word n = 1; n <= 20000; ++n) {
        const uint32_t what = next(10);
        if (what < 6 || model.empty()) {
            // The +1 lets an insert land after the last row too.
            const long at = long(next(uint32_t(model.size()) + 1));
            rows.insert(at, ListRow{n, false});
            model.insert(model.begin() + at, ListRow{n, false});
        } else if (what < 8) {
            const long at = long(next(uint32_t(model.size())));
            EXPECT_EQ(rows.erase(at).entry, model[size_t(at)].entry);
            model.erase(model.begin() + at);
        } else {
            const long at = long(next(uint32_t(model.size())));
            rows.select(at, what == 8);
            model[size_t(at)].selected = what == 8;
        }
    }
    ASSERT_EQ(rows.size(), long(model.size()));
    long marked = 0;
    for (size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(rows.entry(long(i)), model[i].entry) << "row " << i;
        ASSERT_EQ(rows.selected(long(i)), model[i].selected) << "row " << i;
        marked += model[i].selected ? 1 : 0;
    }
    EXPECT_EQ(rows.selectedCount(), marked);
    // takeAll must hand back every row and leave the store empty. assign then rebuilds it, and the
    // last entry and the mark count show that order and marks survived the round trip.
    std::vector<ListRow> all = rows.takeAll();
    EXPECT_EQ(all.size(), model.size());
    EXPECT_TRUE(rows.empty());
    rows.assign(all);
    EXPECT_EQ(rows.entry(long(model.size()) - 1), model.back().entry);
    EXPECT_EQ(rows.selectedCount(), marked);
}

TEST(ListColumns, FormatWordsAndHiddenColumns)
{
    // Columns split at commas, so the trailing comma yields a fourth, empty column. Words inside a
    // column split at spaces.
    const std::vector<ColumnFormat> c = parseColumnFormat("MINWIDTH=40px HIDDEN,PREPARSE=\033r BAR,H,");
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].minWidth, 40);
    EXPECT_TRUE(c[0].hidden);
    EXPECT_EQ(c[1].preparse, "\033r");
    EXPECT_TRUE(c[1].bar);
    EXPECT_FALSE(c[1].hidden);
    EXPECT_TRUE(c[2].hidden) << "H alone is a word for hidden";
    EXPECT_FALSE(c[3].hidden);
    // HIDDENX shows that words match whole. PREPARSE=H,H shows that the value after = is not a
    // word, while the lone H in the second column is one. A column past the end, or in an empty
    // format, is not hidden.
    const struct {
        const char *format;
        int column;
        bool hidden;
    } cases[] = {
        {"HIDDEN", 0, true},        {",HIDDEN", 1, true},      {",HIDDEN", 0, false}, {"HIDDENX", 0, false},
        {"BAR H", 0, true},         {"HIDDEN", 3, false},      {"", 0, false},        {"MINWIDTH=5px,BAR", 1, false},
        {"PREPARSE=H,H", 0, false}, {"PREPARSE=H,H", 1, true},
    };
    for (const auto &k : cases)
        EXPECT_EQ(formatColumnHidden(k.format, k.column), k.hidden) << k.format << " column " << k.column;
}

TEST(ListColumns, HiddenColumnsTakeNoRoomAndMinimumWidthsHold)
{
    const std::vector<ColumnFormat> c = parseColumnFormat(",HIDDEN,MINWIDTH=150px");
    // Three columns from x 10 across 200 pixels: the hidden one gets 0, the MINWIDTH one gets the
    // scaled 150, and the first takes what is left.
    const std::vector<ColumnSpan> spans = layoutColumns(c, 3, 10, 200);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[1].width, 0);
    EXPECT_EQ(spans[2].width, scaled(150));
    EXPECT_EQ(spans[0].width, 200 - scaled(150));
    EXPECT_EQ(spans[0].x, 10);
    EXPECT_EQ(spans[2].x, 10 + spans[0].width);
    // The hidden column has zero width and starts where column 2 starts, so that x must resolve to
    // column 2.
    EXPECT_EQ(columnAtX(spans, 10 + spans[0].width), 2) << "a hidden column is never under the pointer";
}

namespace {

// The pages of this process in memory (the second figure of /proc/self/statm).
long residentPages()
{
    // resident stays -1 when the file cannot be opened or does not parse into two numbers, which
    // the caller's ASSERT_GT on before catches.
    long size = 0, resident = -1;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = -1;
        std::fclose(f);
    }
    return resident;
}

} // namespace

// Each case frees the same pattern of blocks, then calls its give-back function. Resident pages
// must drop by more than 16 MB's worth, e.g. 4096 pages at a 4096-byte page.
TEST(ListMemory, ManyRowsOrALongTextFreedGiveTheirPagesBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator holds freed blocks in its own quarantine";
#endif
    struct Case {
        const char *what;
        void (*giveBack)();
    };
    const Case cases[] = {
        {"100,000 rows", [] { returnFreedMemory(100000); }},
        {"a text of 1 MB", [] { returnFreedText(size_t(1) << 20); }},
    };
    const long page = sysconf(_SC_PAGESIZE);
    for (const Case &c : cases) {
        // Row-sized blocks from the allocator's heap, written to, then freed but for one in every 256 (as
        // other blocks stay between a list's rows): the free runs between those are not the heap's end, so
        // freeing alone keeps their pages and only a pass over the free lists gives them back.
        std::vector<void *> blocks(200000), kept;
        for (void *&b : blocks) {
            b = std::malloc(128);
            ASSERT_NE(b, nullptr);
            std::memset(b, 1, 128);
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            if (i % 256 == 255)
                kept.push_back(blocks[i]);
            else
                std::free(blocks[i]);
        // before is read after the frees, so the drop counted is the giveBack call's alone.
        const long before = residentPages();
        c.giveBack();
        const long after = residentPages();
        // The kept blocks are freed only after the second reading, so the free runs stay walled in
        // while it is taken.
        for (void *b : kept) std::free(b);
        ASSERT_GT(before, 0);
        EXPECT_GT(before - after, (long(16) << 20) / page)
            << c.what << ": " << before << " pages before, " << after << " after";
    }
}
