#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/Prelude.h"
#include "protocol/enums/PartyEnums.h"
#include "protocol/state/contents/RaidData.h"

namespace Zelqor::Struct {

/// The client's own state of a raid party, filled by the raid pushes.
struct _RAID_INFO {
    uint32_t nPartyID = 0;
    uint32_t nZoneID = 0;
    Enum::eRAID_PARTY_STATE eState{};
    int32_t nMemberCount = 0;
    SharedList<Shared<_RAID_PLAYER_INFO>> MemberData;
    int32_t battleStep = 0;   ///< Attack starts seen so far.
    bool bAutoRaid = false;   ///< The lobby's switch for matching again by itself.
    float skillDownValue = 0; ///< Factor on skill damage.
    int32_t teamType = 0;     ///< The team chosen in the lobby.

    /// Null when the player is not in the party.
    Shared<_RAID_PLAYER_INFO> GetMemberInfo(uint32_t memberID) const;
    /// Starts a new tally, at an attack start.
    void InitCountDamage();
    /// Tallies one of the player's own hits and sends the report if `TallyDamage` yields one.
    void CountDamage(const BigNumber& damage);
    /// Adds a hit and, when more than a second has passed since the last report, gives the sum to report.
    /// There is no timer: what is left over waits for the next hit.
    std::optional<int64_t> TallyDamage(const BigNumber& damage);

private:
    BigNumber accrueDamage;
    DateTime sendDamage; ///< On the device's clock.
};

} // namespace Zelqor::Struct
