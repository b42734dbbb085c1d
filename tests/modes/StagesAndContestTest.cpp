#include "battle/hud/InterInGame.h"
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/scene/Stepper.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotThin.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/master/InterDungeonMaster.h"
#include "modes/master/UIDungeonInfo.h"
#include "modes/master/UIDungeonMasterRank.h"
#include "modes/master/UIDungeonMasterReward.h"
#include "modes/rush/InterBattleEnd.h"
#include "modes/rush/InterDungeonBreak.h"
#include "modes/stages/InterStage.h"
#include "modes/stages/UIStageNode.h"
#include "net/PacketManager.h"
#include "net/web/WebReply.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/SkillData.h"
#include "protocol/state/player/UserData.h"
#include "support/BareStage.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "tables/JSONManager.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ContestRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO;
using State = UIStageNode::State;

namespace {

_TABLE_ZONE Repeatable(uint32_t id) {
    return _TABLE_ZONE{.dwID = id, .dwRepeatStage = 1};
}

class StagesTest : public UITest {
protected:
    static Zelqor::Struct::_USER_DATA& Player() { return *GameData::Inst()->UserData(); }

    /// The last message queued since the list was cleared, or nothing.
    static std::string Said() {
        const auto& said = MessageBox::Inst()->MessageList();
        return said.empty() ? std::string() : said.back()->message;
    }

    /// The best kill count of the rush, as the server keeps it.
    static void SetRushRecord(int32_t kills) {
        auto& dungeons = Player().DungeonData;
        for (const auto& dungeon : dungeons)
            if (dungeon && dungeon->nType == Zelqor::Enum::ZONETYPE_RUSH_DUNGEON) {
                dungeon->nDungeonID = kills;
                return;
            }
        dungeons.Add(MakeShared<Zelqor::Struct::_DUNGEON_DATA>(
            Zelqor::Struct::_DUNGEON_DATA{.nType = Zelqor::Enum::ZONETYPE_RUSH_DUNGEON, .nDungeonID = kills}));
    }
};

} // namespace

// The state of a stage: the frontier, locked, cleared, and repeatable ones that age into cleared.
TEST_F(StagesTest, StageStates) {
    struct Case {
        uint32_t maxZone;
        _TABLE_ZONE row;
        State state;
    };
    const std::vector<Case> cases{
        {102401, _TABLE_ZONE{.dwID = 102501}, State::Normal},  // the max zone's next stage
        {102401, Repeatable(102501), State::Normal},           // even when repeatable
        {102401, _TABLE_ZONE{.dwID = 102601}, State::Disable}, // beyond the frontier
        {102401, _TABLE_ZONE{.dwID = 100101}, State::Clear},   // cleared, not repeatable
        {202501, Repeatable(100101), State::Repeat},           // chapters 1 and 2: always repeat
        {405001, Repeatable(200101), State::Clear},            // max at 4-50: chapters 1 and 2 are cleared
        {405001, Repeatable(300101), State::Repeat},
        {702501, Repeatable(402501), State::Clear}, // max at 7-25: up to 4-25 cleared
        {702501, Repeatable(402601), State::Repeat},
        {302501, Repeatable(202401), State::Clear}, // max at 3-25: 2-24 cleared, 2-25 not
        {302501, Repeatable(202501), State::Repeat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIStageNode::StateOf(c.row, c.maxZone), c.state) << c.maxZone << " " << c.row.dwID;
}

TEST_F(StagesTest, ChapterWalkStopsAtACycleAndAnEmptyChapterSelectsNothing) {
    auto& zones = TableManager::instance().mTableZone;
    // 9-1 -> 9-2 -> 9-1 again.
    const auto first = zones.Find(900101);
    const auto second = zones.Find(900201);
    ASSERT_TRUE(first && second);
    second->dwNextStage = 900101;
    Player().nZone = 900101;
    const auto window = UGUIManager::Open<InterStage>();
    StepFrames(2);
    EXPECT_EQ(window->ListStage(), (std::vector<uint32_t>{900101, 900201}));
    EXPECT_EQ(window->Selected(), 900101u);
    EXPECT_FALSE(window->Object()->FindDescendant("btnNextChapter")->GetComponent<Button>()->Interactable())
        << "no chapter follows a circle";

    // No repeatable stage in the chapter: the list is empty and nothing is selected.
    for (const uint32_t id : window->ListStage())
        zones.Find(id)->dwRepeatStage = 0;
    window->GetComponentInChildren<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(window->ListStage().empty());
    EXPECT_EQ(window->Selected(), 0u);
}

// The frontier button: the max zone's next stage, or the max zone itself when it is the last; without its row, a
// message and nothing else.
TEST_F(StagesTest, FrontierStage) {
    Player().nZone = 100101;
    const auto window = UGUIManager::Open<InterStage>();
    StepFrames(2);
    const auto toggle = window->GetComponentInChildren<Toggle>();
    toggle->SetIsOn(true);
    Player().nMaxZone = 300501;
    window->OnClickPass();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(window->CurChapter(), 3);
    EXPECT_EQ(window->Selected(), TableManager::instance().mTableZone.Find(300501)->dwNextStage);

    TableManager::instance().mTableZone.Find(300501)->dwNextStage = 0;
    window->OnClickPass();
    EXPECT_EQ(window->Selected(), 300501u);

    Player().nMaxZone = 12345;
    window->OnClickReset();
    MessageBox::Inst()->ClearMessageList();
    window->OnClickPass();
    EXPECT_EQ(Said(), Localize("UI_message_3"));
    EXPECT_EQ(window->CurChapter(), 1);
    EXPECT_EQ(window->Selected(), 100101u);
}

// The frontier stage is open unless its level lock holds, which names the level; the details' recommendations colour
// their labels; the first drop takes the template slot.
TEST_F(StagesTest, LevelLockRecommendationsAndDrops) {
    auto& zones = TableManager::instance().mTableZone;
    const auto frontier = zones.Find(100201);
    ASSERT_TRUE(frontier);
    const int64_t pen = frontier->Recommendations.At(0);
    const int64_t hit = frontier->Recommendations.At(1);
    Player().nZone = Player().nMaxZone = 100101;
    const auto node = [] {
        StepFrames(2);
        const Ref<SceneObject> row = Find("stage100201");
        return row ? row->GetComponent<UIStageNode>() : nullptr;
    };
    const int64_t level = Player().llPoint.At(Zelqor::Enum::LEVEL2) + 1;
    frontier->Recommendations = {pen, hit, level};
    const auto window = UGUIManager::Open<InterStage>();
    ASSERT_TRUE(node());
    EXPECT_EQ(node()->state, State::Disable);
    EXPECT_EQ(node()->Object()->FindDescendant("txtLock")->GetComponent<Text>()->GetText(),
              Localize("IG_string_level_3", level));
    frontier->Recommendations = {pen, hit, 0};
    window->UpdateStageNode();
    EXPECT_EQ(node()->state, State::Normal);

    window->UpdateStageInfo(100201);
    size_t labelled = 0;
    for (const Ref<Text>& text : window->GetComponentsInChildren<Text>()) {
        const auto label = text->Object()->Parent()->GetComponent<Text>();
        if (text->Object()->Name() == "uiStageInfo.txtRecommendation" && label) {
            ++labelled;
            EXPECT_EQ(label->GetColor(), text->GetColor());
        }
    }
    EXPECT_EQ(labelled, 2u);
    const auto slots = window->Object()->FindDescendant("uiDropList.baseItem");
    ASSERT_TRUE(slots);
    EXPECT_TRUE(slots->ActiveSelf()) << "the clear reward's diamonds";
    window->UpdateStageInfo(12345);
    EXPECT_FALSE(slots->ActiveSelf());
}

// The rush's reward bracket follows the max zone's chapter and stage; without its row there is none.
TEST_F(StagesTest, RushStageBrackets) {
    const std::vector<std::pair<int32_t, std::pair<std::string, uint32_t>>> cases{
        {101001, {"1-1", 100101}},  {103001, {"1-25", 102501}}, {301001, {"2-50", 205001}},
        {303001, {"3-25", 302501}}, {305001, {"3-50", 305001}}, {12345, {"", 0}},
    };
    for (const auto& [maxZone, expected] : cases) {
        Player().nMaxZone = maxZone;
        EXPECT_EQ(InterDungeonBreak::StageBracket(), expected) << maxZone;
    }
}

// The party list: ranked members first by ranking, the own entry found by player id.
TEST_F(StagesTest, PartyListOrderAndOwnEntry) {
    InterDungeonMaster::PartyList party;
    for (const auto& [id, ranking] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 3}, {3, 1}, {4, 2}}) {
        auto entry = MakeShared<_DUNGEONMASTER_PARTY_INFO>();
        entry->memberid = id == 4 ? static_cast<int32_t>(Player().dwPlayerID) : id;
        entry->ranking = ranking;
        party.Add(entry);
    }
    InterDungeonMaster::SetPartyInfos(party);
    std::vector<int32_t> rankings;
    for (const auto& entry : InterDungeonMaster::PartyInfos())
        rankings.push_back(entry->ranking);
    EXPECT_EQ(rankings, (std::vector<int32_t>{1, 2, 3, 0}));
    ASSERT_TRUE(InterDungeonMaster::MyPartyInfo);
    EXPECT_EQ(InterDungeonMaster::MyPartyInfo->ranking, 2);
    InterDungeonMaster::SetPartyInfos({});
    EXPECT_FALSE(InterDungeonMaster::MyPartyInfo);
}

