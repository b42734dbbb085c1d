/*
 * Sets up the shared combine screen for trophies. SetUp() installs two hooks: one strips the tab's
 * list down to trophies that may be combined, the other decides whether a further one may join the
 * selection. OnOpen() collects the worn slot ids that the first hook reads, then lets the base
 * open and shows the first tab.
 */
#include "enhance/combine/UICombineTrophy.h"

#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory2.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UICombineTrophy);

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kTrophyTab = 1029;
/// Only trophies enchanted this far, which is their highest level.
constexpr int32_t kTrophyEnchant = 15;
constexpr int32_t kHighestGrade = ITEMGRADE_RED;

} // namespace

void UICombineTrophy::SetUp() {
    ZeroCapacity = 2;
    TabType = kTrophyTab;
    inventory->onChangeTabCondition = [self = Ref(this)](InventoryTab::TabData& tab) {
        tab.list.RemoveIf([&](InvenKey key) {
            const Shared<ItemNode> node = InventoryData::FindItemNode(key);
            if (!node || !node->tbl || !node->itemData)
                return true;
            const _TABLE_ITEM& row = *node->tbl;
            // True drops the entry. A trophy stays only at its own row's enchant limit, with a mix
            // value, a grade from white to red, and not worn.
            return node->itemData->nEnchant != row.dwItemIntensionMax || row.dwItemMix == 0 ||
                   row.dwGradeMain < ITEMGRADE_WHITE || row.dwGradeMain > kHighestGrade ||
                   (self && self->equipped.contains(key.second));
        });
    };
    onAddCondition = Bind(this, &UICombineTrophy::OnAddTrophy);
}

bool UICombineTrophy::OnAddTrophy(InvenKey key) const {
    // The first selected place with a table row sets the sub-grade. With 3 there, a 3 may join and
    // a 2 may not; an empty selection lets anything in.
    Shared<ItemNode> first;
    for (const InvenKey& place : inventory->GetSelectList())
        if (place.first != 0)
            if ((first = InventoryData::FindItemNode(place)) && first->tbl)
                break;
    if (!first || !first->tbl || first->tbl->dwGradeSub == 0)
        return true;
    const Shared<ItemNode> node = InventoryData::FindItemNode(key);
    return node && node->tbl && node->tbl->dwGradeSub == first->tbl->dwGradeSub;
}

void UICombineTrophy::OnOpen() {
    HelpKey = "UI_InterDungeon_018";
    EnchantLevel = kTrophyEnchant;
    // Filled before the base opens, so that a list filtered from then on leaves out what is worn.
    equipped.clear();
    for (const int32_t slotID : GameData::Inst()->UserData()->nEquipTrophy)
        if (slotID != 0)
            equipped.insert(slotID);
    UICombineBase::OnOpen();
    inventory->GetInventoryTab()->tabs.at(0).UpdateType(TabType);
    ChooseFirstTab();
}
