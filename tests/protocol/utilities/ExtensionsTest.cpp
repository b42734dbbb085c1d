/*
 * Tests the helper functions that work on a player's items, equipment, quests, passes, rewards and
 * skills. The first part builds small records from JSON, with nulls, zeros and short lists placed
 * where a lookup could go wrong. The second part uses a prepared player, whose data the tests
 * change before asking the helpers again. Several helpers write into objects that others hold, so
 * the tests keep old handles and look through them afterwards.
 */
#include "engine/json/Json.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/LastAbilityTool.h"
#include "protocol/RecordHooks.h"
#include "protocol/packets/RewardItem.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Extensions_Struct;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Abilities are counted in ten-thousandths, so 10000 is a factor of one and leaves a product as it
// is.
SharedList<int64_t> NeutralAbilities() {
    return std::vector<int64_t>(TOTAL_ABILITY, 10000);
}

TEST(EquipSlotTool, TellsKindsAtTheEdgesOfTheirRanges) {
    using enum InventoryType;
    // The slots sit at the borders between kinds, where an off-by-one would show. Slot 60 lies
    // between Pet and Mercenary and belongs to neither.
    const std::pair<int32_t, InventoryType> cases[] = {
        {-1, None}, {0, None},  {4, Equipment},  {8, Costume}, {17, Skin},         {19, Seal},  {25, Accessory},
        {50, Pet},  {60, None}, {61, Mercenary}, {91, Slate},  {92, GuardianCard}, {100, None}, {110, None}};
    for (const auto& [slot, kind] : cases)
        EXPECT_EQ(EquipSlotTool::GetInventoryType(slot), kind) << slot;
    // Slot 9 hides a count of one but not of two, and slot 1 shows even a single one.
    EXPECT_TRUE(IsHideCount(9, 1) && !IsHideCount(9, 2) && !IsHideCount(1, 1));
    EXPECT_EQ(std::tuple(GetGuardianCardType(99), GetGuardianCardType(100), GetPointCost(53)), std::tuple(7, -1, 46));
}

TEST(FinalStats, BasesMultiplyIntoThemselvesAndCriticalsStack) {
    const auto abilities = NeutralAbilities();
    for (const auto& [id, value] :
         {std::pair(0, 100), {1, 50}, {2, 20}, {13, 20000}, {15, 30000}, {17, 20000}, {42, 30000}})
        abilities[id] = value;
    // A base goes in twice, once as a value and once as a ratio: 50 x 50 / 10000 is 0.25, and 20 x
    // 20 / 10000 is 0.04.
    const double expected[] = {0.25, 0.5, 1.5, 3, 3, 0.04};
    for (int32_t stat = 0; stat < TOTAL_LASTABILITY; ++stat)
        EXPECT_NEAR(static_cast<double>(Extensions_Packet::GetLastAbility(abilities)[stat]), expected[stat], 1e-9);
    // Asking for one stat past the end gives zero, and so does an ability list that is too short
    // to compute from.
    EXPECT_EQ(Extensions_Packet::GetLastAbility(abilities, TOTAL_LASTABILITY), BigNumber());
    EXPECT_EQ(Extensions_Packet::GetLastAbility({1, 2}, LASTABILITY_HP).Number(), 0);
}