TEST_F(StagesTest, ItemPenaltyBySeason) {
    const auto [running, next] = TableHelper::FindRaid2Schedule();
    ASSERT_TRUE(running);
    // The season that the window last found counts, even once its end has passed.
    InterDungeonMaster::tblSchedule = MakeShared<_TABLE_RAID2_SCHEDULE>(*running);
    InterDungeonMaster::tblSchedule->endTime = running->startTime;
    const int32_t ofSeason = 600000 + static_cast<int32_t>(running->dwID) * 10 + 1;
    const int32_t ofAnother = 600000 + static_cast<int32_t>(running->dwID + 1) * 10 + 1;
    EXPECT_EQ(InterDungeonMaster::GetItemPenalty(ofSeason), 1.0f);
    InterDungeonMaster::tblRaid2Player =
        MakeShared<_TABLE_RAID2_PLAYER>(_TABLE_RAID2_PLAYER{.fGameAbilityValue = 0.4f});
    EXPECT_EQ(InterDungeonMaster::GetItemPenalty(ofAnother), 0.4f);
    // Outside a season: the first player row's value, looked up once.
    InterDungeonMaster::Clear();
    const float first = TableManager::instance().mTableRaid2Player.Values().ToVector().front()->fGameAbilityValue;
    EXPECT_EQ(InterDungeonMaster::GetItemPenalty(ofSeason), first);
}

// The season's dungeons: the next after a floor, and the panel drawn for one past the list.
TEST_F(StagesTest, SeasonDungeons) {
    const auto window = UGUIManager::Open<InterDungeonMaster>();
    StepFrames(2);
    const auto info = window->GetComponentInChildren<UIDungeonInfo>(Inactive::Include);
    info->SetTable(2, 24001);
    ASSERT_GE(info->List().size(), 3u);
    const auto [start, end] = info->GetStartEnd();
    EXPECT_EQ(start, 24001u);
    EXPECT_EQ(info->GetNextDungeonID(24001), 24002u);
    EXPECT_EQ(info->GetNextDungeonID(end), end);
    EXPECT_EQ(info->GetNextDungeonID(99), 99u);
    info->ReloadData(end + 1);
    // Other windows' rows have texts of this name too.
    EXPECT_EQ(window->Object()->FindDescendant("textStage")->GetComponent<Text>()->GetText(),
              Localize("UI_Dungeon_string17", info->List().back().dwZoneChapter));
}

