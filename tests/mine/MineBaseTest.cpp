/*
 * Runs the mine base without a server: loading and timed reloads, red dots, the soldier gauge,
 * workshops, the mine detail with its sweep, the exchange and the guardian cards. A case sets up
 * the base from JSON or by answering a load request, then acts on a window or calls a send, and
 * delivers a reply where one is needed. Results are read from the player, the base, the widgets
 * and the popup list. The fixture starts each case without a base, so a case has to bring its own.
 * Cases about time step the clock themselves, and their limits follow from the sum of the steps.
 */
#include "engine/json/Json.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/MinMaxCount.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/base/InterMineInfo.h"
#include "mine/base/InterMineMap.h"
#include "mine/base/UIMineInfo.h"
#include "mine/base/UIMineSweep.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "mine/exchange/UIMineCombine.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/KeptRows.h"
#include "support/Replies.h"
#include "support/WireDates.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

#include <memory>

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

// Refusals are counted under the number after the last log level used here, apart from the logged
// errors. The count carries over between cases, so it is compared with a reading taken just
// before.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;

// Holds what the cases share: the watch on requests, the popup reader and the sample bases. It
// derives from UITest, which brings the game and the player that the cases change.
class MineBaseTest : public UITest {
protected:
    MineBaseTest() {
        // A case before this one in the process may have left a base.
        game->SetArcanaData(nullptr);
        // The lambda points into this fixture, so the destructor must take it off before the
        // object is gone.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    // Cases open different windows, so all are removed rather than one by name; a window left open
    // would carry its state into the next case.
    ~MineBaseTest() override {
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveAll();
        MessageBox::Clear();
    }

    /// The sample world's first mine at level 1 (row 10101, storage 500) and the other two as given.
    static Shared<_ARCANAMINE_DATA> Base(std::string_view json) { return Json::Read<Shared<_ARCANAMINE_DATA>>(json); }
    // Counts all requests since the case began, by the id of their reply. Cases compare running
    // totals such as 1, 2 and 3.
    int Asked(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    // Reading empties the list, so each call returns only the messages since the last one. A call
    // whose result is dropped serves to clear it.
    static std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (const auto& popup : MessageBox::Inst()->MessageList())
            texts.push_back(popup->message);
        MessageBox::Inst()->ClearMessageList();
        return texts;
    }

    KeptRows rows;
    std::vector<int32_t> asked;
};

// Nothing is stored and both parts of the end are 0, which does not read as a time. The row
// follows from index, grade and level: 10000 + 100 + 1 = 10101.
constexpr std::string_view kEmptyMine = R"({"Mine":[{"eArcanamine":0,"nIndex":10000,"nGrade":1,"nLevel":1,
    "nSave":0,"nRewardDate":0,"nRewardTime":0}]})";

TEST_F(MineBaseTest, AnEndThatDoesNotReadReloadsAtOnceButNeverWithinFiveSecondsOfTheLastTimedReload) {
    const auto loads = [this] { return Asked(_PACKET_RESPONSE_LOAD_ARCANA::kId); };
    game->UpdateArcanaData(Base(kEmptyMine));
    StepFrames(2);
    EXPECT_EQ(loads(), 1) << "a mine with room whose end does not read is due at once";
    // Each load reply plans again, and the end still does not read.
    for (int reply = 0; reply < 3; ++reply) {
        // Stands for the reply to the reload, which brings the same unreadable end. Without the
        // spacing each one would ask for the next load at once, in an endless chain.
        game->UpdateArcanaData(Base(kEmptyMine));
        StepSeconds(1.5);
    }
    EXPECT_EQ(loads(), 1);
    // The three rounds above took 4.5 seconds; with 0.6 more the five seconds since the last timed
    // reload are over.
    StepSeconds(0.6);
    EXPECT_EQ(loads(), 2);
}