TEST(Items, ACopyKeepsItsLinesAndClearsThoseTheSourceLacks) {
    const auto target =
        Json::Read<Item>(R"({"nAbilityIndex":3,"SpecialAbility":[{"nGrade":1},{"nGrade":2},{"nGrade":3}]})");
    const auto source =
        Json::Read<Item>(R"({"nItemID":5,"nSlotID":2,"RandomAbility":[{"nLock":1}],"SpecialAbility":[{"nGrade":6}]})");
    // The target was sent no random lines, so they have to be created before one can be held
    // below.
    target->Safety();
    const auto line = target->RandomAbility[0];
    CopyWithoutUpdate(target, source);
    // The handle taken before the copy sees the new lock, so lines are written into and not
    // exchanged. The ability index, which the source was not sent, keeps its 3.
    EXPECT_EQ(std::tuple(line->nLock, target->nSlotID, target->nAbilityIndex), std::tuple(1, 2, 3));
    EXPECT_EQ(target->SpecialAbility[0]->nGrade, 6);
    // The source has a single special line, so the target's third is cleared instead of keeping
    // its old grade. Compare _BLESS_DATA, whose copy leaves such lines alone.
    EXPECT_EQ(target->SpecialAbility[2]->nGrade, 0);
    // CloneDeep does not carry the grade of a special line over: the source has 6 here and the
    // clone 0.
    EXPECT_EQ(CloneDeep({source})[0]->SpecialAbility[0]->nGrade, 0);

    const Item clone = Clone(source);
    const int32_t hash = GetHash({clone}, 0);
    EXPECT_TRUE(Equals2(Clone(clone), clone));
    // The count is part of the hash, so a change in the number of items is noticed as well.
    ++clone->nCount;
    EXPECT_NE(GetHash({clone}, 0), hash);
    EXPECT_EQ(GetHash({}, 0), 1271);
    // Clearing also works in place, and the line held since the start is reset along with the
    // item.
    Clear(target);
    EXPECT_EQ(std::pair(line->nLock, target->nItemID), std::pair(0, 0));
}

TEST(Items, ListsReportGainsThenLosses) {
    // The first list is the new state. Item 1 goes from 3 to 5, item 2 is new with 2, and item 3
    // is gone with its 4. Item 4 is the same in both and is not reported, and the null is skipped.
    std::vector<std::pair<int32_t, int64_t>> changes;
    CompareTo(Json::Read<ItemList>(R"([{"nItemID":1,"nCount":5},{"nItemID":2,"nCount":2},{"nItemID":4}])"),
              Json::Read<ItemList>(R"([{"nItemID":1,"nCount":3},{"nItemID":3,"nCount":4},{"nItemID":4},null])"),
              [&](int32_t id, int64_t change) { changes.emplace_back(id, change); });
    EXPECT_THAT(changes, ElementsAre(Pair(1, 2), Pair(2, 2), Pair(3, -4)));
}

TEST(Items, OptionQueriesRespectLocksAndOpenLines) {
    const auto item = Json::Read<Item>(R"({"nExpansionLevel":3,"RandomAbility":[{"nIndex":12,"nGrade":5,"nLock":1},
        {"nGrade":4},{"nIndex":12,"nGrade":3},{"nIndex":7,"nGrade":1,"nLock":1},null]})");
    EXPECT_EQ(IndexOfRandomAbility(item, 3), 1);
    EXPECT_EQ(IndexOfRandomAbility(item, 5), -1);
    EXPECT_THAT(IndexOfRandomAbilities(item, 3, {0, 12, 12}), ElementsAre(2, 2));
    // Three lines are open, so the grade 1 of the fourth does not count and the lowest grade is 3.
    EXPECT_EQ(std::pair(LowGradeRandomAbility(item), GradeCountRandomAbility(item, 4)), std::pair(3, 1));
    // The limit is cut to the length of the list: 99 covers all the lines, passes over the null
    // and finds both locks.
    EXPECT_EQ(std::pair(GetLockCount(item->RandomAbility, 3), GetLockCount(item->RandomAbility, 99)), std::pair(1, 2));
}

