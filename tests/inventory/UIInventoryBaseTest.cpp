/*
 * Tests how a page's row of equipment slots follows the list of worn items. TestPage supplies that
 * list from a public field through UpdateEquipList, and the test changes the field between
 * refreshes and reads the ids the slots hold.
 */
#include "inventory/pages/UIInventoryBase.h"

#include "inventory/slots/ItemSlotThin.h"
#include "ui/UITest.h"

using Zelqor::Struct::_ITEM_DATA;

namespace {

class TestPage : public UIInventoryBase {
public:
    std::vector<int32_t> ShownIDs() const {
        std::vector<int32_t> ids;
        for (const Ref<ItemSlotThin>& slot : equipSlots)
            ids.push_back(slot->itemID);
        return ids;
    }

    SharedList<Shared<_ITEM_DATA>> worn;

private:
    SharedList<Shared<_ITEM_DATA>> UpdateEquipList() override { return worn; }

    REFLECT(TestPage, UIInventoryBase);
};
DEFINE_TYPE(TestPage);

using UIInventoryBaseTest = UITest;

} // namespace

TEST_F(UIInventoryBaseTest, TheRowFollowsWhatIsWorn) {
    const auto page = Show(R"(
        <Column script="TestPage Inventory2" bind="inventory">
          <Tabs script="InventoryTab" bind="inventoryTab">
            <Set field="tabs"><Item toggle="#weapons" itemType="1" equipType="1"/></Set>
            <Tab id="weapons" chosen="OnTabChosen"/>
          </Tabs>
          <ItemRows bind="scroller"/>
          <ItemSlotThin bind="equipSlots"/><ItemSlotThin bind="equipSlots"/><ItemSlotThin bind="equipSlots"/>
        </Column>)")
                          ->GetComponent<TestPage>();
    const auto sword = MakeShared<_ITEM_DATA>();
    sword->nItemID = 10001;

    // The same record three times fills three slots; duplicates are not merged.
    page->worn = {sword, sword, sword};
    StepFrames(2);
    EXPECT_THAT(page->ShownIDs(), testing::ElementsAre(10001, 10001, 10001));

    // Two entries for three slots: the null one and the slot past the list's end both go back to 0
    // instead of keeping 10001.
    page->worn = {nullptr, sword};
    page->Refresh();
    EXPECT_THAT(page->ShownIDs(), testing::ElementsAre(0, 10001, 0));

    // A null list is not an empty one: the row keeps the ids it had, even when the tab is
    // reloaded.
    page->worn = nullptr;
    page->ReloadTab(0);
    EXPECT_THAT(page->ShownIDs(), testing::ElementsAre(0, 10001, 0));
}
