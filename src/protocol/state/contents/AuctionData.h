#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Struct {

/// One listing of the auction, from the web API.
struct _AUCTION_DATA {
    int32_t auctionid = 0;
    int32_t serverid = 0; ///< The seller's.
    int32_t playerid = 0; ///< The seller's.
    int32_t price = 0;
    int32_t itemtype = 0;
    int32_t itemgrade = 0;
    Shared<_ITEM_DATA> figuredata; ///< The piece on sale.
    DateTime expiretime;
    Enum::eAUCTIONSTATE state{};
    Enum::eAUCTIONHISTORY historytype{}; ///< Set in history lists only.
    int32_t lastprice = 0;               ///< What the last such piece sold for.

    /// Listings of like pieces share a key. Worked out once.
    int32_t Key() const;
    std::string ToString() const;

    RECORD(_AUCTION_DATA, FIELDS(auctionid, serverid, playerid, price, itemtype, itemgrade, figuredata, expiretime,
                                 state, historytype, lastprice));

private:
    mutable int32_t key = 0;
};

} // namespace Zelqor::Struct
