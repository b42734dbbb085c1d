/*
 * Checks what a figure or gold card shows in the item details panel, and what its equip buttons
 * ask of the server. One fixture opens the panel by itself and reads a tab's lines back as text;
 * the other shows a card in the inventory window, taps equip or unequip and reads the recorded
 * requests. Table rows and player data are shared objects that the tests write to directly.
 */
#include "engine/widgets/graphics/Image.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoFigure.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Items.h"
#include "support/OnlineInventory.h"
#include "support/OnlineTest.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UITest.h"
#include "ui/popups/InterWait.h"

using namespace SampleItems;
using namespace Zelqor::Enum;
using testing::ElementsAre;
using Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kMasterFigure = 170031;
constexpr int32_t kWingCard = 310051;
/// An ability that has no row to show it by.
constexpr int32_t kNoSuchAbility = 9999;

Shared<Zelqor::Struct::_RANDOM_ABILITY> Line(int32_t ability, int32_t value) {
    const auto line = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
    line->nIndex = ability;
    line->nPoint = value;
    line->nGrade = ITEMGRADE_BLUE;
    return line;
}

class CardDetailsTest : public UITest {
protected:
    CardDetailsTest() {
        info = Show("<UIItemInfo/>")->GetComponent<UIItemInfo>();
        info->Init();
    }

    // Hands out the table's own row, so what a test writes to it is what the panel reads next. The
    // item must have a row, since the first lookup is dereferenced.
    static Shared<_TABLE_ITEM_ABILITY> AbilitiesOf(int32_t itemID) {
        TableManager& tables = TableManager::instance();
        return tables.mTableItemAbility.Find(tables.mTableItem.Find(itemID)->dwItemAbilityIndex);
    }

    /// The texts of the lines of a tab, and of what follows them.
    std::vector<std::string> Tab(const Item& card, int32_t tab) {
        info->SetItemData(TableManager::instance().mTableItem.Find(card->nItemID), card);
        info->itemInfoFigure->UpdateAbility(tab);
        std::vector<std::string> texts;
        const auto scroll = info->itemInfoFigure->Object()->GetComponentInChildren<AbilityScroll>();
        scroll->GetAbilityValue([&](int32_t, const Ref<AbilityValue>& line) {
            texts.push_back(line->textValue->GetText() + (Controls::IsActive(line->imageLock) ? " (locked)" : ""));
        });
        return texts;
    }

    Ref<UIItemInfo> info;
};

TEST_F(CardDetailsTest, AFigureShowsItsOpenOptionsAndSaysWhichPlacesWaitForAnExpansion) {
    // Four places give three lines: the first shows its ability, the null second the text for an
    // empty place, the third no line, and the fourth, beyond the open ones, the closed text. So
    // lines[2] is the fourth place, not the third.
    AbilitiesOf(kMasterFigure)->dwRanAbilityMaxCount = 4;
    const auto figure = Give({.nItemID = kMasterFigure, .nExpansionLevel = 2, .nSlotID = 3}, &_USER_DATA::FigureData);
    figure->RandomAbility = {Line(1, 500), nullptr, Line(kNoSuchAbility, 5)};
    const std::string closed = Localize("IG_string_szText_430");
    const auto lines = Tab(figure, ItemInfoFigure::kOptionTab);
    // The second is open but empty, and the third names an ability that has no line to show.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_NE(lines[0], closed);
    EXPECT_EQ(lines[1], Localize("UI_ego_szText7"));
    EXPECT_EQ(lines[2], closed);
}

TEST_F(CardDetailsTest, AGoldCardsOptionWaitsForItsLevelAndForTheExpansionAtIt) {
    // The places open at enchant 10, 20 and 30. The card is at 20 with expansion level 1, so the
    // second place has its enchant level but not its expansion, and the third has neither. Both
    // stay locked and name the level they wait for.
    AbilitiesOf(kWingCard)->dwRanAbilityconditionID = {10, 20, 30};
    const auto card =
        Give({.nItemID = kWingCard, .nEnchant = 20, .nExpansionLevel = 1, .nSlotID = 4}, &_USER_DATA::GoldCardData);
    card->RandomAbility = {Line(1, 500)};
    const auto lines = Tab(card, ItemInfoFigure::kOptionTab);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], Localize("UI_GoldenCard16", 20) + " (locked)");
    EXPECT_EQ(lines[2], Localize("UI_GoldenCard16", 30) + " (locked)");
}

