/*
 * Loads the battle scene, settles who wins and plays the fight that shows it. LoadScene starts a
 * coroutine that hands the raid to Inst->Init, which opens the window, builds both teams and lets
 * CompareAbility choose the winner. The mode then goes from Message or Ready through Fight and
 * Battle to Result, moved on by delayed changes, the battle clock, a skip or the loss of a team.
 * Result_Init reports the outcome, and Finish closes the window and unloads the scene. The static
 * load and unload operations are shared between raids, so that one raid waits for the scene of the
 * last to go.
 */
#include "mine/looting/MineLootPvp.h"

#include "battle/actors/entities/EntitySoldier.h"
#include "battle/stage/spawning/PoolManager.h"
#include "core/CoroutineAgent.h"
#include "engine/base/Random.h"
#include "engine/render/gl/Texture.h"
#include "engine/resources/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/navigation/WalkableArea.h"
#include "flow/state/GameData.h"
#include "mine/looting/InterMineLootPvp.h"
#include "net/SocketMng.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"

#include <cmath>
#include <limits>

DEFINE_TYPE(MineLootPvp);

using namespace Zelqor::Struct;

namespace {

using State = MineLootPvp::State;
using Team = MineLootPvp::Team;

constexpr int32_t kTextureWidth = 1080;
constexpr int32_t kTextureHeight = 600;
/// A party ability strengthens the whole team of the soldier who has it.
constexpr int32_t kPartyAbilityType = 3;
/// Party abilities to damage, defence and hit points, in that order.
constexpr std::array kPartyAbilities{230, 231, 232};
/// How much the winners and, at each of their losses, the survivors are strengthened.
constexpr double kWinnerFactor = 1.5;
/// Squared: 100 units.
constexpr float kTargetReach = 10000;
// How far from its place in the line a soldier may be moved to reach walkable ground.
constexpr float kGroundSearch = 10;
constexpr float kLineSpacing = 2;
constexpr float kMessageSeconds = 2;
constexpr float kReadySeconds = 1;
constexpr float kFightSeconds = 1;

// The default for isPlaying; having no connection counts as not playing.
bool InGameProcess() {
    const auto connection = Network::SocketMng::Get();
    return connection && connection->behaviorState() == Network::SocketMng::BehaviorState::GameProcess;
}

Ref<InterMineLootPvp> Window() {
    return UGUIManager::GetUI<InterMineLootPvp>();
}

/// The share of its strength that a team of `count` brings to bear.
double GetPenalty(int32_t count) {
    // These shares weigh the teams in CompareAbility, so a smaller team needs better averages to
    // win: two soldiers count for 0.4 of their strength and five for all of it. A count outside 1
    // to 5 weighs 0.
    switch (count) {
    case 1: return 0.2f;
    case 2: return 0.4f;
    case 3: return 0.55f;
    case 4: return 0.75f;
    case 5: return 1.0f;
    default: return 0;
    }
}

Task LoadRoutine(Shared<_MINE_LOOTING_DATA> data, MineLootPvp::Outcome ret, bool stealth) {
    // The old scene has to be gone first; otherwise Scene::Find below could still see it and the
    // load would be skipped.
    while (MineLootPvp::aoUnloadScene && !MineLootPvp::aoUnloadScene->IsDone())
        co_await NextFrame{};
    // An earlier raid's load is still under way: that one goes on, this one ends here.
    if (MineLootPvp::aoLoadScene && !MineLootPvp::aoLoadScene->IsDone())
        co_return;
    // A scene that is still loaded is used again, with the controller that is already in it.
    if (!Scene::Find(MineLootPvp::sceneName)) {
        const auto loading = SceneLoader::Load(std::string(MineLootPvp::sceneName), SceneLoader::Mode::Additive);
        MineLootPvp::aoLoadScene = loading;
        while (!loading->IsDone())
            co_await NextFrame{};
    }
    // Inst is set by the controller's OnCreate, so it tells whether the scene brought one.
    if (MineLootPvp::Inst) {
        MineLootPvp::Inst->Init(data, ret, stealth);
        co_return;
    }
    // With no controller there can be no fight: the outcome is drawn at random, reported, and
    // shown if there is a window, so the caller still gets its answer.
    const int32_t result = Random::Range(0, 2);
    ret(result, data ? data->PlayerID : 0);
    if (const Ref<InterMineLootPvp> window = Window()) {
        window->SetResult(result);
        window->SetState(InterMineLootPvp::State::Result);
    }
    MineLootPvp::UnloadScene();
}

} // namespace