TEST_F(MineBaseTest, AJobOverdueAtLogInReloadsAtOnceAndTimedReloadsKeepFiveSecondsApart) {
    const auto loads = [this] { return Asked(_PACKET_RESPONSE_LOAD_ARCANA::kId); };
    player->Arcana->nState = 1;
    // Logging in with an Arcana state of 1 sends a load by itself, so the counts below start from
    // 1.
    game->UpdateUserData(player);
    EXPECT_EQ(loads(), 1) << "the log-in's own load";
    // Its reply holds a mine with room that the server should have filled a minute ago.
    const auto base = Base(kEmptyMine);
    // Measured by the server's clock, as the client's own may differ. The record keeps date and
    // time as two separate numbers, hence the two assignments.
    const DateTime end = game->GetServerDateTimeNow() - TimeSpan::FromMinutes(1);
    base->Mine.At(0)->date = DateOf(end);
    base->Mine.At(0)->time = TimeOf(end);
    game->UpdateArcanaData(base);
    StepFrames(2);
    EXPECT_EQ(loads(), 2) << "the log-in's load is no timed reload, and keeps none waiting";
    // The server still reports it overdue: the next timed reload waits five seconds from the last.
    game->UpdateArcanaData(base);
    StepSeconds(4.8);
    EXPECT_EQ(loads(), 2);
    StepSeconds(0.4);
    EXPECT_EQ(loads(), 3);
}

TEST_F(MineBaseTest, TheLoadReplyReplacesTheBaseAndTheCardsAndARefusalKeepsThem) {
    int answered = 0;
    player->nGuardianCardLockList = {7};
    InterMineMap::Send_LoadArcana([&] { ++answered; });
    // The lock list is left out of this reply, so the 7 held by the player has to survive while
    // the cards and tabs are replaced.
    auto reply = Replies::Answered<_PACKET_RESPONSE_LOAD_ARCANA>();
    reply->ArcanaMine = Base(kEmptyMine);
    reply->GuardianCardData = {Json::Read<Shared<_ITEM_DATA>>(R"({"nItemID":400021,"nSlotID":3,"nCount":1})")};
    reply->GuardianCardTab = {MakeShared<_GUARDIANCARD_TAB>()};
    Replies::Deliver(reply);
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(game->ArcanaData());
    EXPECT_EQ(game->ArcanaData()->GetMine(eARCANAMINE_1)->GetTableID(), 10101);
    EXPECT_EQ(player->GuardianCardData.Count(), 1u);
    EXPECT_THAT(player->nGuardianCardLockList, testing::ElementsAre(7)) << "a reply without the list keeps it";

    // The pointer is kept, not a copy, so the check below shows that the refusal left the very
    // same base in place.
    const auto kept = game->ArcanaData();
    const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
    InterMineMap::Send_LoadArcana([&] { ++answered; });
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_LOAD_ARCANA>(-981));
    // The callback runs on success alone, so answered stays 1, while the refusal count goes up by
    // one.
    EXPECT_EQ(std::tuple(answered, game->ArcanaData(), UIPlayerInfo::ErrorCount(kRefusals)),
              std::tuple(1, kept, refusals + 1));
}

TEST_F(MineBaseTest, RedDotsReadTheBaseAndTheListedWorkshopsOnly) {
    EXPECT_FALSE(InterMineMap::BadgeCheckMineReward({})) << "no base yet";
    game->UpdateArcanaData(Base(R"({"Mine":[
        {"eArcanamine":0,"nIndex":10000,"nGrade":1,"nLevel":1,"nSave":499},
        {"eArcanamine":1,"nIndex":20000,"nGrade":1,"nLevel":1,"nSave":0,"nSave2":3}],
        "WorkShop":[{"eArcanaWorkShop":1,"eMakingState":2}],
        "Barrack":{"nLevel":1,"nSoldierGage":70}})"));
    // The dot waits for a full storage: 499 of 500 is not enough, and the rare ore of the second
    // mine does not count for it. Collecting everything has a wider rule and accepts that rare
    // ore.
    EXPECT_FALSE(InterMineMap::BadgeCheckMineReward({}));
    EXPECT_TRUE(InterMineMap::CheckEnableReceiveAll()) << "the rare ore alone is something to collect";
    game->ArcanaData()->GetMine(eARCANAMINE_1)->nSave = 500;
    EXPECT_TRUE(InterMineMap::BadgeCheckMineReward({}));

    // The arguments are workshop numbers written as text, and one that is no number is passed
    // over. Workshop 1 is the one with a finished product; workshop 0 has none.
    EXPECT_TRUE(InterMineMap::BadgeCheckWorkShop({"1", "x"}));
    EXPECT_FALSE(InterMineMap::BadgeCheckWorkShop({"0", "x"}));
    EXPECT_TRUE(InterMineMap::BadgeCheckWorkShop({})) << "no arguments are all three";
    EXPECT_TRUE(InterMineMap::BadgeCheckBarrackGageLow({}));
    // The limit itself still counts as low: 70 lights the dot and 71 does not.
    game->ArcanaData()->Barrack->nSoldierGage = 71;
    EXPECT_FALSE(InterMineMap::BadgeCheckBarrackGageLow({}));
}

