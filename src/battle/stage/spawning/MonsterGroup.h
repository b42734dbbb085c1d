#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class EntityMonster;

/// A spawn point. It takes its monsters when a wave is set, keeps them hidden, and lets them appear around it when
/// their time has come.
class MonsterGroup : public Component {
public:
    /// Hides the point and makes it stand for no group.
    void Reset();
    void SetZoneGroup(const _TABLE_ZONEGROUP& group);
    uint32_t ZoneGroupID() const { return zoneGroupID; }

    /// Adds to the monsters that it has. They count as being on the field from now on.
    void SetZoneMonster(float seconds, int64_t monsterID, int32_t quantity);
    /// Its delay won't begin until that point's monsters are gone.
    void SetPrecedeGroup(const Ref<MonsterGroup>& group) { precedeGroup = group; }
    void Arm() { step = Step::Armed; }
    void DeleteMonster(const Ref<EntityMonster>& monster) { std::erase(list, monster); }

private:
    enum class Step : uint8_t { Idle, Armed, CountingDown };

    void OnFixedUpdate() override;
    void Spawn();

    float radius = 1;
    uint32_t zoneGroupID = 0;
    Ref<MonsterGroup> precedeGroup;
    std::string spwanSound;
    float delay = 0;
    std::vector<Ref<EntityMonster>> list;
    Step step = Step::Idle;
    float elapsedTime = 0;

    REFLECT(MonsterGroup, Component);
};