Delegate<bool()> MineLootPvp::isPlaying = &InGameProcess;

// A team

void MineLootPvp::SoldierGroupInfo::Add(const Ref<EntitySoldier>& soldier, const Shared<_SOLDIER_DATA>& data) {
    if (!soldier)
        return;
    listSoldier.push_back(soldier);
    // Added even when it is null, because listData[i] must belong to listSoldier[i].
    listData.push_back(data ? data->SpeAbility.At(0) : nullptr);
}

void MineLootPvp::SoldierGroupInfo::Remove(const Ref<EntitySoldier>& soldier) {
    const auto found = std::ranges::find(listSoldier, soldier);
    if (found == listSoldier.end())
        return;
    // The ability goes first, while `found` still gives the index; erasing from listSoldier makes
    // that iterator invalid. The soldier's object is not destroyed here.
    listData.erase(listData.begin() + (found - listSoldier.begin()));
    listSoldier.erase(found);
}

void MineLootPvp::SoldierGroupInfo::Clear() {
    for (const Ref<EntitySoldier>& soldier : listSoldier)
        if (soldier)
            soldier->Object()->Destroy();
    listSoldier.clear();
    listData.clear();
}

// Works in two passes, since each soldier needs the sums of the whole team. Call it after the last
// Add, and before CompareAbility, which reads the resulting stats.
void MineLootPvp::SoldierGroupInfo::CalculateAbility() {
    std::array<int64_t, 3> sums{};
    for (const Shared<SoldierAbility>& ability : listData) {
        if (!ability || ability->nType != kPartyAbilityType)
            continue;
        // The place in kPartyAbilities is the place in `sums`: two soldiers with ability 231 and
        // counts 5 and 10 give sums[1] = 15. Too large a sum wraps round instead of being
        // undefined.
        if (const auto stat = std::ranges::find(kPartyAbilities, ability->nID); stat != kPartyAbilities.end())
            sums[stat - kPartyAbilities.begin()] = WrappingAdd(sums[stat - kPartyAbilities.begin()], ability->nCount);
        else
            Log::Error("Error Soldier Special Ability Type - id:{0}, type:{1}", ability->nID, ability->nType);
    }
    // Each soldier also gets its own ability, including those of other types that the sums passed
    // over. The cast relies on both Team enums numbering the sides alike.
    for (size_t i = 0; i < listSoldier.size(); ++i)
        if (listSoldier[i])
            listSoldier[i]->CalculateAbility(listData[i], sums, static_cast<EntitySoldier::Team>(team));
}

std::array<double, 3> MineLootPvp::SoldierGroupInfo::GetAbilityAverage() const {
    if (listSoldier.empty()) {
        // Dividing by a count of 0 is avoided, and the not-a-number values carry through the
        // arithmetic in CompareAbility.
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none, none};
    }
    std::array<double, 3> sums{};
    for (const Ref<EntitySoldier>& soldier : listSoldier) {
        if (!soldier)
            continue;
        sums[0] += static_cast<double>(soldier->damage);
        sums[1] += static_cast<double>(soldier->defence);
        sums[2] += static_cast<double>(soldier->maxHp());
    }
    for (double& sum : sums)
        sum /= Count();
    return sums;
}

void MineLootPvp::SoldierGroupInfo::SetAbilityMultiply(double value) {
    for (const Ref<EntitySoldier>& soldier : listSoldier) {
        if (!soldier)
            continue;
        // Defence is left alone, so the strengthened side hits harder and lasts longer but blocks
        // no better.
        soldier->damage *= value;
        soldier->SetmaxHp(soldier->maxHp() * value);
    }
}

void MineLootPvp::SoldierGroupInfo::SetHpMultiply(double value) {
    for (const Ref<EntitySoldier>& soldier : listSoldier)
        if (soldier)
            soldier->Sethp(soldier->hp() * value);
}

void MineLootPvp::SoldierGroupInfo::Init() {
    for (const Ref<EntitySoldier>& soldier : listSoldier)
        if (soldier)
            soldier->Init();
}

