/*
 * Draws item slots from sample records and reads back their text, sprites, colours and places.
 * Most tests share one slot from the fixture, which Draw clears and fills again, so what an
 * earlier item left behind would show up in the next check. Stars and Pips turn rows of pictures
 * into short strings that can be compared at once. The later tests show slots of their own: the
 * thin slot, the one a tooltip draws, and those in a long scrolling list.
 */
#include "inventory/slots/ItemSlot.h"

#include "engine/widgets/UIInspector.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlotScroller.h"
#include "inventory/slots/ItemSlotThin.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UIHooks.h"
#include "ui/UITest.h"

using namespace SampleItems;

namespace {

/// Of the pets' second kind, whose badge is not the template's.
constexpr int32_t kTurtle = 101012;

class ItemSlotTest : public UITest {
protected:
    // Clearing before filling is the path of a reused slot, so a test that draws twice also checks
    // that nothing stays from the first item.
    void Draw(const Fields& fields) const {
        slot->Clear();
        slot->SetItemData(Make(fields));
    }

    /// One sign for each star or gem that shows: '*' when lit, and else 'o'.
    static std::string Stars(const ItemSlotBase& of) {
        std::string signs;
        for (const Ref<Image>& star : of.stars)
            if (Controls::IsActive(star))
                signs += star->SpriteName().ends_with("_03") || star->SpriteName().ends_with("_on") ? '*' : 'o';
        return signs;
    }
    // Same signs as Stars, but read from the option toggles: two on out of four give "**oo", and
    // hidden ones are left out.
    static std::string Pips(const ItemSlotBase& of) {
        std::string signs;
        for (const Ref<Toggle>& pip : of.options)
            if (Controls::IsActive(pip))
                signs += pip->IsOn() ? '*' : 'o';
        return signs;
    }

