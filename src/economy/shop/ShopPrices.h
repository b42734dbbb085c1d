#pragma once

#include "tables/rows/items/ShopRows.h"

/// What a product costs and what the player holds to pay it, as every window that sells reckons them.
namespace ShopPrices {

/// The item that a price is paid in: its own item for an item price, else the currency's item; 0 for a video.
int32_t PriceItem(const _TABLE_SHOP::_Price& price);
/// What the player holds of a price item: the partner tokens for item 6, the pick power for 7, a currency's amount
/// for its item, and else the count in the bag.
int64_t Owned(int32_t itemID);
/// The purchases left in the product's period, never below 0; all of them without a record.
int32_t PurchasesLeft(const _TABLE_SHOP& tbl);
/// Whether the player bought the product in its period at all.
bool HasPurchase(const _TABLE_SHOP& tbl);
bool IsFree(const _TABLE_SHOP& tbl);

} // namespace ShopPrices
