#pragma once

#include "battle/actors/PetTuning.h"
#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

class Entity;
class EntityConjurant;
class EntityMonster;
class EntityMyself;
class EntityPet;
class EntityPlayer;
class UIEntity;

/// Knows every actor of the battle, and finds targets among them. Players, pets and conjurants are its children;
/// monsters belong to the pool and only pass through. Creating it creates the own character.
class EntityManager : public MonoSingleton<EntityManager> {
public:
    // Players

    const Ref<EntityMyself>& Myself() const { return myself; }
    void SetMyself(const Ref<EntityMyself>& value) { myself = value; }
    /// The own character if there is one yet. Unlike instance(), it creates nothing.
    static Ref<EntityMyself> FindMyself();
    /// Makes another character model in a later frame, for `ret` to add an EntityPlayer to.
    void LoadPlayer(Callback<Ref<SceneObject>> ret);
    void AddPlayer(const Ref<EntityPlayer>& entity);
    /// Destroys all but the own character.
    void DeletePlayer();
    void PlayerReady();
    const std::vector<Ref<EntityPlayer>>& GetPlayerList() const { return playerList; }

    // Monsters

    /// From the pool; empty if there is no such model.
    Ref<EntityMonster> GetMonster(const std::string& file, int32_t type);
    void MonsterDie(const Ref<EntityMonster>& monster);
    /// Its death has played out.
    void MonsterDelete(const Ref<EntityMonster>& monster);
    /// Gives every monster back to the pool.
    void Clear();
    /// Those alive.
    int32_t GetMonsterCount() const { return static_cast<int32_t>(monsterList.size()); }
    const std::vector<Ref<EntityMonster>>& GetMonsterList() const { return monsterList; }
    void MonsterRunAway(const Ref<SceneObject>& tr);

    // Targeting. Enemies are the monsters and, in PvP, the players other than `attacker`; outside battle, nobody.

    /// The enemy nearest to `transform`, within 100 units.
    Ref<Entity> FindTarget(const Ref<Entity>& attacker, const Ref<SceneObject>& transform) const;
    /// Fills `targetList` with the enemies in the sector before `trans`, if need be without those on the far side of
    /// the attacker.
    void GetList(const Ref<Entity>& attacker, const Ref<SceneObject>& trans, float damageRange, float damageAngle,
                 std::vector<Ref<Entity>>& targetList, bool ignoreBehindAttacker = false) const;
    /// Whether the target's body reaches into the sector before `attacker`. An angle of 0 or 360 is a full circle.
    static bool EnableTarget(const SceneObject& attacker, const Entity& target, float damageRange, float damageAngle);

    // Companions

    /// Brings the pets in line with a deck of item ids, 0 for an empty slot.
    void SummonPet(const SharedList<int32_t>& pets, const Ref<Entity>& summoner);
    void SummonPet(int32_t petID, int32_t index, const Ref<Entity>& summoner);
    void HidePet(bool hide);
    void OnGUIPetCustomize() { petTuning.OnGUIPetCustomize(); }
    /// By creature id; empty without a row or a model.
    Ref<EntityConjurant> SummonConjurant(int64_t id);
    void RemoveConjurant(const Ref<EntityConjurant>& conjurant);
    const std::vector<Ref<EntityConjurant>>& GetConjurantList() const { return conjurantList; }

    /// A new overhead bar on `entity`.
    Ref<UIEntity> GetUIEntity(const Ref<Entity>& entity);
    void UpdateShadow();

    PetTuning petTuning;

private:
    void Initializations() override;
    void ForEachEnemy(const Ref<Entity>& attacker, auto visit) const;

    std::vector<Ref<EntityMonster>> monsterList;
    std::vector<Ref<EntityMonster>> deadMonster;
    std::vector<Ref<EntityPlayer>> playerList;
    Ref<EntityMyself> myself;
    Ref<UIEntity> baseUIEntity;
    std::vector<Ref<EntityConjurant>> conjurantList;
    std::map<int32_t, Ref<EntityPet>> summonedPet;
};
