/*
 * Checks the lines that the card panel draws for each family of card, and what its owner is told
 * while paging. SetAbilities replaces an item's ability row in the tables, Card makes a record
 * with two abilities, and SetItem or SetList hands it to the panel. Lines then turns one of the
 * panel's scroll lists into strings to compare.
 */
#include "enhance/cards/ItemFigureInfo.h"

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/stats/AbilityScroll.h"
#include "support/Items.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using namespace SampleItems;
using namespace Zelqor::Struct;

namespace {

constexpr int32_t kLuck = 1;

/// The sample cards, with ability rows of the tests' own.
class ItemFigureInfoTest : public UITest {
protected:
    ItemFigureInfoTest() {
        panel = Show(R"(<Include src="Datas/UI/Enhance/ItemFigureInfo"/>)")->GetComponent<ItemFigureInfo>();
    }

    /// Effects that open at 5 and 10, and option places that open at the enchants given.
    static void SetAbilities(int32_t itemID, std::vector<int32_t> opensAt) {
        TableManager& tables = TableManager::instance();
        const auto row = tables.mTableItem.Find(itemID);
        // A copy is changed and put back under the same index, so the loaded row itself stays as
        // it was, while other items that use this index get the new row too.
        auto abilities = MakeShared<_TABLE_ITEM_ABILITY>(*tables.mTableItemAbility.Find(row->dwItemAbilityIndex));
        abilities->SpAbility = SharedList<_TABLE_ITEM_ABILITY::SpecialAbility>(
            {{.dwRanID = 1, .dwConditionLv = 5}, {.dwRanID = 1, .dwConditionLv = 10}});
        // The size is read before the vector is moved from on the next line.
        abilities->dwRanAbilityMaxCount = static_cast<int32_t>(opensAt.size());
        abilities->dwRanAbilityconditionID = SharedList<int32_t>(std::move(opensAt));
        tables.mTableItemAbility.Set(row->dwItemAbilityIndex, abilities);
    }

    static Item Card(int32_t itemID, int32_t enchant, int32_t expansion = 0) {
        const Item card = Make({.nItemID = itemID, .nEnchant = enchant, .nExpansionLevel = expansion});
        // Two abilities, one for each of the two effects that SetAbilities puts in the row.
        for (int32_t i = 0; i < 2; ++i)
            card->SpecialAbility.TrySet(i, MakeShared<_RANDOM_ABILITY>(_RANDOM_ABILITY{
                                               .nIndex = kLuck, .nPoint = 3, .nGrade = Zelqor::Enum::eITEMGRADE(4)}));
        return card;
    }

    /// Each line of a list: "locked" and its text for a locked line, its text for a text line, "ability" otherwise.
    std::vector<std::string> Lines(std::string_view list) const {
        std::vector<std::string> lines;
        const auto scroll = panel->Object()->FindDescendant(list)->GetComponent<AbilityScroll>();
        for (const Ref<SceneObject>& child : scroll->scrollRect->Content()->Object()->Children()) {
            if (!child->ActiveSelf())
                continue;
            // The lock is looked at first, so a locked line is reported as such whether or not it
            // has a table row. A child with neither an AbilityValue nor a Text adds nothing.
            if (const auto line = child->GetComponent<AbilityValue>())
                lines.push_back(line->imageLock->Object()->ActiveSelf() ? "locked " + line->textValue->GetText()
                                : line->tbl                             ? "ability"
                                                                        : line->textValue->GetText());
            else if (const auto text = child->GetComponent<Text>())
                lines.push_back(text->GetText());
        }
        return lines;
    }

