/*
 * Derives a listing's grouping key from its piece on first use, and formats the listing as text.
 */
#include "protocol/state/contents/AuctionData.h"

#include "tables/TableHelper.h"

namespace Zelqor::Struct {

int32_t _AUCTION_DATA::Key() const {
    // 0 means not yet worked out. Once the key is nonzero, a change of `figuredata` no longer
    // affects it.
    if (key == 0)
        key = TableHelper::GetAuctionKey(figuredata);
    return key;
}

std::string _AUCTION_DATA::ToString() const {
    return Format("{0}\n({1},{2})\n{3}", auctionid, serverid, playerid, ToInt(state));
}

} // namespace Zelqor::Struct
