/*
 * Grants advertisement buffs to a player and checks what the hub and the buff popup show for them.
 * A grant adds a record with an end time to the player's list and then has ADBuff refresh, after
 * which the tests read signs, countdown texts and buttons. The daily view count and the permanent
 * forms decide what the popup offers.
 */
#include "battle/hud/ADBuff.h"

#include "battle/hud/HudTest.h"
#include "battle/hud/popups/InterBuffPopup.h"

namespace {

constexpr int32_t kGoldBuff = 102;

class ADBuffTest : public HudTest {
protected:
    // The end is written in server time as two whole numbers, so 09:05:07 becomes 90507. With zero
    // or negative seconds the buff has already run out when it is added.
    void Grant(int32_t buffID, double seconds) {
        const DateTime end = game->GetServerDateTimeNow().AddSeconds(seconds);
        const auto buff = MakeShared<Zelqor::Struct::_BUFF_DATA>();
        buff->nBuffID = buffID;
        buff->nDate = std::stoi(end.ToString("yyyyMMdd"));
        buff->nTime = std::stoi(end.ToString("HHmmss"));
        player->BuffData.Add(buff);
        ADBuff::ADBuffUpdate();
    }
};

} // namespace

TEST_F(ADBuffTest, CountsDownInMinutesAndThenInSeconds) {
    OpenHub();
    EXPECT_TRUE(Shown("buffGold/_new"));
    Grant(kGoldBuff, 125);
    EXPECT_TRUE(Shown("buffGold/goOn"));
    EXPECT_FALSE(Shown("buffGold/_new"));
    EXPECT_FALSE(Shown("buffExperience/goOn"));

    std::vector<std::string> texts;
    // The condition also records the text whenever it changes, so the list holds each step of the
    // countdown once. The wait of 130 seconds leaves five to spare after the buff's 125.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const std::string text = TextOf("buffGold/textTime"); texts.empty() || text != texts.back())
                texts.push_back(text);
            return Shown("buffGold/_new");
        },
        130));
    // Minutes are rounded down, so 125 seconds read "2m", and from 60 on the seconds are shown.
    // The empty first text is from before the countdown wrote anything.
    EXPECT_THAT(std::span(texts).first(5), testing::ElementsAre("", "2m", "1m", "60s", "59s"));
    EXPECT_THAT(std::span(texts).last(2), testing::ElementsAre("1s", ""));
    EXPECT_FALSE(Shown("buffGold/goOn"));
}

TEST_F(ADBuffTest, OnlyThePermanentFormTakesTheWatchButtonAway) {
    OpenHub();
    player->nCheckADDelete = 1;
    StepFrames();
    EXPECT_TRUE(Shown("buffGold/_infinity"));
    ADBuff::OpenADBuff(kGoldBuff);
    EXPECT_TRUE(Shown("btnWatch"));

    // The permanent form has an id ten above the timed one, and it counts although its end time is
    // already reached.
    Grant(kGoldBuff + 10, 0);
    ADBuff::OpenADBuff(kGoldBuff);
    EXPECT_FALSE(Shown("btnWatch"));
    EXPECT_TRUE(Shown("btnUnlimited"));
}

TEST_F(ADBuffTest, RefusesOnceTheDaysViewsAreUsedUp) {
    player->LimitCount[1]->nCount = 6;
    OpenHub();
    EXPECT_FALSE(Shown("buffGold/_new"));
    ADBuff::OpenADBuff(kGoldBuff);
    EXPECT_EQ(TextOf("textDayUse"), "Views left today: 0");
    // Calls the handler directly, as a press would. With no views left it does nothing and gives
    // no message.
    UGUIManager::GetUI<InterBuffPopup>()->OnClickADWatch();
    EXPECT_TRUE(MessageBox::Inst()->MessageList().empty());

    // Once the list holds a buff that has run out, opening gives one message and no popup.
    Grant(kGoldBuff, -10);
    ADBuff::OpenADBuff(kGoldBuff);
    EXPECT_FALSE(UGUIManager::IsOpened<InterBuffPopup>());
    EXPECT_EQ(MessageBox::Inst()->MessageList().size(), 1);
}