TEST_F(MineBaseTest, TheGaugeIsDrawnAndPricedByItsValue) {
    using Look = std::pair<std::string_view, float>;
    // The values sit on both sides of a change of look: 80 still has the look of 100, while 79 has
    // the next one, and 20 and 19 differ in both sprite and tint. Red alone is compared to tell
    // the tints apart.
    for (const auto& [gauge, expected] : std::vector<std::pair<int32_t, Look>>{{100, {"IconState_06", 0.4235f}},
                                                                               {80, {"IconState_06", 0.4235f}},
                                                                               {79, {"IconState_05", 0.996f}},
                                                                               {20, {"IconState_03", 0.996f}},
                                                                               {19, {"IconState_02", 0.8588f}},
                                                                               {9, {"IconState_01", 0.8588f}}}) {
        const auto look = InterMineMap::BarrackSlot::LookOf(gauge);
        EXPECT_EQ(Look(look.sprite, look.tint.r), expected) << gauge;
    }

    game->UpdateArcanaData(Base(R"({"Barrack":{"nLevel":1,"nSoldierGage":100}})"));
    const Ref<InterMineMap> map = UGUIManager::GetUI<InterMineMap>();
    player->llPoint.TrySet(DIAMOND, 150000);
    // Sets the gauge directly, taps it, and returns the question that came up. Since Popups
    // empties the list, each call sees its own message alone.
    const auto offer = [&](int32_t gauge) {
        game->ArcanaData()->Barrack->nSoldierGage = gauge;
        map->OnClickSoldierGage();
        return Popups();
    };
    using testing::ElementsAre;
    // A full gauge has nothing to refill. Otherwise each point short of 100 costs 1500 diamonds:
    // gauge 40 lacks 60, which is 90000, and gauge 75 lacks 25, which is 37500. Gauge 0 costs
    // 150000, exactly what the player holds, so an equal balance is enough.
    EXPECT_THAT(offer(100), ElementsAre(Localize("UI_Arcana_notice_11")));
    EXPECT_THAT(offer(40), ElementsAre(Localize("UI_Arcana_notice_10", 90000, 60)));
    EXPECT_THAT(offer(75), ElementsAre(Localize("UI_Arcana_notice_09", 37500, 25, 20)));
    EXPECT_THAT(offer(0), ElementsAre(Localize("UI_Arcana_notice_06", 150000, 100, 50)));
    // One diamond short of the 90000 for gauge 40, so the same tap now says that the player cannot
    // pay.
    player->llPoint.TrySet(DIAMOND, 89999);
    EXPECT_THAT(offer(40), ElementsAre(Localize("UI_Arcana_notice_07", 90000)));
    EXPECT_EQ(Asked(_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE::kId), 0) << "nothing goes out before the player agrees";
}

TEST_F(MineBaseTest, AProductWithoutAMakingTimeShowsNoProgress) {
    auto& recipes = TableManager::instance().mTableCraftRecipe;
    const auto first = *recipes.Values().begin();
    ASSERT_TRUE(first);
    // Only the making time is changed; the recipe's id stays, so the workshop in the base below
    // can name it.
    const auto recipe = rows.Change(recipes, first->dwID);
    recipe->nMakingTime = 0;
    // Its end long past, which would fill the bar at once if the making time divided it.
    game->UpdateArcanaData(Base(Format(R"({{"WorkShop":[{{"eArcanaWorkShop":0,"eMakingState":1,"nMakingID":{0},
        "nComplateDate":20200101,"nComplateTime":120000}}]}})",
                                       recipe->dwID)));
    const Ref<InterMineMap> map = UGUIManager::Open<InterMineMap>();
    map->UpdateData();
    StepFrames(2);
    const Ref<Slider> progress = Find("workshop1")->FindDescendant("progress")->GetComponent<Slider>();
    // The bar belongs to a workshop at work, so it has to be visible, and a length of zero must
    // leave it at 0 instead of dividing by it.
    EXPECT_TRUE(progress->Object()->ActiveSelf());
    EXPECT_EQ(progress->GetValue(), 0.0f);
}