TEST(Equipment, EachKindIsLookedUpInItsOwnPlace) {
    // The comb preset selects the second deck. The ring preset is 9 although no ring deck was
    // sent, so a lookup has to cope with a preset that leads nowhere.
    const auto user = Json::Read<User>(R"({"nEquipItem":[0,10001],"nCombPreset":1,"nRingPreset":9,
        "CombDeck":[{"nEquipComb":[55002]},{"nEquipComb":[55001,0]}],"FigureTab":[{"nEquipFigure":[12]}],
        "GuardianCardTab":[{"nEquipGuardianCard":[8]}],"GoldCardTab":[{"nEquipGoldCard":[3,0]}],
        "GoldCardData":[{"nSlotID":3,"nCost":15},{"nCost":99}],"nEquipTrophy":[4,0],
        "TrophyData":[{"nItemID":600011,"nSlotID":4}],"nFigureLockList":[13],
        "FigureData":[{"nItemID":160111,"nSlotID":12,"nCount":1},{"nItemID":160121,"nSlotID":13,"nCount":1},
                      {"nItemID":170111,"nSlotID":14,"nCount":1},{"nItemID":160111,"nSlotID":15}]})");
    // 160101 counts as equipped through slot 12, although the figure stored there is 160111, so
    // the exact id does not have to match.
    for (const auto& [id, slot] : {std::pair(10001, 0), {55001, 0}, {160101, 12}, {401001, 8}, {600011, 4}})
        EXPECT_TRUE(IsEquip(user, id, slot)) << id;
    // 55002 sits in a deck that is not selected, and 170101 names the right slot with the wrong
    // kind of figure.
    for (const auto& [id, slot] : {std::pair(55002, 0), {60001, 0}, {160101, 0}, {170101, 12}, {400001, 8}})
        EXPECT_FALSE(IsEquip(user, id, slot)) << id;
    EXPECT_THAT(GetEquipItems(user, 1), ElementsAre(Pair(10001, 0)));
    // An empty trophy place is still listed, as a pair of zeros, so the result keeps one entry per
    // place.
    EXPECT_THAT(GetEquipItems(user, 29), ElementsAre(Pair(600011, 4), Pair(0, 0)));
    for (const int32_t slot : {-1, 6, 8, 20, 44, 71, 93, 200})
        EXPECT_TRUE(GetEquipItems(user, slot).empty()) << slot;
    // The card in slot 3 costs 15. The tab's 0 is an empty place and must not pick up the card
    // worth 99, which was sent no slot.
    EXPECT_EQ(std::pair(GetEquipCost(user, 51), GetEquipCost(user, 26)), std::pair(15, 0));

    const ItemList& figures = user->FigureData;
    // Each call turns on one of the four filters. The first keeps figures whose ids begin with
    // 1601, and the second, given slot 12, leaves just 170111. The third drops the equipped
    // figure, and the fourth also the locked one in slot 13. The figure in slot 15 was sent no
    // count and appears nowhere.
    EXPECT_THAT(GetLineUp(user, 160111, true, false, false, false, 0), ElementsAre(figures[0], figures[1]));
    EXPECT_THAT(GetLineUp(user, 160111, false, true, false, false, 12), ElementsAre(figures[2]));
    EXPECT_THAT(GetLineUp(user, 160111, false, false, true, false, 0), ElementsAre(figures[1], figures[2]));
    EXPECT_THAT(GetLineUp(user, 160111, false, false, false, true, 0), ElementsAre(figures[2]));
}

