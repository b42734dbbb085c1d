#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"
#include "protocol/Forward.h"

/// What reply handlers do with points, passes, blesses and abilities. The definitions are in `utilities/`, by topic.
/// Main thread only.
namespace Zelqor::Extensions_Packet {

// Points. Every change queues the red dots that depend on it.

/// Takes over the server's amounts. `action` hears of the changes, by point type, if there are any.
void UpdatePoint(const Shared<Struct::_USER_DATA>& orig, const SharedList<int64_t>& point,
                 const Callback<const SharedList<int64_t>&>& action = {});
/// `action` hears of a change before it is stored. Only with one is the change entered in the reward record.
void UpdatePoint(const Shared<Struct::_USER_DATA>& orig, int32_t type, int64_t nPoint,
                 const Callback<int64_t>& action = {});
void CheckBadgePoint(int32_t point);
bool IsMaxLevel(const Shared<Struct::_USER_DATA>& orig);

void UpdateObtainableRuby(const Shared<Struct::_USER_DATA>& orig, int32_t maxRuby, int32_t gainRuby,
                          const Callback<>& ret = {});
/// The rubies that the client's own player can still collect.
int32_t GetPickPower(const Shared<Struct::_USER_DATA>& orig);

// Passes

Shared<Struct::_PASS_REWARD> Find(const SharedList<Shared<Struct::_PASS_DATA>>& orig, int32_t nPassID);
/// Sets each pass's `FirstIndex`: 100 + its first step to claim, else its first step still to earn, else -1.
/// `action` gets the shop id of the pass to show first.
void FirstTab(const SharedList<Shared<Struct::_PASS_DATA>>& orig, const Callback<int32_t>& action);
bool IsPassReward(const SharedList<Shared<Struct::_PASS_DATA>>& orig, int32_t nShopID, bool bPremium);

// Blesses

Shared<Struct::_BLESS_DATA> FindBless(const Shared<Struct::_GROWTH_DATA>& orig, uint32_t blessID);
/// The one with the highest id.
Shared<Struct::_BLESS_DATA> LastBless(const Shared<Struct::_GROWTH_DATA>& orig);
/// False when the player has no such bless.
bool UpdateBless(const Shared<Struct::_GROWTH_DATA>& orig, const Shared<Struct::_BLESS_DATA>& blessData);

// Final stats, by `eLASTABILITY`, from an array of abilities. An ability that the array lacks is 0.

std::array<BigNumber, 6> GetLastAbility(const SharedList<int64_t>& orig);
BigNumber GetLastAbility(const SharedList<int64_t>& orig, int32_t eLastAbility);

// Rewards and decks

/// The order in which rewards are shown: negative when `x` comes first.
int32_t CompareTo(const Shared<Packet::_REWARD_ITEM>& x, const Shared<Packet::_REWARD_ITEM>& y);
/// Copies as many elements as both have, and gives whether the arrays differed. Decks compare by identity.
bool Copy(const SharedList<int32_t>& orig, const SharedList<int32_t>& source);
bool Copy(const SharedList<Shared<Struct::_PET_DECK>>& orig, const SharedList<Shared<Struct::_PET_DECK>>& source);

} // namespace Zelqor::Extensions_Packet
