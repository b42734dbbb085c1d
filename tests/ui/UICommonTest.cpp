/*
 * Pins down the exact output of the text helpers for colours, tags and Korean particles, and of
 * the error summary when several threads count at once.
 */
#include "ui/UICommon.h"

#include "flow/state/UserSetting.h"
#include "ui/UIHooks.h"
#include "ui/UIPlayerInfo.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace UICommon;

TEST(UICommonTest, ColoursSurviveTheirCodes) {
    // The alpha of 0x80 is dropped and leading zeros stay: byte 0x0a gives "0a0001".
    for (uint32_t byte = 0; byte < 256; ++byte)
        EXPECT_EQ(ColorCode(ColorARGB(0x80000000 | byte << 16 | 0x01)), Format("{0:x2}0001", byte));
    EXPECT_EQ(ColorString("abc", Color::Red()), "<color=#ff0000>abc</color>");
    // The ranks sit at the edges of their ranges: 4 and 10 share a colour that 11 no longer has,
    // and 3001 falls back to that of 0.
    const std::pair<int64_t, const char*> ranks[] = {{0, "b8b8b8"},  {1, "ef1c11"},    {4, "eab200"},   {10, "eab200"},
                                                     {11, "4694ff"}, {3000, "65add1"}, {3001, "b8b8b8"}};
    for (const auto& [rank, code] : ranks)
        EXPECT_EQ(ColorCode(RankColor(rank)), code) << rank;
}

TEST(UICommonTest, RemoveTagsTakesTheShortestSpansWithinALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#fff>[1]</color>", "[1]"}, {"a < b", "a < b"}, {"a<<b>c>", "ac>"}, {"<a\nb><>", "<a\nb>"}};
    // A span runs from the first < to the next >, so "<<b>" goes whole and "ac>" is left.
    for (const auto& [input, plain] : cases)
        EXPECT_EQ(RemoveTags(input), plain);
}

TEST(UICommonTest, ParticlesFollowTheSyllableBeforeThemInKoreanOnly) {
    EXPECT_EQ(Josa::Replace("검(으)로"), "검(으)로");
    UserSetting::data.language = UserSetting::kKorean;
    // 검 ends in a consonant and takes 으로, while 길, ending in ㄹ, and the open 나 take 로.
    EXPECT_EQ(Josa::Replace("검(으)로 길(으)로 나(으)로 길(을)를 Ada(이)가 (x)"), "검으로 길로 나로 길을 Ada가 (x)");
    EXPECT_EQ(Josa::Replace("(와)과\xff(은)는"), "과\xff는");
}

TEST(UIPlayerInfoTest, CountsFromManyThreadsEndInOneTrueSummary) {
    std::string monitor;
    UIHooks::errorSummaryChanged.Connect([&](std::string_view summary) { monitor = summary; });
    {
        const auto warn = [] {
            for (int i = 0; i < 500; ++i)
                UIPlayerInfo::ErrorSign(LogLevel::Warning, "careful");
        };
        const std::jthread one(warn), other(warn);
        for (const int32_t index : {1, 1, 1, 9, -5})
            UIPlayerInfo::ErrorSign(index);
    }
    // Two threads of 500 warnings make 1000. Index 1 counts three times, 9 and -5 not at all.
    EXPECT_EQ(monitor, "0, 1000, 0 Exception: 0 Assert: 0 Packet: 3");

    UIPlayerInfo::ErrorSignInit();
    // Resetting clears the counts, but the summary keeps its old text until the next sign.
    EXPECT_EQ(UIPlayerInfo::ErrorSummary(), monitor);
    UIPlayerInfo::ErrorSign(1);
    EXPECT_EQ(UIPlayerInfo::ErrorSummary(), "0, 0, 0 Exception: 0 Assert: 0 Packet: 1");
}

} // namespace
