/*
 * Shows an element's slates on a tab and opens the quantity panel for the one tapped. OnOpen()
 * settles which tab to show and switches its toggle on; the toggle's handler reaches UpdateTab(),
 * which fills the slots from the tables and the player's records. tabType remembers the tab, so
 * that the quantity panel can have it redrawn when it closes.
 */
#include "enhance/combine/UISlateExchange.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UISlateExchangeSlot.h"
#include "flow/state/GameData.h"
#include "inventory/grids/TabTypes.h"
#include "inventory/pages/UIInventorySlate.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UISlateExchange);

using namespace Zelqor;

namespace {

constexpr int32_t kFirstTab = 1071;
constexpr int32_t kLastElementTab = 1077;
constexpr int32_t kFirstFusionTab = 1085;
constexpr int32_t kLastFusionTab = 1091;
/// The next tier of an element.
constexpr int32_t kTierStep = 100;

bool IsElementTab(int32_t tabType) {
    return tabType >= kFirstTab && tabType <= kLastElementTab;
}

} // namespace

void UISlateExchange::OnCreate() {
    tabStart = kFirstTab;
    // The blank toggle after the elements is left out, as it must not become the start tab. If the
    // third tab is the first one shown, tabStart is 1071 + 2 = 1073.
    for (size_t i = 0; i < std::min(tabs.size(), kElements); ++i)
        if (tabs[i]->Object()->ActiveSelf()) {
            tabStart = kFirstTab + static_cast<int32_t>(i);
            break;
        }
    for (const Ref<ItemSlot>& slot : slateSlots)
        slot->onClickSlot = Bind(this, &UISlateExchange::OpenSlot);
}

void UISlateExchange::OnOpen(int32_t type) {
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    uiSlateExchangeSlot->Object()->SetActive(false);
    if (const auto revealed = UIInventorySlate::pairTabType.find(type); revealed != UIInventorySlate::pairTabType.end())
        type = revealed->second;
    // The fusions have no tab of their own here.
    const bool isFusion = type >= kFirstFusionTab && type <= kLastFusionTab;
    // Below 1071 the cast wraps to a huge value, so index counts only after IsElementTab() has
    // passed the type.
    const auto index = static_cast<size_t>(type - kFirstTab);
    if (isFusion || (IsElementTab(type) && (index >= tabs.size() || !tabs[index]->Object()->ActiveSelf())))
        type = tabStart;
    // Any other type leaves the panel open with the tab it had.
    if (!IsElementTab(type))
        return;
    // Through the blank toggle, so that the tab's handler runs though it was on.
    if (kElements < tabs.size())
        tabs[kElements]->SetIsOn(true);
    tabType = type;
    if (static_cast<size_t>(type - kFirstTab) < tabs.size())
        tabs[static_cast<size_t>(type - kFirstTab)]->SetIsOn(true);
}

void UISlateExchange::OnClose() {
    Object()->SetActive(false);
}

void UISlateExchange::OnTab(size_t index, bool on) {
    // The toggle that goes off reports too; only the one that comes on draws.
    if (on)
        UpdateTab(kFirstTab + static_cast<int32_t>(index));
}

void UISlateExchange::UpdateTab(int32_t type) {
    const auto element = UIInventorySlate::dicItemID.find(TabTypes::EquipType(type));
    if (element == UIInventorySlate::dicItemID.end())
        return;
    tabType = type;
    const int32_t firstID = element->second[UIInventorySlate::kKeyItem];
    const auto& items = GameData::Inst()->UserData()->ItemData;
    for (size_t tier = 0; tier < std::min(slateSlots.size(), kTiers); ++tier) {
        const ItemSlot& slot = *slateSlots[tier];
        // Tiers lie 100 apart: the third slot shows firstID + 200.
        const int32_t itemID = firstID + kTierStep * static_cast<int32_t>(tier);
        const auto row = TableManager::instance().mTableItem.Find(itemID);
        // An id without a table row hides its slot; a slate that is merely not owned stays in
        // view, with its button off.
        slateSlots[tier]->Object()->SetActive(static_cast<bool>(row));
        if (!row)
            continue;
        const auto record = Extensions_Struct::Find(items, itemID);
        slateSlots[tier]->SetTable(row);
        slateSlots[tier]->SetItemData(record);
        if (record && slot.textCount)
            slot.textCount->SetText(
                Format("{0}: {1}", Localize("UI_ElementalTablet20"), GameUtils::GetUnitNumber(record->nCount)));
        if (const Ref<Button> button = slateSlots[tier]->GetComponent<Button>())
            button->SetInteractable(record && record->nCount > 0);
    }
}

void UISlateExchange::OpenSlot(const Ref<ItemSlot>& slot) {
    // Checked here too, whatever the state of the button, since the panel needs at least one slate
    // to trade.
    if (slot->itemData && slot->itemData->nCount > 0)
        uiSlateExchangeSlot->OnOpen(slot->tbl, slot->itemData);
}
