/*
 * Checks the popup that lists summed abilities as rows of name and value. A sum is gathered first
 * and handed to SetData, which opens the popup and fills rows that are kept and reused by later
 * fills. The tests read the rows back from the scene and compare them with the ability table's own
 * texts. They also check that the popup follows the window it was opened for.
 */
#include "growth/stats/InterTakeAbility.h"

#include "battle/hud/popups/InterOwnGoods.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/UITest.h"

namespace {

// An ability id without a table row.
constexpr int32_t kNoSuchAbility = 999999;

class InterTakeAbilityTest : public UITest {
protected:
    // Takes the first two rows that have an ability. There may be fewer, so the test that needs
    // both checks the count.
    InterTakeAbilityTest() {
        for (const auto& row : TableManager::instance().mTableAbilityOrder.Values())
            if (row->abilityID != 0 && orders.size() < 2)
                orders.push_back(row);
        popup = UGUIManager::GetUI<InterTakeAbility>();
    }

    /// The rows in their order, the template's first, and whether each is shown.
    std::vector<Ref<SceneObject>> Rows() const {
        std::vector<Ref<SceneObject>> rows = Find("goBaseItem")->Parent()->Children();
        // The template sits under the same parent as its copies and is taken out by name, so index
        // 0 is the first ability's row.
        std::erase_if(rows, [](const Ref<SceneObject>& row) { return row->Name() == "goBaseItem"; });
        return rows;
    }
    static std::string Texts(const Ref<SceneObject>& row) {
        std::string joined;
        // Hidden texts are read too, so a row's content can be checked whether or not it is shown.
        for (const Ref<Text>& text : row->GetComponentsInChildren<Text>(Inactive::Include))
            joined += (joined.empty() ? "" : " | ") + text->GetText();
        return joined;
    }

    std::vector<Shared<_TABLE_ABILITY_ORDER>> orders;
    Ref<InterTakeAbility> popup;
};

TEST_F(InterTakeAbilityTest, SumsKeepTheOrderInWhichTheirAbilitiesCameFirst) {
    InterTakeAbility::Abilities sums;
    sums.Add(7, 1);
    sums.Add(3, 2);
    // Adds to the entry already there: 1 + 40 makes 41, still ahead of ability 3. Sorting by id
    // would put 3 first.
    sums.Add(7, 40);
    const std::vector<std::pair<int32_t, int64_t>> listed(sums.begin(), sums.end());
    EXPECT_EQ(listed, (std::vector<std::pair<int32_t, int64_t>>{{7, 41}, {3, 2}}));
}

TEST_F(InterTakeAbilityTest, AnAbilityWithoutItsRowKeepsItsPlaceHiddenAndAShorterFillHidesTheRest) {
    ASSERT_EQ(orders.size(), 2U);
    ASSERT_TRUE(popup);
    InterTakeAbility::Abilities three;
    three.Add(orders[0]->abilityID, 12);
    // Stands between two known abilities, so a row that closed the gap would show up as the second
    // text at index 1.
    three.Add(kNoSuchAbility, 1);
    three.Add(orders[1]->abilityID, 30);
    InterTakeAbility::SetData(three, "Patterns", {});
    StepFrames();

    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(TextOf("txtMessage"), "Patterns");
    EXPECT_FALSE(IsShown("txtNoAbility"));
    std::vector<Ref<SceneObject>> rows = Rows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0]->ActiveSelf());
    EXPECT_EQ(Texts(rows[0]), orders[0]->AbilityName() + " | " + orders[0]->GetString(12));
    EXPECT_FALSE(rows[1]->ActiveSelf()) << "the unknown ability's place";
    EXPECT_TRUE(rows[2]->ActiveSelf());
    EXPECT_EQ(Texts(rows[2]), orders[1]->AbilityName() + " | " + orders[1]->GetString(30));

    InterTakeAbility::Abilities one;
    one.Add(orders[1]->abilityID, 5);
    // One ability goes into three existing rows. The two left over have to be hidden, or they
    // would go on showing the earlier fill.
    popup->SetData(one, "");
    rows = Rows();
    ASSERT_EQ(rows.size(), 3U) << "the rows are kept for the next fill";
    EXPECT_EQ(Texts(rows[0]), orders[1]->AbilityName() + " | " + orders[1]->GetString(5));
    EXPECT_FALSE(rows[1]->ActiveSelf());
    EXPECT_FALSE(rows[2]->ActiveSelf());

    popup->SetData({}, "");
    EXPECT_TRUE(IsShown("txtNoAbility"));
    for (const Ref<SceneObject>& row : Rows())
        EXPECT_FALSE(row->ActiveSelf());
}

TEST_F(InterTakeAbilityTest, ItClosesInTheFrameAfterItsWindowAndStaysWithoutOne) {
    InterTakeAbility::SetData({}, "", {});
    StepFrames(3);
    EXPECT_TRUE(popup->IsOpened()) << "without a window it waits to be closed";

    const Ref<InterOwnGoods> owner = UGUIManager::Open<InterOwnGoods>();
    ASSERT_TRUE(owner);
    // The same empty fill, now tied to an open window. The popup stays while that window is open
    // and has to be gone within two frames of its closing.
    InterTakeAbility::SetData({}, "", owner);
    StepFrames();
    EXPECT_TRUE(popup->IsOpened());
    owner->OnClose();
    StepFrames(2);
    EXPECT_FALSE(popup->IsOpened());
}

} // namespace
