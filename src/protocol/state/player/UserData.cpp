/*
 * Handles guild changes and guild boss damage for the user.
 */
#include "protocol/state/player/UserData.h"

#include "core/GameUtils.h"

namespace Zelqor::Struct {

std::string _GUILD_ID::ToString() const {
    return std::to_string(nGuildID);
}

void _USER_DATA::SetnGuildID(int32_t value) {
    // Runs before guildID is stored, so code reached from here still finds the old id.
    if (value != guildID)
        guildMembershipChanged(value > 0);
    guildID = value;
}

double _USER_DATA::GuildBossDamage() const {
    return GameUtils::GetNumber(dbGuildBossDamage, nGuildBossUnit);
}

} // namespace Zelqor::Struct