TEST_F(MineBaseTest, AFinishedProductIsCollectedByATapOnItsBuilding) {
    const Ref<InterMineMap> map = UGUIManager::Open<InterMineMap>();
    StepFrames(2);
    // A tap before the first load must end quietly, as there is no workshop record to read.
    map->OnClickWorkShop(eARCANAWORKSHOP_2);
    EXPECT_EQ(Asked(_PACKET_RESPONSE_RECIPE_REWARD::kId), 0) << "no base yet";

    game->UpdateArcanaData(Base(R"({"WorkShop":[{"eArcanaWorkShop":1,"eMakingState":2,"nMakingID":20305}]})"));
    map->UpdateData();
    Tap("workshop2");
    EXPECT_EQ(Asked(_PACKET_RESPONSE_RECIPE_REWARD::kId), 1);
    auto reply = Replies::Answered<_PACKET_RESPONSE_RECIPE_REWARD>();
    // The reply brings the workshop as it is after collecting, and it replaces the finished one.
    // State 0 is what hides the product on the map.
    reply->WorkShop = Json::Read<Shared<_WORKSHOP_DATA>>(R"({"eArcanaWorkShop":1,"eMakingState":0})");
    Replies::Deliver(reply);
    EXPECT_EQ(game->ArcanaData()->GetWorkShop(eARCANAWORKSHOP_2)->eMakingState, eRECIPESTATE_NONE);
    EXPECT_FALSE(Find("workshop2")->FindDescendant("product")->ActiveSelf());
}

TEST_F(MineBaseTest, TheMineDetailFindsItsNextRowByConditionAndCutsItsFill) {
    auto& mines = TableManager::instance().mTableMine;
    const auto next = mines.Find(10302);
    // Without this check the next one could pass on two null rows.
    ASSERT_TRUE(next);
    EXPECT_EQ(UIMineInfo::NextRow(10301), next) << "the expansion follows level 3, though its key is not 10401";
    // The last row of the mine has no successor, which is told by null.
    EXPECT_EQ(UIMineInfo::NextRow(10502), nullptr);

    // 499 of 500 is 99.8 percent. Rounded, it would read 100 although the storage is not full.
    game->UpdateArcanaData(Base(R"({"Mine":[{"eArcanamine":0,"nIndex":10000,"nGrade":1,"nLevel":1,"nSave":499,
        "nSave2":0}]})"));
    UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
    StepFrames();
    EXPECT_EQ(TextOf("textStoragePercent"), "99%") << "499 of 500 is cut, not rounded";
    EXPECT_TRUE(Get<Button>("btnReward")->Interactable());

    // A row without a storage cap reads as empty, and the rare ore alone leaves nothing to collect.
    rows.Change(mines, 10101)->dwMaxStorage = 0;
    game->ArcanaData()->GetMine(eARCANAMINE_1)->nSave = 0;
    game->ArcanaData()->GetMine(eARCANAMINE_1)->nSave2 = 4;
    // The window does not watch the base, so changes made directly to it are drawn by this call.
    InterMineInfo::Opened()->UpdateData();
    EXPECT_EQ(TextOf("textStoragePercent"), "0%");
    // This button is stricter than CheckEnableReceiveAll, which accepts rare ore alone.
    EXPECT_FALSE(Get<Button>("btnReward")->Interactable());
}

