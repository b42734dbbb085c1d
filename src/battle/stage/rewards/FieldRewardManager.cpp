/*
 * Rolls for drops at an entity's position and passes the resulting chests on to be opened and
 * taken. The objects come from pools, one for each name, which grow on demand. Init selects the
 * row to roll from, and without a row nothing drops. Clear ends a round: it forgets the chests and
 * makes the copies available again.
 */
#include "battle/stage/rewards/FieldRewardManager.h"

#include "battle/actors/entities/Entity.h"
#include "battle/stage/rewards/FieldReward.h"
#include "core/assets/ResourceMngTemp.h"
#include "flow/state/GameData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/LootRows.h"

namespace {

constexpr size_t kMostOfOneKind = 10;
/// A kind that no zone has dropped for so long gives its copies back. Field zones count twice.
constexpr int32_t kIdleLimit = 10;

} // namespace

void FieldRewardManager::OnCreate() {
    const Ref<SceneObject> parent = SceneObject::Create("Reward", Object());
    for (const auto& row : TableManager::instance().mTableDropObject.Values()) {
        for (const std::string& name : row->szDropObject) {
            // Rows may share a name, which is loaded once. A name that fails to load gets no
            // entry, and Drop then ignores it.
            if (name.empty() || listReward.contains(name))
                continue;
            if (const Ref<SceneObject> original = ResourceMngTemp::Inst()->Load("Datas/Character/NPC_PF/" + name))
                listReward[name] = {.parent = parent, .baseReward = original};
        }
    }
}

void FieldRewardManager::Init(int32_t id) {
    tblDropObject = TableManager::instance().mTableDropObject.Find(id);
}

void FieldRewardManager::AddFieldReward(const Ref<Entity>& entity) {
    if (!tblDropObject || !entity)
        return;
    const SharedList<std::string>& names = tblDropObject->szDropObject;
    const auto count = static_cast<int32_t>(names.size());
    // The roll reaches one past the last name, which drops nothing.
    for (int32_t i = 0; i < tblDropObject->dwMaxDropCount; ++i)
        Drop(names.At(random.Range(0, count + 1)), entity->Position());
}

void FieldRewardManager::Drop(const std::string& name, Vec3 position) {
    const auto kind = listReward.find(name);
    const Ref<SceneObject> object = kind != listReward.end() ? kind->second.GetReward() : Ref<SceneObject>();
    if (!object)
        return;
    // Scatters the drop up to one unit sideways and keeps the height.
    const Vec2 spot = random.InUnitDisc();
    object->SetPosition(position + Vec3{spot.x, 0, spot.y});
    object->SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
    // Other objects just lie there until Clear recalls them with the rest of their pool.
    if (const auto chest = object->GetComponent<FieldReward>(); chest && object->Tag() == "Chest") {
        chest->Init();
        fieldRewards.push_back(chest);
    }
}

void FieldRewardManager::Open() {
    for (const Ref<FieldReward>& chest : fieldRewards)
        chest->Open();
}

void FieldRewardManager::Take(const Ref<Entity>& entity) {
    for (const Ref<FieldReward>& chest : fieldRewards)
        chest->Take(entity->Object());
}

void FieldRewardManager::Clear() {
    fieldRewards.clear();
    const bool inField = GameData::Get() && GameData::Get()->zoneType == Zelqor::Enum::ZONETYPE_FIELD;
    for (auto& [name, kind] : listReward)
        kind.Recall(inField ? 2 : 1);
}

// index counts the copies in use, which are the first ones in rewards. An eleventh request gets an
// empty reference, and Drop gives up.
Ref<SceneObject> FieldRewardManager::RewardInfo::GetReward() {
    if (index >= kMostOfOneKind)
        return {};
    if (index == rewards.size())
        rewards.push_back(baseReward->Instantiate(parent));
    rewards[index]->SetActive(true);
    return rewards[index++];
}

void FieldRewardManager::RewardInfo::Recall(int32_t idleWeight) {
    // Any use since the last recall restarts the idle count. Unused copies go after five recalls
    // in the field, at 2 each, or ten elsewhere.
    if (std::exchange(index, 0) > 0)
        skippedStage = 0;
    else if (!rewards.empty())
        skippedStage += idleWeight;

    for (const Ref<SceneObject>& reward : rewards)
        GameUtils::SetActive(reward, false);
    if (skippedStage < kIdleLimit)
        return;
    // The list is emptied along with the copies, so it matches index at 0 and the next request
    // instantiates afresh.
    for (const Ref<SceneObject>& reward : std::exchange(rewards, {}))
        reward->Destroy();
    skippedStage = 0;
}
