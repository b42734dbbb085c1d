// Which packages the popup of new goods offers, and the record of those offered, which need no window.

#include "economy/passes/InterPopupShop.h"
#include "economy/shop/InterShop.h"
#include "engine/json/Json.h"
#include "engine/os/files/Prefs.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"

namespace {

constexpr int32_t kPackage = 1;
constexpr int32_t kGrowthSupport = 2;

/// What the preference holds; a value that is no list of ids reads as none, and is written anew at the next offer.
std::vector<uint32_t> ReadSeenGoods() {
    const std::string stored = Prefs::GetString(InterPopupShop::SeenGoodsKey(), "[]");
    try {
        return Json::Read<std::vector<uint32_t>>(stored);
    } catch (const JsonError& error) {
        Log::Warning("The offered goods can't be read: {0}", error.what());
        return {};
    }
}

bool HasPurchase(const Zelqor::Struct::_USER_DATA& player, int32_t shopID) {
    return std::ranges::any_of(player.LimitShopData,
                               [&](const auto& record) { return record && record->nShopID == shopID; });
}

/// The first product, in the table's order, that names this one as the next.
Shared<_TABLE_SHOP> Predecessor(int32_t shopID) {
    for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values())
        if (row && row->dwNextShopID == shopID)
            return row;
    return {};
}

} // namespace

std::string InterPopupShop::SeenGoodsKey() {
    return GameData::PrefKey() + "SeenGoods";
}

void InterPopupShop::ForgetSeenGoods() {
    listSeenGoods.reset();
    listLimitGoods.clear();
}

bool InterPopupShop::IsLimitGoods(uint32_t id) {
    return std::ranges::find(listLimitGoods, id) != listLimitGoods.end();
}

std::vector<uint32_t> InterPopupShop::FindNewGoods() {
    // Read once a run, and again for another player logged in since, whose offers are their own.
    if (std::string key = SeenGoodsKey(); !listSeenGoods || key != seenGoodsKey) {
        listSeenGoods = ReadSeenGoods();
        seenGoodsKey = std::move(key);
    }
    listLimitGoods.clear();
    const StartupServices::Service* service = StartupServices::Current();
    const int32_t today = GameData::Inst()->GetToday();
    auto& shop = TableManager::instance().mTableShop;
    for (const Shared<_TABLE_SHOP>& tbl : shop.Values())
        if (tbl && (tbl->dwShopType == kPackage || tbl->dwShopType == kGrowthSupport) &&
            (tbl->dwLimit != 0 || tbl->dwLimitlevel != 0) && InterShop::ConditionShopItem(service, tbl, today))
            listLimitGoods.push_back(tbl->dwID);
    if (listLimitGoods.empty())
        return {};

    const auto& player = *GameData::Inst()->UserData();
    std::vector<uint32_t> found;
    for (const uint32_t id : listLimitGoods) {
        const Shared<_TABLE_SHOP> tbl = shop.TryGetValue(id);
        if (std::ranges::find(*listSeenGoods, id) != listSeenGoods->end() || !tbl ||
            tbl->GetLimitLock() != _TABLE_SHOP::kUnlocked || HasPurchase(player, static_cast<int32_t>(id)))
            continue;
        // A package that follows another is offered once the one before it is bought.
        const Shared<_TABLE_SHOP> before = Predecessor(static_cast<int32_t>(id));
        if (before && !HasPurchase(player, static_cast<int32_t>(before->dwID)))
            continue;
        found.push_back(id);
        listSeenGoods->push_back(id);
    }
    if (found.empty())
        return {};
    Prefs::SetString(SeenGoodsKey(), Json::Write(*listSeenGoods));
    Prefs::Save();
    return found;
}

const std::map<int32_t, std::vector<std::string_view>> InterPopupShop::dicTabName{
    {1000, {"UI_InGame_Shop", "UI_Shop_Package"}},
    {1011, {"UI_InGame_Shop", "UI_Shop_Package", "IG_string_szText_200"}},
    {1012, {"UI_InGame_Shop", "UI_Shop_Package", "IG_string_szText_201"}},
    {2000, {"UI_InGame_Shop", "UI_Shop_GrowthSupport"}},
    {3000, {"UI_InGame_Shop", "UI_Shop_Advertisement"}},
    {4000, {"UI_InGame_Shop", "UI_Shop_Costume"}},
    {4041, {"UI_InGame_Shop", "UI_Shop_Costume", "IG_string_szText_402"}},
    {4042, {"UI_InGame_Shop", "UI_Shop_Costume", "IG_string_szText_403"}},
    {4043, {"UI_InGame_Shop", "UI_Shop_Costume", "IG_string_szText_407"}},
    {5000, {"UI_InGame_Shop", "UI_Shop_Diamond"}},
    {6000, {"UI_InGame_Shop", "UI_Shop_Common"}},
    {7000, {"UI_InGame_Shop", "UI_Shop_Mileage"}},
};

std::vector<std::string_view> InterPopupShop::TabPath(const _TABLE_SHOP& tbl) {
    const int32_t kind = tbl.dwShopType * 1000;
    if (const auto exact = dicTabName.find(kind + tbl.dwShopGroup); exact != dicTabName.end())
        return exact->second;
    if (const auto general = dicTabName.find(kind); general != dicTabName.end())
        return general->second;
    return {};
}
