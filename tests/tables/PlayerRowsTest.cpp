/*
 * Judges table rows against a made-up player: whether a product is on offer, whether a condition
 * is met, what stats a PVP row gives and where a collection sorts. The fixture hands its player to
 * GameData, where the rows look, so a test that changes the shared object changes their answers.
 */
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/AllRows.h"

#include <gmock/gmock.h>

namespace {

using namespace Zelqor::Struct;
using testing::ElementsAre;

/// Rows that judge the player, who is of level 20 and has reached zone 49.
class PlayerRows : public testing::Test {
protected:
    PlayerRows() { GameData::Inst()->SetUserData(player); }

    Shared<_USER_DATA> player = Json::Read<Shared<_USER_DATA>>(R"({
        "llPoint": [20], "nMaxZone": 49,
        "ItemData": [{"nItemID": 700, "nCount": 1}],
        "LimitShopData": [{"nShopID": 5, "nCount": 2}]})");
};

TEST_F(PlayerRows, AProductIsOnOfferUnlessARuleForbidsIt) {
    // Limits are inclusive: 49 and 20 pass for this player, 50 and 21 do not. A product with
    // neither a price nor dwFreeType is not on offer. Item 700 is owned already, and shop 5 was
    // bought twice, which uses up its count of 2.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({})", false},
        {R"({"Price":[{},{"dwPriceType":3}]})", true},
        {R"({"dwFreeType":1,"dwLimit":49,"dwLimitlevel":20})", true},
        {R"({"dwFreeType":1,"dwLimit":50})", false},
        {R"({"dwFreeType":1,"dwLimitlevel":21})", false},
        {R"({"dwFreeType":1,"dwShopType":4,"Buy":[{"dwBuyValue":700}]})", false},
        {R"({"dwFreeType":1,"dwShopType":4,"Buy":[{"dwBuyValue":701}]})", true},
        {R"({"dwFreeType":1,"dwID":5,"dwTimeLimitType":3,"dwTimeLimit_Count":2})", false},
        {R"({"dwFreeType":1,"dwID":6,"dwTimeLimitType":3,"dwTimeLimit_Count":2})", true}};
    for (const auto& [row, onOffer] : cases)
        EXPECT_EQ(Json::Read<_TABLE_SHOP>(row).IsCanBuy(), onOffer) << row;
    // Both limits fail here, and the zone is the one named.
    EXPECT_EQ(Json::Read<_TABLE_SHOP>(R"({"dwLimit":50,"dwLimitlevel":21})").GetLimitLock(),
              _TABLE_SHOP::kLockedByZone);
}

TEST_F(PlayerRows, ConditionsLookAtZoneLevelAndStoreFlag) {
    const auto met = [](int32_t type, int32_t value) {
        return _TABLE_CONDITION{.dwCondition_Type = type, .dwCondition_Value = value}.Enable();
    };
    EXPECT_TRUE(met(1, 49) && met(4, 0) && met(4, 20) && met(5, 49));
    // Type 1 is not met by a zone of 0, while type 4 accepts a level of 0.
    EXPECT_FALSE(met(1, 50) || met(1, 0) || met(4, 21) || met(5, 50) || met(2, 0));

    // The store flag opens type 5 for zone 50, which the player has not reached.
    StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore, .flag = {1, 0, 0, 0}}}});
    EXPECT_TRUE(met(5, 50));
}

TEST_F(PlayerRows, OnlyThePlayersPvpAttackIsScaledByTheirAbility) {
    player->llAbility = SharedList<int64_t>::Make(270);
    player->llAbility[Zelqor::Enum::eABILITY::PVP_ATTACK] = 15000;
    // Equal bounds leave one possible state rate, 1 or 2, so the results are exact. For the player
    // the damage is 100 * 2 * 1.5 = 300, as 15000 stands for 1.5; the rest is only doubled.
    const _TABLE_PVP_PLAYER row{.dwCalc_Damage = 100,
                                .dwCalc_Def = 6,
                                .dwCalc_Hp = 5,
                                .fCalc_Critical1_Damage = 2,
                                .fCalc_Critical2_Damage = 3,
                                .fCalc_Critical3_Damage = 4,
                                .fEnemy_StateRate_Min = 1,
                                .fEnemy_StateRate_Max = 1,
                                .fPlayer_StateRate_Min = 2,
                                .fPlayer_StateRate_Max = 2};
    SharedList<std::string> stats;
    row.GetLastAbility(stats, true);
    EXPECT_THAT(stats, ElementsAre("100", "2", "3", "4", "5", "6"));
    row.GetLastAbility(stats, false);
    EXPECT_THAT(stats, ElementsAre("300", "4", "6", "8", "10", "12"));
}

TEST_F(PlayerRows, CollectionsSortByProgressAndByWhatCanBeFilled) {
    JSONManager::SetTable(TableManager::instance().mTableItem,
                          Format(R"([{{"dwID":310001,"dwItemType":{0},"dwEquipItemType":{1},"dwslotIndex":1}}])",
                                 ToInt(Zelqor::Enum::ITEMTYPE_EQUIP_ITEM),
                                 ToInt(Zelqor::Enum::EQUIPSLOT_GOLDCARD_WING)));
    InventoryData::Init();
    auto row = Json::Read<_TABLE_ITEM_COLLECTION>(
        R"({"dwID":42,"Coll":[{"dwItemID":310002},{"dwItemID":310001,"dwUpgrade":3},{}]})");
    const auto sortValueWith = [&](SharedList<int32_t> registered) {
        row.UpdateData(MakeShared<_COLLECTION_DATA>(_COLLECTION_DATA{.nCollectionSlot = registered}), true);
        return row.sortValue;
    };
    // The lowest digits are the row's id, 42.
    EXPECT_EQ(sortValueWith({}), 221'000'042u);

    for (const char* piece : {R"({"nItemID":310001,"nCount":1,"nSlotID":8,"nEnchant":2})",
                              R"({"nItemID":310001,"nCount":1,"nSlotID":9,"nEnchant":3,"nCost":5})"})
        InventoryData::Add(Json::Read<Shared<_ITEM_DATA>>(piece));
    // Slot 9 has the required enchant of 3, slot 8 only 2. A piece that can be filled gives the
    // lowest of the three values, and a collection with both its pieces registered the highest;
    // the empty third entry does not count as a piece.
    EXPECT_EQ(sortValueWith({1, 0, 0, 0, 0}), 111'000'042u);
    EXPECT_THAT(row.Coll[1].candidate, ElementsAre(9));
    EXPECT_EQ(sortValueWith({1, 1, 0, 0, 0}), 301'000'042u);
}

} // namespace
