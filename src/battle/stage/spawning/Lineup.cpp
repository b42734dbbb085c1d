/*
 * Puts several players into one zone at points from the zone group table, each looking at the
 * point across. The own character already exists and just needs its Init, while the others are
 * loaded through a callback, given their data and initialised a frame later. For a raid, the
 * table's stats for the rank are filled in before that. IsOpponentDead goes by the EntityManager's
 * player list, so an opponent still loading does not count as dead.
 */
#include "battle/stage/spawning/Lineup.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/camera/CameraManager.h"
#include "core/CoroutineAgent.h"
#include "engine/base/StableSort.h"
#include "flow/state/GameData.h"
#include "modes/pvp/InterPVPToast.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ContestRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/UGUIManager.h"

namespace {

using Zelqor::Struct::_PLAYER_DATA;
using Zelqor::Struct::_RAID_INFO;
using Zelqor::Struct::_RAID_PLAYER_INFO;

constexpr uint32_t kOwnCorner = 190101;
constexpr uint32_t kOpponentCorner = 190111;
/// By rank. Each faces the one at the other end of the list.
constexpr std::array<uint32_t, 8> kRaidPlaces{200102, 200103, 200104, 200105, 200107, 200108, 200109, 200110};
constexpr int32_t kRaidZoom = 2;

Vec3 PointOf(uint32_t zoneGroup) {
    const auto group = TableManager::instance().mTableZoneGroup.Find(zoneGroup);
    // An unknown group gives the origin, not a failure.
    return group ? Vec3{group->fCoordinateX, group->fCoordinateY, group->fCoordinateZ} : Vec3{};
}

/// `opponent` for the arena's, whose overlay follows its health.
void LoadOtherPlayer(const Shared<_PLAYER_DATA>& data, Vec3 position, Vec3 lookAt, bool opponent = false) {
    EntityManager::instance()->LoadPlayer([=](Ref<SceneObject> model) {
        if (!model)
            return;
        const Ref<EntityPlayer> player = model->AddComponent<EntityPlayer>();
        player->SetData(data);
        if (opponent)
            if (const auto toast = UGUIManager::GetUI<InterPVPToast>())
                toast->SetTargetPlayer(player);
        CoroutineAgent::OnNextFrameRoutine([=] {
            // The player may be destroyed during the frame in between, so it is tested again
            // before Init.
            if (!player)
                return;
            player->Init(position, lookAt);
            player->UpdateAbility();
        });
    });
}

void LoadRaidPlayer(_RAID_INFO& raid, _RAID_PLAYER_INFO& playerInfo) {
    // Ranks outside 1 to 8 are clamped to keep the index valid: 0 counts as 1, and 12 as 8.
    const size_t rank = std::clamp<int64_t>(playerInfo.nRank, 1, kRaidPlaces.size());
    const Vec3 position = PointOf(kRaidPlaces[rank - 1]);
    // Mirrors the index: rank 1 stands at 200102 and looks at 200110, rank 3 stands at 200104 and
    // looks at 200108.
    const Vec3 lookAt = PointOf(kRaidPlaces[kRaidPlaces.size() - rank]);
    const auto stats = TableManager::instance().mTableRaidPlayer.Find(static_cast<uint32_t>(rank));

    if (std::cmp_not_equal(playerInfo.nMemberID, GameData::Inst()->UserData()->dwPlayerID)) {
        if (stats)
            stats->GetLastAbility(playerInfo.LastAbility);
        LoadOtherPlayer(playerInfo.GetPlayerData(), position, lookAt);
        return;
    }
    const Ref<EntityMyself> myself = EntityManager::instance()->Myself();
    // The stats have to be in place before Init. Without a row for the rank, the substitute
    // ability and the raid's skillDownValue stay as they were.
    if (stats) {
        stats->GetLastAbility(myself->SubstituteAbility);
        raid.skillDownValue = stats->fSkillDownValue;
    }
    myself->Init(position, lookAt);
}

} // namespace

void Lineup::PlaceDuellists() {
    const Vec3 own = PointOf(kOwnCorner);
    const Vec3 opposite = PointOf(kOpponentCorner);
    // Without a match or its target, the own character still takes its corner and faces the empty
    // one.
    if (const auto& match = GameData::Inst()->PvpInfo(); match && match->targetInfo)
        LoadOtherPlayer(match->targetInfo, opposite, own, /*opponent=*/true);
    EntityManager::instance()->Myself()->Init(own, opposite);
}

void Lineup::PlaceRaidParty() {
    if (const auto raid = GameData::Inst()->RaidInfo()) {
        // A copy is filtered and sorted, so the raid's own list keeps its order and its empty
        // slots.
        std::vector<Shared<_RAID_PLAYER_INFO>> members(raid->MemberData.begin(), raid->MemberData.end());
        std::erase(members, nullptr);
        StableSort(members, [](const auto& a, const auto& b) { return a->nRank < b->nRank; });
        for (const auto& member : members)
            LoadRaidPlayer(*raid, *member);
    }
    if (CameraManager::Inst)
        CameraManager::Inst->SetZoomIndex(kRaidZoom, true);
}

bool Lineup::IsOpponentDead() {
    return std::ranges::any_of(EntityManager::instance()->GetPlayerList(), [](const Ref<EntityPlayer>& player) {
        // The own character is left out, so its death does not end in a win. One dead player among
        // the others is enough.
        return player && !player->IsMyself() && player->IsDead();
    });
}