TEST_F(MineBaseTest, ASweepPreviewsExpectedOreAndCapsItsTickets) {
    // A time of 60 holds two cycles of 30. Normal ore is 2 * 10 * 3 = 60. Rare ore is 2 * 4 * 3 =
    // 24 at a chance of 500 in 10000, which expects 1.2 and is cut to 1.
    _TABLE_MINE row{.dwOreCycleTime = 30, .dwNormalOreGain = 10, .dwRareOreChance = 500, .dwRareOreGain = 4};
    const auto gain = UIMineSweep::GainOf(row, 60, 10000, 3);
    EXPECT_EQ(std::pair(gain.normal, gain.rare), std::pair(int64_t{60}, int64_t{1})) << "1.2 rare ore is cut to 1";
    // Without a cycle length there is no number of cycles to divide out, so both amounts are 0.
    row.dwOreCycleTime = 0;
    const auto none = UIMineSweep::GainOf(row, 60, 10000, 3);
    EXPECT_EQ(std::pair(none.normal, none.rare), std::pair(int64_t{0}, int64_t{0})) << "no cycle length, no ore";

    game->UpdateArcanaData(Base(kEmptyMine));
    UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
    // With 250 tickets the picker stops at 100, the most for one sweep; with none it stays at 0.
    for (const auto& [tickets, most] : std::vector<std::pair<int64_t, int64_t>>{{250, 100}, {0, 0}}) {
        player->llPoint.TrySet(MINE_1_SKIP_TICKET, tickets);
        Get<Button>("btnSweep")->click();
        StepFrames();
        const Ref<MinMaxCount> picker = Get<MinMaxCount>("minMaxCount");
        picker->OnCountMax();
        EXPECT_EQ(picker->count(), most);
        // Back at the lowest count the button's text speaks of one ticket in both rounds, while
        // whether it can be pressed depends on the tickets held.
        picker->OnCountMin();
        EXPECT_EQ(TextOf("textHave"), std::to_string(tickets));
        EXPECT_EQ(Get<Button>("btnSweepReceive")->Interactable(), tickets > 0);
        EXPECT_EQ(TextOf("textButton"), Localize("UI_Mine_Sweep_05", 1)) << "one ticket, even with none";
    }
}

TEST_F(MineBaseTest, ASweepOfAMineWithOneOreOrAnUnframedGradeLeavesNoFrameOfTheMineBefore) {
    game->UpdateArcanaData(Base(R"({"Mine":[{"eArcanamine":0,"nIndex":10000,"nGrade":1,"nLevel":1},
        {"eArcanamine":1,"nIndex":20000,"nGrade":1,"nLevel":1}]})"));
    // Looks at the sprite itself, not at whether the object is visible, because a sprite left over
    // is what this case is after.
    const auto shown = [](std::string_view name) { return Get<Image>(name)->GetSprite() != nullptr; };
    UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
    Get<Button>("btnSweep")->click();
    StepFrames();
    // Makes sure that all four icons carry a sprite of the first mine; otherwise the checks at the
    // end would prove nothing.
    for (const std::string_view icon : {"iconNormal", "iconNormalBG", "iconRare", "iconRareBG"})
        ASSERT_TRUE(shown(icon)) << icon << " of the first mine, which has both ores";

    // The second mine's row has no rare ore, and its normal ore a grade beyond the frames.
    auto& tables = TableManager::instance();
    const auto second = tables.mTableMine.Find(20101);
    ASSERT_TRUE(second);
    // Both rows are changed before the view is given the second mine, since it reads them in
    // SetData.
    second->dwRareOre = 0;
    tables.mTableItem.Find(second->dwNormalOre)->dwGradeMain = 100;
    const Ref<UIMineSweep> sweep = Find("btnSweepReceive")->GetComponentInParent<UIMineSweep>();
    // The same view goes over to the other mine without being closed, so an icon that is not
    // cleared would still show the first one.
    sweep->SetData(eARCANAMINE_2, 20101);
    StepFrames();
    // The normal ore itself exists, so its icon stays; just its frame has nothing to show for
    // grade 100.
    EXPECT_TRUE(shown("iconNormal"));
    for (const std::string_view icon : {"iconNormalBG", "iconRare", "iconRareBG"})
        EXPECT_FALSE(shown(icon)) << icon;
}

