/*
 * Checks date pairs, countdowns and the raid damage tally against a virtual clock that starts at
 * 09:00:00 on 6 May 2024. The server time hook reads the same clock, so remaining times are exact
 * and Sleep moves everything together. Timers keep an end that was worked out once, and later
 * changes to the raw numbers need an explicit update.
 */
#include "protocol/state/player/TimedData.h"

#include "core/CoreHooks.h"
#include "engine/json/Json.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

using namespace Zelqor::Struct;

namespace {

class TimedData : public testing::Test {
protected:
    void SetUp() override {
        Time::SetClock(Clock::Virtual(DateTime(2024, 5, 6, 9, 0, 0)));
        // Asks the clock at each call instead of storing a value, so server time follows the
        // tests' sleeps.
        CoreHooks::serverTimeNow.Connect([] { return Time::LocalNow(); });
    }
};

TEST_F(TimedData, APairIsADateOnlyIfItsDigitsAre) {
    DateTime parsed;
    EXPECT_TRUE((_DATETIME{20240506, 90130}.TryDateTime(parsed)));
    EXPECT_EQ(parsed, DateTime(2024, 5, 6, 9, 1, 30));
    // Refused are zeros, month 13, hour 25 and a negative date.
    for (const _DATETIME bad : {_DATETIME{0, 0}, {20241301, 0}, {20240506, 250000}, {-20240506, 0}})
        EXPECT_FALSE(bad.TryDateTime(parsed)) << bad.ToString();
}

TEST_F(TimedData, ABuffKeepsItsEndUntilToldToReadItAgain) {
    auto buff = Json::Read<_BUFF_DATA>(R"({"nDate":20240506,"nTime":90130})");
    EXPECT_EQ(buff.GetRemainTime().TotalSeconds(), 90);
    EXPECT_TRUE(buff.IsBuff());

    // The raw time changes but the end already worked out stays, so 90 seconds are still reported.
    // After the update, 08:59:00 gives -60.
    buff.nTime = 85900;
    EXPECT_EQ(buff.GetRemainTime().TotalSeconds(), 90);
    buff.UpdateEndTime();
    EXPECT_EQ(buff.remainTime, -60);

    // Month 13 cannot be parsed, and the update then keeps the previous end.
    buff.nDate = 20241399;
    buff.UpdateEndTime();
    EXPECT_EQ(buff.remainTime, -60);
}

TEST_F(TimedData, BaseTimersArriveUnderTheirOwnKeysAndEndFiveSecondsLate) {
    const auto base = Json::Read<_ARCANAMINE_DATA>(R"({
        "Mine":[{"nRewardDate":20240506,"nRewardTime":90002}],
        "WorkShop":[{"nComplateDate":20240506,"nComplateTime":90010}],
        "Barrack":{"SoldierRecruit":[{"nCompleteDate":20240506,"nCompleteTime":85900}]}})");
    // Five seconds are added to each end: 2 becomes 7, 10 becomes 15, and -60 becomes -55. The
    // differing spellings in the keys are what the reader expects.
    EXPECT_EQ(base.Mine[0]->GetRemainTime().TotalSeconds(), 7);
    EXPECT_EQ(base.WorkShop[0]->GetRemainTime().TotalSeconds(), 15);
    EXPECT_EQ(base.Barrack->SoldierRecruit[0]->GetRemainTime().TotalSeconds(), -55);

    // Empty data resets the timer to exactly zero, not to some time in the past.
    base.WorkShop[0]->UpdateWorkShop({});
    EXPECT_EQ(base.WorkShop[0]->GetRemainTime(), TimeSpan());
}

TEST_F(TimedData, RaidDamageIsReportedAtMostOnceASecond) {
    _RAID_INFO raid;
    EXPECT_EQ(raid.TallyDamage(BigNumber(3)), 3) << "no attack start was seen";

    raid.InitCountDamage();
    // The waits add up to exactly one second, which is not yet enough for a report. The next call
    // at 1.25 seconds reports all four tens at once.
    for (const double wait : {0.0, 0.5, 0.5}) {
        Time::Sleep(wait);
        EXPECT_EQ(raid.TallyDamage(BigNumber(10)), std::nullopt);
    }
    Time::Sleep(0.25);
    EXPECT_EQ(raid.TallyDamage(BigNumber(10)), 40);

    // More than a second has to pass since the last report, or the huge value would just be added
    // up. The result is then held at the int64_t maximum and logged.
    Time::Sleep(1.5);
    const ExpectLog overflow("Damage is Bigger than Int64");
    EXPECT_EQ(raid.TallyDamage(BigNumber(1e30)), std::numeric_limits<int64_t>::max());
}

} // namespace