void MineLootPvp::SoldierGroupInfo::Stop() {
    for (const Ref<EntitySoldier>& soldier : listSoldier)
        if (soldier)
            soldier->Stop();
}

// The scene

void MineLootPvp::LoadScene(const Shared<_MINE_LOOTING_DATA>& data, Outcome ret, bool stealth) {
    CoroutineAgent::StartCoroutine(LoadRoutine(data, std::move(ret), stealth));
}

void MineLootPvp::UnloadScene() {
    // The operation is kept so that the next LoadRoutine can wait for it.
    if (Scene::Find(sceneName))
        aoUnloadScene = SceneLoader::Unload(sceneName);
}

// The outcome

int32_t MineLootPvp::CompareAbility(SoldierGroupInfo& attack, SoldierGroupInfo& defence) {
    const auto [attackDamage, attackDefence, attackHp] = attack.GetAbilityAverage();
    const auto [defenceDamage, defenceDefence, defenceHp] = defence.GetAbilityAverage();
    int32_t result = 0;
    // An empty team's averages are not numbers, and every comparison with them fails.
    const double onAttacker = defenceDamage - attackDefence;
    // What an average hit takes off after defence. At 0 or less a side cannot be hurt and wins;
    // the attackers are tested first, so they win when neither side can be hurt. Otherwise hit
    // points over damage gives the hits a side can bear, times its team share. With attackers at
    // 100 damage, 40 defence, 1000 hit points and 5 soldiers against 90, 50, 900 and 3: 1000 / 50
    // * 1 = 20 beats 900 / 50 * 0.55 = 9.9, so the result is 1. A tie goes to the defenders.
    const double onDefender = attackDamage - defenceDefence;
    if (onAttacker <= 0)
        result = 1;
    else if (onDefender <= 0)
        result = 0;
    else
        result =
            attackHp / onAttacker * GetPenalty(attack.Count()) > defenceHp / onDefender * GetPenalty(defence.Count())
                ? 1
                : 0;
    (result != 0 ? attack : defence).SetAbilityMultiply(kWinnerFactor);
    return result;
}

// The battle

void MineLootPvp::OnCreate() {
    Inst = this;
    // The mode is made here and not in the constructor, so the other methods test it before use.
    mode.emplace(this);
    mode->Set(State::None);
}

void MineLootPvp::OnDestroy() {
    // A newer controller may already have taken Inst; it must not be wiped by the older one's end.
    if (Inst == this)
        Inst = nullptr;
    CancelDelayed();
    groupAttack.Clear();
    groupDefence.Clear();
}

void MineLootPvp::Init(const Shared<_MINE_LOOTING_DATA>& target, Outcome ret, bool showMessage) {
    // A battle that was still waiting to move on has been replaced.
    CancelDelayed();
    // Made once and kept for later battles, unless one was already set on the component.
    if (!renderTexture)
        renderTexture = MakeShared<RenderTexture>(kTextureWidth, kTextureHeight);
    if (battleCamera)
        battleCamera->SetTarget(renderTexture);
    data = target;
    OnBattleEnd = std::move(ret);
    elapsedTime = 0;
    if (const Ref<InterMineLootPvp> window = Window())
        window->OnOpen(data, renderTexture, Bind(this, &MineLootPvp::OnExit), Bind(this, &MineLootPvp::OnSkip),
                       Bind(this, &MineLootPvp::OnShut), showMessage);
    // Entered anew even when the last battle stopped in the same state.
    if (mode)
        mode->Reset();
    SetcurrentState(showMessage ? State::Message : State::Ready);

    const auto& base = GameData::Inst()->ArcanaData();
    const Shared<_BARRACK_DATA> barrack = base ? base->Barrack : nullptr;
    if (!barrack)
        return;
    groupAttack.Clear();
    // `i` is also the place in the line, so an empty position leaves a gap instead of moving the
    // others up.
    for (int32_t i = 0; i < barrack->AttackEquip.Count(); ++i) {
        const Shared<_SOLDIER_DATA> soldier = barrack->FindSoldier(barrack->AttackEquip[i]);
        groupAttack.Add(LoadSoldier(soldier, true, i), soldier);
    }
    groupAttack.CalculateAbility();
    groupDefence.Clear();
    const int32_t defenders = data ? data->DefenceEquip.Count() : 0;
    for (int32_t i = 0; i < defenders; ++i) {
        const Shared<_SOLDIER_DATA> soldier = data->GetSoldier(i);
        groupDefence.Add(LoadSoldier(soldier, false, i), soldier);
    }
    groupDefence.CalculateAbility();
    // Both teams must be complete, with their abilities worked out, before they are compared.
    result = CompareAbility(groupAttack, groupDefence);
    if (const Ref<InterMineLootPvp> window = Window()) {
        // Counts the soldiers really placed, which can be fewer than the positions in the team.
        window->SetHp(true, groupAttack.Count());
        window->SetHp(false, groupDefence.Count());
    }
}