TEST_F(MineBaseTest, TheSoulStoneCombineCountsAtMost99AndAtLeast1AndRefusesWhatThePlayerCannotPay) {
    UGUIManager::Open<InterMineExchange>();
    Get<Toggle>("tabCombine")->SetIsOn(true);
    StepFrames();
    const Ref<UIMineCombine> combine = Get<UIMineCombine>("combine");
    const Ref<MinMaxCount> picker = combine->Object()->FindDescendant("minMaxCount")->GetComponent<MinMaxCount>();
    // One combine takes 50 of each ore, so 150 * 50 pays for 150 of them, and the gold is set to
    // match. What the player could pay is thus above the limit, and 99 is the limit at work.
    for (const ePOINT point : {MINE1_BASIC, MINE2_BAISC, MINE3_BAISC})
        player->llPoint.TrySet(point, 150 * 50);
    player->llPoint.TrySet(GOLD, 150 * 1000);
    combine->CalculateMaxCount();
    EXPECT_EQ(std::pair(picker->max, picker->count()), std::pair(int64_t{99}, int64_t{99}));
    EXPECT_TRUE(combine->EnableCraft());

    // One ore at 0 is enough to make the combine unaffordable. The picker still stands at 1, so
    // the cost shown is that of a single combine, 0/50.
    player->llPoint.TrySet(MINE2_BAISC, 0);
    combine->CalculateMaxCount();
    EXPECT_EQ(std::pair(picker->max, picker->count()), std::pair(int64_t{1}, int64_t{1}));
    EXPECT_FALSE(combine->EnableCraft());
    EXPECT_EQ(TextOf("count2"), "0/50");
    EXPECT_EQ(Get<Text>("count2")->GetColor(), Color::Red());
    // The click has to check the cost again and stop with a message before anything is sent.
    combine->OnClickExchange();
    EXPECT_THAT(Popups(), testing::ElementsAre(Localize("UI_Craft_00010")));
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOULSTONE_COMBINE::kId), 0);
}

TEST_F(MineBaseTest, ACombineReplySetsTheNewTotalsWithOrWithoutTheBase) {
    for (const bool loaded : {true, false}) {
        // The materials belong to the player, so the reply has to be stored even while no base is
        // loaded.
        game->SetArcanaData(loaded ? Base(kEmptyMine) : Shared<_ARCANAMINE_DATA>());
        player->llPoint.TrySet(MINE1_BASIC, 1000);
        int answered = 0;
        UIMineCombine::Send_SoulStoneCombine(2, [&] { ++answered; });
        auto reply = Replies::Answered<_PACKET_RESPONSE_SOULSTONE_COMBINE>();
        // The count is the new total: the 1000 held becomes 900, not 1900. Material 71 is the
        // first mine's basic ore.
        reply->Materials = {Json::Read<Shared<_ARCANA_MATERIAL>>(R"({"nMaterialID":71,"nCount":900})")};
        Replies::Deliver(reply);
        EXPECT_EQ(std::pair(answered, player->llPoint[MINE1_BASIC]), std::pair(1, int64_t{900})) << loaded;
    }
}

TEST_F(MineBaseTest, TheCombinesNoticeCountsWhatTheRecipeMakesEachTime) {
    // A copy is changed and then set into the table, so the original row object keeps its own
    // result count.
    auto recipe =
        MakeShared<_TABLE_CRAFTRECIPE>(*TableManager::instance().mTableCraftRecipe.Find(UIMineCombine::kRecipe));
    recipe->dwResult.count = 2;
    rows.Set(TableManager::instance().mTableCraftRecipe, recipe->dwID, recipe);
    UGUIManager::Open<InterMineExchange>();
    Get<Toggle>("tabCombine")->SetIsOn(true);
    StepFrames();
    for (const ePOINT point : {MINE1_BASIC, MINE2_BAISC, MINE3_BAISC})
        player->llPoint.TrySet(point, 150 * 50);
    player->llPoint.TrySet(GOLD, 150 * 1000);
    const Ref<UIMineCombine> combine = Get<UIMineCombine>("combine");
    // Works out the picker's range from the points just given, before the count of 3 is set.
    combine->CalculateMaxCount();
    combine->Object()->FindDescendant("minMaxCount")->GetComponent<MinMaxCount>()->Setcount(3);
    combine->OnClickExchange();
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_SOULSTONE_COMBINE>());
    StepFrames(2);
    // The notice is not part of the exchange window, so it is looked up from the root of all
    // panels.
    const Ref<SceneObject> notice = UGUIManager::Inst()->Object()->FindDescendant("labelMessage");
    ASSERT_TRUE(notice);
    // Three combines that make 2 each give 6, where the bare count would read 3.
    EXPECT_EQ(notice->GetComponent<Text>()->GetText(),
              Localize("UI_made_count", TableHelper::GetItemName(recipe->dwResult.index), "6"));
}

