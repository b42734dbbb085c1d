#include "engine/base/Random.h"
#include "flow/state/GameData.h"
#include "modes/raid/InterRaidToast.h"
#include "protocol/state/contents/RaidInfo.h"
#include "support/BareStage.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SturdyPlayer.h"
#include "ui/panels/UGUIManager.h"

namespace {

using namespace Zelqor::Struct;

constexpr int32_t kMembers = 8;
constexpr int32_t kMonsters = 20;
constexpr std::array<int64_t, 4> kCreatures{101, 102, 103, 104};
constexpr float kSpawnRing = 13;

void BeginBattle() {
    SignInSturdyPlayer();
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    BareStage::Make();
    const Ref<EntityMyself> hero = BareStage::PlaceHero();
    hero->ResetSkillPreset(0);
    hero->Ready();
    StageManager::Inst->tblZone = MakeShared<_TABLE_ZONE>(_TABLE_ZONE{.fBalance = {1e15, 1}});
    // Both sides have the UI root; only the overlay differs.
    UGUIManager::LoadManager();
    StepFrames();
}

void FillField() {
    while (EntityManager::instance()->GetMonsterCount() < kMonsters) {
        const Vec3 spot = Quat::Euler(0, Random::Range(0.0f, 360.0f), 0) * Vec3(0, 0, kSpawnRing);
        BareStage::Spawn(kCreatures[Random::Range(0, static_cast<int32_t>(kCreatures.size()))], spot);
    }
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

/// Of one frame with one fixed step; with `report`, each frame also brings a damage report to the overlay.
double SecondsPerStep(const std::function<void()>& report) {
    constexpr int kSteps = 100;
    const auto fight = [&] {
        for (int step = 0; step < kSteps; ++step) {
            FillField();
            if (report)
                report();
            Loop::Step();
        }
    };
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        fight();
    return SecondsPerCall(fight) / kSteps;
}

} // namespace

FIGURE("raid.overlay_ratio") {
    BeginBattle();
    const double bare = SecondsPerStep({});
    const auto party = MakeParty();
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    toast->Fight();
    int64_t round = 0;
    const double overlaid = SecondsPerStep([&] {
        ++round;
        // Each report ranks the members anew.
        for (int32_t i = 0; i < party.Count(); ++i)
            party[i]->llDamage = (round * (i + 1) * 7919) % 100000;
        toast->UpdateBattleInfo(party);
    });
    return overlaid / bare;
}