Ref<EntitySoldier> MineLootPvp::LoadSoldier(const Shared<_SOLDIER_DATA>& soldier, bool attack, int32_t index) {
    if (!soldier)
        return {};
    const auto ability = TableManager::instance().mTableArmyAbility.Find(soldier->AbilityID());
    const auto appearance = TableManager::instance().mTableArmyAppearance.Find(soldier->AppearanceID());
    if (!ability || !appearance)
        return {};
    const Ref<SceneObject> look = PoolManager::instance()->Load("Datas/Character/" + appearance->Army_mesh);
    const Ref<SceneObject> anchor = attack ? trAttackPosition : trDefencePosition;
    if (!look || !anchor)
        return {};

    const Ref<SceneObject> object = look->Instantiate(Object());
    const Ref<EntitySoldier> actor = object->GetOrAddComponent<EntitySoldier>();
    actor->SetTable(ability, appearance);
    actor->team = attack ? EntitySoldier::Team::Attack : EntitySoldier::Team::Defence;
    // The soldier asks this controller for its targets and reports its death to it; SoldierDead
    // depends on `team` being set above.
    actor->findOpponent = Bind(this, &MineLootPvp::FindTarget);
    actor->died = Bind(this, &MineLootPvp::SoldierDead);
    // Position 2 stands on the anchor: with a spacing of 2, positions 0 to 4 stand at -4, -2, 0, 2
    // and 4 along its own x axis.
    const Vec3 place = anchor->TransformPoint({kLineSpacing * static_cast<float>(index - 2), 0, 0});
    // Without walkable ground in reach, the soldier stands at the place worked out.
    object->SetPosition(WalkableArea::NearestPoint(place, kGroundSearch, Object()->GetScene()).value_or(place));
    object->SetRotation(anchor->Rotation());
    return actor;
}

Ref<Entity> MineLootPvp::FindTarget(const Ref<EntitySoldier>& attacker) {
    if (!attacker)
        return {};
    const SoldierGroupInfo& others = attacker->team == EntitySoldier::Team::Attack ? groupDefence : groupAttack;
    Ref<EntitySoldier> nearest;
    // Distances stay squared, which saves a root and keeps the order. The test is strict: a
    // soldier at exactly 100 units is out of reach, and of two equally near ones the first in the
    // list is kept.
    float best = kTargetReach;
    for (const Ref<EntitySoldier>& soldier : others.listSoldier) {
        if (!soldier || !soldier->IsAttackable())
            continue;
        const Vec3 apart = soldier->Object()->Position() - attacker->Object()->Position();
        if (const float distance = Dot(apart, apart); distance < best) {
            best = distance;
            nearest = soldier;
        }
    }
    return nearest;
}

void MineLootPvp::SoldierDead(const Ref<EntitySoldier>& soldier) {
    if (!soldier)
        return;
    const Team team = soldier->team == EntitySoldier::Team::Attack ? Team::Attack : Team::Defence;
    SoldierGroupInfo& group = GroupOf(team);
    // Removed before the count is read, so the window and the test for an empty team see the
    // survivors only.
    group.Remove(soldier);
    if (const Ref<InterMineLootPvp> window = Window())
        window->SetHp(team == Team::Attack, group.Count());
    if (group.Count() == 0) {
        // A team wiped out in the fight overrides what CompareAbility settled.
        result = team == Team::Attack ? 0 : 1;
        SetcurrentState(State::Result);
    }
    // The side that is to win grows stronger at each of its losses.
    if (team == (result != 0 ? Team::Attack : Team::Defence))
        group.SetHpMultiply(kWinnerFactor);
}