TEST_F(MineBaseTest, ASelectedCardsStatLinesAreOnWhite) {
    // A real card of the sample tables is needed, with an enchant, because its abilities make the
    // lines that are checked.
    player->GuardianCardData = {
        Json::Read<Shared<_ITEM_DATA>>(R"({"nItemID":400021,"nSlotID":9001,"nCount":1,"nEnchant":2})")};
    player->GuardianCardTab = {Json::Read<Shared<_GUARDIANCARD_TAB>>(R"({"nEquipGuardianCard":[0,0,0,0,0]})")};
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    StepFrames(2);
    const Ref<UIKeeperCardManager> page = exchange->GetKeeperCardManager();
    const auto card = player->GuardianCardData.At(0);
    // Lines made from a template of another colour are still on white.
    const auto lines = page->Object()->FindDescendant("selection")->GetComponentInChildren<AbilityScroll>();
    // Red on the template would pass to every line made from it, unless the page sets the colour
    // itself.
    lines->baseAbility->bg->SetColor(Color::Red());
    page->OnSelect(MakeShared<ItemNode>(TableManager::instance().mTableItem.Find(card->nItemID), card));
    // Without any lines the loop below would pass without checking anything.
    ASSERT_GT(lines->GetCount(), 0);
    ASSERT_TRUE(lines->GetAbilityValue(0)->tbl) << "the sample card has abilities";
    for (int32_t i = 0; i < lines->GetCount(); ++i)
        EXPECT_EQ(lines->GetAbilityValue(i)->bg->GetColor(), Color::White()) << i;
}

TEST_F(MineBaseTest, AnEquipReplyOutsideThePlayersCardTabsWritesNothing) {
    player->GuardianCardTab = {Json::Read<Shared<_GUARDIANCARD_TAB>>(R"({"nEquipGuardianCard":[0,0,0,0,0]})")};
    // Sends an equip, answers it with the same three numbers, and returns the places of the first
    // tab. The calls build on each other: the 5 from the first has to be there after all the later
    // ones.
    const auto equipped = [&](int32_t slotID, int32_t type, int32_t place) {
        UIKeeperCardManager::Send_GuardiancardEquip(slotID, type, place, {});
        auto reply = Replies::Answered<_PACKET_RESPONSE_GUARDIANCARD_EQUIP>();
        reply->nSlotID = slotID;
        reply->nType = type;
        reply->nEquipSlot = place;
        Replies::Deliver(reply);
        return std::vector<int32_t>(player->GuardianCardTab[0]->nEquipGuardianCard.begin(),
                                    player->GuardianCardTab[0]->nEquipGuardianCard.end());
    };
    // Type 0 is the single tab the player has, and place 2 is within its five, so this one is
    // written.
    EXPECT_THAT(equipped(5, 0, 2), testing::ElementsAre(0, 0, 5, 0, 0));
    // The places run from 0 to 4, so 5 is the first one outside.
    EXPECT_THAT(equipped(6, 0, 5), testing::ElementsAre(0, 0, 5, 0, 0));
    // There is one tab, so type 3 lies past the end of the list; the next call tries a number
    // below its start.
    EXPECT_THAT(equipped(7, 3, 1), testing::ElementsAre(0, 0, 5, 0, 0));
    EXPECT_THAT(equipped(8, -1, 0), testing::ElementsAre(0, 0, 5, 0, 0));
}

