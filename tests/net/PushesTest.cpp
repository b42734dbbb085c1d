/*
 * Feeds server pushes and replies through the packet manager and checks what they change in the
 * player's data and which hooks they raise. Push builds a record from JSON and dispatches it under
 * its own id; Watch turns each raising of a hook into a line of text, and Heard hands over those
 * lines and empties the list. Some reactions are delayed, so tests step time forward before they
 * look for them. Fields left out of the JSON keep their defaults, which several cases rely on.
 */
#include "engine/json/Json.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/PacketTable.h"
#include "net/PushHooks.h"
#include "protocol/Enums.h"
#include "protocol/Packets.h"
#include "protocol/state/contents/RaidInfo.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/QuestRows.h"

#include <gmock/gmock.h>

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using testing::ElementsAre;

class PushesTest : public SamplePlayerTest {
protected:
    template <class Record>
    int32_t Push(std::string_view json) {
        return Network::Packets().RunEvent(Record::kId, Json::Read<Shared<Record>>(json));
    }

    /// Notes each raising of the hook, with its numbers and the lengths of its lists.
    template <class... Args>
    void Watch(Hook<void(Args...)>& hook, std::string name) {
        // The fold appends one description per argument to the name, so a hook raised with 6, a
        // list of 16 and 0 reads "popup 6 [16] 0", and one without arguments reads as its bare
        // name.
        hook.Connect([this, name](const Args&... args) { heard.push_back((name + ... + Describe(args))); });
    }

    template <class T>
    static std::string Describe(const T& value) {
        // The size test comes first, so lists and strings show their length. Numbers and enums
        // follow, and what remains is treated as a pointer: it leaves no trace when set and reads
        // " none" when null.
        if constexpr (requires { value.size(); })
            return Format(" [{0}]", value.size());
        else if constexpr (std::is_scalar_v<T>)
            return Format(" {0}", static_cast<int64_t>(value));
        else
            return value ? "" : " none";
    }

    // Taking the list empties it, so each check sees only what was raised since the previous one.
    std::string Heard() { return Strings::Join(std::exchange(heard, {}), ", "); }

    TableManager& tables = TableManager::instance();
    std::vector<std::string> heard;
};

TEST_F(PushesTest, BlankPushesHarmNobodyBeforeOrAfterTheLogIn) {
    const ExpectLog history("Recv_PREVIOUS_CHAT"), raid("Raid Info is Null"), reward("UserData is null");
    // Three stages: no player at all, a blank one, then the sample player. Handlers must cope with
    // missing data in each.
    for (const auto& record :
         {Shared<Zelqor::Struct::_USER_DATA>(), MakeShared<Zelqor::Struct::_USER_DATA>(), player}) {
        game->SetUserData(record);
        for (const int32_t id : Network::IncomingPacketIds())
            if (id != _PACKET_BROADCAST_CLOSE::kId)
                Network::Packets().RunEvent(id, Network::MakeIncomingPacket(id));
    }
    // Lets delayed reactions to the blank pushes run too, so that a failure in one of them shows
    // up inside this test.
    StepSeconds(2);
}

TEST_F(PushesTest, ANewDayIsShownASecondLaterAndANewWeekResetsTheBossRewards) {
    Watch(PushHooks::shopLimitsReset, "shop");
    Json::Read(R"([{"nGetReward":1}])", player->BossDamageReward);
    const std::string taken = Json::Write(player->BossDamageReward);
    // Without an earlier date, the first push has no week to compare with and must leave the boss
    // rewards alone.
    player->DateTime = {};

    Push<_PACKET_BROADCAST_DAILY_INFO>(
        R"({"DateTime":[{}, {"nDate":20260119}], "PlunderTicket":5, "nAuctionBuyCount":3})");
    EXPECT_EQ(player->llPoint[PLUNDER_TICKET], 5);
    EXPECT_EQ(player->nAuctionBuyCount, 3);
    EXPECT_EQ(Heard(), "");
    StepSeconds(1.1);
    EXPECT_EQ(Heard(), "shop");

    // The second entry repeats 19 January, so the rewards stay although the first entry differs.
    // The next push moves it to 26 January, a week later, and that changes them.
    Push<_PACKET_BROADCAST_DAILY_INFO>(R"({"DateTime":[{"nDate":20260117}, {"nDate":20260119}]})");
    EXPECT_EQ(Json::Write(player->BossDamageReward), taken);
    Push<_PACKET_BROADCAST_DAILY_INFO>(R"({"DateTime":[{}, {"nDate":20260126}]})");
    EXPECT_NE(Json::Write(player->BossDamageReward), taken);
}