TEST(Progress, UpdatesKeepWhatIsTheClients) {
    const auto quests = Json::Read<ListOf<_QUEST_DATA>>(R"([null,{"nQuestID":1,"nCount":[1,1]}])");
    // The quest is found by its old number 1 and takes over number 2, and the result is its
    // position in the list. Its count array keeps two places, so the 7 is dropped.
    EXPECT_EQ(Update(quests, 1, Json::Read<Shared<_QUEST_DATA>>(R"({"nQuestID":2,"nCount":[5,6,7]})")), 1);
    EXPECT_THAT(Find(quests, 2)->nCount, ElementsAre(5, 6));

    const auto missions = Json::Read<ListOf<_SPECIAL_MISSION_DATA>>(R"([{"nQuestID":1,"nType":3}])");
    // The new count is taken over, but the type stays 3 even though the update says 4.
    Update(missions, 1, Json::Read<Shared<_SPECIAL_MISSION_DATA>>(R"({"nType":4,"nCount":9})"));
    EXPECT_EQ(std::pair(missions[0]->nType, missions[0]->nCount), std::pair(3, 9));

    const auto ranking = Json::Read<ListOf<_GUILD_POINT_RANK>>(
        R"([{"llPoint":0},{"llPoint":300},null,{"llPoint":500},{"llPoint":300},{"llPoint":1}])");
    // The ranking is sorted by points and loses its null. Both entries with 300 share rank 2, the
    // next one is 4, and an entry without points gets 999.
    UpdateRank(ranking);
    std::vector<int32_t> ranks;
    for (const auto& entry : ranking)
        ranks.push_back(entry->Rank);
    EXPECT_THAT(ranks, ElementsAre(1, 2, 2, 4, 999));
}

TEST(Passes, TheFirstTabHasSomethingToClaimOrElseToEarn) {
    const auto passes = Json::Read<ListOf<_PASS_DATA>>(R"([
        {"nShopID":1,"PassReward":[{"nPassID":0,"nNormal":1},{"nPassID":1,"nNormal":0}]},
        {"nShopID":2,"PassReward":[{"nPassID":2,"nNormal":2,"nPremium":1}]},{"nShopID":3}])");
    std::vector<int32_t> shown;
    const auto choose = [&] { Extensions_Packet::FirstTab(passes, [&](int32_t id) { shown.push_back(id); }); };
    choose();
    // The ticket opens the premium reward of pass 2, which then goes ahead of pass 1 although that
    // one comes first in the list.
    passes[1]->nTicket = 1;
    choose();
    // A pass without rewards has -1 here.
    EXPECT_EQ(std::tuple(passes[0]->FirstIndex, passes[1]->FirstIndex, passes[2]->FirstIndex), std::tuple(1, 100, -1));
    // With pass 1 emptied and the ticket taken back, the choice falls on pass 3. The callback
    // still receives an id when no pass has anything to offer.
    passes[0]->PassReward.Clear();
    passes[1]->nTicket = 0;
    choose();
    EXPECT_THAT(shown, ElementsAre(1, 2, 3));
}

TEST(Rewards, SortSpecialsThenCurrenciesThenByGrade) {
    // Listed in the expected order. Ids 3 and 5 stay ahead of the equipment whatever their grade,
    // grade 6 precedes grade 5, and the last two differ just in their count.
    const auto rewards = Json::Read<ListOf<Packet::_REWARD_ITEM>>(R"([{"nItemID":20000,"nSpecialFlag":1},
        {"nItemID":3},{"nItemID":5,"gradeMain":8},{"nItemID":20004,"gradeMain":6},
        {"nItemID":20003,"gradeMain":5,"equipItemType":2,"gradeSub":4},{"nItemID":20002,"gradeMain":5,"gradeSub":1},
        {"nItemID":20001,"gradeMain":5,"gradeSub":2,"nCount":9},{"nItemID":20001,"gradeMain":5,"gradeSub":2}])");
    // Comparing neighbours with a strict "less" also rules out ties, so each pair has to be
    // decided by some field.
    for (int32_t i = 1; i < rewards.Count(); ++i)
        EXPECT_LT(Extensions_Packet::CompareTo(rewards[i - 1], rewards[i]), 0) << i;
}

class PlayerQueries : public SamplePlayerTest {
protected:
    PlayerQueries() : SamplePlayerTest("mid-game") {}

    // Points such as gold also have an item id, and the item functions below reach the same
    // balance through it. The lookup runs after the base constructor.
    const int32_t gold = TableHelper::dicPointToItem.at(GOLD);
};

