/*
 * Checks the title window with its sorted list, filter, level-up button, equip dialog and rewards
 * dialog. A test gives the player title records, opens the window, makes a request and then
 * delivers a reply built by hand, which stands for the server's answer. The results are read
 * mostly from the player's data, because a reply must take effect there even when the window has
 * gone. Names, grades, costs and reward levels come from the sample tables, so the expected
 * numbers hold for those rows. Level-ups, reward claims and equip saves let one request out at a
 * time, and the order of request, reply and next request matters throughout.
 */
#include "core/CoroutineAgent.h"
#include "engine/widgets/controls/Button.h"
#include "net/PacketManager.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/titles/InterTitle.h"
#include "quests/titles/UITitleEquip.h"
#include "quests/titles/UITitleMission.h"
#include "quests/titles/UITitleNode.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UITest.h"
#include "ui/lists/UIReuseScrollContainer.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using Zelqor::Struct::_TITLE_DATA;

namespace {

// The sample world's titles of type 0: Wanderer has levels 1 to 4, rewards at levels 0, 2 and 4, and costs 10 title
// coins a level; Pathfinder has three levels and Champion four. Type 1: Stage Walker.
constexpr uint32_t kWanderer = 1000, kPathfinder = 1010, kChampion = 1020, kLegend = 1030, kWalker = 2000;

// Begins with no titles, both equip slots empty and no title coins, so a test states all that it
// depends on. The destructor removes the window and unhooks the watcher that points into this
// fixture.
class TitleTest : public UITest {
protected:
    TitleTest() {
        player->TitleData = {};
        player->EquipTitle = {0, 0};
        player->llPoint.TrySet(TITLE_COIN, 0);
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~TitleTest() override {
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterTitle>();
        MessageBox::Clear();
    }

    // Adds a title record whose reward states are listed by level, from level 0. With no states
    // given it gets five zeros; otherwise it gets as many as were passed, so {2, 0, 0, 0} covers
    // levels 0 to 3. In these lists 1 is a reward waiting to be claimed and 2 one that is settled.
    // The order of calls is the order in TitleData, which tests index directly, and the returned
    // handle shares the stored record.
    Shared<_TITLE_DATA> Give(uint32_t id, eTITLESTATE state, int32_t level = 0, std::vector<int32_t> rewards = {}) {
        auto title = MakeShared<_TITLE_DATA>(_TITLE_DATA{.nTitleID = id, .nLevel = level, .nState = state});
        const size_t levels = rewards.empty() ? 5 : rewards.size();
        for (size_t at = 0; at < levels; ++at)
            title->nRewards.Add(static_cast<eTITLEQUESTSTATE>(at < rewards.size() ? rewards[at] : 0));
        player->TitleData.Add(title);
        return title;
    }
    Ref<InterTitle> Open() {
        const Ref<InterTitle> window = UGUIManager::Open<InterTitle>();
        StepFrames(2);
        return window;
    }
    // Reads the ids in the order the window itself holds them, after its sort and its choice of
    // type, which can differ from the order in the player's data.
    static std::vector<uint32_t> Listed(const Ref<InterTitle>& window) {
        std::vector<uint32_t> ids;
        for (const InterTitle::TitleInfo& info : window->listTitleInfo)
            ids.push_back(info.titleData->nTitleID);
        return ids;
    }
    int64_t Count(int32_t replyId) const { return std::ranges::count(asked, replyId); }

    std::vector<int32_t> asked;
};

} // namespace

TEST_F(TitleTest, TheListSortsByWhatWaitsAndKeepsItsPlaceAfterALevelUp) {
    // Ten coins pay for exactly one level, so a level-up is affordable before the reply and no
    // longer after it.
    player->llPoint.TrySet(TITLE_COIN, 10);
    Give(kLegend, TITLESTATE_ACTIVE);                       // No levels: 6.
    Give(kChampion, TITLESTATE_NONE);                       // Not earned: 5.
    Give(kPathfinder, TITLESTATE_ACTIVE, 0, {2, 0, 0, 0});  // Affordable level-up: 3.
    Give(kWanderer, TITLESTATE_ACTIVE, 1, {2, 2, 1, 0, 0}); // A reward at level 2: 2.
    Give(kWalker, TITLESTATE_REGIST);                       // Another type.
    const Ref<InterTitle> window = Open();
    // The numbers beside the records are sort ranks, lowest first. The records were given with the
    // highest rank first, so 2, 3, 5, 6 can only come from sorting. The fifth title is of type 1
    // and does not appear in this list.
    EXPECT_EQ(Listed(window), (std::vector{kWanderer, kPathfinder, kChampion, kLegend}));

    asked.clear();
    window->RequestLevelup(kPathfinder);
    window->RequestLevelup(kPathfinder);
    EXPECT_EQ(Count(Zelqor::Protocol::_PACKET_RESPONSE_TITLE_LEVELUP_ID), 1) << "one at a time";
    // The guard let only the first request out, so one reply answers both calls.
    auto reply = Replies::Answered<_PACKET_RESPONSE_TITLE_LEVELUP>();
    reply->nTitleID = kPathfinder;
    reply->nLevel = 1;
    Replies::Deliver(reply);
    // Level 1 has no reward, and Pathfinder is now short of coins, but it keeps its place until the next sort.
    const auto pathfinder = player->TitleData[2];
    EXPECT_EQ(pathfinder->nLevel, 1);
    // With nothing to claim at level 1, its state goes straight to complete and does not wait as a
    // reward.
    EXPECT_EQ(pathfinder->nRewards[1], TITLE_QUESTSTATE_COMPLETE);
    EXPECT_EQ(Listed(window), (std::vector{kWanderer, kPathfinder, kChampion, kLegend}));
    EXPECT_EQ(player->llPoint.At(TITLE_COIN), 0);

    // A level past the record's rewards writes none of them; a title that the list leaves out still has its record.
    reply->nLevel = 9;
    // The flag behind the one-at-a-time rule is reset by hand, so that the next request is sure to
    // go out and the changed reply has a request to answer.
    window->sendRequest = false;
    window->RequestLevelup(kPathfinder);
    Replies::Deliver(reply);
    // The record has four states, for levels 0 to 3. The reply's level 9 lies beyond them, and the
    // list must neither be written there nor grow to fit.
    EXPECT_EQ(pathfinder->nRewards.Count(), 4);
    auto activated = Replies::Answered<_PACKET_RESPONSE_TITLE_ACTIVE>();
    activated->nTitleID = kWalker;
    activated->nState = TITLESTATE_ACTIVE;
    // This title is absent from the window's list, so the reply has to find the record in the
    // player's data, where it is the fifth one given, at index 4.
    window->RequestActive(kWalker);
    Replies::Deliver(activated);
    EXPECT_EQ(player->TitleData[4]->nState, TITLESTATE_ACTIVE);
    // Activation makes the reward of level 0 claimable.
    EXPECT_EQ(player->TitleData[4]->nRewards[0], TITLE_QUESTSTATE_REWARD);
}

TEST_F(TitleTest, RepliesThatArriveAfterTheWindowClosedStillStoreTheTitleCoinsAndAbilities) {
    player->llPoint.TrySet(TITLE_COIN, 10);
    const auto earned = Give(kWalker, TITLESTATE_REGIST);
    const auto levelled = Give(kWanderer, TITLESTATE_ACTIVE, 0, {2, 0, 0, 0, 0});
    auto abilities = SharedList<int64_t>::Make(270);

    Ref<InterTitle> window = Open();
    window->RequestActive(kWalker);
    // Removing the window between request and reply is the point of this test: the handler may not
    // rely on the window that asked.
    UGUIManager::RemoveUI<InterTitle>();
    auto activated = Replies::Answered<_PACKET_RESPONSE_TITLE_ACTIVE>();
    activated->nTitleID = kWalker;
    activated->nState = TITLESTATE_ACTIVE;
    abilities[0] = 1234;
    // The reply gets a copy, so the 1300 written into the same list further down cannot alter what
    // this reply handed over.
    activated->llAbility = abilities.Clone();
    Replies::Deliver(activated);
    EXPECT_EQ(earned->nState, TITLESTATE_ACTIVE);
    EXPECT_EQ(earned->nRewards[0], TITLE_QUESTSTATE_REWARD);
    EXPECT_EQ(player->llAbility[0], 1234);

    window = Open();
    window->RequestLevelup(kWanderer);
    UGUIManager::RemoveUI<InterTitle>();
    auto levelup = Replies::Answered<_PACKET_RESPONSE_TITLE_LEVELUP>();
    levelup->nTitleID = kWanderer;
    levelup->nLevel = 1;
    // This is the balance left after the level-up and not its price. Taken as a price, it would
    // leave the player with 10 coins instead of the 0 expected below.
    levelup->nTitleCoin = 0;
    abilities[0] = 1300;
    levelup->llAbility = abilities.Clone();
    Replies::Deliver(levelup);
    EXPECT_EQ(levelled->nLevel, 1);
    EXPECT_EQ(player->llPoint.At(TITLE_COIN), 0);
    EXPECT_EQ(player->llAbility[0], 1300);
}

TEST_F(TitleTest, TheFilterChecksGradeStateAndAbility) {
    auto& titles = TableManager::instance().mTableTitle;
    const _TABLE_TITLE& wanderer = *titles.Find(kWanderer);     // Grade 1.
    const _TABLE_TITLE& champion = *titles.Find(kChampion);     // Grade 3.
    const _TABLE_TITLE& pathfinder = *titles.Find(kPathfinder); // Grade 2.
    const _TITLE_DATA active{.nTitleID = kWanderer, .nState = TITLESTATE_ACTIVE};
    const _TITLE_DATA earned{.nTitleID = kWanderer, .nState = TITLESTATE_REGIST};
    // One check of a filter against a record and a table row. The two need not belong together:
    // the records carry Wanderer's id even beside Champion's row, so the grade and the ability are
    // seen to come from the row and the state from the record.
    struct Case {
        InterTitle::FilterInfo filter;
        const _TITLE_DATA& data;
        const _TABLE_TITLE& row;
        bool passes;
    };
    // The grade is a set of bits, with grade 1 in the lowest: 5 is binary 101 and lets grades 1
    // and 3 through but not 2. An acquired value of 1 passes only an active title, not one that is
    // merely earned, and 2 refuses the active one. An empty ability list filters nothing. Champion
    // passes the last case because its reward ability is the same as Wanderer's.
    for (const Case& test : {
             Case{{.grade = 5}, active, wanderer, true},
             Case{{.grade = 5}, active, champion, true},
             Case{{.grade = 5}, active, pathfinder, false},
             Case{{.acquired = 1}, earned, wanderer, false},
             Case{{.acquired = 1}, active, wanderer, true},
             Case{{.acquired = 2}, active, wanderer, false},
             Case{{.abilities = {}}, active, pathfinder, true},
             Case{{.abilities = {wanderer.dwRewardAbility}}, active, pathfinder, false},
             Case{{.abilities = {wanderer.dwRewardAbility}}, active, champion, true},
         }) {
        EXPECT_EQ(test.filter.CheckCondition(test.data, test.row), test.passes) << test.row.dwID;
    }
}

TEST_F(TitleTest, TheLevelUpButtonFollowsTheCoinsWithoutASort) {
    player->llPoint.TrySet(TITLE_COIN, 9);
    Give(kWanderer, TITLESTATE_ACTIVE, 0, {2, 0, 0, 0, 0});
    const Ref<InterTitle> window = Open();
    // The row is looked up once, before the coins change, so the later checks also show that the
    // existing row is refreshed.
    const Ref<UITitleNode> row = Find("title_1000")->GetComponent<UITitleNode>();
    // One coin short of the cost of 10, the amount held is coloured and the button is off.
    EXPECT_EQ(row->txtCost->GetText(), "<color=\"red\">9</color>/10");
    EXPECT_FALSE(row->btnLevelup->Interactable());
    player->llPoint.TrySet(TITLE_COIN, 10);
    // The coins are set directly, which tells the window nothing. This call brings the text and
    // the button up to date.
    window->UpdateTitleCoin();
    EXPECT_EQ(row->txtCost->GetText(), "10/10");
    EXPECT_TRUE(row->btnLevelup->Interactable());
}

TEST_F(TitleTest, PicksFillTheEmptySlotAndTheSaveSendsEachChangedSlotInTurn) {
    Give(kWanderer, TITLESTATE_ACTIVE);
    Give(kPathfinder, TITLESTATE_ACTIVE);
    Give(kChampion, TITLESTATE_ACTIVE);
    // Neither the title that is not earned nor the one of type 1 is left out of the equip dialog:
    // both are among the five it lays out below.
    Give(kLegend, TITLESTATE_NONE);
    Give(kWalker, TITLESTATE_ACTIVE);
    player->EquipTitle = {kWanderer, kPathfinder};
    const Ref<InterTitle> window = Open();
    const Ref<UITitleEquip> equip = window->uiTitleEquip;
    window->OnClickEquip();
    StepFrames(2);
    // Five titles make two rows, the second of one title and three hidden cells.
    EXPECT_EQ(equip->scrollContainer->ItemCount(), 2);
    // Counts the visible cells of each row. The counts are sorted because the order in which the
    // row components are found is of no interest: four and one must come out.
    std::vector<int64_t> cellsShown;
    for (const Ref<UITitleEquipNode>& row :
         equip->scrollContainer->Object()->GetComponentsInChildren<UITitleEquipNode>())
        cellsShown.push_back(std::ranges::count_if(
            row->node, [](const UITitleEquipNode::Node& cell) { return cell.btnEquip->Object()->ActiveSelf(); }));
    std::ranges::sort(cellsShown);
    EXPECT_EQ(cellsShown, (std::vector<int64_t>{1, 4}));
    EXPECT_FALSE(equip->OnClickTitleNode(kChampion)) << "both slots are taken";
    // A pick of a title that already sits in a slot is accepted but changes nothing, while a new
    // title finds no room.
    EXPECT_TRUE(equip->OnClickTitleNode(kWanderer));
    EXPECT_EQ(equip->equipedTitle, (std::array{kWanderer, kPathfinder}));

    // A swap: slot 0 first, and slot 1 only after its reply, refused or not.
    equip->OnClickSelectedTitle(0);
    equip->OnClickSelectedTitle(1);
    // The two clicks above emptied both slots, and a pick takes the first empty one: Pathfinder
    // goes to slot 0 and Wanderer to slot 1. Both now differ from the player's pair, so the save
    // has two requests to send.
    EXPECT_TRUE(equip->OnClickTitleNode(kPathfinder));
    EXPECT_TRUE(equip->OnClickTitleNode(kWanderer));
    asked.clear();
    equip->OnClickConfirm();
    StepFrames();
    EXPECT_EQ(Count(Zelqor::Protocol::_PACKET_RESPONSE_TITLE_EQUIP_ID), 1);
    // Opening the dialog again meanwhile does not change what is being saved, and a second save waits for the first
    // to end: the dialog stays, and nothing more goes out.
    window->OnClickEquip();
    // The reopened dialog starts again from the player's own pair, since nothing is stored yet,
    // and slot 1 is emptied. Its choice is now Wanderer and nothing, while the running save still
    // carries the swap.
    equip->OnClickSelectedTitle(1);
    equip->OnClickConfirm();
    EXPECT_TRUE(equip->Object()->ActiveSelf());
    // Slot 0 is refused, and the save moves on to slot 1 all the same, which makes the second
    // request.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_TITLE_EQUIP>(-6));
    StepFrames(2);
    EXPECT_EQ(Count(Zelqor::Protocol::_PACKET_RESPONSE_TITLE_EQUIP_ID), 2);
    // The save still waits for its second reply, so this confirm is turned away like the one
    // before.
    equip->OnClickConfirm();
    EXPECT_EQ(Count(Zelqor::Protocol::_PACKET_RESPONSE_TITLE_EQUIP_ID), 2);
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_TITLE_EQUIP>(1));
    StepFrames(2);
    EXPECT_EQ(player->EquipTitle[0], kWanderer) << "the refused slot keeps its title";
    EXPECT_EQ(player->EquipTitle[1], kWanderer);

