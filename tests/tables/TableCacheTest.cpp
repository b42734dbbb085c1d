/*
 * Exercises the table container that fetches missing rows through a query function and keeps the
 * ones it gets. Rows can also be added by hand, and iteration follows key order whatever the order
 * of insertion.
 */
#include "tables/TableCache.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Only a found row is kept: 5 is asked for once, 11 twice. ContainsKeyWithCache never asks, and
// TryGetValue turns the exception for 13 into a null row.
TEST(TableCache, AsksForARowOnceButForAMissingOneEveryTime) {
    TableCache<uint32_t, int> table("IG_t");
    std::vector<uint32_t> asked;
    table.SetQueryFunction([&](const std::string&, uint32_t key) -> RowPointer {
        asked.push_back(key);
        if (key == 13)
            throw std::runtime_error("unlucky");
        return key < 10 ? std::make_shared<int>(key) : nullptr;
    });

    EXPECT_FALSE(table.ContainsKeyWithCache(5));
    EXPECT_EQ(table.Find(5), table[5]);
    EXPECT_TRUE(table.ContainsKeyWithCache(5));
    EXPECT_FALSE(table.ContainsKey(11));
    EXPECT_THROW(table[11], std::out_of_range);
    EXPECT_FALSE(table.TryGetValue(13));
    EXPECT_THAT(asked, ElementsAre(5, 11, 11, 13));
    EXPECT_EQ(table.Count(), 1);
}

TEST(TableCache, FindTakesOnlyPositiveIdsWhereTryGetValueTakesAnyKey) {
    TableCache<uint32_t, int> narrow("IG_t");
    for (const uint32_t key : {0u, 5u, 0x8000'0000u}) {
        narrow.Add(key, MakeShared<int>());
        EXPECT_TRUE(narrow.TryGetValue(key));
        EXPECT_EQ(static_cast<bool>(narrow.Find(key)), key == 5);
    }
    // Cut to 32 bits this id would become 5, which is in the table, so the range must be checked
    // before the key is narrowed.
    EXPECT_FALSE(narrow.Find((int64_t{1} << 32) + 5));

    TableCache<int64_t, int> wide({{4'000'000'000, MakeShared<int>()}}, "IG_t");
    EXPECT_TRUE(wide.Find(int64_t{4'000'000'000}));
}

TEST(TableCache, WalksInKeyOrderAndNoticesChanges) {
    TableCache<int64_t, int> table("IG_t");
    for (const int key : {7, -2, 3})
        table.Add(key, MakeShared<int>(key * 10));
    EXPECT_THROW(table.Add(3, MakeShared<int>()), std::invalid_argument);
    EXPECT_THAT(table.Keys().ToVector(), ElementsAre(-2, 3, 7));
    EXPECT_EQ(*table.Values().Find([](const Shared<int>& row) { return *row > 0; }), 30);

    // Removing a row makes the running iteration invalid, and it must throw instead of carrying
    // on.
    const auto removeWhileWalking = [&] {
        for (const auto& [key, row] : table)
            table.Remove(key);
    };
    EXPECT_THROW(removeWhileWalking(), std::logic_error);
}

} // namespace
