/*
 * Keeps the lists of actors and answers the range queries by which they find and hit each other. A
 * monster comes from the pool into `monsterList`, moves to `deadMonster` when it dies, and goes
 * back to the pool through MonsterDelete(); Clear() cuts this short for both lists. Both searches
 * rest on ForEachEnemy(), which reads only the live monsters and the players, so a dying monster
 * can't be found any more.
 */
#include "battle/actors/entities/EntityManager.h"

#include "battle/actors/Situation.h"
#include "battle/actors/entities/EntityConjurant.h"
#include "battle/actors/entities/EntityMonster.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/actors/entities/EntityPet.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/screens/UIEntity.h"
#include "battle/stage/spawning/PoolManager.h"
#include "core/assets/ResourceMngTemp.h"
#include "engine/resources/Resources.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"

namespace {

constexpr const char* kPlayerTemplate = "Datas/Character/Player";
constexpr const char* kOverheadTemplate = "Datas/UI/ScriptPrefab/UICanvas/UIEntity";
constexpr float kSearchRadius = 100;
constexpr float kRunAwayDistance = 100;

// Keeps an actor from being listed twice, which would make ForEachEnemy() visit it twice and an
// area attack hit it twice.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& actor) {
    if (std::ranges::find(list, actor) == list.end())
        list.push_back(actor);
}

/// Empty, with a line in the log, for a missing template.
Ref<SceneObject> InstantiateModel(const std::string& path, const Ref<SceneObject>& parent) {
    if (const Ref<SceneObject> model = PoolManager::instance()->Load(path))
        return model->Instantiate(parent);
    Log::WarningOnce(Format("There is no model \"{0}\"", path));
    return {};
}

} // namespace

// Players

void EntityManager::Initializations() {
    if (const Ref<SceneObject> model = ResourceMngTemp::Inst()->Load(kPlayerTemplate))
        myself = model->Instantiate(Object())->AddComponent<EntityMyself>();
}

Ref<EntityMyself> EntityManager::FindMyself() {
    const Ref<EntityManager> registry = Get();
    return registry ? registry->myself : nullptr;
}

void EntityManager::LoadPlayer(Callback<Ref<SceneObject>> ret) {
    // Holds on to the parent object instead of `this`, and tests it on arrival: if it is gone by
    // then, or the template is missing, `ret` is not called.
    ResourceMngTemp::Inst()->LoadAsync(kPlayerTemplate, [parent = Object(), ret](const Ref<SceneObject>& model) {
        if (parent && model)
            ret(model->Instantiate(parent));
    });
}

void EntityManager::AddPlayer(const Ref<EntityPlayer>& entity) {
    AddOnce(playerList, entity);
}

void EntityManager::DeletePlayer() {
    std::erase_if(playerList, [this](const Ref<EntityPlayer>& player) {
        if (player == myself)
            return false;
        if (player)
            player->Object()->Destroy();
        return true;
    });
}

void EntityManager::PlayerReady() {
    for (const Ref<EntityPlayer>& player : playerList)
        if (player)
            player->Ready();
}

// Monsters

Ref<EntityMonster> EntityManager::GetMonster(const std::string& file, int32_t type) {
    const Ref<EntityMonster> monster = PoolManager::instance()->PopMonster(file, type);
    if (monster)
        AddOnce(monsterList, monster);
    return monster;
}

void EntityManager::MonsterDie(const Ref<EntityMonster>& monster) {
    // The stage hears of the death while the monster is still in `monsterList`, so
    // GetMonsterCount() still includes it at that moment.
    if (StageManager::Inst)
        StageManager::Inst->MonsterDie(monster);
    if (std::erase(monsterList, monster) > 0)
        deadMonster.push_back(monster);
}

void EntityManager::MonsterDelete(const Ref<EntityMonster>& monster) {
    std::erase(deadMonster, monster);
    PoolManager::instance()->PushMonster(monster);
}

