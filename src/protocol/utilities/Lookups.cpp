/*
 * Looks up a player's dungeon, contest, companion, mine, buff, shop and auction records by one id
 * field each. The lookups return the first match, and null or 0 when there is none. Two functions
 * do more than search: `FindSlotID()` builds an item out of a companion group, and `TempData()`
 * fills in an auction record.
 */
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/AuctionData.h"
#include "protocol/state/player/UserData.h"
#include "protocol/utilities/Search.h"

namespace Zelqor::Extensions_Struct {

using namespace Struct;

namespace {

constexpr int32_t kFirstAdvertBuff = 101;
constexpr int32_t kLastAdvertBuff = 104;

} // namespace

// Dungeons and contests

int32_t GetDungeonIndex(const User& orig, int32_t zoneType) {
    const auto choice = orig->DungeonData.Find(Having(&_DUNGEON_DATA::nType, zoneType));
    return choice ? choice->nDungeonID : 0;
}

// Keeps one record per zone type: a known type is overwritten and an unknown one appended, so
// `GetDungeonIndex()` finds the new id either way.
void UpdateDungeonIndex(const User& orig, int32_t zoneType, int32_t dungeonID) {
    if (const auto choice = orig->DungeonData.Find(Having(&_DUNGEON_DATA::nType, zoneType)))
        choice->nDungeonID = dungeonID;
    else
        orig->DungeonData.Add(MakeShared<_DUNGEON_DATA>(_DUNGEON_DATA{.nType = zoneType, .nDungeonID = dungeonID}));
}

Shared<_DUNGEONMASTER_PARTY_INFO> FindMemberID(const ListOf<_DUNGEONMASTER_PARTY_INFO>& orig, int32_t memberid) {
    return orig.Find(Having(&_DUNGEONMASTER_PARTY_INFO::memberid, memberid));
}

Shared<_DUNGEONMASTER_PARTY_INFO> FindMemberRanking(const ListOf<_DUNGEONMASTER_PARTY_INFO>& orig, int32_t ranking) {
    return orig.Find(Having(&_DUNGEONMASTER_PARTY_INFO::ranking, ranking));
}

Shared<_PVP_REWARD> GetPvpReward(const Shared<_PVP_DATA>& orig, uint32_t rewardID) {
    return orig ? orig->PvpReward.Find(Having(&_PVP_REWARD::nID, rewardID)) : nullptr;
}

// Companions, relics and the mine

Shared<_CONJURANT_INFO> Find(const ListOf<_BATTLE_CONJURANT_DATA>& orig, uint32_t itemID) {
    const auto isWanted = Having(&_CONJURANT_INFO::nItemID, static_cast<int32_t>(itemID));
    // Groups are searched in list order and null ones skipped; the first group that has the item
    // decides.
    for (const auto& group : orig)
        if (const auto conjurant = group ? group->BattleConjurant.Find(isWanted) : nullptr)
            return conjurant;
    return {};
}

// `slotID` is matched against the group's `nType`. Each call makes a new item, so setting its ids
// or level does not alter the group. A group without a first conjurant still gives an item, whose
// item id keeps its default; null means that there is no such group.
Item FindSlotID(const ListOf<_BATTLE_CONJURANT_DATA>& orig, int32_t slotID) {
    const auto group = orig.Find(Having(&_BATTLE_CONJURANT_DATA::nType, slotID));
    if (!group)
        return {};
    const Item item = MakeShared<_ITEM_DATA>();
    item->nSlotID = slotID;
    if (const auto first = group->BattleConjurant.At(0))
        item->nItemID = first->nItemID;
    item->nExpansionLevel = group->nExpansionLevel;
    item->RandomAbility = group->RandomAbility;
    return item;
}

Shared<_RELIC_CONVERT> Find(const ListOf<_RELIC_CONVERT>& orig, uint32_t nItemID) {
    return orig.Find(Having(&_RELIC_CONVERT::nItemID, static_cast<int32_t>(nItemID)));
}

Shared<_MINE_DATA> GetMine(const ListOf<_MINE_DATA>& orig, int32_t type) {
    return orig.Find(Having(&_MINE_DATA::eArcanamine, type));
}

Shared<_WORKSHOP_DATA> GetWorkshop(const ListOf<_WORKSHOP_DATA>& orig, int32_t type) {
    return orig.Find(Having(&_WORKSHOP_DATA::eArcanaWorkShop, type));
}

// Buffs, the shop and the auction

Shared<_BUFF_DATA> Find(const ListOf<_BUFF_DATA>& orig, int32_t buffID) {
    return orig.Find(Having(&_BUFF_DATA::nBuffID, buffID));
}

Shared<_LIMIT_COUNT> Find(const ListOf<_LIMIT_COUNT>& orig, int32_t buffID) {
    const bool isAdvertBuff = buffID >= kFirstAdvertBuff && buffID <= kLastAdvertBuff;
    // Buffs 101 to 104 map to limits 1 to 4, for example 103 - 101 + 1 = 3. Any other buff id,
    // such as 100 or 105, looks up limit 0.
    return orig.Find(Having(&_LIMIT_COUNT::nLimitID, isAdvertBuff ? buffID - kFirstAdvertBuff + 1 : 0));
}

Shared<_SHOP_DATA> Find(const ListOf<_SHOP_DATA>& orig, int32_t nShopID) {
    return orig.Find(Having(&_SHOP_DATA::nShopID, nShopID));
}

void TempData(const Shared<_AUCTION_DATA>& orig, const Item& itemData) {
    if (!orig->figuredata)
        orig->figuredata = MakeShared<_ITEM_DATA>();
    // The inventory is not told of this copy, and null `itemData` blanks the figure.
    CopyWithoutUpdate(orig->figuredata, itemData);
    // Read once, so that the id and the expiry rest on the same moment. The id is the local time
    // in whole seconds since the Unix epoch, so two calls within one second give the same id.
    const DateTime now = Time::LocalNow();
    orig->auctionid = static_cast<int32_t>((now - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
    orig->expiretime = now.AddHours(1);
}

DateTime GetDateTime(const Shared<_DATETIME>& orig) {
    DateTime moment;
    // A null record and one that does not convert both fall back to the server's current time.
    return orig && orig->TryDateTime(moment) ? moment : GameData::Inst()->GetServerDateTimeNow();
}

} // namespace Zelqor::Extensions_Struct
