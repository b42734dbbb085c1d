/*
 * Reads and writes records as JSON through the RECORD declarations below, and checks exact text,
 * error messages and who owns the objects that were read. Text read into an Item and written again
 * must come out unchanged, which makes field order and number format part of the contract. The
 * JsonValue tests look into parsed text without a record first, then read parts of it onto
 * records.
 */
#include "engine/json/Json.h"

#include "engine/Prelude.h"
#include "engine/json/JsonValue.h"

#include <gmock/gmock.h>

namespace {

enum class Grade : int32_t { Common, Rare };

struct Line {
    int32_t nID = 0;
    RECORD(Line, FIELDS(nID));
};

struct Item : Line {
    int64_t count = 0;
    uint32_t mask = 0;
    float rate = 0;
    Grade grade{};
    std::optional<std::string> name;
    SharedList<Shared<Line>> lines;
    SharedList<bool> flags;
    RawJson extra;
    DateTime expires;
    // Left out of the record's fields, so it is neither written nor read: a "cache" key in the
    // text leaves the 7 alone.
    int32_t cache = 7;
    DERIVED_RECORD(Item, Line, FIELDS(count, mask, rate, grade, name, lines, flags, extra),
                   FIELD_AS(expires, "expire-time"));
};

/// Names of each length that a key is compared by in a different way.
struct Names {
    int32_t a = 0;
    int32_t abcdefgh = 0;
    int32_t abcdefghi = 0;
    int32_t abcdefghijklmnop = 0;
    int32_t abcdefghijklmnopq = 0;
    RECORD(Names, FIELDS(a, abcdefgh, abcdefghi, abcdefghijklmnop, abcdefghijklmnopq));
};

// The base class lets a test check that a row made by the reader can hand out a shared pointer to
// itself.
struct Row : std::enable_shared_from_this<Row> {
    int32_t nID = 0;
    RECORD(Row, FIELDS(nID));
};

struct Table {
    SharedList<Shared<Row>> rows;
    SharedList<Shared<Item>> items;
    RECORD(Table, FIELDS(rows, items));
};

} // namespace

TEST(Json, WritesEveryFieldInOrderWithNullForUnset) {
    // The base record's nID comes first. An unset optional, list or raw value is written as null,
    // while a default date is written out as the first day of year 1.
    EXPECT_EQ(Json::Write(Item()), R"({"nID":0,"count":0,"mask":0,"rate":0,"grade":0,"name":null,"lines":null,)"
                                   R"("flags":null,"extra":null,"expire-time":"0001-01-01 00:00:00"})");
}

TEST(Json, RoundTripsExactly) {
    // Values sit at the edges: the greatest int64_t and uint32_t, and a float 0.1 that must not
    // grow the extra digits it would have as a double. The text has no spaces, since writing adds
    // none.
    const std::string text =
        R"({"nID":-5,"count":9223372036854775807,"mask":4294967295,"rate":0.1,"grade":1,"name":"\"한\\😀\n\u0001",)"
        R"("lines":[{"nID":1},null],"flags":[true,false],"extra":{"a":[1,"b"]},"expire-time":"2026-01-02 03:04:05"})";
    EXPECT_EQ(Json::Write(Json::Read<Item>(text)), text);
}

TEST(Json, PrefersTheExactKeyAndIgnoresWhatIsNoField) {
    // A key that differs only in case still finds its field, but the exact key wins whether it
    // comes before or after.
    EXPECT_EQ(Json::Read<Item>(R"({"NID":1})").nID, 1);
    EXPECT_EQ(Json::Read<Item>(R"({"nID":2,"NID":1})").nID, 2);
    EXPECT_EQ(Json::Read<Item>(R"({"NID":1,"nID":2})").nID, 2);
    EXPECT_EQ(Json::Read<Item>(R"({"cache":1,"unknown":[{}]})").cache, 7);
    // An empty list is present and so true, unlike one that is null or missing.
    EXPECT_TRUE(Json::Read<Item>(R"({"lines":[]})").lines);
}

TEST(Json, FillsOnlyTheFieldOfExactlyTheKeysName) {
    // The second case reverses the order, the third changes one letter at the right length, and
    // the fourth uses lengths one off, such as 7 for 8. An empty expectation means that every
    // field stays 0.
    const std::pair<const char*, std::array<int32_t, 5>> cases[] = {
        {R"({"a":1,"abcdefgh":2,"abcdefghi":3,"abcdefghijklmnop":4,"abcdefghijklmnopq":5})", {1, 2, 3, 4, 5}},
        {R"({"abcdefghijklmnopq":5,"abcdefghijklmnop":4,"abcdefghi":3,"abcdefgh":2,"a":1})", {1, 2, 3, 4, 5}},
        {R"({"b":1,"abcdefgx":2,"abcdxfghi":3,"abcdefghijxlmnop":4,"abcdefghijklmnopx":5})", {}},
        {R"({"":1,"abcdefg":2,"abcdefghij":3,"abcdefghijklmno":4,"abcdefghijklmnopqr":5})", {}},
    };
    for (const auto& [text, values] : cases) {
        const auto names = Json::Read<Names>(text);
        EXPECT_EQ(
            (std::array{names.a, names.abcdefgh, names.abcdefghi, names.abcdefghijklmnop, names.abcdefghijklmnopq}),
            values)
            << text;
    }
}

