/*
 * Puts the InterDungeonMaster window on the gallery's stage, bare or with a sample party. The
 * party goes in through a static setter before the window opens, and the view then calls a child
 * component of the open window directly. A view only leaves its window on the screen; the gallery
 * settles, checks and saves it afterwards.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "modes/master/InterDungeonMaster.h"
#include "modes/master/UIDungeonMasterRank.h"
#include "modes/master/UIDungeonMasterReward.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ContestRows.h"

using Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO;

namespace {

Shared<_DUNGEONMASTER_PARTY_INFO> Member(std::string_view name, int32_t id, int32_t ranking, int32_t oldRanking,
                                         uint32_t zone) {
    auto entry = MakeShared<_DUNGEONMASTER_PARTY_INFO>();
    entry->dungeonmasterpartyseqid = 41;
    entry->state = 2;
    entry->nickname = name;
    // Spreads the levels over 120 to 149 by id: 9001 gives 121 and 9003 gives 123.
    entry->level = 120 + id % 30;
    entry->memberid = id;
    entry->serverid = 1;
    entry->zoneid = zone;
    entry->ranking = ranking;
    entry->oldranking = oldRanking;
    entry->groupid = 1;
    entry->dungeonmasterlastability = {"1", "1", "1", "1", "1", "1"};
    return entry;
}

/// A full party of the team rule's four, in which the player stands third, up from fourth, and one member has not
/// played yet.
void SampleParty() {
    const auto& player = GameData::Inst()->UserData();
    InterDungeonMaster::PartyList party;
    // The numbers after the id are the rank now and the rank before, so Brann has climbed from
    // second to first and Cyra has dropped.
    party.Add(Member("Brann", 9001, 1, 2, 24003));
    party.Add(Member("Cyra", 9002, 2, 1, 24003));
    party.Add(Member(player->szNickName, static_cast<int32_t>(player->dwPlayerID), 3, 4, 24002));
    party.Add(Member("Dax", 9003, 0, 0, 0));
    // Has to equal the party id that Member() writes into each row, which ties the player to this
    // party.
    player->nDunGeonMasterPartyID = 41;
    InterDungeonMaster::SetPartyInfos(party);
}

} // namespace

GALLERY_OPENS(InterDungeonMaster) {
    UGUIManager::Open<InterDungeonMaster>();
}

GALLERY_VIEW(InterDungeonMaster_Party) {
    SampleParty();
    const auto window = UGUIManager::Open<InterDungeonMaster>();
    window->GetComponentInChildren<UIDungeonMasterRank>()->DrawList();
}

GALLERY_VIEW(InterDungeonMaster_Rewards) {
    SampleParty();
    const auto window = UGUIManager::Open<InterDungeonMaster>();
    const auto team = TableManager::instance().mTableRaid2TeamCreate.Find(1);
    // Inactive::Include lets the search find the reward panel while its object is still switched
    // off.
    window->GetComponentInChildren<UIDungeonMasterReward>(Inactive::Include)->OnOpen(team, 4);
}
