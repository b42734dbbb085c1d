/*
 * Turns the first purchase entry of a product into a list of the costumes it contains. OpenUnder
 * loads the window if needed and passes that entry to OnOpen, which clears the old rows, expands
 * the package into items and clones a template row for each costume, with its ability text where
 * the row has a place for it.
 */
#include "economy/shop/UIShopPackageDetail.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/enums/ShopEnums.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/InterBase.h"

DEFINE_TYPE(UIShopPackageItem);
DEFINE_TYPE(UIShopPackageDetail);

using namespace Zelqor;
using namespace Zelqor::Enum;

void UIShopPackageDetail::OpenUnder(InterBase& owner, Ref<UIShopPackageDetail>& popup, const Shared<_TABLE_SHOP>& tbl) {
    if (!tbl)
        return;
    if (!popup)
        popup = owner.LoadUI<UIShopPackageDetail>(fileName);
    if (popup)
        popup->OnOpen(tbl->Buy.Has(0) ? std::optional(tbl->Buy[0]) : std::nullopt);
}

void UIShopPackageDetail::OnOpen(const std::optional<_TABLE_SHOP::_Buy>& buy) {
    if (!buy)
        return;
    Object()->SetActive(true);
    // The template has to be inactive before the active children are destroyed, or it could be
    // removed with the old rows.
    basePackageItem->Object()->SetActive(false);
    const Ref<SceneObject> content = scrollRect->Content() ? scrollRect->Content()->Object() : scrollRect->Object();
    GameUtils::DestroyActiveChild(content);
    scrollRect->SetNormalizedPosition({0, 1});

    // Other purchase types leave this list empty, so the window is hidden again below.
    SharedList<ITEM_COUNT> items;
    if (buy->dwBuyType == SHOPBUYTYPE_DAILY_PACKAGE)
        items = TableHelper::GetDailyPackageItem(buy->dwBuyValue);
    else if (buy->dwBuyType == SHOPBUYTYPE_PACKAGE_MAIL)
        items = TableHelper::GetPackageItem(buy->dwBuyValue);
    bool any = false;
    for (const ITEM_COUNT& item : items) {
        if (item.Index == 0)
            continue;
        const auto row = TableManager::instance().mTableItem.Find(item.Index);
        if (!row || !EquipSlotTool::IsCostume(row->dwEquipItemType))
            continue;
        const Ref<UIShopPackageItem> line = Instantiate(basePackageItem, content);
        line->Object()->SetActive(true);
        line->Object()->SetName(std::to_string(item.Index));
        line->itemSlot->SetTableCount(item.Index, item.count);
        if (line->textAbility) {
            std::string lines;
            // Abilities without an order entry are skipped; the newline goes in ahead of every
            // line but the first.
            TableHelper::GetAbilityBuff(item.Index, [&lines](int32_t abilityID, double value) {
                if (const auto order = TableHelper::FindAbilityOrder(abilityID)) {
                    if (!lines.empty())
                        lines += '\n';
                    lines += order->AbilityName() + " " + order->GetString(value);
                }
            });
            line->textAbility->SetText(lines);
        }
        any = true;
    }
    // The window was activated before the rows were known, so a package without costumes has to
    // undo it.
    if (!any)
        Object()->SetActive(false);
}

void UIShopPackageDetail::OnClose() {
    Object()->SetActive(false);
}
