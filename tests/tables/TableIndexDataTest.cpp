/*
 * Tests the index that finds single rows inside a table's JSON text without parsing all of it.
 * TableFiles writes a text and a matching index, SetIndexes() checks one against the other, and
 * GetObject() then cuts out and parses one row. Offsets and lengths count UTF-16 units while the
 * text is UTF-8, so the sample rows hold Korean and emoji to make the two counts differ.
 */
#include "tables/archive/TableIndexData.h"

#include "support/ExpectLog.h"
#include "support/TableFiles.h"
#include "tables/archive/TableLoaderEntity.h"
#include "tables/rows/InterfaceRows.h"

#include <gmock/gmock.h>

namespace {

using TableFiles::Keys;

// The key 4,000,000,000 fits 32 bits only when unsigned. Passing 3 as the last key creates a
// duplicate.
TableFiles::Table Words(int64_t lastKey = 1) {
    TableFiles::Table table;
    table.Add(3, R"({"szWord":"바보 😀😀 and a long plain tail"})");
    table.Add(4'000'000'000, R"({"szWord":"𠮷"})");
    table.Add(lastKey, R"({"szWord":"last"})");
    return table;
}

std::optional<std::string> WordOf(const TableIndexData& data, int64_t key) {
    const auto row = data.GetObject<_TABLE_BANNED_WORD>(key);
    return row ? std::optional(row->szWord) : std::nullopt;
}

TEST(TableIndexData, FindsRowsByUtf16OffsetsInEveryLayout) {
    const struct {
        std::string mark, header;
        Keys keys;
        int64_t lastKey;
    } layouts[] = {{"", "", Keys::Narrow, 1},
                   {"", std::string{0, 9, 0, 0, 9}, Keys::Narrow, 1},
                   {"", "", Keys::Wide, -(int64_t{1} << 40)},
                   {"\xEF\xBB\xBF", "", Keys::Narrow, 1}};
    for (const auto& layout : layouts) {
        const TableFiles::Table table = Words(layout.lastKey);
        const std::string text = layout.mark + table.Text();
        TableLoaderEntity entity{"PC_t", text, layout.header + TableFiles::Index(text, table.entries, layout.keys)};
        TableIndexData data;
        ASSERT_TRUE(data.SetIndexes(entity));
        EXPECT_EQ(data.GetIndexCount(), 3);
        EXPECT_EQ(WordOf(data, 3), "바보 😀😀 and a long plain tail");
        EXPECT_EQ(WordOf(data, 4'000'000'000), "𠮷");
        EXPECT_EQ(WordOf(data, layout.lastKey), "last");
        EXPECT_EQ(WordOf(data, 2), std::nullopt);
    }
}

TEST(TableIndexData, RefusesABrokenIndexAndLeavesTheTextForAFullParse) {
    const std::string text = Words().Text();
    const std::string sound = Words().Index();
    const std::string head = TableFiles::IndexHead(text, Keys::Narrow);
    // In order: the hash of another text, a stray leading byte, an empty index, three that are cut
    // short, a negative count, a count far beyond the data, and a key that appears twice.
    const std::pair<std::string, std::string> cases[] = {
        {TableFiles::Index("other", Words().entries), "[TableIndex] hash not equal. PC_t"},
        {"\x02" + sound, "[TableIndex] hash not equal. PC_t"},
        {"", "PC_t\n"},
        {std::string(3, '\0'), "PC_t\n"},
        {sound.substr(0, 9), "PC_t\n"},
        {sound.substr(0, sound.size() - 1), "PC_t\n"},
        {head + TableFiles::Bytes(int32_t{-1}), "PC_t\n"},
        {head + TableFiles::Bytes(int32_t{2'000'000'000}), "PC_t\n"},
        {Words(3).Index(), "PC_t\n"}};
    for (const auto& [index, complaint] : cases) {
        const ExpectLog expected(complaint);
        TableLoaderEntity entity{"PC_t", text, index};
        EXPECT_FALSE(TableIndexData().SetIndexes(entity));
        // A refused index must leave the text in the entity, since the caller still needs it to
        // parse the table as a whole.
        EXPECT_EQ(entity.buffer, text);
    }
}

TEST(TableIndexData, AnEntryThatMissesItsRowLosesOnlyThatRow) {
    TableFiles::Table table = Words();
    // A copy and not a reference, because the insert below may move the elements of the vector.
    const TableFiles::Entry last = table.entries.back();
    // Counted in UTF-16 units from the opening bracket, the first emoji takes units 15 and 16, so
    // this offset falls on its second half.
    constexpr int32_t kInsideEmoji = 16;
    // The index as a whole is sound, so it is accepted and each bad entry shows up only when its
    // key is asked for. Entry 14 lies within the text but starts behind the opening brace, so it
    // fails in parsing and not on its range.
    table.entries.insert(table.entries.end(), {{10, last.offset, last.length + 2},
                                               {11, -1, 5},
                                               {12, 9999, 5},
                                               {13, last.offset, -4},
                                               {14, last.offset + 1, last.length - 1},
                                               {15, kInsideEmoji, 4}});
    TableLoaderEntity entity{"PC_t", table.Text(), table.Index()};
    TableIndexData data;
    ASSERT_TRUE(data.SetIndexes(entity));
    for (int64_t key = 10; key <= 15; ++key)
        EXPECT_EQ(WordOf(data, key), std::nullopt) << key;
    EXPECT_EQ(WordOf(data, 1), "last");
}

} // namespace
