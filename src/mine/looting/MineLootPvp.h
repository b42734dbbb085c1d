#pragma once

#include "core/Mode.h"
#include "protocol/state/arcana/ArcanaData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class AsyncOperation;
class Camera;
class Entity;
class EntitySoldier;
class RenderTexture;

/// The raid's battle: the player's attack team against the target's defence team, in the scene "Plunder", drawn
/// into a texture that the battle window shows. The outcome is settled before the fight; the fight shows it.
class MineLootPvp : public Component {
public:
    /// 1 when the attackers won, 0 when the defenders did; and the target's player id.
    using Outcome = Callback<int32_t, uint32_t>;
    using SoldierAbility = Zelqor::Struct::_SOLDIER_DATA::_SOLDIER_ABILITY;

    NESTED_ENUM(State, None, Message, Ready, Fight, Battle, Result);
    enum class Team : int32_t { Defence, Attack };

    /// One side's soldiers, with each one's first special ability beside it. It owns the soldiers' objects.
    class SoldierGroupInfo {
    public:
        explicit SoldierGroupInfo(Team team) : team(team) {}

        /// An absent soldier is not added.
        void Add(const Ref<EntitySoldier>& soldier, const Shared<Zelqor::Struct::_SOLDIER_DATA>& data);
        void Remove(const Ref<EntitySoldier>& soldier);
        /// Destroys the soldiers that are still there.
        void Clear();
        /// The team's party abilities, then each soldier's stats.
        void CalculateAbility();
        /// Average damage, defence and maximum hit points; not-a-number for an empty team.
        std::array<double, 3> GetAbilityAverage() const;
        /// Damage and maximum hit points.
        void SetAbilityMultiply(double value);
        /// The present hit points, beyond the maximum too.
        void SetHpMultiply(double value);
        void Init();
        void Stop();
        int32_t Count() const { return static_cast<int32_t>(listSoldier.size()); }

        Team team;
        std::vector<Ref<EntitySoldier>> listSoldier;
        std::vector<Shared<SoldierAbility>> listData;
    };

    static constexpr std::string_view sceneName = "Plunder";
    /// The battle's length in seconds.
    static constexpr float kBattleTime = 60;

    /// The controller while its scene is loaded.
    static inline Ref<MineLootPvp> Inst;
    /// The last load and unload of the scene; they outlive the raid.
    static inline Shared<AsyncOperation> aoLoadScene;
    static inline Shared<AsyncOperation> aoUnloadScene;
    /// Whether the game connection is in play; the battle ends silently once it is not.
    static Delegate<bool()> isPlaying;

    /// Starts the battle against `data` and returns at once; `ret` hears the outcome once. With `stealth` the
    /// battle opens with the message of the failed stealth attack.
    static void LoadScene(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>& data, Outcome ret, bool stealth);
    /// Lets go of the scene, if it is loaded.
    static void UnloadScene();
    /// 1 when the attackers win. The winners are strengthened so that the fight shows it.
    static int32_t CompareAbility(SoldierGroupInfo& attack, SoldierGroupInfo& defence);

    /// Prepares one battle against `data`, whose outcome goes to `ret`.
    void Init(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>& data, Outcome ret, bool showMessage);
    /// The nearest soldier of the other side that can be hit, within 100 units.
    Ref<Entity> FindTarget(const Ref<EntitySoldier>& attacker);
    void SoldierDead(const Ref<EntitySoldier>& soldier);
    /// Seconds left of the fight.
    float GetRemainTime() const { return kBattleTime - elapsedTime; }
    /// Places one soldier on its side's line; null when the soldier is absent or its rows or look are missing.
    Ref<EntitySoldier> LoadSoldier(const Shared<Zelqor::Struct::_SOLDIER_DATA>& soldier, bool attack, int32_t index);

    State currentState() const { return mode ? mode->Get() : State::None; }
    /// Takes effect at the machine's next step.
    void SetcurrentState(State state);
    int32_t Result() const { return result; }
    const SoldierGroupInfo& GroupAttack() const { return groupAttack; }
    const SoldierGroupInfo& GroupDefence() const { return groupDefence; }
    const Shared<RenderTexture>& Texture() const { return renderTexture; }

    Outcome OnBattleEnd;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void Message_Init();
    void Ready_Init();
    void Fight_Init();
    void Battle_Init();
    void Battle_Proc();
    void Result_Init();

    void OnExit();
    void OnSkip();
    void OnShut();
    /// Closes the window and lets go of the scene, with no result.
    void Finish();
    /// Sets `state` after `delay` seconds, unless the battle has ended or another begun by then.
    void SetStateLater(State state, float delay);
    void CancelDelayed();
    SoldierGroupInfo& GroupOf(Team team) { return team == Team::Attack ? groupAttack : groupDefence; }

    Ref<Camera> battleCamera;
    Shared<RenderTexture> renderTexture;
    Ref<SceneObject> trAttackPosition;
    Ref<SceneObject> trDefencePosition;
    std::optional<Mode<MineLootPvp, State>> mode;
    Shared<Zelqor::Struct::_MINE_LOOTING_DATA> data;
    int32_t result = 0;
    SoldierGroupInfo groupAttack{Team::Attack};
    SoldierGroupInfo groupDefence{Team::Defence};
    float elapsedTime = 0;
    /// The pending delayed change of state.
    TaskHandle delayed;

    REFLECT(MineLootPvp, Component, FIELDS(battleCamera, trAttackPosition, trDefencePosition),
            OPTIONAL_FIELDS(renderTexture),
            OPERATIONS(Message_Init, Ready_Init, Fight_Init, Battle_Init, Battle_Proc, Result_Init));
};
