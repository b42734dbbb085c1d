/*
 * Exercises the windows that raise an accessory's stars and enchant level, the one for skin
 * potentials, and the miracle window that consumes other accessories. The tests give the player
 * records, open a panel on an item id and call its button handlers directly, then read the panel's
 * parts by object name. The panels read records and table rows when they open, so a test that
 * changes either opens the panel again. Upgrade requests are dropped at the server and counted,
 * which shows whether a second one slipped out while the first was waiting.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/stars/InterAccessoryGradeUp.h"
#include "enhance/stars/UIItemEnchnatAccessory.h"
#include "enhance/stars/UIItemEnchnatSkin2.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "enhance/stars/UIItemUpgradeAccessoryInfo.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "support/OnlineInventory.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

#include <gmock/gmock.h>

using namespace SampleItems;
using namespace Zelqor::Enum;
using Zelqor::Struct::_USER_DATA;
using Chosen = InterAccessoryGradeUp::Chosen;
using Offer = InterAccessoryGradeUp::Offer;

namespace {

constexpr int32_t kRedComb = 50061;
constexpr int32_t kAncientComb = 50071;
constexpr int32_t kMiracleComb = 50081;

/// The star panels over the inventory, beside a server that takes their requests.
class StarPanelsTest : public OnlineInventoryTest {
protected:
    Ref<ItemInfoEquip> details() const { return window->uiItemInfo->itemInfoEquip; }

    // Writes to the accessory records, not the ordinary items. Tests give the same id again to
    // change its stars, enchant or number of copies.
    static Item GiveAccessory(int32_t itemID, int32_t stars, int32_t enchant, int64_t copies = 1) {
        return Give({.nItemID = itemID, .nCount = copies, .nEnchant = enchant, .nStarGradeLevel = stars},
                    &_USER_DATA::AccData);
    }

    /// Shown or not; the panels name their objects after their fields.
    template <class T = SceneObject>
    static Ref<T> Part(const Ref<Component>& panel, std::string_view name) {
        // The search also finds inactive objects. A missing object or component gives an empty
        // reference, so check it where the part may be absent.
        const Ref<SceneObject> found = panel->Object()->FindDescendant(name);
        if constexpr (std::is_same_v<T, SceneObject>)
            return found;
        else
            return found ? found->GetComponent<T>() : Ref<T>();
    }
    // A part that does not exist counts as not shown. An active part under an inactive parent does
    // too.
    static bool IsShown(const Ref<Component>& panel, std::string_view name) {
        const Ref<SceneObject> found = Part(panel, name);
        return found && found->ActiveInHierarchy();
    }
    // The part is looked for first, so a missing or hidden button gives false instead of a call on
    // an empty reference.
    static bool IsUsable(const Ref<Component>& panel, std::string_view name) {
        return IsShown(panel, name) && Part<Button>(panel, name)->Interactable();
    }
    // Needs the part to exist and to have a text in it or below it.
    static std::string TextIn(const Ref<Component>& panel, std::string_view name) {
        return Part(panel, name)->GetComponentInChildren<Text>()->GetText();
    }
    static std::string Notice() {
        // The notice gets two frames to appear. It lies under the UI manager and not in a panel,
        // and an empty string means that none is showing.
        StepFrames(2);
        const Ref<SceneObject> notice = UGUIManager::Inst()->Object()->FindDescendant("InterAttention(Clone)");
        return notice && notice->ActiveInHierarchy() ? notice->GetComponentInChildren<Text>()->GetText() : "";
    }
    static int32_t Copies(int32_t itemID, int32_t stars) {
        // The row is that of the star to be reached: with 2 it tells what the step from one star
        // to two takes. For miracle accessories the same field holds the worth that fills the bar.
        return TableHelper::GetTableStarGrade(itemID, stars)->dwvalue1;
    }
};

TEST_F(StarPanelsTest, TheInformationViewStepsThroughTheFamilyWithTheEnchantNeverAboveTheStars) {
    // Three below the most for both would hide the rule, so the enchant of 3 starts under the 5
    // stars and can be raised into that limit.
    const Item owned = GiveAccessory(kRedComb, 5, 3);
    const Ref<UIItemUpgradeAccessoryInfo> info = details()->uiItemUpgradeAccessoryInfo();
    info->OnOpen(kRedComb);
    // A button to press, how often, and the stars and enchant expected afterwards. Each step goes
    // on from where the one before it ended.
    struct Step {
        void (UIItemUpgradeAccessoryInfo::*press)();
        int times;
        int32_t stars;
        int32_t enchant;
    };
    // From 5 stars and enchant 3, four presses stop at 5/5. Three star presses stop at 6/5, and
    // the enchant can then reach 6/6. Two stars down pull it to 4/4, nine more stop at 0/0, and
    // the last press cannot go below that.
    for (const auto& [press, times, stars, enchant] :
         {Step{&UIItemUpgradeAccessoryInfo::OnEnchnatNext, 4, 5, 5}, // up to the stars, no further
          Step{&UIItemUpgradeAccessoryInfo::OnGradeUpNext, 3, 6, 5}, // six stars at most
          Step{&UIItemUpgradeAccessoryInfo::OnEnchnatNext, 1, 6, 6},
          Step{&UIItemUpgradeAccessoryInfo::OnGradeUpPre, 2, 4, 4}, // the enchant comes down with the stars
          Step{&UIItemUpgradeAccessoryInfo::OnGradeUpPre, 9, 0, 0},
          Step{&UIItemUpgradeAccessoryInfo::OnEnchnatPre, 1, 0, 0}}) {
        for (int i = 0; i < times; ++i)
            (info.Get()->*press)();
        EXPECT_EQ(std::pair(info->itemNode()->nStarGradeLevel, info->itemNode()->nEnchant), std::pair(stars, enchant));
        // The slot's stars are small: the count stands beside it, in the place of the mark of none.
        EXPECT_EQ(IsShown(info, "goEmptyStar"), stars == 0) << stars;
        EXPECT_EQ(IsShown(info, "textStars"), stars != 0) << stars;
        if (stars != 0)
            EXPECT_EQ(TextIn(info, "textStars"), Localize("UI_stars_count", stars));
    }
    EXPECT_EQ(std::pair(owned->nStarGradeLevel, owned->nEnchant), std::pair(5, 3)) << "the view changes its own copy";
    EXPECT_TRUE(IsShown(info, "itemSlot"));
}

TEST_F(StarPanelsTest, APanelOpensOnlyForAFamilyWithItsRowsAndShowsAnItemNotOwnedWithoutStars) {
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    panel->OnOpen(kRedComb);
    EXPECT_TRUE(panel->Object()->ActiveSelf());
    EXPECT_EQ(panel->itemNode()->nStarGradeLevel, 0);
    EXPECT_TRUE(IsShown(panel, "goEmptyStar"));
    EXPECT_FALSE(IsUsable(panel, "buttonGradeup")) << "nothing to grade up";

    panel->OnClose();
    GiveAccessory(kRedComb, 7, 0);
    panel->OnOpen(kRedComb);
    EXPECT_FALSE(panel->Object()->ActiveSelf()) << "no row for a seventh star";
    // The panel did not open, so stepping on and closing must neither fail nor bring it up.
    panel->OnNext();
    panel->OnClose();
    EXPECT_FALSE(panel->Object()->ActiveSelf());
}

TEST_F(StarPanelsTest, PreviousAndNextPassOverMiracleAccessories) {
    GiveAccessory(kRedComb, 2, 0);
    GiveAccessory(kAncientComb, 0, 0);
    GiveAccessory(kMiracleComb, 0, 0);
    // The inventory shows its accessories before the panel opens, with all three combs in the
    // list.
    Part<Toggle>(window, "tabAccessories")->SetIsOn(true);
    StepFrames(2);
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    panel->OnOpen(kAncientComb);
    EXPECT_TRUE(Part<Button>(panel, "buttonPre")->Interactable());
    EXPECT_FALSE(Part<Button>(panel, "buttonNext")->Interactable()) << "only the miracle comb comes after it";
    // Called past the disabled button: the panel must stay on the ancient comb and not step to the
    // miracle one.
    panel->OnNext();
    EXPECT_EQ(panel->itemNode()->nItemID, kAncientComb);
    panel->OnPre();
    // The stars are compared too, so the neighbour is shown from its own record and not with the
    // stars of the comb before it.
    EXPECT_EQ(std::pair(panel->itemNode()->nItemID, panel->itemNode()->nStarGradeLevel), std::pair(kRedComb, 2));
}

TEST_F(StarPanelsTest, AnOptionLineWhoseAbilityHasNoOrderRowIsLeftOut) {
    const Item comb = GiveAccessory(kRedComb, 6, 0);
    const auto line = [](int32_t ability) {
        const auto option = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
        option->nIndex = ability;
        option->nPoint = 5;
        option->nGrade = ITEMGRADE_RED;
        return option;
    };
    // Any ability with an order row will do, so the first row supplies one.
    int32_t known = 0;
    for (const auto& row : TableManager::instance().mTableAbilityOrder.Values()) {
        known = row->abilityID;
        break;
    }
    // The unknown ability comes first. If it stopped the listing, the known one after it would be
    // missing.
    comb->RandomAbility = {line(987654), line(known)};
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    ASSERT_NO_THROW(panel->OnOpen(kRedComb));
    const Ref<AbilityScroll> lines = Part<AbilityScroll>(panel, "abilityScroll2");
    ASSERT_TRUE(lines->FindAbilityValue(known));
    EXPECT_TRUE(lines->FindAbilityValue(known)->textGrade->Object()->ActiveInHierarchy());
}

TEST_F(StarPanelsTest, TheSetLineNamesItsSetAndLightsOnceEnoughOfItAreWorn) {
    constexpr int32_t kRedRing = 60061;
    constexpr int32_t kRedNecklace = 70061;
    GiveAccessory(kRedComb, 2, 0);
    GiveAccessory(kRedRing, 0, 0);
    GiveAccessory(kRedNecklace, 4, 0);
    // Writes the three worn lists straight into the presets in use, with no request to the server.
    const auto wear = [&](SharedList<int32_t> combs, SharedList<int32_t> rings, SharedList<int32_t> necklaces) {
        player->CombDeck.At(player->nCombPreset)->nEquipComb = std::move(combs);
        player->RingDeck.At(player->nRingPreset)->nEquipRing = std::move(rings);
        player->NeklaceDeck.At(player->nNeklacePreset)->nEquipNeklace = std::move(necklaces);
    };
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    // Opens the panel again, since the set line is worked out on opening, and returns its text
    // with whether it has the colour of an active bonus.
    const auto set = [&] {
        panel->OnOpen(kRedComb);
        const Ref<AbilityScroll> list = Part<AbilityScroll>(panel, "abilityScroll4");
        return std::pair(list->textInfo->GetText(), list->textInfo->GetColor() == AbilityValue::colorActivated);
    };
    // The ring and the necklace are worn while the comb is merely shown, so the line names the set
    // but stays unlit.
    wear({}, {kRedRing}, {kRedNecklace});
    const auto [named, worn] = set();
    EXPECT_THAT(named, ::testing::HasSubstr("<link=")) << "the set's first member, not its group number";
    EXPECT_FALSE(worn) << "two of three";
    // The comb counts through the set and once more as the item shown, so with one more it makes three.
    wear({kRedComb}, {kRedRing}, {});
    EXPECT_TRUE(set().second);
}

TEST_F(StarPanelsTest, TheGradeUpAsksForTheCopiesFirstAndSendsOneRequestAtATime) {
    // Up to three requests would be swallowed, so a surplus one would be counted and not answered.
    server.Drop("GRADEUP_ITEM", 3);
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    const int32_t needed = Copies(kRedComb, 2);
    // One copy short of the step from one star to two. The shortage is reported after the
    // confirmation, so the first popup appears even here.
    GiveAccessory(kRedComb, 1, 0, needed - 1);
    panel->OnOpen(kRedComb);
    panel->OnGradeup();
    ConfirmPopup();
    StepFrames(2);
    ASSERT_FALSE(PopupTexts().empty());
    EXPECT_EQ(PopupTexts().back(), Localize("UI_summonstore_szText33"));
    ConfirmPopup();

    GiveAccessory(kRedComb, 1, 0, needed);
    panel->OnOpen(kRedComb);
    panel->OnGradeup();
    // Pressed twice before anything is confirmed, so two confirmations are waiting. The check for
    // a request in flight therefore has to be made on confirming, not just on pressing.
    panel->OnGradeup();
    ConfirmPopup();
    ConfirmPopup();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("GRADEUP_ITEM") >= 1; }));
    // A wrong second request gets a few frames to arrive, or the count could be read too early.
    StepFrames(5);
    EXPECT_EQ(server.Count("GRADEUP_ITEM"), 1) << "the second confirmation came while the first was out";
}

TEST_F(StarPanelsTest, TheOptionButtonOpensTheOptionsAndClosingThemShowsThePanelAgain) {
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    panel->OnOpen(kRedComb);
    EXPECT_FALSE(IsUsable(panel, "buttonOption")) << "not owned";
    // Called past the disabled button: without a record the options must stay closed.
    panel->OnOption();
    EXPECT_FALSE(details()->LoadedItemOption() && details()->LoadedItemOption()->Object()->ActiveSelf());

    const Item comb = GiveAccessory(kRedComb, 3, 0);
    panel->OnOpen(kRedComb);
    ASSERT_TRUE(IsUsable(panel, "buttonOption"));
    panel->OnOption();
    const Ref<UIItemOption> options = details()->LoadedItemOption();
    ASSERT_TRUE(options && options->Object()->ActiveSelf());
    // The record changes while the options cover the panel, as a server's answer might change it.
    // The panel must read it again when it returns.
    comb->nStarGradeLevel = 4;
    options->OnClose();
    EXPECT_TRUE(panel->Object()->ActiveSelf());
    EXPECT_EQ(panel->itemNode()->nStarGradeLevel, 4) << "reopened on the record as it is now";
}

TEST_F(StarPanelsTest, AtSixStarsTheGradeUpIsDisabledAndSaysSo) {
    // Fifty copies are given so that a shortage cannot be what disables the button.
    GiveAccessory(kRedComb, 6, 0, 50);
    const Ref<UIItemGradeUpAccessory> panel = details()->uiItemGradeUpAccessory();
    panel->OnOpen(kRedComb);
    EXPECT_FALSE(IsUsable(panel, "buttonGradeup"));
    EXPECT_TRUE(IsShown(panel, "textMaxGradeup"));
    // The handler checks the limit too: it raises no popup, not even a confirmation.
    panel->OnGradeup();
    EXPECT_TRUE(PopupTexts().empty());
}

TEST_F(StarPanelsTest, TheStarEnchantShowsItsPriceOnlyBelowTheStars) {
    const Ref<UIItemEnchnatAccessory> panel = details()->uiItemEnchnatAccessory();
    // The id is built as (50061 + 3) * 1000 + 3 = 50064003. Its first material gives the price
    // that the cases below pay or miss by one.
    const auto row = TableManager::instance().mTableItemIntensionAcc.Find((kRedComb + 3) * 1000 + 3);
    const int32_t price = row->Material.At(0).dwCount;
    // The material is an item id, while the player's balance is kept by point type, so the id is
    // turned into an index of `llPoint`.
    const int32_t point = TableHelper::ItemPoint(row->Material.At(0).dwItemID);
    // The stars, enchant and balance go in. The rest is what must show: a usable button, the cover
    // over it, the costs and the text for the maximum.
    struct Case {
        int32_t stars, enchant;
        int64_t points;
        bool usable, cover, costs, maximum;
    };
    // With 4 stars and enchant 2 only the balance decides. At 2/2 the stars hold the enchant back,
    // and at 6/6 nothing is left to raise, so the price is hidden in both.
    for (const auto& [stars, enchant, points, usable, cover, costs, maximum] :
         {Case{4, 2, price, true, false, true, false},
          Case{4, 2, price - 1, false, false, true, false}, // too poor: the price in red
          Case{2, 2, price, false, true, false, false},     // needs another star first
          Case{6, 6, price, false, false, false, true}}) {
        ASSERT_TRUE(player->llPoint.TrySet(point, points));
        GiveAccessory(kRedComb, stars, enchant);
        panel->OnOpen(kRedComb);
        EXPECT_EQ(IsUsable(panel, "buttonEnchnat"), usable) << stars << "/" << enchant << " with " << points;
        EXPECT_EQ(IsShown(panel, "buttonDisable"), cover);
        EXPECT_EQ(IsShown(panel, "goCostRoot"), costs);
        EXPECT_EQ(IsShown(panel, "textMaxEnchnat"), maximum);
        if (costs) {
            EXPECT_FALSE(IsShown(panel, "goCost2")) << "the step has a single cost";
            // The cost must be marked red exactly when the balance is too small: not at the price
            // itself, but at one below it.
            EXPECT_EQ(TextIn(panel, "goCost1").find("red") != std::string::npos, points < price);
        }
    }
    EXPECT_EQ(TextIn(panel, "buttonEnchnat"), "");
}

TEST_F(StarPanelsTest, APotentialWaitsForEverySkinOrForTheOneBeforeItAtItsSixthLevel) {
    const Ref<UIItemEnchnatSkin2> window2 = details()->uiItemEnchnatSkin2();
    // Both potentials are owned at enchant 0, so what holds them back is their condition and not a
    // missing record.
    Give({.nItemID = kPotential});
    Give({.nItemID = kPotential + 1});
    // Opens the window on the potential again, as the toggle shows the state at opening.
    const auto ready = [&](int32_t itemID) {
        window2->OnOpen(itemID);
        return Part<Toggle>(window2, "toggleReady")->IsOn();
    };
    const auto [skins, owned] = InventoryData::GetCount(1009);
    // Guards the premise: if the player already had every skin, the first potential would be ready
    // and the checks below would mean nothing.
    ASSERT_LT(owned, skins) << "a new player lacks a skin";
    EXPECT_FALSE(ready(kPotential));
    EXPECT_FALSE(IsUsable(window2, "buttonEnchnat"));
    EXPECT_EQ(TextIn(window2, "buttonEnchnat"), Localize("UI_Skill_String58")) << "level 0 is the unlock";
    EXPECT_TRUE(IsShown(window2, "costRoot")) << "the costs show while the button waits";
    const Ref<ItemSlot> cost = Part<ItemSlot>(window2, "costItems");
    ASSERT_TRUE(cost->textCount) << "what is owned against what it takes";
    // The owned amount and the needed one share a text, with the needed one on a second line after
    // a slash.
    EXPECT_THAT(cost->textCount->GetText(), ::testing::HasSubstr("\n/ "));
    EXPECT_TRUE(cost->textCount->Object()->ActiveInHierarchy());

    // Gives every equippable skin in the table, which completes the collection that the first
    // potential waits for.
    for (const auto& row : TableManager::instance().mTableItem.Values())
        if (row->dwEquipItemType == EQUIPSLOT_SKIN && row->dwItemType == ITEMTYPE_EQUIP_ITEM)
            Give({.nItemID = static_cast<int32_t>(row->dwID)});
    EXPECT_TRUE(ready(kPotential));

    // Owning the skins does not help the second potential. It waits for the first, which has
    // enchant 0 here, still fails at 5 and is enough at 6.
    EXPECT_FALSE(ready(kPotential + 1));
    Give({.nItemID = kPotential, .nEnchant = 5});
    EXPECT_FALSE(ready(kPotential + 1));
    Give({.nItemID = kPotential, .nEnchant = 6});
    EXPECT_TRUE(ready(kPotential + 1));
    // Past level 0 the button no longer unlocks but enchants, so its label changes.
    Give({.nItemID = kPotential + 1, .nEnchant = 1});
    window2->OnOpen(kPotential + 1);
    EXPECT_EQ(TextIn(window2, "buttonEnchnat"), Localize("IG_string_szText_20"));
}

TEST(MiracleChoiceTest, TheAutomaticChoiceNeverPassesTheStepNorTakesWhatIsWorthNothingOrLocked) {
    // An offer holds the item id, the number owned, the worth of one and the lock. The expected
    // choice is a list of item ids with their counts.
    struct Case {
        std::string what;
        std::vector<Offer> offers;
        int64_t current, needed, reached;
        std::vector<std::pair<int32_t, int64_t>> chosen;
    };
    // The function fills the list it is given and returns the worth reached, so both results are
    // compared.
    const auto run = [](const Case& each) {
        std::vector<Chosen> chosen;
        const int64_t reached =
            InterAccessoryGradeUp::ChooseAutomatically(chosen, each.offers, each.current, each.needed);
        std::vector<std::pair<int32_t, int64_t>> counts;
        for (const Chosen& entry : chosen)
            counts.emplace_back(entry.nItemID, entry.nCount);
        EXPECT_EQ(reached, each.reached) << each.what;
        EXPECT_EQ(counts, each.chosen) << each.what;
    };
    // In the first case two units would make 200, over the gap of 150, so one is taken. In the
    // second a unit worth 200 does not fit and is listed with a count of 0, then 6 * 25 = 150
    // fills the bar. Locked or worthless offers get no entry at all, and neither does anything
    // when the bar is full.
    for (const Case& each : std::vector<Case>{
             {"a gap of 150 takes one worth 100", {{1, 5, 100, false}}, 0, 150, 100, {{1, 1}}},
             {"one worth more than the gap is entered empty",
              {{1, 5, 200, false}, {2, 9, 25, false}},
              0,
              150,
              150,
              {{1, 0}, {2, 6}}},
             {"the locked and the worthless are passed over",
              {{1, 5, 10, true}, {2, 9, 0, false}, {3, 1, 50, false}},
              0,
              150,
              50,
              {{3, 1}}},
             {"a full bar takes nothing", {{1, 5, 10, false}}, 150, 150, 150, {}},
             // 2^31 units at 1000 each: the 32-bit product wrapped and took the whole stack.
             {"a huge stack takes only what the gap needs",
              {{1, int64_t{1} << 31, 1000, false}},
              0,
              5000,
              5000,
              {{1, 5}}},
         })
        run(each);
}

TEST_F(StarPanelsTest, TheMiracleWindowTakesMaterialsUntilTheBarIsFullAndGradesUpOnce) {
    GiveAccessory(kMiracleComb, 1, 0);
    GiveAccessory(kAncientComb, 0, 0, 50);
    // The step is set to 4.5 times this worth, so whole materials cannot fill it exactly: four fit
    // and a fifth would go over.
    const int64_t each = TableManager::instance().mTableItem[kAncientComb]->dwegoexp;
    // Four and a half materials' worth to the second star.
    TableHelper::GetTableStarGrade(kMiracleComb, 2)->dwvalue1 = static_cast<int32_t>(each * 9 / 2);
    const Ref<InterAccessoryGradeUp> miracle = UGUIManager::GetUI<InterAccessoryGradeUp>();
    miracle->OnOpen(kMiracleComb);
    StepFrames(2);
    EXPECT_FALSE(IsUsable(miracle, "buttonEnchant")) << "nothing chosen";

    miracle->OnClickAuto();
    // Fifty are owned but four are taken, and the button works although the bar is not full.
    EXPECT_EQ(miracle->ExpCur(), each * 4);
    EXPECT_LE(miracle->ExpCur(), miracle->ExpMax());
    EXPECT_GT(miracle->ExpCur() + each, miracle->ExpMax()) << "as close as whole materials come";
    EXPECT_TRUE(IsUsable(miracle, "buttonEnchant"));

    // Taking everything back must also disable the button again, as it was before the first
    // choice.
    miracle->OnClickReset();
    EXPECT_EQ(miracle->ExpCur(), 0);
    EXPECT_FALSE(IsUsable(miracle, "buttonEnchant"));

    server.Drop("GRADEUP_ITEM");
    miracle->OnClickAuto();
    miracle->OnClickEnchant();
    // The second press comes while the first request is unanswered and must send nothing.
    miracle->OnClickEnchant();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("GRADEUP_ITEM") >= 1; }));
    StepFrames(5);
    EXPECT_EQ(server.Count("GRADEUP_ITEM"), 1);
}

TEST_F(StarPanelsTest, TheMiracleWindowCountsTheStarsWhereTheMarkOfNoneStood) {
    const Item owned = GiveAccessory(kMiracleComb, 0, 0);
    const Ref<InterAccessoryGradeUp> miracle = UGUIManager::GetUI<InterAccessoryGradeUp>();
    // The list returns to 0 at the end, so the mark of none must come back after the count has
    // replaced it.
    for (const int32_t stars : {0, 1, 5, 6, 0}) { // none, the first, below the most, the most, and none again
        // The test holds the player's own record, so the change is there when the window opens
        // again.
        owned->nStarGradeLevel = stars;
        miracle->OnOpen(kMiracleComb);
        StepFrames(2);
        EXPECT_EQ(IsShown(miracle, "goEmptyStar"), stars == 0) << stars;
        EXPECT_EQ(IsShown(miracle, "textStars"), stars != 0) << stars;
        if (stars != 0)
            EXPECT_EQ(TextIn(miracle, "textStars"), Localize("UI_stars_count", stars));
    }
}

TEST_F(StarPanelsTest, TheMiracleWindowOpenedByNameAloneHasNothingToWorkOn) {
    GiveAccessory(kAncientComb, 0, 0, 5);
    // Opened without an item id, unlike the `OnOpen` call in the other tests, so the window has no
    // accessory when its buttons are pressed.
    const Ref<InterAccessoryGradeUp> miracle = UGUIManager::Open<InterAccessoryGradeUp>();
    StepFrames(2);
    EXPECT_NO_THROW({
        miracle->OnClickAuto();
        miracle->OnClickReset();
        miracle->OnClickEnchant();
    });
    StepFrames(5);
    EXPECT_EQ(server.Count("GRADEUP_ITEM"), 0);
}

TEST_F(StarPanelsTest, MaterialsChosenByHandStopSilentlyAtAFullBarAndALockedOneIsRefusedWithANotice) {
    GiveAccessory(kMiracleComb, 1, 0);
    GiveAccessory(kAncientComb, 0, 0, 5);
    const int64_t each = TableManager::instance().mTableItem[kAncientComb]->dwegoexp;
    // The step takes exactly two materials, so the bar can be filled to the last unit and a third
    // has nowhere to go.
    TableHelper::GetTableStarGrade(kMiracleComb, 2)->dwvalue1 = static_cast<int32_t>(each * 2);
    const Ref<InterAccessoryGradeUp> miracle = UGUIManager::GetUI<InterAccessoryGradeUp>();
    miracle->OnOpen(kMiracleComb);
    StepFrames(2);
    // Finds the ancient comb's slot in the named list, either the materials on offer or those
    // chosen. The result is empty if the list no longer holds it.
    const auto slotIn = [&](std::string_view list) {
        for (const Ref<ItemSlot>& slot : Part(miracle, list)->GetComponentsInChildren<ItemSlot>())
            if (slot->itemData && slot->itemData->nItemID == kAncientComb)
                return slot;
        return Ref<ItemSlot>();
    };
    // The slot is looked up for each click and not kept, since a click may rebuild the lists.
    const auto pick = [&] {
        slotIn("scroller")->OnClickSlot();
        StepFrames(2);
    };

    pick();
    pick();
    EXPECT_EQ(miracle->ExpCur(), each * 2);
    EXPECT_TRUE(IsShown(miracle, "goLamp")) << "lit at exactly the step";
    // Five are owned, so the full bar and not a shortage is what stops the third.
    pick();
    EXPECT_EQ(miracle->ExpCur(), each * 2) << "a full bar takes no more";
    EXPECT_EQ(Notice(), "");

    // Each click on a chosen slot gives one unit back, so two clicks undo the two picks.
    for (int i = 0; i < 2; ++i) {
        slotIn("chosen")->OnClickSlot();
        StepFrames(2);
    }
    EXPECT_FALSE(slotIn("chosen")) << "the last unit taken back takes the entry with it";
    EXPECT_FALSE(IsUsable(miracle, "buttonEnchant"));
    EXPECT_TRUE(IsShown(miracle, "textEmpty"));

    player->nLockList.Add(kAncientComb);
    // The lock was added by item id behind the window's back. Opening again clears the choice and
    // lets the window take up the lock.
    miracle->OnOpen(kMiracleComb);
    StepFrames(2);
    pick();
    // Unlike the full bar, a lock gives the player a message, and the bar stays at 0.
    EXPECT_EQ(Notice(), Localize("IG_string_szText_102"));
    EXPECT_EQ(miracle->ExpCur(), 0);
    miracle->OnClickAuto();
    EXPECT_EQ(miracle->ExpCur(), 0) << "nor is it chosen automatically";
}

} // namespace