void MineLootPvp::SetcurrentState(State state) {
    if (mode)
        mode->Set(state);
}

void MineLootPvp::OnUpdate() {
    if (mode)
        mode->Proc();
    // Also true when only the window is left open. Finish closes it and sets None, so this does
    // not go on repeating.
    if (!isPlaying() && (currentState() != State::None || UGUIManager::IsOpened<InterMineLootPvp>()))
        Finish();
}

void MineLootPvp::SetStateLater(State state, float delay) {
    // One change waits at a time; a new one replaces the old.
    CancelDelayed();
    // The controller may be destroyed during the delay, hence the check of `self` inside.
    delayed = CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this), state] {
            if (self)
                self->SetcurrentState(state);
        },
        delay);
}

void MineLootPvp::CancelDelayed() {
    delayed.Stop();
    delayed = nullptr;
}

void MineLootPvp::Message_Init() {
    // The first of three timed steps: 2 seconds here, then 1 in Ready and 1 in Fight, so the
    // battle starts about 4 seconds after a message and 2 without one.
    SetStateLater(State::Ready, kMessageSeconds);
}

void MineLootPvp::Ready_Init() {
    if (const Ref<InterMineLootPvp> window = Window())
        window->SetState(InterMineLootPvp::State::Ready);
    SetStateLater(State::Fight, kReadySeconds);
}

void MineLootPvp::Fight_Init() {
    if (const Ref<InterMineLootPvp> window = Window())
        window->SetState(InterMineLootPvp::State::Fight);
    SetStateLater(State::Battle, kFightSeconds);
}

void MineLootPvp::Battle_Init() {
    if (const Ref<InterMineLootPvp> window = Window())
        window->SetState(InterMineLootPvp::State::Battle);
    // The soldiers are started here and not when loaded, so that they wait through the earlier
    // states.
    groupAttack.Init();
    groupDefence.Init();
    // CompareAbility gives 0 when either team is empty, so an empty defence is turned into a win
    // here. It is tested first, so two empty teams count as a win as well.
    if (groupDefence.Count() == 0) {
        result = 1;
        SetcurrentState(State::Result);
    } else if (groupAttack.Count() == 0) {
        result = 0;
        SetcurrentState(State::Result);
    }
}

void MineLootPvp::Battle_Proc() {
    // Time is added in this state only, so GetRemainTime stays at the full 60 seconds until the
    // battle begins. When it runs out, the result already settled stands.
    elapsedTime += Time::Delta();
    if (elapsedTime > kBattleTime)
        SetcurrentState(State::Result);
}

void MineLootPvp::Result_Init() {
    CancelDelayed();
    // A skip, the end of the time and a lost team all lead here, so `result` must be final before
    // the state is set.
    OnBattleEnd(result, data ? data->PlayerID : 0);
    if (const Ref<InterMineLootPvp> window = Window()) {
        window->SetState(InterMineLootPvp::State::Result);
        window->SetResult(result);
    }
    // The soldiers stop but stay in view behind the result; they are destroyed by the next Init or
    // with the controller.
    groupAttack.Stop();
    groupDefence.Stop();
}

void MineLootPvp::OnExit() {
    if (currentState() != State::Result)
        return;
    Finish();
}

void MineLootPvp::OnSkip() {
    // Skipping leaves `result` as it is, so the outcome settled beforehand is the one reported.
    if (currentState() == State::Battle)
        SetcurrentState(State::Result);
}

void MineLootPvp::OnShut() {
    // Runs after the window has closed. Before the result it is opened again through the base
    // class, which keeps its callbacks and contents, whereas the window's own OnOpen would need
    // them all anew.
    if (currentState() != State::Result)
        if (const Ref<InterMineLootPvp> window = Window())
            window->InterBase::OnOpen();
}

void MineLootPvp::Finish() {
    CancelDelayed();
    if (const Ref<InterMineLootPvp> window = Window()) {
        // Cleared before closing, or OnClose would run OnShut, which reopens the window in every
        // state but Result.
        window->Clear();
        window->OnClose();
    }
    SetcurrentState(State::None);
    UnloadScene();
}
