#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class DropDown;
class Text;
class UIShopPackageDetail;
class UIShopView2;

/// The special offers: the products sold for a period, on one page, with the day the first of them ends. It is made at
/// each opening and destroyed at each closing.
class InterSpecialShop : public InterBase {
public:
    static constexpr int32_t shopType = 12;

    void OnOpen() override;
    void OnClose() override;
    /// Lists the page again with its end date: at the opening and when the partner tokens arrive.
    void UpdateTable();
    void OnStoreChanged(int32_t index);
    void OnProbabilityInfo();

    /// Whether any special offer is on sale; `shopCount` counts those with purchases left.
    static bool CheckSpecialShop(int32_t& shopCount);
    /// An offer on sale has purchases left.
    static bool BadgeSpecialShop(const BadgeManager::Arguments& arguments);
    /// The month and the day of an end period written yyyyMMdd; nothing for one that is no date.
    static std::optional<std::pair<int32_t, int32_t>> EndDate(int32_t period);

private:
    void OnCreate() override;
    void ShowEndDate(const Shared<_TABLE_SHOP>& tbl);
    void OpenPackageDetail(const Shared<_TABLE_SHOP>& tbl);

    Ref<UIShopView2> uiShopView;
    Ref<Text> textDate;
    Ref<SceneObject> goDate;
    Ref<SceneObject> btnProbabilityInfo;
    Ref<DropDown> dropdownStore;
    Ref<UIShopPackageDetail> uiShopPackageDetail;

    REFLECT(InterSpecialShop, InterBase, FIELDS(uiShopView, textDate, goDate, dropdownStore),
            OPTIONAL_FIELDS(btnProbabilityInfo), OPERATIONS(OnStoreChanged, OnProbabilityInfo, BadgeSpecialShop));
};
