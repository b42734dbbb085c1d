/*
 * Reckons prices, holdings and remaining purchases from the table row and the current user data.
 * Nothing is cached, so an answer changes as soon as a reply has updated that data. Without user
 * data, holdings are 0 and no purchase is on record.
 */
#include "economy/shop/ShopPrices.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/UIHooks.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

namespace ShopPrices {
namespace {

constexpr int32_t kPartnerTokenItem = 6;
constexpr int32_t kPickPowerItem = 7;

} // namespace

int32_t PriceItem(const _TABLE_SHOP::_Price& price) {
    if (price.dwPriceType == SHOPPRICETYPE_AD)
        return 0;
    if (price.dwPriceType == SHOPPRICETYPE_ITEM)
        return price.dwPriceItemID;
    return TableHelper::PointItem(price.dwPriceType);
}

// The two special items are tested first because their amounts come from elsewhere. An item that
// stands for no currency is looked up in the bag, where a missing entry counts as 0.
int64_t Owned(int32_t itemID) {
    const Ref<GameData> game = GameData::Get();
    if (!game || !game->UserData())
        return 0;
    const Shared<Struct::_USER_DATA>& player = game->UserData();
    if (itemID == kPartnerTokenItem)
        return UIHooks::partnerTokensHeld();
    if (itemID == kPickPowerItem)
        return Extensions_Packet::GetPickPower(player);
    if (const int32_t point = TableHelper::ItemPoint(itemID); point > 0)
        return player->llPoint.At(point);
    const auto item = Extensions_Struct::Find(player->ItemData, itemID);
    return item ? item->nCount : 0;
}

int32_t PurchasesLeft(const _TABLE_SHOP& tbl) {
    const Ref<GameData> game = GameData::Get();
    const auto record = game && game->UserData()
                            ? Extensions_Struct::Find(game->UserData()->LimitShopData, static_cast<int32_t>(tbl.dwID))
                            : nullptr;
    // Subtracted in 64 bits, then clamped: a limit of 5 with 7 recorded gives -2 and returns 0.
    const int64_t left = int64_t{tbl.dwTimeLimit_Count} - (record ? record->nCount : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

bool HasPurchase(const _TABLE_SHOP& tbl) {
    const Ref<GameData> game = GameData::Get();
    return game && game->UserData() &&
           Extensions_Struct::Find(game->UserData()->LimitShopData, static_cast<int32_t>(tbl.dwID));
}

bool IsFree(const _TABLE_SHOP& tbl) {
    return tbl.dwFreeType == 1;
}

} // namespace ShopPrices
