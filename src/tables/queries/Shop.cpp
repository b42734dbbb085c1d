/*
 * Answers shop queries: package contents, the price display, a sort key for products, and the
 * auras of a product. Products, packages and auras are looked up by id, and an unknown id gives an
 * empty result or leaves widgets and callbacks untouched.
 */
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/enums/ShopEnums.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/ShopRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;

SharedList<ITEM_COUNT> TableHelper::GetPackageItem(int32_t id) {
    const auto package = Tables().mTableShopPackage.Find(id);
    return package ? package->dwItem : nullptr;
}

SharedList<ITEM_COUNT> TableHelper::GetDailyPackageItem(int32_t id) {
    const auto package = Tables().mTableShopDailyPackage.Find(id);
    return package ? package->dwItem : nullptr;
}

void TableHelper::GetShopPriceInfo(int32_t shopID, int32_t /*nPaymentSelect*/, const Ref<Image>& icon,
                                   const Ref<Text>& text, const Ref<Button>& button) {
    const auto shop = Tables().mTableShop.Find(shopID);
    if (!shop || shop->Price.empty())
        return;
    const _TABLE_SHOP::_Price& price = shop->Price[0];
    // A price is either in a named item or in a point type, which PointItem turns into its item.
    // From here on, one id serves both the balance and the icon.
    const int32_t item = price.dwPriceType == SHOPPRICETYPE_ITEM ? price.dwPriceItemID : PointItem(price.dwPriceType);
    const bool affordable = OwnedPoint(item) >= price.dwPriceValue;
    const std::string digits = GameUtils::GetDigitNumber(price.dwPriceValue);
    if (icon)
        GameData::SetIcon(icon, ItemIconID(item));
    if (text)
        text->SetText(affordable ? digits : Format(R"(<color="red">{0}</color>)", digits));
    if (button)
        button->SetInteractable(affordable);
}

std::string TableHelper::GetShopSortName(const Shared<_TABLE_SHOP>& tbl, bool canBuyFirst) {
    if (!tbl)
        return {};
    // An event line-up outside the list falls back to entry 0.
    const int32_t lineUp =
        switchEventLineUp[InRange(tbl->dwEventLineUp, switchEventLineUp.size()) ? tbl->dwEventLineUp : 0];
    // The key is meant for comparison as text, so ids are padded: 42 becomes 000042 and sorts
    // before 000100. With canBuyFirst false, products that can't be bought come first. A limit of
    // 250 is cut to 2 and so shares its place with 200.
    return Format("{0}_{1}_{2}_{3:D6}_{4:D6}", tbl->IsCanBuy() == canBuyFirst ? 0 : 1, lineUp,
                  int64_t{SHOPLIMITTYPE_DAILY} - tbl->dwTimeLimitType, tbl->dwLimit / 100, tbl->dwID);
}

void TableHelper::GetShopBuffTable(int32_t shopID, const Callback<Shared<_TABLE_SHOP>>& actionShop,
                                   const Callback<Shared<_TABLE_AURA>>& actionAura) {
    const auto shop = Tables().mTableShop.Find(shopID);
    if (!shop)
        return;
    actionShop(shop);
    for (const int32_t buff : shop->dwBuff)
        if (const auto aura = Tables().mTableAura.Find(buff))
            actionAura(aura);
}

std::pair<Shared<_TABLE_SHOP>, Shared<_TABLE_AURA>> TableHelper::GetShopBuffTable(int32_t shopID) {
    const auto shop = Tables().mTableShop.Find(shopID);
    // Only the first buff is considered here, and the pair is filled completely or not at all.
    const auto aura = shop ? Tables().mTableAura.Find(shop->dwBuff.At(0)) : nullptr;
    if (!aura)
        return {};
    return {shop, aura};
}