// A season change lets the next registration go out, whatever the last one's state.
TEST_F(StagesTest, SeasonChangeClearsThePendingRegistration) {
    InterDungeonMaster::requestRegistMatch = 2;
    InterDungeonMaster::skillDownValue = 0.5f;
    InterDungeonMaster::OnSeasonChanged();
    EXPECT_EQ(InterDungeonMaster::requestRegistMatch, 0);
    EXPECT_EQ(InterDungeonMaster::skillDownValue, 1.0f);
}

// A player who never ran the rush sees its first step; the step buttons stop at both ends.
TEST_F(StagesTest, RushStepPageStopsAtBothEnds) {
    const auto window = UGUIManager::Open<InterDungeonBreak>();
    StepFrames(2);
    EXPECT_EQ(window->CurStep(), 1);
    EXPECT_EQ(window->MaxStep(), TableManager::instance().mTableZonebreakthroughstep.Values().Count());
    window->OnClickPreStep();
    EXPECT_EQ(window->CurStep(), 1);
    for (int i = 0; i < 2 * window->MaxStep(); ++i)
        window->OnClickNextStep();
    EXPECT_EQ(window->CurStep(), window->MaxStep());
}

// The next goal is one past the step's range while its zone leads on, and the range's end in the last zone; the end
// panel marks a new best kill count and a new best step.
TEST_F(StagesTest, RushNextGoalAndEndPanel) {
    const auto steps = TableManager::instance().mTableZonebreakthroughstep.Values().ToVector();
    ASSERT_GE(steps.size(), 3u);
    const auto& first = *steps.front();
    const auto& last = *steps.back();
    ASSERT_NE(TableManager::instance().mTableZone.Find(first.dwStageZone_ID)->dwNextStage, 0u);
    ASSERT_EQ(TableManager::instance().mTableZone.Find(last.dwStageZone_ID)->dwNextStage, 0u);
    auto& kills = GameData::Inst()->nDieCount;
    kills = first.dwKillcountMax;
    EXPECT_EQ(InterDungeonBreak::GetNextGoal(), std::to_string(first.dwKillcountMax + 1));
    kills = last.dwKillcountMin;
    EXPECT_EQ(InterDungeonBreak::GetNextGoal(), std::to_string(last.dwKillcountMax));
    kills = -1;
    EXPECT_EQ(InterDungeonBreak::GetNextGoal(), "");

    struct Case {
        int32_t record, kills;
        bool bestKill, bestStep;
    };
    const int32_t second = steps[1]->dwKillcountMin;
    const std::vector<Case> cases{
        {0, 0, false, false},
        {1, second, true, true},
        {1, 2, true, false},
        {second, 2, false, false},
    };
    const auto panel = UGUIManager::GetUI<InterBattleEnd>();
    for (const Case& c : cases) {
        // The run begins at the record; its zones' replies have stored the best of both by its end.
        SetRushRecord(c.record);
        InterDungeonBreak::StartRun(first.dwStageZone_ID, 0);
        SetRushRecord(std::max(c.record, c.kills));
        kills = c.kills;
        panel->OpenReward();
        const auto shown = [&panel](std::string_view name) {
            return panel->Object()->FindDescendant(name)->ActiveSelf();
        };
        EXPECT_EQ(shown("goBestKill"), c.bestKill) << c.record << " " << c.kills;
        EXPECT_EQ(shown("goBestStage"), c.bestStep) << c.record << " " << c.kills;
        EXPECT_EQ(panel->Object()->FindDescendant("textKillCount")->GetComponent<Text>()->GetText(),
                  Localize("UI_Dungeon_string54", c.kills));
    }
    kills = 0;
}

// An entry from a dungeon zone is refused; from the field it starts at the record's step with that step's counter;
// a record past every step enters the last step, whose page recommends nothing that the step before showed.
TEST_F(StagesTest, RushEntry) {
    const Ref<BareStage> stage = BareStage::Make();
    BareStage::PlaceHero();
    const auto steps = TableManager::instance().mTableZonebreakthroughstep.Values().ToVector();
    const auto& second = *steps[1];
    const auto& last = *steps.back();
    SetRushRecord(second.dwKillcountMin + 1);
    Player().nZone = 3001;
    const auto window = UGUIManager::Open<InterDungeonBreak>();
    StepFrames(2);
    EXPECT_EQ(window->CurStep(), second.dwStep);
    MessageBox::Inst()->ClearMessageList();
    window->EnterZone();
    EXPECT_EQ(Said(), Localize("UI_Dungeon_string41"));
    EXPECT_NE(stage->nextStage, static_cast<uint32_t>(second.dwStageZone_ID));

    Player().nZone = 100101;
    InterDungeonBreak::_Exit = true;
    window->EnterZone();
    EXPECT_FALSE(InterDungeonBreak::_Exit);
    EXPECT_EQ(GameData::Inst()->nDieCount, second.dwStartKillCount);
    EXPECT_EQ(stage->nextStage, static_cast<uint32_t>(second.dwStageZone_ID));

    SetRushRecord(last.dwKillcountMax + 1);
    window->OnOpen();
    EXPECT_EQ(window->CurStep(), window->MaxStep());
    window->EnterZone();
    EXPECT_EQ(GameData::Inst()->nDieCount, last.dwStartKillCount);
    EXPECT_EQ(stage->nextStage, static_cast<uint32_t>(last.dwStageZone_ID));

    // A start that no step holds enters nothing, yet the switches of a run left before are reset.
    const int32_t start = steps[1]->dwStartKillCount;
    steps[1]->dwStartKillCount = steps.front()->dwKillcountMin - 1;
    SetRushRecord(second.dwKillcountMin + 1);
    window->OnOpen();
    steps[1]->dwStartKillCount = start;
    InterDungeonBreak::_Exit = InterDungeonBreak::_InitTime = true;
    window->EnterZone();
    EXPECT_FALSE(InterDungeonBreak::_Exit);
    EXPECT_FALSE(InterDungeonBreak::_InitTime);
    EXPECT_EQ(GameData::Inst()->nDieCount, last.dwStartKillCount);
    EXPECT_EQ(stage->nextStage, static_cast<uint32_t>(last.dwStageZone_ID));
    SetRushRecord(last.dwKillcountMax + 1);
    window->OnOpen();

    const auto hit = window->Object()->FindDescendant("textHit1")->GetComponent<Text>();
    window->OnClickPreStep();
    EXPECT_NE(hit->GetText(), "");
    window->OnClickNextStep();
    EXPECT_EQ(hit->GetText(), "");
    GameData::Inst()->nDieCount = 0;
}