void EntityManager::Clear() {
    for (auto* list : {&monsterList, &deadMonster}) {
        // The exchange empties the member before the loop starts, so nothing that the calls below
        // set off can change the list being walked.
        for (const Ref<EntityMonster>& monster : std::exchange(*list, {})) {
            if (!monster)
                continue;
            monster->RemoveFromMonsterGroup();
            // The stage also clears the field as the game quits, when the pool may be gone.
            if (const Ref<PoolManager> pool = PoolManager::Get())
                pool->PushMonster(monster);
        }
    }
}

void EntityManager::MonsterRunAway(const Ref<SceneObject>& tr) {
    for (const Ref<EntityMonster>& monster : monsterList) {
        const Vec3 position = monster->Position();
        // The direction is flattened, so a difference in height doesn't matter. With `tr` at the
        // origin, a monster at (3, 5, 4) runs along (0.6, 0, 0.8) towards (63, 5, 84).
        monster->RunAway(position + (position - tr->Position()).WithY(0).Normalized() * kRunAwayDistance);
    }
}

// Targeting

void EntityManager::ForEachEnemy(const Ref<Entity>& attacker, auto visit) const {
    if (!Situation::InBattle())
        return;
    for (const Ref<EntityMonster>& monster : monsterList)
        if (monster && monster->IsAttackable())
            visit(*monster);
    if (!Situation::InPvp())
        return;
    for (const Ref<EntityPlayer>& player : playerList)
        if (player && player != attacker && player->IsAttackable())
            visit(*player);
}

Ref<Entity> EntityManager::FindTarget(const Ref<Entity>& attacker, const Ref<SceneObject>& transform) const {
    const Vec3 centre = transform->Position();
    // Distances are compared as squares, which spares the root. The comparison is strict: an enemy
    // at exactly 100 units is not found, and of two equally near the first visited wins.
    float best = kSearchRadius * kSearchRadius;
    Entity* nearest = nullptr;
    ForEachEnemy(attacker, [&](Entity& enemy) {
        if (const float squared = (enemy.Position() - centre).SqrLength(); squared < best) {
            best = squared;
            nearest = &enemy;
        }
    });
    return nearest;
}

void EntityManager::GetList(const Ref<Entity>& attacker, const Ref<SceneObject>& trans, float damageRange,
                            float damageAngle, std::vector<Ref<Entity>>& targetList, bool ignoreBehindAttacker) const {
    // Cleared ahead of the range test, so that a range of 0 gives an empty list and not the hits
    // of an earlier call.
    targetList.clear();
    if (damageRange == 0)
        return;
    const auto isBehindAttacker = [&](const Entity& enemy) {
        const Vec3 pivot = attacker->Position();
        // Negative when `trans` and the enemy lie on opposite sides of the attacker. With the
        // attacker at z = 0 and `trans` at z = 5, an enemy at z = -1 gives -5 and is dropped,
        // while one at z = 2 gives 10 and stays. If `trans` stands on the attacker, the product is
        // 0 and nobody is dropped.
        return Dot(pivot - trans->Position(), pivot - enemy.Position()) < 0;
    };
    ForEachEnemy(attacker, [&](Entity& enemy) {
        if (EnableTarget(*trans, enemy, damageRange, damageAngle) &&
            !(ignoreBehindAttacker && attacker && isBehindAttacker(enemy)))
            targetList.emplace_back(&enemy);
    });
}

bool EntityManager::EnableTarget(const SceneObject& attacker, const Entity& target, float damageRange,
                                 float damageAngle) {
    const Vec3 toTarget = target.Position() - attacker.Position();
    const float reach = target.body + damageRange;
    if (toTarget.SqrLength() > reach * reach)
        return false;
    // An angle of 90 takes in centres up to 45 degrees to either side. The body lengthens the
    // reach but does not widen the angle.
    const float half = damageAngle / 2;
    return half <= 0 || half >= 180 || Angle(attacker.Forward(), toTarget) <= half;
}

