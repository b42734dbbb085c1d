#include "modes/master/InterDungeonMaster.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(InterDungeonMaster);

// The season's record

void InterDungeonMaster::Clear() {
    eState = Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_REGIST;
    nPartyMemberCount = 0;
    SetPartyInfos({});
    tblSchedule = nullptr;
    skillDownValue = 1;
    tblTeam = nullptr;
    tblRaid2Player = nullptr;
}

void InterDungeonMaster::SetPartyInfos(PartyList infos) {
    partyInfos = std::move(infos);
    MyPartyInfo = nullptr;
    if (!partyInfos)
        return;
    // The ranked first, by ranking; the unranked after them, in no particular order.
    const auto order = [](const auto& entry) {
        const int32_t ranking = entry ? entry->ranking : 0;
        return ranking > 0 ? std::pair{0, ranking} : std::pair{1, 0};
    };
    std::ranges::sort(partyInfos, std::less{}, order);
    if (const auto& player = GameData::Inst()->UserData())
        MyPartyInfo = Zelqor::Extensions_Struct::FindMemberID(partyInfos, static_cast<int32_t>(player->dwPlayerID));
}

bool InterDungeonMaster::BadgeStateChange(const BadgeManager::Arguments&) {
    return false;
}