TEST_F(PushesTest, ABurstOfPushesRedrawsOnce) {
    Watch(PushHooks::attendanceChanged, "attendance");
    Json::Read("[{}, {}]", player->AttendData);
    Push<_PACKET_SEND_ATTEND_INFO>(R"({"nAttendType":1, "nAttendID":77})");
    // The type picks the entry in AttendData: 1 writes 77 into the second one, while -1 fits no
    // entry and must leave 77 in place. Both pushes fall within the same wait, so one redraw is
    // heard.
    Push<_PACKET_SEND_ATTEND_INFO>(R"({"nAttendType":-1, "nAttendID":78})");
    EXPECT_EQ(player->AttendData[1]->nAttendID, 77);
    StepSeconds(2.1);
    EXPECT_EQ(Heard(), "attendance");
}

TEST_F(PushesTest, RewardsAreShownWhereTheirKindSays) {
    Watch(PushHooks::openRewardPopup, "popup");
    Watch(PushHooks::openWideRewardPopup, "wide");
    Watch(PushHooks::openDeveloperRewardPopup, "developer");
    Watch(PushHooks::battleRewarded, "result");
    Watch(PushHooks::repeatRewarded, "toast");
    Watch(PushHooks::rewardedWhilePowerSaving, "saver");
    Watch(PushHooks::rewardsTallied, "tally");
    const auto show = [&](int32_t kind, int32_t points) {
        // Doubled braces become single ones in the formatted text. The joined "{}" pieces are
        // arguments and go in as they are. The kind also fills the fourth place of llPoint, which
        // lets the gold check at the end tell which push wrote last.
        Push<_PACKET_BROADCAST_PLAYER_REWARD>(Format(
            R"({{"eUI":{0}, "nGapSecond":60, "llPoint":[1,0,0,{0}], "RewardPoint":[{1}], "RewardItem":[{{"nCount":1}}, {{}}, null]}})",
            kind, Strings::Join(std::vector<std::string>(points, "{}"), ",")));
        return Heard();
    };
    // Of the three items one counts here: 15 points and one item make a list of 16.
    EXPECT_EQ(show(eUI_SHOP, 15), "popup 6 [16] 0");
    EXPECT_EQ(show(eUI_NONE, 16), "wide [17]");
    EXPECT_EQ(show(eUI_OFFLINE, 16), "popup 2 [18] 60");
    EXPECT_EQ(show(eUI_UNVISIBLE, 1), "");
    EXPECT_EQ(show(eIU_ZONE_REAPEAT, 1), "toast [1], toast [2], tally [1], tally [2]");
    // While saving power, the two toasts give way to a single call with both lists. A zone end
    // still raises its results as well, and the tallies come in either mode.
    game->isPowerSaving = true;
    EXPECT_EQ(show(eIU_ZONE_REAPEAT, 1), "saver [1] [2], tally [1], tally [2]");
    EXPECT_EQ(show(eUI_ZONE_END, 1), "saver [1] [2], result [1], result [2], tally [1], tally [2]");

    // With nobody connected to answer whether the developer menu is shown, the trial result stays
    // hidden; an answer of true opens it.
    EXPECT_EQ(show(eUI_SHOW_RESULT, 1), "");
    PushHooks::isDeveloperMenuShown.Connect([] { return true; });
    EXPECT_EQ(show(eUI_SHOW_RESULT, 1), "developer [2]");
    EXPECT_EQ(player->llPoint[GOLD], eUI_ZONE_END) << "a trial grants nothing";
}

