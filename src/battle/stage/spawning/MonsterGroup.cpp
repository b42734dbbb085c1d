/*
 * Runs one spawn point from filling to appearance. SetZoneMonster takes monsters from the
 * EntityManager and parks them out of reach. Once armed, OnFixedUpdate waits for the preceding
 * group to empty, counts down the delay and calls Spawn. The list holds waiting and living
 * monsters alike until DeleteMonster or Reset removes them, and that is what a following group
 * waits on.
 */
#include "battle/stage/spawning/MonsterGroup.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMonster.h"
#include "battle/camera/CameraManager.h"
#include "battle/sound/AudioManager.h"
#include "battle/stage/StageManager.h"
#include "engine/base/Random.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(MonsterGroup);

namespace {

/// Out of every attack's and every search's reach.
constexpr Vec3 kWaitingPlace{0, -1000, 0};

} // namespace

void MonsterGroup::Reset() {
    Object()->SetActive(false);
    Object()->SetPosition({});
    Object()->SetRotation({});
    radius = 1;
    zoneGroupID = 0;
    list.clear();
    step = Step::Idle;
}

void MonsterGroup::SetZoneGroup(const _TABLE_ZONEGROUP& group) {
    // The table's value is halved: an fradius of 6 scatters monsters up to 3 from the centre.
    radius = group.fradius * 0.5f;
    zoneGroupID = group.dwID;
    Object()->SetPosition({group.fCoordinateX, group.fCoordinateY, group.fCoordinateZ});
    Object()->SetEulerAngles({group.DirectX, group.DirectY, group.DirectZ});
    Object()->SetActive(true);
}

void MonsterGroup::SetZoneMonster(float seconds, int64_t monsterID, int32_t quantity) {
    step = Step::Idle;
    // Cleared here, so SetPrecedeGroup has to come after this call. Delay and sound belong to the
    // whole point: a second call replaces them for monsters already waiting too.
    precedeGroup = nullptr;
    delay = seconds;
    const auto creature = TableManager::instance().mTableCreature.Find(monsterID);
    spwanSound = creature ? creature->szSndAppear : std::string();
    if (!creature)
        return;

    // If no monster can be had, the loop ends early and the point keeps those it has so far.
    for (int32_t i = 0; i < quantity; ++i) {
        const Ref<EntityMonster> monster =
            EntityManager::instance()->GetMonster(creature->szMonsterLook, creature->dwType);
        if (!monster)
            return;
        monster->Object()->SetActive(false);
        monster->Object()->SetParent(Object());
        monster->Object()->SetPosition(kWaitingPlace);
        monster->SetTable(creature);
        monster->SetMonsterGroup(this);
        list.push_back(monster);
    }
}

void MonsterGroup::OnFixedUpdate() {
    // A point that starts counting here also counts this tick, so a delay of 0 spawns at once.
    if (step == Step::Armed && (!precedeGroup || precedeGroup->list.empty())) {
        step = Step::CountingDown;
        elapsedTime = 0;
    }
    if (step != Step::CountingDown)
        return;
    elapsedTime += StageManager::FixedDeltaTime();
    if (elapsedTime >= delay) {
        step = Step::Idle;
        Spawn();
    }
}

void MonsterGroup::Spawn() {
    const Vec3 centre = Object()->Position();
    if (CameraManager::Inst && !list.empty())
        AudioManager::instance()->PlayPosition(spwanSound, centre, CameraManager::Inst->Object()->Position());

    // Walking a copy keeps the loop valid if the list changes while monsters are initialised.
    for (const Ref<EntityMonster>& monster : std::vector(list)) {
        // Monsters from an earlier wave that have left State::None are already out, and must not
        // be moved back to the point.
        if (!monster || monster->currentState() != EntityMonster::State::None)
            continue;
        const Vec2 spot = Random::InUnitDisc() * radius;
        monster->Object()->SetPosition(centre + Vec3{spot.x, 0, spot.y});
        monster->Object()->SetLocalRotation({});
        monster->Object()->SetActive(true);
        monster->Init();
    }
}
