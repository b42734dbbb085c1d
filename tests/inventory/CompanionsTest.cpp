/*
 * Tests companions as the player meets them: the stage slots, the training window, the details
 * panel of the inventory, and the requests that win and train them. The window tests write items,
 * zones and options straight into the sample player, open a window, step frames so that it catches
 * up, and read texts and buttons by their names in the scene. The request tests log in against a
 * local server and wait for its answers to reach the player record. Numbers recur across them:
 * 1,000 experience completes the first steel stage, and a sword gives it 80.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/training/InterMercenaryTrain.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoConjurant.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/MercenarySlot.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UITest.h"
#include "ui/popups/InterWait.h"

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

// The sample world's: the steel company, the conjurants of rage, and pieces that train them.
constexpr int32_t kSteel = 4001;
constexpr int32_t kRage = 8001;
constexpr int32_t kAncientSword = 10025; // 80 experience each
// Gives a conjurant 150 experience, as the last test shows: seven make 1,050.
constexpr int32_t kAncientRing = 60071;
constexpr int32_t kAncientComb = 50071;
/// Where the steel company's first stage is out of reach no more, and its second still is.
constexpr int32_t kThirdChapter = 300101;

class CompanionsTest : public UITest {
protected:
    CompanionsTest() { InterWait::Show(false); }

    // Files the item in the list it belongs to: dividing the id by 10000 gives a slot number, 6
    // for 60071, and those from EQUIPSLOT_COMB1 to EQUIPSLOT_NEKLACE1 go into the accessory list.
    // A companion such as 4001 gives 0 and goes with the items.
    static Shared<_ITEM_DATA> Own(int32_t itemID, int64_t count = 1, int64_t experience = 0) {
        const bool accessory = itemID / 10000 >= EQUIPSLOT_COMB1 && itemID / 10000 <= EQUIPSLOT_NEKLACE1;
        const Shared<_ITEM_DATA> item = SampleItems::Give({.nItemID = itemID, .nCount = count},
                                                          accessory ? &_USER_DATA::AccData : &_USER_DATA::ItemData);
        item->nItemExp = experience;
        return item;
    }
    // Enters the conjurant through AddConjurantData, as the game's own code does, and then sets
    // the experience on the record found for it. The id needs an item row and a place in its kind,
    // or there is no record to write to.
    Shared<_CONJURANT_INFO> Hold(int32_t itemID, int64_t experience = 0) const {
        ItemInfoConjurant::AddConjurantData(itemID, TableManager::instance().mTableItem.Find(itemID)->dwEquipItemType);
        const auto held = CompanionRows::HeldConjurant(itemID);
        held->llExp = experience;
        return held;
    }
    static Ref<InterMercenaryTrain> Train(int32_t itemID) {
        return UGUIManager::Open<InterMercenaryTrain>(TableManager::instance().mTableItem.Find(itemID));
    }
    /// The notice that shows after a frame, or nothing.
    static std::string Notice() {
        StepFrames(2);
        return IsShown("InterAttention") ? TextOf("labelMessage") : "";
    }
    /// The registered pieces of a kind, or 0 for none.
    static std::string Registered(int32_t itemID) {
        const Ref<SceneObject> slot = Find("trRegistedItem")->Find(std::to_string(itemID));
        return slot && slot->ActiveSelf() ? slot->GetComponent<ItemSlot>()->textCount->GetText() : "0";
    }
    static Ref<Button> DetailsButton(std::string_view name) {
        return Find("itemInfoMercenary")->FindDescendant(name)->GetComponent<Button>();
    }
    static std::vector<std::string> Lines(const Ref<AbilityScroll>& scroll) {
        std::vector<std::string> lines;
        scroll->GetAbilityValue(
            [&](int32_t, const Ref<AbilityValue>& line) { lines.push_back(line->textValue->GetText()); });
        return lines;
    }
};

TEST_F(CompanionsTest, AStageIsOwnedWithinReachOrOutOfIt) {
    const Ref<MercenarySlot> slot =
        Show("<Include src=\"Datas/UI/Inventory/MercenarySlot\"/>")->GetComponent<MercenarySlot>();
    const auto stateOf = [&](int32_t itemID) {
        slot->SetTable(TableManager::instance().mTableItem.Find(itemID));
        slot->SetItemData(CompanionRows::OwnedMercenary(itemID));
        return slot->GetState();
    };
    EXPECT_EQ(stateOf(kSteel), MercenarySlot::kLocked) << "its rescue waits for the third chapter";
    player->nMaxZone = kThirdChapter;
    EXPECT_EQ(stateOf(kSteel), MercenarySlot::kObtainable);
    // 999 of 1,000 experience: owned, but one short of what the second stage asks of it.
    const Shared<_ITEM_DATA> steel = Own(kSteel, 1, 999);
    EXPECT_EQ(stateOf(kSteel), MercenarySlot::kOwned);
    EXPECT_EQ(stateOf(kSteel + 1), MercenarySlot::kLocked) << "the first is not trained in full";
    // Training in full is one of two conditions. The second stage also waits for a zone, and has
    // it at 400101, 100000 past the one set for the first.
    steel->nItemExp = 1000;
    EXPECT_EQ(stateOf(kSteel + 1), MercenarySlot::kLocked) << "its rescue waits for the fourth chapter";
    player->nMaxZone = kThirdChapter + 100000;
    EXPECT_EQ(stateOf(kSteel + 1), MercenarySlot::kObtainable);
    EXPECT_EQ(MercenarySlot::TierText(6), "VI");
    EXPECT_EQ(MercenarySlot::TierText(7), "");

    slot->SetTable(TableManager::instance().mTableItem.Find(kRage + 1));
    slot->SetItemData(nullptr);
    EXPECT_EQ(slot->GetState(), MercenarySlot::kLocked);
    Hold(kRage, 1000);
    slot->SetItemData(nullptr);
    EXPECT_EQ(slot->GetState(), MercenarySlot::kObtainable);

    // The condition is changed before the slot gets the row. A tap then gives the notice in place
    // of onClickSlot, which would fail the test.
    TableManager::instance().mTableMercenaryAbility.Find(940020)->dwOpenCondition = CompanionRows::kNotOpen;
    slot->SetTable(TableManager::instance().mTableItem.Find(kSteel + 1));
    slot->onClickSlot = [](const Ref<ItemSlot>&) { ADD_FAILURE() << "a stage that is not open is nobody's to tap"; };
    slot->OnClickSlot();
    EXPECT_EQ(Notice(), "This grade is not open yet.");
}

TEST_F(CompanionsTest, AConjurantIsEnteredOnlyInAPlaceThatItsKindHas) {
    ItemInfoConjurant::AddConjurantData(kRage + 2, EQUIPSLOT_BATTLE_CONJURANT_RAGE);
    const auto& rage = player->BattleConjurantData[0]->BattleConjurant;
    EXPECT_EQ(rage[2]->nItemID, kRage + 2);
    // A place that holds null is filled like one that holds an empty record.
    rage[3] = nullptr;
    ItemInfoConjurant::AddConjurantData(kRage + 3, EQUIPSLOT_BATTLE_CONJURANT_RAGE);
    EXPECT_EQ(rage[3]->nItemID, kRage + 3);
    // Pairs without a place: ids to either side of the kind's stages, and slots that do not go
    // with the id. The loop below must find none of them, and passes over null places.
    for (const auto [itemID, slot] : {std::pair{8000, 33}, {8009, 33}, {8101, 32}, {8101, 36}})
        ItemInfoConjurant::AddConjurantData(itemID, slot);
    for (const auto& group : player->BattleConjurantData)
        for (const auto& info : group->BattleConjurant)
            if (info)
                EXPECT_TRUE(info->nItemID == 0 || info->nItemID == kRage + 2 || info->nItemID == kRage + 3)
                    << info->nItemID;
}

TEST_F(CompanionsTest, AConjurantsEffectsAddTheirStepsAndBonusAndTellWhatChanged) {
    // Puts the same effects in BondEffect and OwnedEffect, so the calls with 0 and 1 differ by how
    // the lists are shown and not by what is in them.
    const auto row = [](std::vector<std::pair<int32_t, int32_t>> effects, int32_t damage = 0, int32_t duration = 0,
                        int32_t coolTime = 0) {
        SharedList<_TABLE_CONJURANT_ABILITY::AbilityInfo> bond =
            SharedList<_TABLE_CONJURANT_ABILITY::AbilityInfo>::Make();
        for (const auto [id, value] : effects)
            bond.Add({.dwID = id, .dwValue = value});
        return MakeShared<_TABLE_CONJURANT_ABILITY>(_TABLE_CONJURANT_ABILITY{.dwDamage = damage,
                                                                             .dwCoolTime = coolTime,
                                                                             .dwDurationTime = duration,
                                                                             .BondEffect = bond,
                                                                             .OwnedEffect = bond});
    };
    const auto own = row({{146, 1000}, {0, 0}, {147, 500}}, 1000, 12, 40);
    const auto add = row({{146, 20}});
    const auto bonus = row({}, 300, 1);
    const Ref<AbilityScroll> scroll = Show("<AbilityScroll/>")->GetComponent<AbilityScroll>();

    // Five steps on the first effect: 1000 + 5 × 20 = 1100, shown as 11%. Damage is 1000 + 300 =
    // 1300, so 13%, and the duration 12 + 1 = 13 s. Null as the last argument means no bonus to
    // compare with, so both totals are coloured as changed.
    UIInventoryConjurant::SetInfoToAbilityScroll(*scroll, 0, own, add, 5, bonus, true, nullptr);
    // An entry that the rows of training and bonus lack adds nothing.
    EXPECT_THAT(Lines(scroll), testing::ElementsAre(testing::HasSubstr("11%"), "No effect", testing::HasSubstr("5%")));
    EXPECT_EQ(scroll->textInfo->GetText(),
              "Strikes for <color=#00FF00>13</color>% of your attack, and fights for <color=#00FF00>13</color> s.\n"
              "Cooldown: 40 s\n\nWhile it fights beside you:");
    scroll->Clear();
    // With the same bonus on both sides nothing has changed, and the same totals come out without
    // colour.
    UIInventoryConjurant::SetInfoToAbilityScroll(*scroll, 0, own, add, 5, bonus, true, bonus);
    EXPECT_THAT(scroll->textInfo->GetText(),
                testing::StartsWith("Strikes for 13% of your attack, and fights for 13 s."));
    scroll->Clear();
    // The second argument, 1, picks the owned effect. The rows of training and bonus may both be
    // null.
    UIInventoryConjurant::SetInfoToAbilityScroll(*scroll, 1, own, nullptr, 5, nullptr, false, nullptr);
    EXPECT_EQ(Lines(scroll).size(), 2u) << "the owned effect passes over an entry without an ability";
}

TEST_F(CompanionsTest, TrainingRegistersUpToTheCapAndAutomaticallyPastIt) {
    Own(kSteel, 1, 100);
    Own(kAncientSword, 20);
    const Ref<InterMercenaryTrain> window = Train(kSteel);
    for (int i = 0; i < 11; ++i)
        window->OnClickItem(kAncientSword);
    // Registed is a state and not a count: 0 with nothing registered, 1 while there is room, 2
    // once the cap is reached. Here 100 + 11 × 80 = 980 leaves room for one more sword.
    EXPECT_EQ(window->Registed(), 1);
    EXPECT_EQ(TextOf("txtProgress"), "980 / 1000");
    // The twelfth sword makes 1,060. It is taken whole, though the text stops at 1,000, and the
    // one after it is refused.
    window->OnClickItem(kAncientSword);
    EXPECT_EQ(window->Registed(), 2);
    EXPECT_EQ(TextOf("txtProgress"), "1000 / 1000") << "the bar stops at the cap";
    window->OnClickItem(kAncientSword);
    EXPECT_EQ(Registered(kAncientSword), "12") << "nothing more once the cap is reached";

    window->OnClickReset();
    StepFrames();
    EXPECT_EQ(window->Registed(), 0);
    EXPECT_EQ(Registered(kAncientSword), "0");
    // 900 experience is missing and 900 / 80 is 11.25, so twelve swords are registered, the same
    // number as by hand.
    window->OnClickAutoRegist();
    EXPECT_EQ(Registered(kAncientSword), "12") << "the last piece may go past the cap";
    EXPECT_EQ(Get<Button>("buttonTrain")->Interactable(), true);
}

TEST_F(CompanionsTest, ACompanionAtItsCapTakesNothingAndKeepsNothing) {
    Own(kSteel, 1, 1000);
    Own(kAncientSword, 20);
    const Ref<InterMercenaryTrain> window = Train(kSteel);
    // A companion at its cap counts as full from the start, hence the state 2 below with no piece
    // registered.
    EXPECT_TRUE(window->EnchantMax());
    window->OnClickItem(kAncientSword);
    window->OnClickAutoRegist();
    EXPECT_EQ(Notice(), Localize("UI_train_auto_at_cap"));
    EXPECT_EQ(window->Registed(), 2);
    EXPECT_EQ(Registered(kAncientSword), "0");
    EXPECT_FALSE(Get<Button>("buttonTrain")->Interactable());
}

TEST_F(CompanionsTest, TheAutomaticRegistrationSaysWhyItTookNothing) {
    Own(kSteel, 1, 0);
    Ref<InterMercenaryTrain> window = Train(kSteel);
    window->OnClickAutoRegist();
    EXPECT_EQ(Notice(), Localize("UI_train_auto_nothing")) << "no material owned";
    // Waits until the notice has gone; otherwise the check for an empty notice further down could
    // read this one.
    StepSeconds(4);

    Own(kAncientSword, 20);
    // The window is opened again now that swords are owned. 1000 / 80 is 12.5, so it takes
    // thirteen.
    window = Train(kSteel);
    window->OnClickAutoRegist();
    EXPECT_EQ(Registered(kAncientSword), "13");
    EXPECT_EQ(Notice(), "") << "what it took is to be seen";
    window->OnClickAutoRegist();
    EXPECT_EQ(Notice(), Localize("UI_train_auto_full")) << "the bar is full already";
}

TEST_F(CompanionsTest, AConjurantIsTrainedWithItsAccessoriesUnlessLocked) {
    Hold(kRage, 0);
    Own(kAncientRing, 3);
    // The lock list goes by item id, so the three rings are locked together. The lock is what
    // stops the first tap, as there are pieces to register; the comb after it is not locked, but
    // none is owned.
    player->nLockList = {kAncientRing};
    const Ref<InterMercenaryTrain> window = Train(kRage);
    window->OnClickItem(kAncientRing);
    EXPECT_EQ(Notice(), "A locked piece can't be used for training.");
    window->OnClickItem(kAncientComb);
    EXPECT_EQ(Notice(), "You have no more of those to register.");
    window->OnClickItem(kAncientSword);
    EXPECT_EQ(window->Registed(), 0) << "a mercenary's piece is not listed for a conjurant";

    const auto listed = [](int32_t itemID) {
        const Ref<SceneObject> slot = Find("trListItem")->Find(std::to_string(itemID));
        return slot && slot->ActiveSelf();
    };
    // The comb is listed although the player has none, so the tab goes by kind and not by what is
    // owned.
    window->OnClickTab(3);
    EXPECT_TRUE(listed(kAncientComb));
    EXPECT_FALSE(listed(kAncientRing));
    window->OnClickTab(4);
    EXPECT_TRUE(listed(kAncientRing)) << "a conjurant has no fourth kind, and shows them all";
    EXPECT_FALSE(listed(kAncientSword));
}

TEST_F(CompanionsTest, TheBarsAndLampsMeasureIn64BitsAndAnEmptyTotalFillsNothing) {
    // Half of the total lands on 202, so the whole is about 404 wide, and 10,000,000 × 404 is more
    // than a signed 32-bit integer holds. A total of 0 gives 0 instead of a division.
    EXPECT_EQ(InterMercenaryTrain::BonusLampPosition(10'000'000, 20'000'000), 202);
    EXPECT_EQ(InterMercenaryTrain::BonusLampPosition(5, 0), 0);
    EXPECT_EQ(InterMercenaryTrain::FillOf(5, 0), 0);
    EXPECT_FLOAT_EQ(InterMercenaryTrain::FillOf(1, 4), 0.25f);
}

TEST_F(CompanionsTest, TheDetailsShowTrainedStatsAndWhatCanBeDone) {
    player->nMaxZone = kThirdChapter;
    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    Get<Toggle>("tabMercenaries")->SetIsOn(true);
    StepFrames(2);
    EXPECT_TRUE(IsShown("itemInfoMercenary"));
    EXPECT_FALSE(IsShown("goBaseInfo"));
    EXPECT_TRUE(IsShown("goMarkNewRescue")) << "the first stage can be rescued";
    EXPECT_FALSE(DetailsButton("btnTrain")->Interactable());

    Own(kSteel, 1, 7);
    Own(kSteel + 1);
    player->EquipMercenary = {MakeShared<_MERCENARY_DATA>(_MERCENARY_DATA{.nSlot = 14, .nItemID = kSteel + 1})};
    // The items were changed without the window's doing; UpdateData and two frames bring the slots
    // in line before one is tapped.
    window->GetInventory()->UpdateData(true);
    StepFrames(2);
    window->GetInventory()->GetItemSlot(kSteel)->OnClickSlot();
    // The line is named after its ability id, 28. Its value is 1000 + 7 × 10 / 5 = 1014, in
    // hundredths of a percent.
    EXPECT_EQ(Find("itemInfoMercenary")->FindDescendant("28")->GetComponent<AbilityValue>()->textValue->GetText(),
              "Steel Attack 10.14%")
        << "1000 + 7 × 10 / 5";
    EXPECT_TRUE(DetailsButton("btnEquip")->Interactable());
    EXPECT_TRUE(DetailsButton("btnTrain")->Interactable());
    window->GetInventory()->GetItemSlot(kSteel + 1)->OnClickSlot();
    EXPECT_FALSE(DetailsButton("btnEquip")->Interactable()) << "it is the one equipped";

    // Copies the row before changing it, as Find gives the table's own, and the steel company
    // would turn into an elite for later lookups.
    const auto elite = MakeShared<_TABLE_ITEM>(*TableManager::instance().mTableItem.Find(kSteel));
    elite->dwID = kSteel + 900;
    elite->dwItemType = ITEMTYPE_ELITE_MERCENARY;
    elite->dwEquipItemType = EQUIPSLOT_ELITE_STEEL_MERCENARY;
    Get<UIItemInfo>("uiItemInfo")->SetItemData(elite, nullptr);
    EXPECT_EQ(Find("itemInfoMercenary")->FindDescendant("txtCompanyName")->GetComponent<Text>()->GetText(), "")
        << "an elite is of none of the companies, and not of the one shown before";
}

TEST_F(CompanionsTest, TheFirstConjurantsRescueWaitsForItsKindToOpen) {
    const uint32_t opens = TableManager::instance().mTableCondition.Find(10020)->dwCondition_Value;
    const auto rescue = [] { return Find("itemInfoConjurant")->FindDescendant("btnRescue")->GetComponent<Button>(); };
    const auto dot = [] { return Find("itemInfoConjurant")->FindDescendant("goMarkNewRescue")->ActiveInHierarchy(); };
    // An early zone, one short of the limit, and the limit itself. The window is opened and closed
    // in each round, so that the page is built for the zone at hand.
    for (const uint32_t maxZone : {100104u, opens - 1, opens}) {
        player->nMaxZone = static_cast<int32_t>(maxZone);
        UGUIManager::Open<InterInventory>();
        InterWait::Show(false);
        StepFrames(2);
        Get<Toggle>("tabConjurants")->SetIsOn(true);
        StepFrames(2);
        ASSERT_TRUE(IsShown("itemInfoConjurant"));
        EXPECT_EQ(Get<UIItemInfo>("uiItemInfo")->tblItem->dwID, kRage);
        const bool open = maxZone >= opens;
        EXPECT_EQ(rescue()->Interactable(), open) << maxZone;
        EXPECT_EQ(dot(), open) << maxZone;
        EXPECT_EQ(UIInventoryConjurant::BadgeCheckConjurantRescue({}), open) << maxZone;
        UGUIManager::CloseAll();
    }
}

TEST_F(CompanionsTest, TheOptionTabShowsTheOpenLinesAndNamesWhoOpensTheOthers) {
    player->nMaxZone = kThirdChapter;
    const Shared<_ITEM_DATA> steel = Own(kSteel);
    steel->nExpansionLevel = 3;
    // The second names an ability that has no line to show, and the record lacks the third.
    const auto line = [](int32_t ability, int32_t grade) {
        return MakeShared<_RANDOM_ABILITY>(
            _RANDOM_ABILITY{.nIndex = ability, .nPoint = 150, .nGrade = static_cast<eITEMGRADE>(grade)});
    };
    // Six places give five lines. The first shows its ability, 99999 in the second gives none, and
    // the third is open but missing from the record, so it reads as empty. The fourth and fifth
    // name the stage to be trained, and the sixth, with no stage behind it, is locked without a
    // text.
    steel->RandomAbility = {{line(28, 3), line(99999, 4)}};
    // One place more than the company has stages.
    TableManager::instance()
        .mTableItemAbility.Find(TableManager::instance().mTableItem.Find(kSteel)->dwItemAbilityIndex)
        ->dwRanAbilityMaxCount = 6;
    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    Get<Toggle>("tabMercenaries")->SetIsOn(true);
    StepFrames(2);
    window->GetInventory()->GetItemSlot(kSteel)->OnClickSlot();
    Find("itemInfoMercenary")->FindDescendant("tabOptions")->GetComponent<Toggle>()->SetIsOn(true);
    StepFrames();

    const Ref<AbilityScroll> scroll =
        Find("itemInfoMercenary")->FindDescendant("abilityScroll")->GetComponent<AbilityScroll>();
    EXPECT_THAT(Lines(scroll),
                testing::ElementsAre(testing::HasSubstr("Steel Attack"), "Empty line",
                                     "Opens once Tove is fully trained", "Opens once Garrick is fully trained", ""));
    std::vector<bool> locks;
    scroll->GetAbilityValue([&](int32_t, const Ref<AbilityValue>& shown) {
        locks.push_back(shown->imageLock && shown->imageLock->Object()->ActiveSelf());
    });
    EXPECT_THAT(locks, testing::ElementsAre(false, false, true, true, true));
}

/// The client as it is after a log-in, against the local server.
class CompanionRequestsTest : public OnlineTest {
protected:
    CompanionRequestsTest() {
        LoadSampleTables();
        EnterGame();
    }

    static Shared<_USER_DATA> Player() { return GameData::Inst()->UserData(); }
    static Shared<_ITEM_DATA> Owned(int32_t itemID) {
        const bool accessory = itemID / 10000 >= EQUIPSLOT_COMB1 && itemID / 10000 <= EQUIPSLOT_NEKLACE1;
        return Zelqor::Extensions_Struct::Find(accessory ? Player()->AccData : Player()->ItemData, itemID);
    }
    void Win(int32_t itemID, int64_t count) {
        server.Reward(itemID, count);
        // Waits until the reward has reached the player record, as it comes by way of the server.
        // Ids 80xx to 82xx are conjurants, kept in the groups of their kinds. For the rest the
        // count must match exactly, so the player may have none of the item beforehand.
        // ASSERT_TRUE here leaves Win, not the test that called it.
        ASSERT_TRUE(AwaitServer([=] {
            const bool conjurant = itemID / 100 >= 80 && itemID / 100 <= 82;
            return conjurant ? CompanionRows::HeldConjurant(itemID) != nullptr
                             : Owned(itemID) && Owned(itemID)->nCount == count;
        }));
    }
    static SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>> Pieces(int32_t itemID, int64_t count) {
        return {{MakeShared<Zelqor::Struct::_MATERIAL_DATA>(
            Zelqor::Struct::_MATERIAL_DATA{.nItemID = itemID, .nCount = count})}};
    }
    /// Sends and waits for the answer, which is whether it succeeded.
    std::optional<bool> Train(int32_t trainee, int32_t material, int64_t count) {
        // Three results: nullopt when the request was not sent, otherwise true or false from the
        // answer. The callback writes to this local, so the answer has to be awaited before the
        // function returns.
        std::optional<bool> answer;
        if (!InterMercenaryTrain::SendRequestEnchant(trainee, Pieces(material, count),
                                                     [&](bool done) { answer = done; }))
            return std::nullopt;
        EXPECT_TRUE(AwaitServer([&] { return answer.has_value(); }));
        return answer;
    }
};

TEST_F(CompanionRequestsTest, AWonMercenaryGoesIntoServiceAndTrainingStoresWhatTheServerGives) {
    Win(kSteel, 1);
    ASSERT_TRUE(AwaitServer(
        [] { return Zelqor::Extensions_Struct::GetEquipMercenaryID(Player(), EQUIPSLOT_STEEL_MERCENARY) == kSteel; }));
    Win(kAncientSword, 20);

    server.Refuse("ENCHANT_MERCENARY", -6);
    EXPECT_EQ(Train(kSteel, kAncientSword, 13), false);
    EXPECT_EQ(Owned(kSteel)->nItemExp, 0);
    EXPECT_EQ(Owned(kAncientSword)->nCount, 20);

    // The delay keeps the first request open while the second is tried; after a quick answer the
    // second might be sent.
    server.Delay("ENCHANT_MERCENARY", 1);
    std::optional<bool> answer;
    ASSERT_TRUE(
        InterMercenaryTrain::SendRequestEnchant(kSteel, Pieces(kAncientSword, 13), [&](bool done) { answer = done; }));
    EXPECT_FALSE(InterMercenaryTrain::SendRequestEnchant(kSteel, Pieces(kAncientSword, 1), {})) << "one at a time";
    ASSERT_TRUE(AwaitServer([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, true);
    // 13 × 80 = 1,040, stored as 1,000. Thirteen of the twenty swords are gone, the part over the
    // cap included.
    EXPECT_EQ(Owned(kSteel)->nItemExp, 1000) << "the last piece went past the cap";
    EXPECT_EQ(Owned(kSteel)->nExpansionLevel, 1) << "the next stage opens";
    EXPECT_EQ(Owned(kAncientSword)->nCount, 7);
}

TEST_F(CompanionRequestsTest, AWonConjurantTakesItsPlaceAndTrainsWithAccessories) {
    Win(kRage + 1, 1);
    EXPECT_EQ(Player()->BattleConjurantData[0]->BattleConjurant[1]->nItemID, kRage + 1);
    Win(kAncientRing, 7);
    EXPECT_EQ(Train(kRage + 1, kAncientRing, 7), true);
    EXPECT_EQ(CompanionRows::HeldConjurant(kRage + 1)->llExp, 1050);
    EXPECT_EQ(Player()->BattleConjurantData[0]->nExpansionLevel, 0) << "4,000 to go before the next opens";
    // Used-up rings stay in the record with a count of 0, so Owned still finds them.
    EXPECT_EQ(Owned(kAncientRing)->nCount, 0);

    // A row of no kind has no group to take the kind's new level.
    Win(kAncientRing, 1);
    // With a slot of no conjurant kind the experience must still be stored: 1,050 + 150 = 1,200.
    TableManager::instance().mTableItem.Find(kRage + 1)->dwEquipItemType = EQUIPSLOT_PET1_1;
    EXPECT_EQ(Train(kRage + 1, kAncientRing, 1), true);
    EXPECT_EQ(CompanionRows::HeldConjurant(kRage + 1)->llExp, 1200);
}

} // namespace