TEST_F(PushesTest, RewardedSkinsAndCompanionsArePutToUseInTheShownOrder) {
    // Adds one row for each kind of reward under test. The slot and item type of the row, not the
    // pushed JSON, decide which hook an item raises.
    for (const _TABLE_ITEM& row :
         {_TABLE_ITEM{.dwID = 901, .dwEquipItemType = EQUIPSLOT_SKIN},
          _TABLE_ITEM{.dwID = 902, .dwEquipItemType = EQUIPSLOT_BATTLE_CONJURANT_DARK},
          _TABLE_ITEM{.dwID = 903, .dwItemType = ITEMTYPE_MERCENARY, .dwEquipItemType = EQUIPSLOT_RED_MERCENARY}})
        tables.mTableItem.Set(row.dwID, MakeShared<_TABLE_ITEM>(row));
    Watch(PushHooks::titleCoinsGained, "coins");
    Watch(PushHooks::skinReceived, "skin");
    Watch(PushHooks::mercenaryReceived, "mercenary");
    Watch(PushHooks::conjurantReceived, "conjurant");
    Watch(PushHooks::reloadInventory, "reload");

    Push<_PACKET_BROADCAST_PLAYER_REWARD>(R"({"llPoint":[1,0,0,0,0,0,0,0,0,0,99999]})");
    EXPECT_EQ(Heard(), "coins");
    // The items arrive as conjurant, skin, mercenary but are heard as mercenary, skin, conjurant,
    // with a single inventory reload after them all.
    Push<_PACKET_BROADCAST_PLAYER_REWARD>(
        R"({"RewardItem":[{"nItemID":902}, {"nItemID":901}, {"nItemID":903, "nSpecialFlag":1}]})");
    EXPECT_EQ(Heard(), "mercenary 903, skin 901 9, conjurant 902 35, reload");
}

TEST_F(PushesTest, ARaidRunsFromThePartyToTheRewards) {
    Watch(PushHooks::raidZoneReserved, "lock");
    Watch(PushHooks::raidZoneDue, "enter");
    Watch(PushHooks::raidRewardsReported, "rewards");
    Watch(PushHooks::raidDamageReported, "damage");
    // Member 5 is the local player, so the zone start below must pick zone 50 and not 40. The
    // party update has to come first, since later pushes are matched against party 8; one for
    // party 9 is refused with -1.
    game->playerID = 5;
    Push<_PACKET_BROADCAST_RAID_PARTY_UPDATE_INFO>(R"({"nPartyID":8})");
    {
        const ExpectLog rejected("Party ID is invalid");
        EXPECT_EQ(Push<_PACKET_BROADCAST_RAID_PARTY_ZONE_START>(R"({"nPartyID":9})"), -1);
    }
    Push<_PACKET_BROADCAST_RAID_PARTY_ZONE_START>(
        R"({"nPartyID":8, "MemberData":[{"nMemberID":4, "nZoneID":40}, {"nMemberID":5, "nZoneID":50}]})");
    EXPECT_EQ(Heard(), "lock 50");
    Push<_PACKET_BROADCAST_RAID_PARTY_ATTACK_START>(R"({"nPartyID":8, "nZoneID":51})");
    // Entry waits about a second after the attack start and uses the zone sent with it, 51,
    // instead of the reserved 50.
    StepSeconds(1.1);
    EXPECT_EQ(Heard(), "enter 51");
    EXPECT_EQ(game->RaidInfo()->battleStep, 1);

    Push<_PACKET_BROADCAST_RAID_PARTY_ZONE_END>(R"({"nPartyID":8, "MemberData":[{}]})");
    EXPECT_EQ(Heard(), "rewards [1], damage [1]");
    // The end of the zone also clears the party id, so no raid is left to match.
    EXPECT_EQ(game->RaidInfo()->nPartyID, 0U);
}

