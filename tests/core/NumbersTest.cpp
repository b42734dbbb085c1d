/*
 * Pins down the arithmetic and the written forms of the large-number types, then the GameUtils
 * helpers that find a value's band and write dates, elapsed times and time zone offsets. Results
 * are mostly compared as text, because cutting, grouping and unit letters are what a change is
 * likely to upset.
 */
#include "core/CoreHooks.h"
#include "core/GameUtils.h"
#include "core/numbers/BigIntegerEx.h"
#include "core/numbers/BigNumber.h"

#include <gmock/gmock.h>

TEST(BigNumber, AddsAndComparesInNormalForm) {
    // The exponent counts steps of a thousand, so 1000 is held as 1 with exponent 1.
    EXPECT_EQ((BigNumber(999) + 1).Exponent(), 1);
    EXPECT_EQ(BigNumber(1000) - 1, BigNumber(999));
    // Five exponents apart, the 3 makes no difference to the sum or to the difference.
    EXPECT_EQ(BigNumber(3) + 5e15, BigNumber(5e15));
    EXPECT_EQ(BigNumber(3) - 5e15, BigNumber(-5e15));
    EXPECT_EQ(BigNumber(1.5e6) - 1.5e6, BigNumber());
    EXPECT_TRUE(BigNumber(-2e9) < BigNumber(-5e3));
    EXPECT_TRUE(BigNumber(2e3) > BigNumber(-7e12));
    // A plain ratio, not multiplied by a hundred: 500 / 2,000,000.
    EXPECT_DOUBLE_EQ(BigNumber(500).GetPercent(2e6), 0.00025);
}

TEST(BigNumber, SurvivesInfinityAndSaturates) {
    EXPECT_EQ(static_cast<int64_t>(BigNumber(5000) / 0), INT64_MAX);
    EXPECT_EQ(static_cast<int64_t>(BigNumber(-1e30)), INT64_MIN);
}

TEST(Numbers, AreWrittenWithUnitLetters) {
    // Digits that don't fit are cut, never rounded: 1999 without decimals is 1K, and 2000 *
    // 0.12345 = 246.9 gives 246. Ten single letters run from K to Q, then pairs follow: unit 10 is
    // Q, 11 is KK, 20 is KQ, 21 is MK and 110 is QQ. SetNumber takes its parts lowest first, each
    // worth 10^18 times the one before, so {5, 2} is 2 * 10^18 + 5.
    const std::pair<std::string, std::string_view> cases[] = {
        {BigNumber(1.2345e6).GetString(), "1M"},
        {BigNumber(1.2345e6).GetStringWithDecimalPoint(), "1.23M"},
        {BigNumber(1.234567e12).ToString(), "1,234,567,000K"},
        {BigNumber("1250000000000").ToString(), "1,250,000,000K"},
        {BigNumber(0.5).ToString(), "0.5"},
        {BigNumber::GetUnitText(10) + BigNumber::GetUnitText(20) + BigNumber::GetUnitText(21), "QKQMK"},
        {BigNumber::GetUnitText(110) + " " + BigNumber::GetUnitText(111), "QQ KKK"},
        {GameUtils::GetUnitNumber(999.9), "999"},
        {GameUtils::GetUnitNumber(1000), "1K"},
        {GameUtils::GetUnitNumber(1239), "1.23K"},
        {GameUtils::GetUnitNumber(1150), "1.15K"},
        {GameUtils::GetUnitNumber(1999.0, 0), "1K"},
        {GameUtils::GetUnitNumber(1e15 - 1), "999.99T"},
        {GameUtils::GetUnitNumber(1e15), "1P"},
        {GameUtils::GetUnitNumber(2.5e31), "25Q"},
        {GameUtils::GetUnitNumber(1e33), "1KK"},
        {GameUtils::GetUnitNumber(int64_t{-5'000'000'000}), "-5000000000"},
        {GameUtils::GetDigitNumber(1000.5), "1,000.5"},
        {BigIntegerEx::GetFullString(1'002'003), "1M2K3"},
        {BigIntegerEx::GetString(-1'002'003, 2), "-1,002K"},
        {BigIntegerEx::SetNumber(std::vector<int64_t>{5, 2}).ToString(), "2000000000000000005"},
        {BigIntegerEx::GetRatio(2000, 0.12345).ToString(), "246"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(GameUtils, FindsTheBandOfAValue) {
    const auto band = [](std::vector<int32_t> list, int64_t exp) {
        const auto [index, low, high] = GameUtils::GetIndex(list, exp);
        return std::tuple(index, low, high);
    };
    // Gives the last bound that the value has reached, with that bound and the next. At the last
    // entry both are the same, and a value below the first bound falls in band 0.
    EXPECT_EQ(band({0, 100, 300}, 150), std::tuple(1, 100, 300));
    EXPECT_EQ(band({0, 100, 300}, 300), std::tuple(2, 300, 300));
    EXPECT_EQ(band({0, 100, 300}, -5), std::tuple(0, 0, 100));
    // The drop after 100 ends the search, yet it is still returned as the upper bound.
    EXPECT_EQ(band({0, 100, 0}, 500), std::tuple(1, 100, 0));
    EXPECT_EQ(band({7}, 7), std::tuple(-1, 0, 0));
}

TEST(GameUtils, WritesTimes) {
    // The time is packed as hhmmss without its leading zero: 30405 is 03:04:05.
    EXPECT_EQ(GameUtils::GetDateTime(20260102, 30405), DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ(GameUtils::GetDateTime(20260230, 0), DateTime::MinValue());

    const DateTime now(2026, 1, 2);
    CoreHooks::serverTimeNow.Connect([now] { return now; });
    // The doubled braces leave a literal {0} behind the key, so the result shows both which text
    // was picked and the number filled in.
    CoreHooks::localizedText.Connect([](std::string_view key) { return Format("{0}={{0}}", key); });
    EXPECT_EQ(GameUtils::TimeLaterString(now.AddSeconds(-90)), "UI_Chat_String_20=1");
    EXPECT_EQ(GameUtils::TimeLaterString(now.AddHours(-25)), "UI_Chat_String_22=1");

    // POSIX zone strings count westwards, so KST-9 lies nine hours ahead of UTC and NST3:30 behind
    // it.
    for (const auto& [zone, text] : {std::pair("UTC0", ""), {"KST-9", "(UTC+9)"}, {"NST3:30", "(UTC-3:30)"}}) {
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ.
        tzset();
        EXPECT_EQ(GameUtils::OffsetUTC(), text);
    }
}
