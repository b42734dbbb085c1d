#pragma once

#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "engine/base/Random.h"
#include "tables/rows/RowsFwd.h"

class Entity;
class FieldReward;

/// Strews the field with what monsters drop, and reuses it from zone to zone.
class FieldRewardManager : public SingletonBase<FieldRewardManager> {
public:
    /// Takes the zone's row of the drop table.
    void Init(int32_t id);
    /// Rolls for what the dead monster leaves.
    void AddFieldReward(const Ref<Entity>& entity);
    void Open();
    void Take(const Ref<Entity>& entity);
    void Clear();

private:
    /// The copies of one template.
    struct RewardInfo {
        /// Empty once the zone has had its share.
        Ref<SceneObject> GetReward();
        void Recall(int32_t idleWeight);

        Ref<SceneObject> parent;
        Ref<SceneObject> baseReward;
        /// How many were handed out in this zone.
        size_t index = 0;
        std::vector<Ref<SceneObject>> rewards{};
        int32_t skippedStage = 0;
    };

    void OnCreate() override;
    void Drop(const std::string& name, Vec3 position);

    Shared<_TABLE_DROPOBJECT> tblDropObject;
    std::vector<Ref<FieldReward>> fieldRewards;
    std::map<std::string, RewardInfo> listReward;
    RandomStream random;
};
