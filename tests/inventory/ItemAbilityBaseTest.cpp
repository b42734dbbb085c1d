/*
 * Drives the ability panel from the ItemAbilityBase layout with made-up records. The fixture hooks
 * the panel's update callback and collects the reported records in shown, so a test can check both
 * what the panel holds and how often it reported. One test steps through a list of two, the other
 * feeds input that has nothing to show.
 */
#include "inventory/details/ItemAbilityBase.h"

#include "engine/widgets/controls/Button.h"
#include "growth/stats/AbilityScroll.h"
#include "support/Items.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using namespace SampleItems;

namespace {

class ItemAbilityBaseTest : public UITest {
protected:
    ItemAbilityBaseTest() {
        panel = Show(R"(<Include src="Datas/UI/Items/ItemAbilityBase"/>)")->GetComponent<ItemAbilityBase>();
        panel->onUpdateItemData = [this](const auto& record, const auto&, const auto&) { shown.push_back(record); };
    }

    bool Offers(std::string_view button) const {
        return panel->Object()->FindDescendant(button)->GetComponent<Button>()->Interactable();
    }

    Ref<ItemAbilityBase> panel;
    std::vector<Item> shown;
};

TEST_F(ItemAbilityBaseTest, TheButtonsStepThroughTheListAndStopAtItsEnds) {
    const Item first = Make({.nItemID = kFigure, .nSlotID = 1});
    const Item second = Make({.nItemID = kFigure, .nSlotID = 2});
    panel->SetList({first, second});
    // Index 99 lies past the two records, and the selection lands on the first.
    panel->SetSelect(99);
    EXPECT_EQ(panel->itemData(), first);
    EXPECT_FALSE(Offers("preBtn"));
    panel->OnPre();
    panel->OnNext();
    // No record is left to step to, yet the second one is expected in shown twice, so a step at
    // the end reports the current record again.
    panel->OnNext();
    EXPECT_EQ(panel->itemData(), second);
    EXPECT_FALSE(Offers("nextBtn"));
    EXPECT_THAT(shown, testing::ElementsAre(first, first, second, second));
    EXPECT_EQ(panel->GetComponentInChildren<AbilityScroll>()->GetCount(), 1);
}

TEST_F(ItemAbilityBaseTest, ARecordWithoutAnAbilityRowOrAnEmptyListShowsNothing) {
    panel->SetItem(Make({.nItemID = kBox}));
    panel->SetList({});
    // Stepping through an empty list must neither fail nor report.
    panel->OnNext();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(panel->tblItem);
    for (const Ref<AbilityScroll>& scroll : panel->GetComponentsInChildren<AbilityScroll>())
        EXPECT_EQ(scroll->GetCount(), 0);
}

} // namespace