TEST_F(PlayerQueries, FinalStatsAgreeWithTheServers) {
    const auto stats = Extensions_Packet::GetLastAbility(player->llAbility);
    // The player's own LastAbility values serve as the reference, and each computed stat may
    // differ from its reference by one percent.
    for (int32_t stat = 0; stat < TOTAL_LASTABILITY; ++stat)
        EXPECT_NEAR(stats[stat].GetPercent(BigNumber(player->LastAbility[stat])), 1, 0.01) << stat;
}

TEST_F(PlayerQueries, ThePreviewReplacesAnEquippedItemsUnlockedLines) {
    const Item weapon = Find(player->ItemData, player->nEquipItem[EQUIPSLOT_WEAPON]);
    weapon->nExpansionLevel = 2;
    *weapon->RandomAbility[0] = {.nIndex = 5, .nPoint = 4000};
    *weapon->RandomAbility[1] = {.nIndex = 5, .nPoint = 1000, .nLock = 1};
    // One line was locked above, so the rest are the lines a preview may replace. With none of
    // them the ratio would be zero and the test would prove nothing, hence the assertion.
    const int32_t unlocked = TableHelper::GetRandomAbilityCount(weapon) - 1;
    ASSERT_GT(unlocked, 0);
    const auto abilities = NeutralAbilities();
    abilities[4] = 14000;
    LastAbilityTool::SetAbility(abilities, weapon);

    const auto preview = LastAbilityTool::OffsetLastAbility(4, 500);
    EXPECT_EQ(preview.category, LASTABILITY_ATTACK);
    // Ability 4 is 14000, of which 4000 come from the unlocked line. Without it 10000 remain, and
    // each unlocked line then adds 500, which is 0.05 of that.
    EXPECT_NEAR(preview.ratio, 0.05 * unlocked, 1e-9);
    // The preview must not write into the array that SetAbility was given.
    EXPECT_EQ(abilities[4], 14000);
    // Offering no points, or an ability outside the previewed stats, gives category -1.
    EXPECT_EQ(LastAbilityTool::OffsetLastAbility(4, 0).category, -1);
    EXPECT_EQ(LastAbilityTool::OffsetLastAbility(ATTACK_SPEED, 500).category, -1);
}