// A registration that goes through waits for a party and keeps the flag; one refused for want of a ticket is a toast
// alone, and lets the next one go out.
TEST_F(StagesTest, RegistrationAcceptedOrRefusedForWantOfATicket) {
    using Reply = Zelqor::Packet::_PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH;
    // The counter of failed requests comes after those of the log's levels.
    const auto failures = [] { return UIPlayerInfo::ErrorCount(static_cast<int32_t>(LogLevel::Exception) + 1); };
    UIPlayerInfo::ErrorSignInit();
    int32_t responses = 0;
    const auto respond = [&responses] { ++responses; };
    InterDungeonMaster::Send_DungeonMasterRegistMatch(24001, respond);
    EXPECT_EQ(InterDungeonMaster::requestRegistMatch, 1);
    const auto refused = Replies::Answered<Reply>(Zelqor::ErrorCode::ERROR_NEED_DUNGEON_MASTER_TICKET);
    EXPECT_EQ(Network::Packets().RunEvent(refused->nID, refused), 0); // so no error text follows
    StepFrames();
    const Ref<InterAttention> toast = UGUIManager::GetOpened<InterAttention>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Object()->FindDescendant("labelMessage")->GetComponent<Text>()->GetText(),
              Localize("IG_string_szText_445"));
    EXPECT_EQ(failures(), 0);
    EXPECT_EQ(InterDungeonMaster::requestRegistMatch, 0);
    EXPECT_EQ(InterDungeonMaster::eState, Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_REGIST);
    EXPECT_EQ(responses, 0);

    InterDungeonMaster::Send_DungeonMasterRegistMatch(24001, respond);
    const auto accepted = Replies::Answered<Reply>();
    accepted->RED_DIAMOND = 77;
    Replies::Deliver(accepted);
    EXPECT_EQ(InterDungeonMaster::eState, Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_READY);
    EXPECT_EQ(Player().llPoint[Zelqor::Enum::RED_DIAMOND], 77);
    EXPECT_EQ(InterDungeonMaster::requestRegistMatch, 1);
    EXPECT_EQ(responses, 1);
    // Another refusal counts as a failed request.
    InterDungeonMaster::requestRegistMatch = 0;
    InterDungeonMaster::Send_DungeonMasterRegistMatch(24001, respond);
    const auto other = Replies::Answered<Reply>(-1);
    EXPECT_EQ(Network::Packets().RunEvent(other->nID, other), -1);
    EXPECT_EQ(failures(), 1);
    InterDungeonMaster::Clear();
    InterDungeonMaster::requestRegistMatch = 0;
}

// Back in focus, the record's partner tokens become the partner's balance only once the partner has told one.
TEST_F(StagesTest, FocusTakesThePartnersTokensOnlyOnceKnown) {
    UGUIManager::Open<InterDungeonMaster>();
    StepFrames(2);
    Player().llPoint[Zelqor::Enum::ANCIENT_ESSENCE] = 30;
    WalletDeepLinkMng::_balanceKnown = false;
    WalletDeepLinkMng::_amountToken = 0;
    Stepper::NotifyFocus(true);
    EXPECT_EQ(Player().llPoint[Zelqor::Enum::ANCIENT_ESSENCE], 30);
    WalletDeepLinkMng::_balanceKnown = true;
    WalletDeepLinkMng::_amountToken = 12;
    Stepper::NotifyFocus(true);
    EXPECT_EQ(Player().llPoint[Zelqor::Enum::ANCIENT_ESSENCE], 12);
    WalletDeepLinkMng::_balanceKnown = false;
    WalletDeepLinkMng::_amountToken = 0;
}

