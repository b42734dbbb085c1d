/*
 * Covers the three steps of a web exchange: WebBody writes a request's JSON, WebReply gives
 * tolerant access to an answer's members, and WebReading parses an answer on a reader's thread and
 * refuses lists longer than their bound. The tests of a reading wait for IsDone before they ask
 * for its Refusal or Reply.
 */
#include "net/web/WebReply.h"

#include "net/web/WebBody.h"
#include "net/web/WebReading.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

#include <thread>

using Network::WebReply;

namespace {

TEST(WebReply, OnlyAnObjectIsAReply) {
    // A hundred thousand nested brackets must be refused like other unusable text and not exhaust
    // the stack of a recursive parser.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // `deep` goes in as a C string because the braced list needs one type throughout. The `\xFF`
    // is a raw byte that is not valid UTF-8.
    for (const std::string text : {"", "  ", "[]", "1", "<html>", R"({"a":)", "{\"a\":\"\xFF\"}", deep.c_str()})
        EXPECT_FALSE(WebReply::Parse(text)) << text.substr(0, 20);
    EXPECT_TRUE(WebReply::Parse(" {} "));
}

TEST(WebReply, AMemberThatDoesNotFitCountsAsAbsent) {
    const WebReply reply =
        WebReply::Parse(R"({"date":"20240131","big":1e40,"wide":5000000000,"null":null,"data":{"list":[1,2]}})");
    // Digits in quotes are accepted as a number. 5000000000 is beyond an int's 2147483647, so
    // `wide` reads as a long but gives the fallback as an int.
    EXPECT_EQ(reply.Int("date"), 20240131);
    EXPECT_EQ(reply.Long("wide"), 5'000'000'000);
    for (const char* key : {"big", "wide", "null", "data", "missing"})
        EXPECT_EQ(reply.Int(key, -1), -1) << key;
    EXPECT_EQ(reply.Object("data").Read<std::vector<int>>("list"), (std::vector{1, 2}));
    EXPECT_FALSE(reply.Object("date").Read<std::vector<int>>("list"));

    // Created only here, so it covers the last read: a member that is present with the wrong type
    // is logged.
    ExpectLog expected("does not fit");
    EXPECT_FALSE(reply.Read<std::vector<int>>("date"));
}

TEST(WebReply, TellsABlankListFromAnEmptyOne) {
    const WebReply reply = WebReply::Parse(R"({"none":null,"empty":"","list":[],"three":[1,{},[]],"zero":0})");
    for (const char* key : {"none", "empty", "missing"})
        EXPECT_TRUE(reply.IsBlank(key)) << key;
    for (const char* key : {"list", "three", "zero"})
        EXPECT_FALSE(reply.IsBlank(key)) << key;
    EXPECT_EQ(reply.Count("list"), 0u);
    EXPECT_EQ(reply.Count("three"), 3u);
    // No count at all, as opposed to the 0 of an empty list: a number is not a list.
    EXPECT_FALSE(reply.Count("zero"));
}

TEST(WebReading, RefusesOnlyAListLongerThanItsBound) {
    const std::string body = R"({"rows":[1,2,3],"data":{"items":[{},{"tags":[[1],{"deep":[]}]}]},"text":"abcdef"})";
    const struct {
        Network::WebLists lists;
        std::string refusal;
    } cases[] = {
        {{}, ""},
        {{{"rows", 3}, {"data.items", 2}}, ""},
        // What is no list, or is missing, bounds nothing.
        {{{"text", 1}, {"missing", 0}, {"data.missing.items", 0}, {"rows.length", 0}}, ""},
        {{{"rows", 2}}, R"("rows" holds 3 entries, more than the 2 that are shown)"},
        {{{"rows", 5}, {"data.items", 1}}, R"("data.items" holds 2 entries, more than the 1 that are shown)"},
        // The lists inside the entries of a list go by the outer list's path.
        {{{"data.items.tags", 1}}, R"("data.items.tags" holds 2 entries, more than the 1 that are shown)"},
        {{{"data.items.tags", 2}, {"data.items.tags.deep", 0}}, ""},
    };
    for (const auto& [lists, refusal] : cases) {
        const Network::WebReading reading(body, lists);
        // The parsing happens on another thread, so the test yields until it is through.
        while (!reading.IsDone())
            std::this_thread::yield();
        EXPECT_EQ(reading.Refusal(), refusal);
        // A refused answer is withheld whole: not even the lists within their bounds can be read
        // from it.
        EXPECT_EQ(reading.Reply().Has("rows"), refusal.empty()) << refusal;
    }
}

TEST(WebReading, BoundsEveryListThatItsRequestDoesNotName) {
    std::string entries = "0";
    // The text starts with one entry and gains kMostInAWebList more, so the list is exactly one
    // too long for the default and just fits the named bound.
    for (size_t i = 0; i < Network::kMostInAWebList; ++i)
        entries += ",0";
    const std::string body = Format(R"({{"sheet":{{"items":[{0}]}}}})", entries);
    const Network::WebReading unnamed(body, {});
    const Network::WebReading named(body, {{"sheet.items", Network::kMostInAWebList + 1}});
    while (!unnamed.IsDone() || !named.IsDone())
        std::this_thread::yield();
    EXPECT_EQ(unnamed.Refusal(), R"("sheet.items" holds 1001 entries, more than the 1000 that are shown)");
    EXPECT_EQ(named.Refusal(), "");
}

// At exit the reader ends with the answer in hand, and leaves the rest of its queue unread.
TEST(WebReading, AReaderThatEndsReadsNoMoreOfItsQueue) {
    std::string entries = "0";
    for (int i = 0; i < 200'000; ++i)
        entries += ",0";
    const std::string body = Format(R"({{"rows":[{0}]}})", entries);
    std::vector<std::unique_ptr<Network::WebReading>> readings;
    {
        Network::WebReader reader;
        // Fifty long bodies are queued and the block then ends the reader at once. The last is
        // still unread, which shows that the destructor does not work the queue off.
        for (int i = 0; i < 50; ++i)
            readings.push_back(
                std::make_unique<Network::WebReading>(body, Network::WebLists{{"rows", 1'000'000}}, reader));
    }
    EXPECT_FALSE(readings.back()->IsDone());
}

TEST(WebBody, KeepsTheOrderAndTheTypes) {
    const Network::WebBody body{{"z", 1}, {"quote", "a\"b"}, {"unset", std::optional<std::string>()}, {"a", true}};
    // Members keep the order given, not the alphabetical one, and an empty optional is written as
    // null rather than left out.
    EXPECT_EQ(body.Text(), R"({"z":1,"quote":"a\"b","unset":null,"a":true})");
    // A case of its own, since C++ can also take two literals in nested braces for the two ends of
    // a single string.
    EXPECT_EQ((Network::WebBody{{"only", "one"}}.Text()), R"({"only":"one"})");
}

} // namespace