TEST_F(PlayerQueries, PointChangesKeepAllTheirBits) {
    std::vector<int64_t> recorded;
    RecordHooks::pointGained.Connect([&](int32_t, int64_t change) { recorded.push_back(change); });
    // Starts from a balance of 1, so the gain to 5000000001 is exactly 5000000000, too large for
    // 32 bits. Setting the same count again records nothing.
    Extensions_Packet::UpdatePoint(player, GOLD, 1);
    SetItemCount(player, gold, 5'000'000'001);
    SetItemCount(player, gold, 5'000'000'001);
    // An unknown point index must not reach the callback.
    Extensions_Packet::UpdatePoint(player, 9999, 1, [](int64_t) { ADD_FAILURE(); });
    EXPECT_THAT(recorded, ElementsAre(5'000'000'000));

    // Cloned so that the subtraction does not touch the player's own list, which would leave no
    // difference to report.
    SharedList<int64_t> points = player->llPoint.Clone();
    points[GOLD] -= 2;
    // A place that the player's list does not have. The reported changes keep the player's length,
    // one less than this list.
    points.Add(7);
    SharedList<int64_t> changes;
    Extensions_Packet::UpdatePoint(player, points, [&](const auto& all) { changes = all; });
    EXPECT_EQ(std::pair(changes.Count(), changes[GOLD]), std::pair(points.Count() - 1, int64_t{-2}));
    // 5000000001 less the 2 taken off above, so the whole-list update was stored as well as
    // reported.
    EXPECT_EQ(GetItemCount(player, gold), 4'999'999'999);
}

TEST_F(PlayerQueries, ASkillsNextStepNeedsItsRowAndMaterials) {
    TableManager& tables = TableManager::instance();
    // The tail of a JSON row, closing both the row and the table. The doubled braces become single
    // ones, and the empty first material has to be skipped when costs are checked.
    const std::string cost = Format(R"("Material":[{{}},{{"dwItemID":{0},"dwCount":10}}]}}])", gold);
    JSONManager::SetTable(tables.mTableSkill, R"([{"dwID":1,"dwRequireLevel":60}])");
    // Row 151 is skill 1 at level 51, the step after level 50, and asks for transcendence 5. It
    // has no cost of its own.
    JSONManager::SetTable(tables.mTableSkillEnchant, R"([{"dwID":151,"dwTranscendenceLevel":5}])");
    JSONManager::SetTable(tables.mTableSkillEnchantRS, R"([{"dwID":151,)" + cost);
    JSONManager::SetTable(tables.mTableSkillTranscend, R"([{"dwID":1105,"dwSkillLevel":50,)" + cost);
    JSONManager::SetTable(tables.mTableSkillExceedLimit, R"([{"dwID":103,)" + cost);
    JSONManager::SetTable(tables.mTableSkillExceedEnchant, R"([{"dwID":10210,)" + cost);
    const auto ready = [](const _SKILL_DATA& values) {
        std::string marks;
        // The marks follow this order, so "x-----" means that just the activation is possible.
        // Each check gets its own copy of the values.
        for (const auto check : {EnableSkillActivate, EnableSkillEnchant, EnableSkillEnchantRS, EnableSkillTranscend,
                                 EnableSkillExceedLimits, EnableSkillExceedEnchant})
            marks += check(MakeShared<_SKILL_DATA>(values)) ? 'x' : '-';
        return marks;
    };
    player->llPoint[GOLD] = 10;
    // There is exactly enough gold, but no row for level 50, so only the activation is left for a
    // skill with state 0.
    EXPECT_EQ(ready({.nSkillID = 1, .nLevel = 49, .nTranscend = 4}), "x-----");
    // Transcendence 4 is below the 5 that row 151 demands, so the plain enchant is refused while
    // the next two steps are ready.
    EXPECT_EQ(ready({.nSkillID = 1, .nLevel = 50, .nTranscend = 4, .nState = 1}), "--xx--");
    EXPECT_EQ(ready({.nSkillID = 1, .nLevel = 50, .nTranscend = 5, .nLimitLevel = 9, .nLimit = 1, .nState = 1}),
              "-xx--x");
    // Limit level 10 moves the last mark from enchanting to exceeding the limit, which is possible
    // even with state 0.
    EXPECT_EQ(ready({.nSkillID = 1, .nLevel = 50, .nTranscend = 5, .nLimitLevel = 10, .nLimit = 1}), "x---x-");
    // One short of the price, so the paid steps fall away. The enchant without a cost stays ready,
    // and so does exceeding the limit from nLimit 0.
    player->llPoint[GOLD] = 9;
    EXPECT_EQ(ready({.nSkillID = 1, .nLevel = 50, .nTranscend = 5, .nState = 1}), "-x--x-");
}

TEST_F(PlayerQueries, ASlateGroupIsFullWithExactlyNineAtTheTop) {
    player->ItemData =
        Json::Read<ItemList>(R"([{"nItemID":1,"nStarGradeLevel":7},{"nItemID":2,"nStarGradeLevel":3},{}])");
    // Fire has nine slates of star grade 7 and is full. Water has ten, so it does not count. In
    // Earth the 0 is an empty place and 9 has no item, which leaves grades 7 and 3.
    const auto slates = Json::Read<Shared<_SLATE_DATA>>(
        R"({"Fire":[1,1,1,1,1,1,1,1,1],"Water":[1,1,1,1,1,1,1,1,1,1],"Earth":[1,2,0,9]})");
    EXPECT_EQ(std::tuple(GetGradeMaxCount(slates), GetMinGrade(slates, 2), GetMinGrade(slates, 99)),
              std::tuple(1, 3, 0));
}

} // namespace