// The reward table: a bracket's slots show its first two pairs, an empty pair as an empty slot; a bracket that the
// table lacks keeps the template's texts and slots; without a fall reward its slots are hidden.
TEST_F(StagesTest, RewardBracketsFillBothSlots) {
    const auto window = UGUIManager::Open<InterDungeonMaster>();
    StepFrames(2);
    const auto essence = static_cast<int32_t>(TableManager::instance().mTableItem.Values().ToVector().front()->dwID);
    auto& rewards = TableManager::instance().mTableRaid2Reward;
    // Before the row of its own: a walk completes the table, and would drop it.
    const auto fall = rewards.Values().ToVector().front()->dwID;
    rewards.Set(901, MakeShared<_TABLE_RAID2_REWARD>(_TABLE_RAID2_REWARD{
                         .dwID = 901, .dwRank = {4, 10}, .dwItemID = {essence, 0}, .dwValue = {5, 0}}));
    ASSERT_FALSE(rewards.Find(999));
    const auto team = MakeShared<_TABLE_RAID2_TEAMCREATE>(
        _TABLE_RAID2_TEAMCREATE{.dwID = 1, .dwRankReward = {901, 999}, .dwFallReward = {0, fall}});
    const auto table = window->GetComponentInChildren<UIDungeonMasterReward>(Inactive::Include);
    table->OnOpen(team, 0);
    std::vector<Ref<DungeonMasterRewardItem>> rows;
    for (const auto& row : table->GetComponentsInChildren<DungeonMasterRewardItem>())
        if (row->Object()->ActiveInHierarchy())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    // The template's slots: two of the rank reward, then two of the fall reward.
    using Slots = std::vector<std::pair<bool, int32_t>>;
    const auto slots = [](const Ref<DungeonMasterRewardItem>& row, size_t first) {
        const auto all = row->GetComponentsInChildren<ItemSlotThin>(Inactive::Include);
        Slots shown;
        for (size_t i = first; i < first + 2 && i < all.size(); ++i)
            shown.emplace_back(all[i]->Object()->ActiveSelf(), all[i]->itemID);
        return shown;
    };
    const auto rank = [](const Ref<DungeonMasterRewardItem>& row) {
        return row->GetComponentInChildren<Text>()->GetText();
    };
    EXPECT_EQ(rank(rows[0]), Localize("UI_GuildRankingReward_RangePlace", 4, 10));
    EXPECT_EQ(slots(rows[0], 0), (Slots{{true, essence}, {true, 0}}));
    EXPECT_EQ(slots(rows[0], 2), (Slots{{false, 0}, {false, 0}}));
    EXPECT_EQ(rank(rows[1]), "");
    EXPECT_EQ(slots(rows[1], 0), (Slots{{true, 0}, {true, 0}}));
    const Slots fallen = slots(rows[1], 2);
    ASSERT_EQ(fallen.size(), 2u);
    for (const auto& [shown, item] : fallen)
        EXPECT_TRUE(shown && item != 0);
}

// The hub's contest button says what its condition asks until it is met, opens the contest once its stage is
// reached, and never without the row of its condition.
TEST_F(StagesTest, TheContestButtonWantsItsCondition) {
    const auto hub = UGUIManager::GetUI<InterInGame>();
    Player().nMaxZone = 100101;
    MessageBox::Inst()->ClearMessageList();
    hub->OnDungeonMaster();
    const auto& said = MessageBox::Inst()->MessageList();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back()->message, TableManager::instance().mTableCondition.Find(30009)->Message());
    EXPECT_EQ(said.back()->title, Localize("UI_message_1"));
    MessageBox::Inst()->ClearMessageList();
    StepFrames();
    EXPECT_FALSE(UGUIManager::GetOpened<InterDungeonMaster>());

    Player().nMaxZone = 990101;
    hub->OnDungeonMaster();
    StepFrames();
    ASSERT_TRUE(UGUIManager::GetOpened<InterDungeonMaster>());
    UGUIManager::GetOpened<InterDungeonMaster>()->OnClose();
    StepFrames();
    ASSERT_FALSE(UGUIManager::GetOpened<InterDungeonMaster>());
    // Without the row; the tables outlive the test, so the rows come back after it.
    auto& conditions = TableManager::instance().mTableCondition;
    std::vector<Shared<_TABLE_CONDITION>> kept;
    for (const Shared<_TABLE_CONDITION>& row : conditions.Values())
        kept.push_back(row);
    JSONManager::SetTable(conditions, R"([{"dwID": 1, "dwCondition_Type": 1}])");
    const bool missing = !conditions.Find(30009);
    hub->OnDungeonMaster();
    StepFrames();
    const bool opened = static_cast<bool>(UGUIManager::GetOpened<InterDungeonMaster>());
    JSONManager::SetTable(conditions, "[]");
    for (const Shared<_TABLE_CONDITION>& row : kept)
        conditions.Set(row->dwID, row);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(opened);
}

namespace {

/// A member of the own party: state complete, in the first team group, with the contest abilities of a last trophy.
Shared<_DUNGEONMASTER_PARTY_INFO> PartyMember(int32_t id, int32_t ranking, uint32_t zone, int32_t oldRanking = 0) {
    auto entry = MakeShared<_DUNGEONMASTER_PARTY_INFO>();
    entry->dungeonmasterpartyseqid = 41;
    entry->state = Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_COMPLETE;
    entry->nickname = Format("member{0}", id);
    entry->memberid = id;
    entry->zoneid = zone;
    entry->ranking = ranking;
    entry->oldranking = oldRanking;
    entry->groupid = 1;
    entry->dungeonmasterlastability = {"0", "0", "0", "0", "0", "0"};
    return entry;
}

/// The contest window on the running season, with a party whose own entry is `mine` (none when null).
class ContestTest : public StagesTest {
protected:
    ContestTest() {
        window = UGUIManager::Open<InterDungeonMaster>();
        StepFrames(2);
        info = window->GetComponentInChildren<UIDungeonInfo>(Inactive::Include);
    }
    ~ContestTest() override {
        InterDungeonMaster::Clear();
        InterDungeonMaster::requestRegistMatch = 0;
    }

    void SetParty(const Shared<_DUNGEONMASTER_PARTY_INFO>& mine) const {
        InterDungeonMaster::PartyList party;
        party.Add(PartyMember(9001, 1, 24003));
        party.Add(PartyMember(9002, 0, 0));
        if (mine) {
            mine->memberid = static_cast<int32_t>(Player().dwPlayerID);
            party.Add(mine);
        }
        InterDungeonMaster::SetPartyInfos(party);
    }

    /// Reloads the list, which the record answers without a web service, and waits for its end.
    void Reload() const {
        Player().nDunGeonMasterPartyID = -1;
        window->UpdatePartyList();
        ASSERT_TRUE(StepUntil([] { return Player().nDunGeonMasterPartyID != -1; }));
    }

    /// Which of the dungeon panel's three looks is shown.
    std::string Look() const {
        const auto item = window->GetComponentInChildren<UIDungeonInfoItem>(Inactive::Include);
        std::string shown;
        for (const std::string_view look : {"Normal", "Select", "Clear"})
            if (item->Object()->FindDescendant(look)->ActiveSelf())
                shown += look;
        return shown;
    }

