#include "net/web/WebReply.h"

#include "net/web/WebBody.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

using Network::WebReply;

namespace {

TEST(WebReply, OnlyAnObjectIsAReply) {
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string text : {"", "  ", "[]", "1", "<html>", R"({"a":)", "{\"a\":\"\xFF\"}", deep.c_str()})
        EXPECT_FALSE(WebReply::Parse(text)) << text.substr(0, 20);
    EXPECT_TRUE(WebReply::Parse(" {} "));
}

TEST(WebReply, AMemberThatDoesNotFitCountsAsAbsent) {
    const WebReply reply =
        WebReply::Parse(R"({"date":"20240131","big":1e40,"wide":5000000000,"null":null,"data":{"list":[1,2]}})");
    EXPECT_EQ(reply.Int("date"), 20240131);
    EXPECT_EQ(reply.Long("wide"), 5'000'000'000);
    for (const char* key : {"big", "wide", "null", "data", "missing"})
        EXPECT_EQ(reply.Int(key, -1), -1) << key;
    EXPECT_EQ(reply.Object("data").Read<std::vector<int>>("list"), (std::vector{1, 2}));
    EXPECT_FALSE(reply.Object("date").Read<std::vector<int>>("list"));

    ExpectLog expected("does not fit");
    EXPECT_FALSE(reply.Read<std::vector<int>>("date"));
}

TEST(WebBody, KeepsTheOrderAndTheTypes) {
    const Network::WebBody body{{"z", 1}, {"quote", "a\"b"}, {"unset", std::optional<std::string>()}, {"a", true}};
    EXPECT_EQ(body.Text(), R"({"z":1,"quote":"a\"b","unset":null,"a":true})");
    EXPECT_EQ((Network::WebBody{{"only", "one"}}.Text()), R"({"only":"one"})");
}

} // namespace