TEST(Json, GivesEveryRecordOfALongListOwnersOfItsOwn) {
    std::string rows;
    // Doubled braces stand for single ones in a format, so the first round adds {"nID":0} and a
    // comma.
    for (int i = 0; i < 40; ++i)
        rows += Format(R"({{"nID":{0}}},)", i);
    // The comma after the 40th row is followed by a null in one list and an item with a nested
    // line in the other, both at index 40.
    auto table = Json::Read<Table>(R"({"rows":[)" + rows + R"(null],"items":[)" + rows + R"({"lines":[{"nID":7}]}]})");
    ASSERT_EQ(table.rows.size(), 41u);
    EXPECT_FALSE(table.rows[40]);
    EXPECT_EQ(table.items[40]->lines[0]->nID, 7);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(table.rows[i]->nID, i);
        EXPECT_EQ(table.rows[i]->shared_from_this().get(), table.rows[i].Get());
    }
    const Shared<Row> kept = table.rows[3];
    const std::weak_ptr<Row> dropped = table.rows[4].Pointer();
    const Shared<Line> line = table.items[40]->lines[0];
    // Once the table is gone, row 3 and the nested line must have one owner each, the one kept
    // here. Row 4, watched only by a weak pointer, must be freed even though its neighbour lives
    // on.
    table = {};
    EXPECT_EQ(kept.Pointer().use_count(), 1);
    EXPECT_EQ(kept->nID, 3);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(line.Pointer().use_count(), 1);
    EXPECT_EQ(line->nID, 7);
}

TEST(Json, FailsTheRecordNamingTheField) {
    // Messages give the path to the fault, with list indices from 0. The range cases lie just
    // outside their types: 2147483648 is one more than an int32_t holds, and 9223372036854775808
    // one more than an int64_t. Brackets nested 5000 deep are refused like broken text, even
    // though they match.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"nID":"1"})", "Item.nID: expected an integer"},
        {R"({"nID":null})", "Item.nID: expected an integer"},
        {R"({"nID":1.5})", "Item.nID: expected an integer"},
        {R"({"nID":2147483648})", "Item.nID: the number is out of range"},
        {R"({"mask":-1})", "Item.mask: the number is out of range"},
        {R"({"count":9223372036854775808})", "Item.count: the number is out of range"},
        {R"({"rate":1e39})", "Item.rate: the number is out of range"},
        {R"({"lines":[{},{"nID":[]}]})", "Item.lines[1].nID"},
        {R"({"expire-time":"soon"})", "Item.expire-time"},
        {"[]", "Item: expected an object"},
        {"", "Not JSON"},
        {std::string(5000, '[') + std::string(5000, ']'), "Not JSON"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Json::Read<Item>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
}

TEST(Json, ReadsATextInAPaddedBufferAsOneCopiedOut) {
    // The brace inside extra's string must not end the raw value early.
    const std::string text = R"({"nID":3,"lines":[{"nID":4}],"extra":{"a":"}"}})";
    // What follows the text must not reach the reading, nor a text too close to the buffer's end be read in place.
    for (const size_t behind : {JsonReader::kPadding, JsonReader::kPadding - 1, size_t{0}}) {
        // Quotes fill the space behind the text, so a read that ran on into them would spoil the
        // result.
        std::string buffer = text + std::string(behind, '"');
        const JsonReader::PaddedBuffer padded(buffer);
        JsonReader reader;
        reader.Parse(std::string_view(buffer).substr(0, text.size()));
        Item item;
        reader.Read(item);
        EXPECT_EQ(Json::Write(item), Json::Write(Json::Read<Item>(text))) << behind;
    }
}

TEST(JsonValue, LooksIntoAKeptParseAndReadsItsMembersOntoRecords) {
    // Declared outside the block so that it outlives root.
    JsonValue member;
    {
        const JsonValue root = JsonValue::Parse(R"({"nID": 3, "list": [{"nID": 1}, {"nID": "x"}], "text": "a\"b"})");
        ASSERT_TRUE(root.IsObject());
        EXPECT_EQ(root.Size(), 3u);
        EXPECT_EQ(root.Member("nID").Integer(), 3);
        EXPECT_EQ(root.Member("text").String(), "a\"b");
        // String gives the text with its escapes resolved, whereas ToJson gives it as JSON, quotes
        // and escapes included.
        EXPECT_EQ(root.Member("text").ToJson(), R"("a\"b")");
        // Asking for a missing member, or asking a number for a member, gives a value that tests
        // as false instead of throwing.
        EXPECT_FALSE(root.Member("missing"));
        EXPECT_FALSE(root.Member("nID").Member("nID"));
        EXPECT_EQ(root.Member("list").Size(), 2u);
        EXPECT_EQ(root.Member("list").Elements().at(0).Member("nID").Integer(), 1);
        EXPECT_EQ(root.Members().at(1).first, "list");

        Line line;
        root.Read(line);
        EXPECT_EQ(line.nID, 3);
        std::vector<Line> lines;
        // The first element reads well and the second holds a string, so the message names index
        // 1.
        EXPECT_THAT([&] { root.Member("list").Read(lines); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("[1].nID: expected an integer")));
        // The source has a space after the colon; ToJson below leaves it out.
        member = root.Member("list").Elements().at(0);
    }
    // A value keeps its parse alive.
    EXPECT_EQ(member.ToJson(), R"({"nID":1})");
}

TEST(JsonValue, IsNoneForWhatIsNoJsonOrIsTooDeep) {
    // Ten levels deep: a limit of 8 refuses it, while a limit of 10 still lets it through.
    const std::string deep = std::string(10, '[') + std::string(10, ']');
    for (const std::string& text : {std::string(), std::string("{"), std::string("\"\xFF\""), deep})
        EXPECT_FALSE(JsonValue::Parse(text, 8)) << text;
    EXPECT_TRUE(JsonValue::Parse(deep, 10).IsArray());
    // A byte order mark and a space before the value are skipped.
    EXPECT_EQ(JsonValue::Parse("\xEF\xBB\xBF 7").Integer(), 7);
}