    static bool Shown(std::string_view name) { return Find(name)->ActiveSelf(); }

    Ref<InterDungeonMaster> window;
    Ref<UIDungeonInfo> info;
};

} // namespace

// A member's row: the rank, its change and the floor reached, or the grey "not participating" of one not ranked.
TEST_F(ContestTest, MemberRows) {
    const auto rows = window->GetComponentsInChildren<DungeonMasterItem>(Inactive::Include);
    ASSERT_FALSE(rows.empty());
    const Ref<DungeonMasterItem> row = rows.back();
    const auto text = [&row](std::string_view name) {
        return row->Object()->FindDescendant(name)->GetComponent<Text>()->GetText();
    };
    const auto floor = Localize("UI_Dungeon_string17", TableManager::instance().mTableZone.Find(24002)->dwZoneChapter);
    struct Case {
        int32_t ranking, oldRanking;
        uint32_t zone;
        std::string rank, change, score;
    };
    const std::vector<Case> cases{
        {4, 7, 24002, Localize("UI_Rangking7", 4), "<color=#ff0000>▲3", floor},
        {7, 4, 24002, Localize("UI_Rangking7", 7), "<color=#66CEFF>▼3", floor},
        {4, 4, 0, Localize("UI_Rangking7", 4), "-", "-"},
        {4, 0, 24002, Localize("UI_Rangking7", 4), "-", floor},
        {0, 3, 24002, "<color=#a0a0a0>" + Localize("UI_NotParticipating"), "", "-"},
    };
    for (const Case& each : cases) {
        row->SetData(PartyMember(9005, each.ranking, each.zone, each.oldRanking));
        EXPECT_EQ(text("textRank"), each.rank) << each.ranking << " from " << each.oldRanking;
        EXPECT_EQ(text("textRankOld"), each.change) << each.ranking << " from " << each.oldRanking;
        EXPECT_EQ(text("textScore"), each.score) << each.ranking << " from " << each.oldRanking;
    }
    EXPECT_EQ(row->nPlayerID, 9005);
    auto unknown = PartyMember(9006, 2, 24002);
    unknown->memberid.reset();
    row->SetData(unknown);
    EXPECT_EQ(row->nPlayerID, 0) << "a member without an id";
}

// The list's end takes the party, the state and the team rule from the own entry; without an own entry the player is
// in no party and registers again.
TEST_F(ContestTest, TheListsEndFollowsTheOwnEntry) {
    ASSERT_TRUE(InterDungeonMaster::tblSchedule);
    const auto team = TableManager::instance().mTableRaid2TeamCreate.Find(1);
    ASSERT_TRUE(team);
    const auto formula = TableManager::instance().mTableRaid2Player.Find(team->dwRaidPlayerAbilityID);
    ASSERT_TRUE(formula);
    const auto reward = Get<Button>("btnReward");

    SetParty(PartyMember(0, 2, 24001));
    Reload();
    EXPECT_EQ(Player().nDunGeonMasterPartyID, 41);
    EXPECT_EQ(InterDungeonMaster::eState, Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_COMPLETE);
    EXPECT_EQ(InterDungeonMaster::tblTeam, team);
    EXPECT_EQ(InterDungeonMaster::tblRaid2Player, formula);
    EXPECT_EQ(InterDungeonMaster::skillDownValue, formula->fSkillDownValue);
    EXPECT_TRUE(reward->Interactable());
    EXPECT_EQ(TextOf("textMemberCount"), Format("3/{0}", team->dwTeamMemberMax));
    EXPECT_TRUE(Shown("stateParty"));
    EXPECT_FALSE(Shown("stateRegist"));

    // An own entry without a group has no team rule.
    auto ungrouped = PartyMember(0, 2, 24001);
    ungrouped->groupid.reset();
    SetParty(ungrouped);
    Reload();
    EXPECT_FALSE(InterDungeonMaster::tblTeam);
    EXPECT_FALSE(InterDungeonMaster::tblRaid2Player);
    EXPECT_FALSE(reward->Interactable());
    EXPECT_EQ(TextOf("textMemberCount"), "3");

    SetParty(nullptr);
    InterDungeonMaster::nPartyMemberCount = 2;
    Reload();
    EXPECT_EQ(Player().nDunGeonMasterPartyID, 0);
    EXPECT_EQ(InterDungeonMaster::eState, Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_REGIST);
    EXPECT_EQ(TextOf("textMemberCount"), "2");
    EXPECT_TRUE(Shown("stateRegist"));
    EXPECT_FALSE(Shown("stateParty"));
}

// Each heading stands over its rows only: none before a party, the three over the own row, the top three and the rest.
TEST_F(ContestTest, TheHeadingsStandOverTheirRowsOnly) {
    const auto headings = [] { return std::vector{Shown("headingMy"), Shown("headingTop"), Shown("headingRest")}; };
    InterDungeonMaster::SetPartyInfos({});
    Reload();
    EXPECT_EQ(headings(), std::vector({false, false, false})) << "no party";
    SetParty(PartyMember(0, 2, 24001));
    Reload();
    EXPECT_EQ(headings(), std::vector({true, true, true})) << "a party with the player, a ranker and another";
    InterDungeonMaster::SetPartyInfos({});
    Reload();
    EXPECT_EQ(headings(), std::vector({false, false, false})) << "the party gone";
}