    // Once the save has ended the dialog's choice goes: slot 1 emptied.
    EXPECT_FALSE(UITitleEquip::IsSaving());
    // The player now has Wanderer in both slots and the dialog has Wanderer and nothing. Slot 0
    // agrees, so a single request goes out, the third in all, and this time the dialog closes.
    equip->OnClickConfirm();
    StepFrames();
    EXPECT_EQ(Count(Zelqor::Protocol::_PACKET_RESPONSE_TITLE_EQUIP_ID), 3);
    EXPECT_FALSE(equip->Object()->ActiveSelf());
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_TITLE_EQUIP>(1));
    StepFrames(2);
    EXPECT_EQ(player->EquipTitle[1], 0u);
}

TEST_F(TitleTest, TheRewardsListTheLevelsWithAnItemAndClaimOneAtATime) {
    Give(kWanderer, TITLESTATE_ACTIVE, 2, {2, 2, 1, 0, 0});
    const Ref<InterTitle> window = Open();
    window->uiTitleMission->Open(kWanderer);
    StepFrames();
    // Finds a row by its level each time it is called, so a check after a reply reads the row as
    // it is then.
    const auto node = [](std::string_view name) { return Find(name)->GetComponent<UITitleMissionNode>(); };
    // Level 0 has a text of its own; the later levels share one that takes the level's number.
    EXPECT_EQ(node("reward_0")->txtMission->GetText(), Localize("UI_Title21"));
    EXPECT_EQ(node("reward_2")->txtMission->GetText(), Localize("UI_Title22", 2));
    EXPECT_FALSE(Find("reward_1"));
    EXPECT_TRUE(IsShown("reward_4"));
    // Inactive objects are counted as well, so a hidden template beside the three rows for levels
    // 0, 2 and 4 would make four.
    EXPECT_EQ(
        window->uiTitleMission->trLayoutGroup->GetComponentsInChildren<UITitleMissionNode>(Inactive::Include).size(),
        3u)
        << "the template is one of the rows";

    asked.clear();
    window->uiTitleMission->RequestReward(kWanderer, 2);
    window->uiTitleMission->RequestReward(kWanderer, 2);
    EXPECT_EQ(Count(Zelqor::Protocol::_PACKET_RESPONSE_TITLE_REWARD_ID), 1);
    auto reply = Replies::Answered<_PACKET_RESPONSE_TITLE_REWARD>();
    reply->nTitleID = kWanderer;
    reply->nLevel = 2;
    // The reply carries the states of all five levels, not just the claimed one, in level order.
    reply->nRewards = {TITLE_QUESTSTATE_COMPLETE, TITLE_QUESTSTATE_COMPLETE, TITLE_QUESTSTATE_COMPLETE,
                       TITLE_QUESTSTATE_REGIST, TITLE_QUESTSTATE_REGIST};
    Replies::Deliver(reply);
    EXPECT_EQ(player->TitleData[0]->nRewards[2], TITLE_QUESTSTATE_COMPLETE);
    // goState has an object for each state, indexed by its value: 2 for claimed, 1 for waiting.
    // The one for the old state must go off as the new one comes on.
    EXPECT_TRUE(node("reward_2")->goState[2]->ActiveSelf());
    EXPECT_FALSE(node("reward_2")->goState[1]->ActiveSelf());
}