TEST_F(CardDetailsTest, EnchantEffectsAreLockedBelowTheirLevelAndSayAtWhichLevelsTheyOpen) {
    const auto card = Give({.nItemID = kWingCard, .nEnchant = 5, .nSlotID = 4}, &_USER_DATA::GoldCardData);
    EXPECT_THAT(Tab(card, ItemInfoFigure::kEnchantTab), ElementsAre(Localize("UI_NoAbility2")));

    // The entry with dwRanID 0 is no effect, so its level 7 is absent from the condition text
    // below: 5, 7, 10, 15 becomes [5], [10], [15].
    AbilitiesOf(kWingCard)->SpAbility = {{.dwRanID = 1, .dwConditionLv = 5},
                                         {.dwRanID = 0, .dwConditionLv = 7},
                                         {.dwRanID = 2, .dwConditionLv = 10},
                                         {.dwRanID = 3, .dwConditionLv = 15}};
    const auto condition = Localize("UI_GoldenCard09", "[5], [10], [15]");
    const auto showsCondition = [&] {
        const auto texts = info->itemInfoFigure->Object()->GetComponentsInChildren<Text>();
        return std::ranges::any_of(texts, [&](const Ref<Text>& text) { return text->GetText() == condition; });
    };
    // Effects that the card has no ability for yet: only the levels at which they open, and no word of nothing.
    EXPECT_THAT(Tab(card, ItemInfoFigure::kEnchantTab), testing::IsEmpty());
    EXPECT_TRUE(showsCondition());

    // Abilities pair with the SpAbility entries by position. The null second and the unknown
    // fourth give no line, which leaves the first, open at 5 with the card at enchant 5, and the
    // third, locked until 10.
    card->SpecialAbility = {Line(1, 100), nullptr, Line(2, 200), Line(kNoSuchAbility, 1)};
    const auto lines = Tab(card, ItemInfoFigure::kEnchantTab);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].find("(locked)"), std::string::npos);
    EXPECT_NE(lines[1].find("(locked)"), std::string::npos);
    EXPECT_TRUE(showsCondition());
}

class CardEquipTest : public OnlineInventoryTest {
protected:
    void ShowCard(const Item& card) {
        window->uiItemInfo->SetItemData(TableManager::instance().mTableItem.Find(card->nItemID), card);
    }

    /// The values of a member in the bodies of the requests of that name.
    std::vector<std::string> Sent(std::string_view request, std::string_view member) const {
        // Cuts the values out of the raw body: the offset skips the quoted name and its colon, so
        // nType, five letters long, moves 8 characters on. The value ends at the next comma or
        // brace, which suits numbers. The member has to be in the body.
        std::vector<std::string> values;
        for (const std::string& body : server.Bodies(request)) {
            const size_t at = body.find(Format("\"{0}\":", member)) + member.size() + 3;
            values.push_back(body.substr(at, body.find_first_of(",}", at) - at));
        }
        return values;
    }

    Ref<ItemInfoFigure> info() const { return window->uiItemInfo->itemInfoFigure; }
};

TEST_F(CardEquipTest, AFigureGoesIntoThePlaceOfItsGrade) {
    const auto figure = Give({.nItemID = kMasterFigure, .nSlotID = 77}, &_USER_DATA::FigureData);
    ShowCard(figure);
    info()->OnEquip();
    // The test enters slot id 77 in the place itself rather than rely on a reply, then shows the
    // figure again. Taking it off sends slot id 0 with the same type and place.
    player->FigureTab.At(1)->nEquipFigure.TrySet(2, 77);
    ShowCard(figure);
    info()->OnUnequip();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("FIGURE_EQUIP") == 2; }));
    EXPECT_THAT(Sent("FIGURE_EQUIP", "nSlotID"), ElementsAre("77", "0"));
    EXPECT_THAT(Sent("FIGURE_EQUIP", "nType"), ElementsAre("1", "1"));
    EXPECT_THAT(Sent("FIGURE_EQUIP", "nEquipSlot"), ElementsAre("2", "2"));
}

TEST_F(CardEquipTest, AGoldCardIsEquippedOnlyWithinTheCapacityOfItsKindAndIntoAFreePlace) {
    Give({.nItemID = kWingCard, .nSlotID = 1, .nCost = 3}, &_USER_DATA::GoldCardData);
    Give({.nItemID = kWingCard, .nSlotID = 2, .nCost = 4}, &_USER_DATA::GoldCardData);
    const auto card = Give({.nItemID = kWingCard, .nSlotID = 3, .nCost = 4}, &_USER_DATA::GoldCardData);
    player->GoldCardTab.At(0)->nEquipGoldCard = {1, 2, 0};
    // The two equipped cards cost 3 + 4 = 7 and the new one 4, so 11 in sum: a capacity of 10
    // refuses it and 11, met exactly, lets it in. The free place is the 0 at index 2, which the
    // request names.
    player->llPoint.TrySet(GOLD_CARD_WING_COST, 10);
    ShowCard(card);
    info()->OnEquip();
    EXPECT_THAT(PopupTexts(), ElementsAre(Localize("UI_GoldenCard17")));

    player->llPoint.TrySet(GOLD_CARD_WING_COST, 11);
    info()->OnEquip();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("GOLDCARD_EQUIP") == 1; }));
    EXPECT_THAT(Sent("GOLDCARD_EQUIP", "nEquipSlot"), ElementsAre("2"));

    // With two places, both taken, the capacity of 11 still suffices, so the refusal now comes
    // from the lack of a free place.
    player->GoldCardTab.At(0)->nEquipGoldCard = {1, 2};
    InterWait::Show(false);
    info()->OnEquip();
    EXPECT_EQ(PopupTexts().back(), Localize("UI_GoldenCard18"));
}

} // namespace