    const Ref<ItemSlot> slot = Show(R"(<ItemSlot lock="true"/>)")->GetComponent<ItemSlot>();
};

TEST_F(ItemSlotTest, WritesCountsByKind) {
    // The columns are item, owned, needed and expected text. With nothing needed, the diamond's
    // 1500 is written in full and the skill book's is shortened. With 10 needed, 3 owned is red
    // and exactly 10 is already white. The sword and the pet show no count, whatever is needed.
    const std::tuple<int32_t, int64_t, int64_t, const char*> cases[] = {
        {kDiamond, 1500, 0, "1,500"},
        {kSkillBook, 1500, 0, "1.5K"},
        {kSkillBook, 3, 10, R"(<color="red">3</color> / 10)"},
        {kSkillBook, 10, 10, R"(<color="white">10</color> / 10)"},
        {kMiracleSword, 3, 10, ""},
        {kPet, 3, 0, ""},
    };
    for (const auto& [itemID, count, needed, text] : cases) {
        Draw({.nItemID = itemID, .nCount = count});
        slot->UpdateCount(0, needed, false);
        EXPECT_EQ(slot->textCount->GetText(), text) << itemID;
    }
}

TEST_F(ItemSlotTest, ASquareWithoutACountShowsAPriceItemWithoutTheZeroItIsDrawnWith) {
    // A price's square is drawn with a count of 0, and the label beside it says what is owned and needed.
    slot->SetTableCount(kSkillBook, 0);
    EXPECT_EQ(slot->textCount->GetText(), "0");

    const auto price = Show(R"(<ItemSlot count="false"/>)")->GetComponent<ItemSlot>();
    // The second round draws the slot after Clear, so neither clearing nor drawing again may bring
    // the count back.
    for (int round = 0; round < 2; ++round) {
        price->SetTableCount(kSkillBook, 0);
        EXPECT_TRUE(price->tbl);
        EXPECT_FALSE(price->textCount) << round;
        // Inactive texts are searched too, so a "0" that is merely hidden would fail as well.
        for (const Ref<Text>& text : price->Object()->GetComponentsInChildren<Text>(Inactive::Include))
            EXPECT_NE(text->GetText(), "0") << round;
        price->Clear();
    }
}

TEST_F(ItemSlotTest, AReusedSlotKeepsNothingOfTheItemBefore) {
    Draw({.nItemID = kPotential, .nEnchant = 3});
    EXPECT_THAT(Stars(*slot), testing::StartsWith("**o"));
    EXPECT_FALSE(Controls::IsActive(slot->textCount));

    // Grade level 4 shows four stars and enchantment 2 lights the first two. The last star of the
    // grade is therefore at index 4 - 1 = 3.
    Draw({.nItemID = kComb, .nEnchant = 2, .nStarGradeLevel = 4});
    EXPECT_EQ(Stars(*slot), "**oo");
    EXPECT_EQ(slot->GetStar_LastGrade(), slot->stars[3]);
    EXPECT_TRUE(Controls::IsActive(slot->textCount));

    Draw({.nItemID = kFigure, .nExpansionLevel = 1, .nSlotID = 7});
    // The left side of the bar is empty because the comb's four stars are gone; on the right,
    // expansion level 1 lights one of four pips.
    EXPECT_EQ(Stars(*slot) + "|" + Pips(*slot), "|*ooo");

    // No table row has this id, so the slot must end up without row, picture or pips instead of
    // keeping the figure's.
    Draw({.nItemID = 987654});
    EXPECT_FALSE(slot->tbl || slot->icon->GetSprite());
    EXPECT_EQ(Pips(*slot), "");
}

TEST_F(ItemSlotTest, AReusedSlotGetsTheTemplatesBadgeAndCoverBack) {
    // A pet of a kind that has no badge of its own.
    constexpr int32_t kPlainPet = 987001;
    TableManager::instance().mTableItem.Set(
        kPlainPet, MakeShared<_TABLE_ITEM>(_TABLE_ITEM{.dwID = kPlainPet,
                                                       .dwItemType = Zelqor::Enum::ITEMTYPE_EQUIP_ITEM,
                                                       .dwEquipItemType = Zelqor::Enum::EQUIPSLOT_PET1_4}));
    // Both are read before the first draw, while the slot still has the template's badge and cover
    // colour to compare with later.
    const std::string badge = slot->type->SpriteName();
    const Color cover = slot->notExist->GetColor();

    Draw({.nItemID = kTurtle});
    EXPECT_NE(slot->type->SpriteName(), badge);
    Draw({.nItemID = kPlainPet});
    EXPECT_EQ(slot->type->SpriteName(), badge);

    Draw({.nItemID = kMiracleSword});
    ASSERT_TRUE(Controls::IsActive(slot->notExist)) << "the grade is still locked";
    EXPECT_EQ(slot->notExist->GetColor(), ItemSlot::colorDisable2);
    // The sword left the cover in its locked colour. A row followed by a null record, with no
    // Clear between, must bring the template's colour back.
    slot->SetTable(TableManager::instance().mTableItem.Find(kPlainPet));
    slot->SetItemData(nullptr);
    EXPECT_EQ(slot->notExist->GetColor(), cover);
}

TEST_F(ItemSlotTest, AGuardianCardsTierStandsInTheTopLeftCornerOffThePortrait) {
    const Fields cards[] = {
        {.nItemID = kGuardianCard},
        {.nItemID = kGuardianCard, .nEnchant = 3, .nExpansionLevel = 2, .nStarGradeLevel = 2},
    };
    // The enchantment's line on any other item: the tier takes none of the face from it.
    Draw({.nItemID = kComb, .nEnchant = 2});
    StepFrames();
    const Rect enchantLine = *UIInspector::ScreenRect(slot->textEnchnat->Object());
    for (const Fields& card : cards) {
        Draw(card);
        StepFrames();
        ASSERT_TRUE(Controls::IsActive(slot->textGrade2)) << card.nEnchant;
        const Rect face = *UIInspector::ScreenRect(slot->Object());
        const Rect tier = *UIInspector::ScreenRect(slot->textGrade2->Object());
        // The tier's left edge and its upper edge, YMax, must each lie within an eighth of the
        // face from the corner: on a face 80 wide, less than 10 in from the left.
        EXPECT_LT(tier.x - face.x, face.width / 8) << card.nEnchant;
        EXPECT_LT(face.YMax() - tier.YMax(), face.height / 8) << card.nEnchant;
        // The first card has no enchantment, so there is no line whose height could be compared.
        if (card.nEnchant == 0)
            continue;
        EXPECT_EQ(UIInspector::ScreenRect(slot->textEnchnat->Object())->y, enchantLine.y);
        for (const UIInspector::TextFault& fault : UIInspector::TextFaults())
            EXPECT_TRUE(fault.text != slot->textGrade2 && fault.text != slot->textEnchnat) << fault.Describe();
    }
    // The slot reused for another item takes it away, with the room it took from the enchantment.
    Draw({.nItemID = kComb, .nEnchant = 2});
    EXPECT_FALSE(Controls::IsActive(slot->textGrade2));
}

TEST_F(ItemSlotTest, SurvivesLevelsBeyondItsPictures) {
    // The levels lie below and above what the row of stars can show. All its stars appear, and
    // both getters return an empty reference instead of reaching outside the list.
    Draw({.nItemID = kComb, .nEnchant = -4, .nStarGradeLevel = 99});
    EXPECT_EQ(Stars(*slot).size(), slot->stars.size());
    EXPECT_FALSE(slot->GetStar_LastGrade() || slot->GetStar_LastEnchant());
}

TEST_F(ItemSlotTest, PiecesAreLockedBySlotAndStacksByItem) {
    player->nFigureLockList = {7};
    player->nLockList = {kFirstSword, kFigure};
    // The figure's id is in nLockList, yet slot 8 stays unlocked: figures go by slot id in
    // nFigureLockList. The gold card with slot 7 shows the reverse, since that list does not lock
    // an item that is no figure.
    const std::pair<Fields, bool> cases[] = {
        {{.nItemID = kFigure, .nSlotID = 7}, true},
        {{.nItemID = kFigure, .nSlotID = 8}, false},
        {{.nItemID = kFirstSword}, true},
        {{.nItemID = kGoldCard, .nSlotID = 7}, false},
    };
    for (const auto& [fields, locked] : cases) {
        Draw(fields);
        EXPECT_EQ(slot->toggleLock->IsOn(), locked) << fields.nItemID << " " << fields.nSlotID;
    }
}

TEST_F(ItemSlotTest, TheThinSlotShowsOpenOptionsOnlyWhenTold) {
    const auto thin = Show("<ItemSlotThin/>")->GetComponent<ItemSlotThin>();
    thin->SetTable(kFigure, 1);
    // A table row alone leaves all four pips unlit; the number of open ones has to be given
    // through SetOption.
    EXPECT_EQ(Pips(*thin), "oooo");
    thin->SetOption(2);
    EXPECT_EQ(Pips(*thin), "**oo");
    thin->SetTable(987654, 1);
    EXPECT_EQ(thin->itemID, 0);
}

TEST_F(ItemSlotTest, ATooltipsPlaceGetsOneSlotWithTheStarsOfTheRow) {
    const Ref<SceneObject> place = Show("<Stack/>");
    // The unknown id is refused with false. After the second call the place holds exactly one
    // child, so the refused one left nothing beside it.
    EXPECT_FALSE(UIHooks::drawTooltipItem(place, 987654));
    EXPECT_TRUE(UIHooks::drawTooltipItem(place, kComb + 2));
    ASSERT_EQ(place->ChildCount(), 1);
    EXPECT_EQ(Stars(*place->GetComponentInChildren<ItemSlotThin>()), "oo");
}

TEST_F(ItemSlotTest, ALongListMakesOnlyTheCellsInView) {
    const auto list = Show(R"(<List script="ItemSlotScroller" height="300">
                                <Stack script="ListCell" bind="baseItemSlot" height="88"><ItemSlot/></Stack>
                              </List>)")
                          ->GetComponent<ItemSlotScroller>();
    for (int32_t count = 1; count <= 100; ++count)
        list->items.Add(Make({.nItemID = kSkillBook, .nCount = count}));
    list->ReloadData(1);
    const auto shown = list->GetComponentsInChildren<ItemSlot>();
    // Rows 88 high in a list 300 high leave room for three whole rows and 36 more, which can show
    // parts of two others: five at most.
    EXPECT_LE(shown.size(), 5u);
    // Cells count from 0 and the records' counts from 1, so the last cell, 99, shows 100. That it
    // exists means the list was reloaded at its end.
    EXPECT_EQ(Find("Cell 99")->GetComponentInChildren<ItemSlot>()->GetCount(), 100);
}

} // namespace
