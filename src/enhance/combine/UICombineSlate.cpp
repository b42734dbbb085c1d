/*
 * Opens the combine screen on one slate tab type, translating a revealed type to its base type and
 * remembering to draw the revealed skin. The parameters and the tab type are settled before the
 * first tab is chosen.
 */
#include "enhance/combine/UICombineSlate.h"

#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventorySlate.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "inventory/slots/SlateSlot.h"

DEFINE_TYPE(UICombineSlate);

namespace {

/// Grades 1 to 6.
constexpr int32_t kSlateGrades = 63;

bool IsBaseTab(int32_t tabType) {
    return std::ranges::find(UIInventorySlate::baseTabType, tabType) != UIInventorySlate::baseTabType.end();
}

} // namespace

void UICombineSlate::SetUp() {
    inventory->GetScroller()->onDrawData += Bind(this, &UICombineSlate::ShowRevealed);
    onClosing = [] {
        if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
            grid->UpdateData(/*scrollReposition=*/true);
        InterInventory::BadgeAllCheck(0);
    };
}

// Runs for each slot the grid draws, so it reads bRevealSkin at that moment and follows the latest
// opening.
void UICombineSlate::ShowRevealed(const Ref<ItemSlot>& slot) const {
    if (!bRevealSkin)
        return;
    if (const Ref<SlateSlot> slate = slot->GetComponent<SlateSlot>())
        slate->SetRevealSkin();
}

void UICombineSlate::OnOpen() {
    OnOpen(TabType);
}

void UICombineSlate::OnOpen(int32_t tabType) {
    HelpKey = "UI_ElementalTablet26";
    MixType = 4;
    GradeSlots = kSlateGrades;
    EnchantLevel = -1;
    const auto revealed = UIInventorySlate::pairTabType.find(tabType);
    bRevealSkin = revealed != UIInventorySlate::pairTabType.end();
    if (bRevealSkin)
        tabType = revealed->second;
    // An unknown type hides the screen before TabType is changed or the base opens, so the earlier
    // tab type is kept.
    if (!IsBaseTab(tabType)) {
        Log::Error("UICombineSlate: {0}", tabType);
        Object()->SetActive(false);
        return;
    }
    TabType = tabType;
    UICombineBase::OnOpen();
    inventory->GetInventoryTab()->tabs.at(0).UpdateType(tabType);
    ChooseFirstTab();
}
