/*
 * Finds blessings in a player's growth data by id and patches a stored one in place; a null growth
 * record gives null or false.
 */
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/utilities/Search.h"

namespace Zelqor::Extensions_Packet {

using namespace Struct;

Shared<_BLESS_DATA> FindBless(const Shared<_GROWTH_DATA>& orig, uint32_t blessID) {
    return orig ? orig->Bless.Find(Having(&_BLESS_DATA::nBlessID, blessID)) : nullptr;
}

Shared<_BLESS_DATA> LastBless(const Shared<_GROWTH_DATA>& orig) {
    if (!orig)
        return {};
    Shared<_BLESS_DATA> last;
    // The highest id wins whatever the list order; null entries are skipped, and an empty list
    // leaves the result null.
    for (const auto& bless : orig->Bless)
        if (bless && (!last || bless->nBlessID > last->nBlessID))
            last = bless;
    return last;
}

bool UpdateBless(const Shared<_GROWTH_DATA>& orig, const Shared<_BLESS_DATA>& blessData) {
    const Shared<_BLESS_DATA> stored = blessData ? FindBless(orig, blessData->nBlessID) : nullptr;
    if (stored)
        stored->Copy(*blessData);
    return static_cast<bool>(stored);
}

} // namespace Zelqor::Extensions_Packet
