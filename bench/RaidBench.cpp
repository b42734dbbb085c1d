#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"
#include "modes/raid/InterRaidToast.h"
#include "protocol/state/contents/RaidInfo.h"
#include "support/Bench.h"
#include "support/BenchBattle.h"
#include "support/Frames.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/UGUIManager.h"

namespace {

using namespace Zelqor::Struct;

constexpr int32_t kMembers = 8;
constexpr int32_t kMonsters = 20;

void BeginBattle() {
    BeginBenchBattle();
    StageManager::Inst->tblZone = MakeShared<_TABLE_ZONE>(_TABLE_ZONE{.fBalance = {1e15, 1}});
    // Both sides have the UI root; only the overlay differs.
    UGUIManager::LoadManager();
    StepFrames();
}

/// A party of eight whose damage the server reports.
SharedList<Shared<_RAID_BATTLE_INFO>> MakeParty() {
    const auto raid = MakeShared<_RAID_INFO>();
    raid->nPartyID = 1;
    raid->MemberData = SharedList<Shared<_RAID_PLAYER_INFO>>::Make();
    auto report = SharedList<Shared<_RAID_BATTLE_INFO>>::Make();
    for (int32_t i = 1; i <= kMembers; ++i) {
        const auto member = MakeShared<_RAID_PLAYER_INFO>();
        member->nMemberID = static_cast<uint32_t>(i);
        member->szNickName = Format("Raider {0}", i);
        member->nProfileID = 1 + i % 3;
        member->nServerID = 1;
        raid->MemberData.Add(member);
        const auto entry = MakeShared<_RAID_BATTLE_INFO>();
        entry->nMemberID = member->nMemberID;
        report.Add(entry);
    }
    GameData::Inst()->SetRaidInfo(raid);
    return report;
}

} // namespace

FIGURE("raid.overlay_ratio") {
    BeginBattle();
    const auto party = MakeParty();
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    toast->Fight();
    int64_t round = 0;
    const auto report = [&] {
        ++round;
        // Totals only rise, as a fight's do: each member's hits vary, so that ranks change now and then.
        for (int32_t i = 0; i < party.Count(); ++i)
            party[i]->llDamage += 1000 + (round * (i + 1) * 7919) % 400;
        toast->UpdateBattleInfo(party);
    };
    // The fight goes on between the measurements and costs more as it goes, so the two are taken by turns and the
    // best of each is compared.
    double bare = std::numeric_limits<double>::infinity();
    double overlaid = bare;
    for (int turn = 0; turn < 4; ++turn) {
        toast->Object()->SetActive(false);
        bare = std::min(bare, SecondsPerBattleStep(kMonsters));
        toast->Object()->SetActive(true);
        overlaid = std::min(overlaid, SecondsPerBattleStep(kMonsters, report));
    }
    return overlaid / bare;
}