// The dungeon panel's look follows the own entry, and a cleared dungeon's rewards are covered; entering goes to the
// dungeon after the floor reached, or to the season's first for a player not yet ranked.
TEST_F(ContestTest, DungeonPanelLooksAndEntry) {
    const Ref<BareStage> stage = BareStage::Make();
    const auto& season = *InterDungeonMaster::tblSchedule;
    info->SetTable(season.dwID, season.dwDungeonIndex);
    const auto [first, last] = info->GetStartEnd();
    ASSERT_GE(last, first + 2);
    const auto covered = [this] {
        std::vector<bool> covers;
        for (const auto& slot : window->GetComponentInChildren<UIDungeonInfoItem>(Inactive::Include)
                                    ->GetComponentsInChildren<ItemSlot>(Inactive::Include))
            if (slot->Object()->ActiveSelf())
                covers.push_back(slot->notExist && slot->notExist->Object()->ActiveSelf());
        return covers;
    };
    struct Case {
        int32_t ranking;
        uint32_t zone, drawn;
        std::string look;
        uint32_t entered;
    };
    const std::vector<Case> cases{
        {2, first, first + 1, "Select", first + 1}, // the next one
        {2, first + 1, first, "Clear", first + 2},  // one below the floor reached
        {2, first, first + 2, "Normal", first + 1}, // one ahead
        {2, last, last, "Clear", last},             // the last, reached: nothing after it
        {0, first, first, "Select", season.dwDungeonIndex},
        {0, 0, first, "Normal", season.dwDungeonIndex},
    };
    ASSERT_FALSE(covered().empty());
    for (const Case& each : cases) {
        SetParty(PartyMember(0, each.ranking, each.zone));
        info->ReloadData(each.drawn);
        EXPECT_EQ(Look(), each.look) << each.ranking << " at " << each.zone << ", drawn " << each.drawn;
        const bool clear = each.look == "Clear";
        for (const bool cover : covered())
            EXPECT_EQ(cover, clear) << each.ranking << " at " << each.zone << ", drawn " << each.drawn;
        window->EnterZone();
        EXPECT_EQ(stage->nextStage, each.entered) << each.ranking << " at " << each.zone;
        window = UGUIManager::Open<InterDungeonMaster>();
        StepFrames(2);
        info->SetTable(season.dwID, season.dwDungeonIndex);
    }
    InterDungeonMaster::SetPartyInfos({});
    info->ReloadData(first);
    EXPECT_EQ(Look(), "Normal") << "without an own entry";
}

// The battle button: refused without the party's record; with a trophy of the season it asks about an empty skill
// deck and enters; else the partner wallet's NFT of it opens the wallet on its NFT tab; else it offers the shop.
TEST_F(ContestTest, BattleStartBranches) {
    const Ref<BareStage> stage = BareStage::Make();
    MessageBox::Inst()->ClearMessageList();
    window->OnBattleStart();
    EXPECT_EQ(Said(), Localize("UI_InterDungeon_002")) << "no team rule yet";

    SetParty(PartyMember(0, 0, 0));
    Reload();
    ASSERT_TRUE(InterDungeonMaster::tblRaid2Player);
    const auto& season = *InterDungeonMaster::tblSchedule;
    int32_t trophy = 0;
    for (const int32_t id : season.dwTrophy)
        if (trophy == 0)
            trophy = id;
    ASSERT_NE(trophy, 0);

    // Neither owned nor held in the wallet.
    MessageBox::Inst()->ClearMessageList();
    window->OnBattleStart();
    ASSERT_EQ(MessageBox::Inst()->MessageList().size(), 1u);
    const auto offer = MessageBox::Inst()->MessageList().back();
    EXPECT_EQ(offer->message, Localize("UI_NFT_11"));
    EXPECT_EQ(offer->title, Localize("UI_message_1"));
    EXPECT_EQ(offer->state, MessageBox::BS_OKCANCEL);

    // Held in the wallet.
    MessageBox::Inst()->ClearMessageList();
    const auto wallet = WalletDeepLinkMng::instance();
    ASSERT_TRUE(wallet->TakeNftItems(
        Network::WebOutcome::OK,
        Network::WebReply::Parse(Format(
            R"({{"message":"성공","data":{{"items":[{{"tokenId":1,"name":"n","externalData":"{{\"nItemID\":{0}}}"}}]}}}})",
            trophy))));
    window->OnBattleStart();
    StepFrames(2);
    const auto exchange = UGUIManager::GetOpened<InterCoinExchange>();
    ASSERT_TRUE(exchange);
    EXPECT_TRUE(exchange->Object()->FindDescendant("tabNft")->GetComponent<Toggle>()->IsOn());
    exchange->OnClose();
    wallet->TakeNftItems(Network::WebOutcome::OK,
                         Network::WebReply::Parse(R"({"message":"성공","data":{"items":[]}})"));
    StepFrames();

    // Owned, with an empty skill deck: the deck is asked about, the window closes, and the answer that enters enters.
    MessageBox::Inst()->ClearMessageList();
    auto owned = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    owned->nItemID = trophy;
    owned->nCount = 1;
    owned->nSlotID = 901;
    Player().TrophyData.Add(owned);
    const auto deck = Player().SkillDeck.At(TableHelper::GetSkillDeck(Zelqor::Enum::ZONETYPE_DUNGEONMASTER));
    ASSERT_TRUE(deck);
    deck->nEquipSKill = SharedList<uint32_t>::Make(std::max<size_t>(deck->nEquipSKill.size(), 1));
    window->OnBattleStart();
    ASSERT_EQ(MessageBox::Inst()->MessageList().size(), 1u);
    EXPECT_EQ(Said(), Localize("UI_Dungeon_string36"));
    EXPECT_FALSE(UGUIManager::GetOpened<InterDungeonMaster>());
    MessageBox::Inst()->MessageList().back()->callback(false);
    EXPECT_EQ(stage->nextStage, season.dwDungeonIndex);

    // With a skill in the deck it enters at once.
    MessageBox::Inst()->ClearMessageList();
    stage->nextStage = 0;
    deck->nEquipSKill[0] = Player().SkillData.At(0)->nSkillID;
    window = UGUIManager::Open<InterDungeonMaster>();
    StepFrames(2);
    SetParty(PartyMember(0, 0, 0));
    Reload();
    window->OnBattleStart();
    EXPECT_TRUE(MessageBox::Inst()->MessageList().empty());
    EXPECT_EQ(stage->nextStage, season.dwDungeonIndex);
    EXPECT_FALSE(UGUIManager::GetOpened<InterDungeonMaster>());
}