TEST_F(PushesTest, QuestsProgressAndTheMainChainMovesOn) {
    // Quest 2 leads to quest 3, which has no successor. This covers both a step along the chain
    // and its end.
    JSONManager::SetTable(
        tables.mTableQuest,
        R"([{"dwID":1, "dwQuestType":1}, {"dwID":2, "dwQuestType":3, "dwNextQuest":3}, {"dwID":3, "dwQuestType":3}])");
    Json::Read(R"([{"nQuestID":1, "nCount":[1,2]}, {"nQuestID":2, "nCount":[0]}])", player->QuestData);
    Watch(PushHooks::questChanged, "quest");
    Watch(PushHooks::mainQuestChanged, "main");

    Push<_PACKET_SEND_QUEST_UPDATE>(R"({"nQuestID":1, "nQuestState":2, "nMission":[9]})");
    // Missions overwrite counts from the front and never lengthen the list: [9] over [1,2] gives
    // [9,2], and below [4,5] over [0] gives [4].
    EXPECT_THAT(player->QuestData[0]->nCount.ToVector(), ElementsAre(9, 2));
    Push<_PACKET_SEND_QUEST_UPDATE>(R"({"nQuestID":2, "nQuestState":3})");
    EXPECT_EQ(Heard(), "quest");
    // The entry that held quest 2 now answers to id 3, so this push finds it at index 1.
    Push<_PACKET_SEND_QUEST_UPDATE>(R"({"nQuestID":3, "nQuestState":1, "nMission":[4,5]})");
    EXPECT_THAT(player->QuestData[1]->nCount.ToVector(), ElementsAre(4));
    Push<_PACKET_SEND_QUEST_UPDATE>(R"({"nQuestID":3, "nQuestState":3})");
    // Both arguments were set the first time and leave no trace in the text. Finishing quest 3
    // passes two nulls because nothing follows it.
    EXPECT_EQ(Heard(), "main, main none none");
}

TEST_F(PushesTest, ProgressReachesTheEntryOfItsId) {
    // Title 1 stands before title 2 so that an update applied by position would be caught. The
    // pass entry sits one level deeper, inside PassReward.
    Json::Read(R"({"TitleData":[{"nTitleID":1}, {"nTitleID":2}], "TitleQuestData":[{"nTitleID":2}],
                   "GuideQuestData":[{"nQuestID":2}], "ArcanaQuestData":[{"nQuestID":2}],
                   "Relic2MissionData":[{"nMissionID":2}], "Pass":[{"PassReward":[{"nPassID":2}]}], "Arcana":{}})",
               *player);
    Push<_PACKET_SEND_TITLE_QUEST_UPDATE>(R"({"nTitleID":2, "nTitleState":1, "nMission":5})");
    Push<_PACKET_SEND_GUIDE_QUEST_UPDATE>(R"({"nQuestID":2, "nCount":6})");
    Push<_PACKET_SEND_ARCANA_QUEST_UPDATE>(R"({"nQuestID":2, "nMission":[7]})");
    Push<_PACKET_SEND_RELIC2_MISSION_UPDATE>(R"({"nMissionID":2, "nCount":8})");
    Push<_PACKET_SEND_PASS_UPDATE>(R"({"nPassID":2, "nPremium":9})");
    // A return code of 0 must leave the arcana's state at 0; the later push with 1 sets it.
    Push<_PACKET_BROADCAST_ACTIVE_ARCANA>(R"({"nReturnCode":0})");

    EXPECT_EQ(player->TitleData[0]->nState, TITLESTATE_NONE);
    EXPECT_EQ(player->TitleData[1]->nState, TITLESTATE_REGIST);
    EXPECT_EQ(player->TitleQuestData[0]->nCount, 5);
    EXPECT_EQ(player->GuideQuestData[0]->nCount, 6);
    EXPECT_EQ(player->ArcanaQuestData[0]->nCount[0], 7);
    EXPECT_EQ(player->Relic2MissionData[0]->nCount, 8);
    EXPECT_EQ(player->Pass[0]->PassReward[0]->nPremium, 9);
    EXPECT_EQ(player->Arcana->nState, 0);
    Push<_PACKET_BROADCAST_ACTIVE_ARCANA>(R"({"nReturnCode":1})");
    EXPECT_EQ(player->Arcana->nState, 1);
}

