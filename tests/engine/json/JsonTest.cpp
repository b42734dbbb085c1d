#include "engine/json/Json.h"

#include "engine/Prelude.h"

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
    int32_t cache = 7;
    DERIVED_RECORD(Item, Line, FIELDS(count, mask, rate, grade, name, lines, flags, extra),
                   FIELD_AS(expires, "expire-time"));
};

} // namespace

TEST(Json, WritesEveryFieldInOrderWithNullForUnset) {
    EXPECT_EQ(Json::Write(Item()), R"({"nID":0,"count":0,"mask":0,"rate":0,"grade":0,"name":null,"lines":null,)"
                                   R"("flags":null,"extra":null,"expire-time":"0001-01-01 00:00:00"})");
}

TEST(Json, RoundTripsExactly) {
    const std::string text =
        R"({"nID":-5,"count":9223372036854775807,"mask":4294967295,"rate":0.1,"grade":1,"name":"\"한\\😀\n\u0001",)"
        R"("lines":[{"nID":1},null],"flags":[true,false],"extra":{"a":[1,"b"]},"expire-time":"2026-01-02 03:04:05"})";
    EXPECT_EQ(Json::Write(Json::Read<Item>(text)), text);
}

TEST(Json, PrefersTheExactKeyAndIgnoresWhatIsNoField) {
    EXPECT_EQ(Json::Read<Item>(R"({"NID":1})").nID, 1);
    EXPECT_EQ(Json::Read<Item>(R"({"nID":2,"NID":1})").nID, 2);
    EXPECT_EQ(Json::Read<Item>(R"({"NID":1,"nID":2})").nID, 2);
    EXPECT_EQ(Json::Read<Item>(R"({"cache":1,"unknown":[{}]})").cache, 7);
    EXPECT_TRUE(Json::Read<Item>(R"({"lines":[]})").lines);
}

TEST(Json, FailsTheRecordNamingTheField) {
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
    const std::string text = R"({"nID":3,"lines":[{"nID":4}],"extra":{"a":"}"}})";
    // What follows the text must not reach the reading, nor a text too close to the buffer's end be read in place.
    for (const size_t behind : {JsonReader::kPadding, JsonReader::kPadding - 1, size_t{0}}) {
        std::string buffer = text + std::string(behind, '"');
        const JsonReader::PaddedBuffer padded(buffer);
        JsonReader reader;
        reader.Parse(std::string_view(buffer).substr(0, text.size()));
        Item item;
        reader.Read(item);
        EXPECT_EQ(Json::Write(item), Json::Write(Json::Read<Item>(text))) << behind;
    }
}