    Ref<ItemFigureInfo> panel;
};

TEST_F(ItemFigureInfoTest, EachFamilyDrawsItsEffectsAndOptions) {
    SetAbilities(kFigure, {0, 0, 0});
    // Enchant 5 reaches the effect of 5 but not that of 10; expansion 1 opens the first of the
    // three option places.
    panel->SetItem(Card(kFigure, 5, 1));
    EXPECT_EQ(Lines("abilityScroll2"),
              (std::vector<std::string>{"ability", "locked Health 3",
                                        Localize("UI_FigureEnchantEffectCondition", "[5], [10]")}))
        << "the effect of level 10 is locked";
    EXPECT_EQ(Lines("abilityScroll3"), (std::vector<std::string>{"Empty line", Localize("IG_string_szText_430"),
                                                                 Localize("IG_string_szText_430")}))
        << "an empty place below the expansion is an empty line, and above it says so";

    SetAbilities(kGoldCard, {0, 5, 10});
    // Three places give two lines, as the place that opens at 0 draws none. Enchant 5 with one
    // expansion still leaves the place of 5 locked.
    panel->SetItem(Card(kGoldCard, 5, 1));
    EXPECT_EQ(Lines("abilityScroll3"), (std::vector<std::string>{"locked " + Localize("UI_GoldenCard16", 5),
                                                                 "locked " + Localize("UI_GoldenCard16", 10)}))
        << "the place of level 5 waits for the expansion that asks for level 5";
    // One enchant more opens the place of 5, which holds no option and so reads as an empty line.
    panel->SetItem(Card(kGoldCard, 6, 1));
    EXPECT_EQ(Lines("abilityScroll3"),
              (std::vector<std::string>{"Empty line", "locked " + Localize("UI_GoldenCard16", 10)}));

    panel->SetItem(Card(kGuardianCard, 0));
    EXPECT_EQ(Lines("abilityScroll2"), std::vector<std::string>{}) << "guardian cards have no effects";
    EXPECT_EQ(Lines("abilityScroll3"), std::vector<std::string>{Localize("UI_NoAbility2")});

    // Read anew at each call, since the panel is reused and its heading changes with the family.
    const auto heading = [&] {
        return panel->Object()->FindDescendant("textAbilityScroll2")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(heading(), Localize("UI_card_tab_enchant"));
    panel->SetItem(Card(kTrophy, 0));
    EXPECT_EQ(Lines("abilityScroll3"), std::vector<std::string>{Localize("UI_InterDungeon_016")})
        << "a trophy's options end with their note, and never say that there is none";
    EXPECT_EQ(Lines("abilityScroll2").back(), Localize("UI_InterDungeon_015"));
    EXPECT_EQ(heading(), Localize("UI_trophy_tab_contest")) << "a trophy's second list is of the contest";
    // Back to a figure after the trophy, to see that the trophy's heading does not stick.
    panel->SetItem(Card(kFigure, 0));
    EXPECT_EQ(heading(), Localize("UI_card_tab_enchant"));
}

TEST_F(ItemFigureInfoTest, ALockedEffectIsFadedAndTheOwnerHearsEachRecord) {
    SetAbilities(kFigure, {});
    std::vector<int32_t> heard;
    panel->onUpdateItemData = [&](const Item& record, const auto&, const auto&) { heard.push_back(record->nSlotID); };
    const Item first = Card(kFigure, 5);
    first->nSlotID = 1;
    const Item second = Card(kFigure, 5);
    second->nSlotID = 2;
    panel->SetList({first, second});
    panel->SetSelect(2);
    panel->OnNext();
    panel->OnPre();
    // One entry for each of the three calls: slot 2 is selected, OnNext stays on it as the last of
    // the list, and OnPre goes back to slot 1.
    EXPECT_EQ(heard, (std::vector<int32_t>{2, 2, 1}));

    const auto lines = panel->Object()->FindDescendant("abilityScroll2")->GetComponent<AbilityScroll>();
    // At enchant 5 the first effect is open and fully opaque, and the second, of level 10, is at
    // half.
    EXPECT_FLOAT_EQ(lines->GetAbilityValue(0)->textValue->GetColor().a, 1);
    EXPECT_FLOAT_EQ(lines->GetAbilityValue(1)->textValue->GetColor().a, 0.5f);
}

} // namespace