// Companions

void EntityManager::SummonPet(const SharedList<int32_t>& pets, const Ref<Entity>& summoner) {
    // Rebuilds the present deck from the slots of the pets, so that an unchanged one ends the call
    // early. With three slots, pet 7 in the first and pet 9 in the last give 7, 0, 9.
    std::array<int32_t, PetTuning::kSlots> layout{};
    for (const auto& [id, pet] : summonedPet)
        if (InRange(pet->index, layout.size()))
            layout[pet->index] = id;
    if (std::ranges::equal(pets, layout))
        return;

    std::erase_if(summonedPet, [&](const auto& entry) {
        const bool leaves = !pets.Contains(entry.first);
        if (leaves)
            entry.second->Object()->Destroy();
        return leaves;
    });
    for (int32_t index = 0; index < pets.Count(); ++index) {
        // A pet that stays is only told its new slot, so swapping two pets neither destroys nor
        // loads a model.
        if (const auto kept = summonedPet.find(pets[index]); kept != summonedPet.end())
            kept->second->SetFollowig(summoner, index);
        else if (pets[index] != 0)
            SummonPet(pets[index], index, summoner);
    }
}

void EntityManager::SummonPet(int32_t petID, int32_t index, const Ref<Entity>& summoner) {
    const Shared<_TABLE_ITEM> item = TableManager::instance().mTableItem.Find(petID);
    const Ref<SceneObject> model =
        item ? InstantiateModel(Format("Datas/Character/{0}", item->body_mesh), Object()) : nullptr;
    if (!model)
        return;
    model->SetLocalScale(Vec3::One() * petTuning.petScale);
    const Ref<EntityPet> pet = model->AddComponent<EntityPet>();
    pet->ChangeShadow();
    pet->id = petID;
    pet->SetFollowig(summoner, index);
    pet->SetFX(item->body_fx);
    // The map holds one pet for each item id, so a pet already out under this id is destroyed in
    // favour of the new one.
    if (const Ref<EntityPet> replaced = std::exchange(summonedPet[petID], pet))
        replaced->Object()->Destroy();
}

void EntityManager::HidePet(bool hide) {
    for (const auto& [id, pet] : summonedPet)
        pet->Object()->SetActive(!hide);
}

Ref<EntityConjurant> EntityManager::SummonConjurant(int64_t id) {
    const Shared<_TABLE_CREATURE> creature = TableManager::instance().mTableCreature.Find(id);
    const Ref<SceneObject> model =
        creature ? InstantiateModel(Format("Datas/Character/Monster_PF/{0}", creature->szMonsterLook), Object())
                 : nullptr;
    if (!model)
        return {};
    const Ref<EntityConjurant> conjurant = model->AddComponent<EntityConjurant>();
    conjurant->SetTable(creature);
    return conjurantList.emplace_back(conjurant);
}

void EntityManager::RemoveConjurant(const Ref<EntityConjurant>& conjurant) {
    std::erase(conjurantList, conjurant);
    conjurant->Object()->Destroy();
}

// Looks

Ref<UIEntity> EntityManager::GetUIEntity(const Ref<Entity>& entity) {
    // Loaded at the first use and then kept; after a failed load the next call tries again.
    if (!baseUIEntity)
        baseUIEntity = Resources::Load<UIEntity>(kOverheadTemplate);
    return baseUIEntity ? Instantiate(baseUIEntity, entity->Object()) : nullptr;
}

void EntityManager::UpdateShadow() {
    // Monsters aren't children of this object, so the search below would miss them.
    for (const Ref<EntityMonster>& monster : monsterList)
        monster->ChangeShadow();
    // Players, pets and conjurants.
    for (const Ref<Entity>& actor : GetComponentsInChildren<Entity>(Inactive::Include))
        actor->ChangeShadow();
}