TEST_F(PushesTest, AContestBringsATrophyAndANewSeasonEndsTheParty) {
    Watch(PushHooks::openRewardPopup, "popup");
    Watch(PushHooks::dungeonMasterSeasonChanged, "season");
    // Takes a trophy from the loaded item table, so the test needs at least one row with that
    // slot.
    const auto trophy =
        tables.mTableItem.Values().Find([](const auto& row) { return row->dwEquipItemType == EQUIPSLOT_TROPHY; });
    Push<_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END>(Format(
        R"({{"nDungeonMasterPartyID":6, "TrophyData":{{"nItemID":{0}, "nCount":1, "nSlotID":70}}}})", trophy->dwID));
    EXPECT_EQ(player->TrophyData.back()->nSlotID, 70);

    // Equal old and new season numbers mean no change, so party 6 stays. Going from 2 to 3 clears
    // it and raises the season hook.
    Push<_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO>(R"({"nOldSeeznID":2, "nSeeznID":2})");
    EXPECT_EQ(player->nDunGeonMasterPartyID, 6);
    Push<_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO>(R"({"nOldSeeznID":2, "nSeeznID":3})");
    EXPECT_EQ(player->nDunGeonMasterPartyID, 0);
    EXPECT_EQ(Heard(), "popup 0 [1] 0, season");
}

TEST_F(PushesTest, LeavingAGuildEndsItsChatOnce) {
    Watch(PushHooks::guildChatEnded, "chat");
    Push<_PACKET_SEND_GUILD_INFO>(R"({"GuildData":{"nGuildID":12}})");
    EXPECT_EQ(player->nGuildID(), 12);
    // Neither push names a guild. The first ends the membership and with it the chat; the second
    // finds no guild to leave and stays silent.
    for (int i = 0; i < 2; ++i)
        Push<_PACKET_SEND_GUILD_PLAYER_INFO>(R"({"LastGuildTime":{"nDate":20260116}})");
    EXPECT_EQ(Heard(), "chat");
    EXPECT_EQ(player->LastGuildTime->nDate, 20260116);
}

TEST_F(PushesTest, OnlyScrollingNoticesShowAndWithoutCarriageReturns) {
    PushHooks::noticeReceived.Connect([&](const std::string& text) { heard.push_back(text); });
    // In the raw strings \r\n is a JSON escape, so the parser yields a real carriage return and
    // line feed. The first notice has the default type and is shown; type 1 and a null text are
    // not.
    for (const char* json : {R"({"szMessage":"a\r\nb"})", R"({"nType":1, "szMessage":"c"})", R"({"szMessage":null})"})
        Push<_PACKET_BROADCAST_NOTICE>(json);
    EXPECT_THAT(heard, ElementsAre("a\nb"));
}

TEST_F(PushesTest, OnlyASuccessfulCommandReplacesThePlayer) {
    const auto run = [&](int32_t code) {
        // The command is sent before its reply is dispatched, so that the callback is there to
        // receive the text and the code. It runs for failure and success alike.
        Network::PacketManager::Send_Command(
            "gold", [&](int32_t result, std::string text) { heard.push_back(Format("{0} {1}", text, result)); });
        const auto reply = MakeShared<_PACKET_RESPONSE_COMMAND>();
        // Copies only the player part of the reply; the return code is set afterwards and decides
        // whether that data replaces the current player.
        static_cast<Zelqor::Struct::_USER_DATA&>(*reply) = *ReadSamplePlayer("rich");
        reply->nReturnCode = code;
        Network::Packets().RunEvent(reply->nID, reply);
    };
    run(0);
    EXPECT_EQ(game->UserData(), player);
    run(1);
    EXPECT_GT(game->UserData()->llPoint[GOLD], player->llPoint[GOLD]);
    EXPECT_EQ(Heard(), "gold 0, gold 1");
}

} // namespace