// The sample tables date their seasons around the day that the tests play on: the second runs with a count of days
// that a season would have, after the first and before the third.
TEST_F(ContestTest, TheSampleSeasonRunsForDaysMoreBetweenTheLastAndTheNext) {
    const auto [running, next] = TableHelper::FindRaid2Schedule();
    ASSERT_TRUE(running && next);
    EXPECT_EQ(std::pair(running->dwID, next->dwID), std::pair(2u, 3u));
    EXPECT_LT(TableManager::instance().mTableRaid2Schedule.Find(1)->endTime, running->startTime);
    EXPECT_EQ(TextOf("textTitle"), "Season 2");
    EXPECT_EQ(TextOf("textRemainTime"), "10d left");
}

// The season's end shows the closing panel for ten seconds, after which the window looks for the season again.
TEST_F(ContestTest, ClosingPanelThenReload) {
    const auto running = InterDungeonMaster::tblSchedule;
    ASSERT_TRUE(running);
    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    InterDungeonMaster::tblSchedule = MakeShared<_TABLE_RAID2_SCHEDULE>(*running);
    InterDungeonMaster::tblSchedule->endTime = now - TimeSpan::FromSeconds(5);
    window->UpdateRemainTime();
    EXPECT_TRUE(Shown("stateClosing"));
    EXPECT_EQ(TextOf("textRemainTime"), "");

    InterDungeonMaster::tblSchedule->endTime = now - TimeSpan::FromSeconds(11);
    window->UpdateRemainTime();
    EXPECT_EQ(InterDungeonMaster::tblSchedule, running) << "the table's season, found again";
    EXPECT_FALSE(Shown("stateClosing"));
    EXPECT_NE(TextOf("textRemainTime"), "");
}

namespace {

class ContestOnlineTest : public OnlineTest {
protected:
    ContestOnlineTest() {
        LoadSampleTables();
        EnterGame("contestant");
        UGUIManager::LoadManager();
        StepFrames(1);
    }
};

} // namespace

// A player in a party whose list the server does not have yet asks for it ten times at most, half a second apart; a
// player in no party asks once. Either way the empty list shows its notice.
TEST_F(ContestOnlineTest, ThePartyListIsAskedForAgainOnlyInAParty) {
    constexpr std::string_view kList = "loaddungeonmasterpartylist";
    const auto window = UGUIManager::Open<InterDungeonMaster>();
    StepSeconds(6);
    server.Answer(kList, "{}", 200, LocalServer::kAlways);
    const auto rank = window->GetComponentInChildren<UIDungeonMasterRank>(Inactive::Include);
    const Ref<SceneObject> notice = rank->Object()->FindDescendant("textNoContent");
    for (const auto& [party, asked] : {std::pair{41, 10}, std::pair{0, 1}}) {
        InterDungeonMaster::SetPartyInfos({});
        GameData::Inst()->UserData()->nDunGeonMasterPartyID = party;
        const int before = server.Count(kList);
        const double start = Time::Unscaled();
        bool drawn = false;
        rank->UpdatePartyList([&drawn] { drawn = true; });
        ASSERT_TRUE(AwaitServer([&drawn] { return drawn; }));
        EXPECT_EQ(server.Count(kList) - before, asked) << "in party " << party;
        EXPECT_GE(Time::Unscaled() - start, (asked - 1) * 0.5) << "in party " << party;
        EXPECT_TRUE(notice->ActiveSelf()) << "in party " << party;
    }
    server.ClearIntercepts();
    InterDungeonMaster::Clear();
}

// The names in the party list are the players' own, markup and all: each row shows its name as it was typed, the top
// three's, the other members' and the player's own.
TEST_F(ContestOnlineTest, EveryRowOfThePartyListShowsItsNameAsTyped) {
    constexpr std::string_view kList = "loaddungeonmasterpartylist";
    const auto window = UGUIManager::Open<InterDungeonMaster>();
    StepSeconds(6);
    const uint32_t own = GameData::Inst()->UserData()->dwPlayerID;
    const std::string names[] = {"<color=red><size=400%>GM", "<b>Second", "<u>Third", "<size=10>Fourth", "Own<br>x"};
    std::string entries;
    for (int32_t rank = 1; rank <= 5; ++rank)
        entries += Format(R"({0}{{"memberid": {1}, "ranking": {2}, "nickname": "{3}", "dungeonmasterpartyseqid": 41}})",
                          rank > 1 ? ", " : "", rank == 5 ? own : 7000 + rank, rank, names[rank - 1]);
    server.Answer(kList, Format(R"({{"returncode": 1, "dungeonmasterparty": [{0}]}})", entries), 200,
                  LocalServer::kAlways);
    GameData::Inst()->UserData()->nDunGeonMasterPartyID = 0;
    const auto rank = window->GetComponentInChildren<UIDungeonMasterRank>(Inactive::Include);
    bool drawn = false;
    rank->UpdatePartyList([&drawn] { drawn = true; });
    ASSERT_TRUE(AwaitServer([&drawn] { return drawn; }));
    std::vector<std::string> seen;
    for (const Ref<DungeonMasterItem>& row : rank->GetComponentsInChildren<DungeonMasterItem>())
        seen.push_back(RichText::Strip(row->Object()->FindDescendant("textName")->GetComponent<Text>()->GetText()));
    // The own entry has a row of its own and one in the list.
    EXPECT_THAT(seen, testing::UnorderedElementsAre(names[0], names[1], names[2], names[3], names[4], names[4]));
    server.ClearIntercepts();
    InterDungeonMaster::Clear();
}