TEST_F(MineBaseTest, ALevelUpOrACollectChangesTheMineOnlyWhenTheServerAgrees) {
    game->UpdateArcanaData(Base(R"({"Mine":[{"eArcanamine":0,"nIndex":10000,"nGrade":1,"nLevel":1,"nSave":300,
        "nSave2":2,"nRewardDate":20300101,"nRewardTime":0}]})"));
    UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
    StepFrames();
    const Ref<UIMineInfo> info = Find("btnUpgrade")->GetComponentInParent<UIMineInfo>();
    ASSERT_TRUE(info);
    // Gives an empty text while no notice is up, so the cases without one can expect "".
    const auto toast = [] {
        const Ref<SceneObject> notice = Find("InterAttention");
        return notice && notice->ActiveInHierarchy() ? notice->GetComponentInChildren<Text>()->GetText() : "";
    };
    // The first two fields choose the request and the server's answer; the others are what the
    // mine, the refusal count and the notice must show afterwards.
    struct Case {
        bool levelUp;
        int32_t code;
        int32_t level, save, refusals;
        std::string toast;
    };
    // An agreed level-up raises the level and keeps the 300 in store; an agreed collect empties
    // the store and keeps the level. Either one refused leaves both as they were and counts one
    // refusal.
    for (const Case& c : std::vector<Case>{{true, 1, 2, 300, 0, Localize("UI_Mine_0023")},
                                           {true, -982, 1, 300, 1, ""},
                                           {false, 1, 1, 0, 0, ""},
                                           {false, -982, 1, 300, 1, ""}}) {
        const auto mine = game->ArcanaData()->GetMine(eARCANAMINE_1);
        // The round before may have changed the mine, so level and store are put back before the
        // view reads them.
        mine->nLevel = 1;
        mine->nSave = 300;
        info->SetData(eARCANAMINE_1);
        // Gives a notice from the round before time to go away, so that the text read below
        // belongs to this round.
        StepSeconds(3.5);
        const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
        if (c.levelUp) {
            info->OnUpgrade();
            // The new level is filled in for the refused round too, so a handler that wrote it
            // without looking at the code would be caught.
            auto reply = Replies::Answered<_PACKET_RESPONSE_LEVELUP_ARCANAMINE>(c.code);
            reply->eMine = eARCANAMINE_1;
            reply->nGrade = 1;
            reply->nLevel = 2;
            Replies::Deliver(reply);
        } else {
            info->OnReceive();
            Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_GET_REWARD_ARCANAMINE>(c.code));
        }
        StepFrames(2);
        // Drops any messages the reply raised, so they do not pile up over the rounds.
        Popups();
        EXPECT_EQ(std::tuple(mine->nLevel, mine->nSave, UIPlayerInfo::ErrorCount(kRefusals) - refusals, toast()),
                  std::tuple(c.level, c.save, c.refusals, c.toast))
            << (c.levelUp ? "level-up " : "collect ") << c.code;
    }
}

TEST_F(MineBaseTest, ASweepLeftUnansweredByADroppedConnectionDoesNotHoldBackTheNext) {
    game->UpdateArcanaData(Base(kEmptyMine));
    player->llPoint.TrySet(MINE_1_SKIP_TICKET, 5);
    // Opens everything anew each time, as the windows are removed between the two sweeps, and
    // returns the total of sweep requests so far.
    const auto sweep = [&] {
        UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
        StepFrames();
        Get<Button>("btnSweep")->click();
        StepFrames();
        Get<Button>("btnSweepReceive")->click();
        return Asked(_PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD::kId);
    };
    EXPECT_EQ(sweep(), 1);
    // The first sweep never gets its reply. Whatever marks it as waiting must go with the windows,
    // or the second one would not be sent.
    UGUIManager::RemoveAll();
    StepFrames(2);
    EXPECT_EQ(sweep(), 2);
}

TEST_F(MineBaseTest, TheLowGaugeDotFollowsTheLoadAndTheRefill) {
    // The dot knows nothing but the name of its check, so it has to learn of both changes from the
    // replies alone. Each change gets 1.5 seconds to reach it before it is read.
    const Ref<SceneObject> dot = Show(R"(<RedDot BadgeItem.keys="InterMineMap.BadgeCheckBarrackGageLow"/>)");
    StepSeconds(1.5);
    ASSERT_FALSE(dot->ActiveSelf()) << "no base yet";

    InterMineMap::Send_LoadArcana();
    auto load = Replies::Answered<_PACKET_RESPONSE_LOAD_ARCANA>();
    // 40 is under the limit of 70, so the dot comes on; the refill to 100 below takes it off
    // again.
    load->ArcanaMine = Base(R"({"Barrack":{"nLevel":1,"nSoldierGage":40}})");
    Replies::Deliver(load);
    StepSeconds(1.5);
    EXPECT_TRUE(dot->ActiveSelf());

    InterMineMap::Send_ChargeSoldiergage();
    auto charged = Replies::Answered<_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE>();
    charged->nSoldierGage = 100;
    Replies::Deliver(charged);
    StepSeconds(1.5);
    EXPECT_FALSE(dot->ActiveSelf());
}

} // namespace

namespace {

// Both spellings must fill the same two fields, date and time, so the code that uses the record
// need not know which one was sent.
TEST(MineRecordsTest, ATimerTakesItsEndUnderEitherPairOfKeys) {
    for (const std::string_view json :
         {R"({"nRewardDate":20300101,"nRewardTime":120000})", R"({"ToDate":20300101,"ToTime":120000})"}) {
        const auto mine = Json::Read<Shared<_MINE_DATA>>(json);
        EXPECT_EQ(std::pair(mine->date, mine->time), std::pair(20300101, 120000)) << json;
    }
}

} // namespace
