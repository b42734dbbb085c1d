/*
 * Lets the player browse what an accessory grants at other star and enchant levels. A step changes
 * one level on the panel's own copy of the record, onOpen pulls both levels back into range, and
 * the inherited OnOpen draws the result. The steps need the row of an earlier successful open and
 * do nothing without one.
 */
#include "enhance/stars/UIItemUpgradeAccessoryInfo.h"

#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/buttons/ButtonText.h"

DEFINE_TYPE(UIItemUpgradeAccessoryInfo);

namespace {

constexpr int32_t kMaxStars = 6;

/// One level up or down, from any value that a record held.
void Step(int32_t& level, int32_t delta) {
    // The sum is made in 64 bits, so an extreme value can't overflow. The range ends one above the
    // stars, and onOpen takes that last step back: 6 goes to 7 here and to 6 there.
    level = static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} + delta, 0, kMaxStars + 1));
}

} // namespace

void UIItemUpgradeAccessoryInfo::OnCreate() {
    Controls::SetText(textTitle, Localize("IG_string_szText_71"));
    // It only shows; none of the family's buttons has work here.
    for (const Ref<ButtonText>& button : {buttonOption, buttonGradeup, buttonEnchnat})
        button->Object()->SetActive(false);
    Controls::SetActive(goInfo, false);
}

void UIItemUpgradeAccessoryInfo::EnchnatAbility() {
    goAbilityScroll2->SetActive(false);
}

void UIItemUpgradeAccessoryInfo::HaveAbility() {
    goAbilityScroll3->SetActive(false);
}

void UIItemUpgradeAccessoryInfo::OnEnchnatPre() {
    if (!tblItem)
        return;
    Step(itemNode()->nEnchant, -1);
    onOpen();
}

void UIItemUpgradeAccessoryInfo::OnEnchnatNext() {
    if (!tblItem)
        return;
    Step(itemNode()->nEnchant, 1);
    onOpen();
}

void UIItemUpgradeAccessoryInfo::OnGradeUpPre() {
    if (!tblItem)
        return;
    Step(itemNode()->nStarGradeLevel, -1);
    onOpen();
}

void UIItemUpgradeAccessoryInfo::OnGradeUpNext() {
    if (!tblItem)
        return;
    Step(itemNode()->nStarGradeLevel, 1);
    onOpen();
}

void UIItemUpgradeAccessoryInfo::onOpen() {
    const auto& copy = itemNode();
    // The stars come first, because they are the limit of the enchant. Going from 4 stars to 3
    // with enchant 4 lowers the enchant to 3 as well.
    copy->nStarGradeLevel = std::clamp(copy->nStarGradeLevel, 0, kMaxStars);
    copy->nEnchant = std::clamp(copy->nEnchant, 0, copy->nStarGradeLevel);
    // The row shown may be a starred member, and OnOpen adds the stars to the id it is given, so
    // it must get the base or the stars would count twice.
    OnOpen(TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(tblItem->dwID)), copy->nStarGradeLevel,
           copy->nEnchant);
}

void UIItemUpgradeAccessoryInfo::OpenFor(const Shared<Zelqor::Struct::_ITEM_DATA>& item,
                                         const Shared<_TABLE_ITEM>& row) {
    // A row can stand for a starred member, so it is reduced to its base; an owned record's id is
    // passed on unchanged.
    const int32_t id = item && item->nItemID != 0 ? item->nItemID
                       : row                      ? TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(row->dwID))
                                                  : 0;
    const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>();
    const Ref<ItemInfoEquip> details =
        window && window->uiItemInfo ? window->uiItemInfo->itemInfoEquip : Ref<ItemInfoEquip>();
    if (const Ref<UIItemUpgradeAccessoryInfo> info =
            details ? details->uiItemUpgradeAccessoryInfo() : Ref<UIItemUpgradeAccessoryInfo>())
        info->OnOpen(id);
}
