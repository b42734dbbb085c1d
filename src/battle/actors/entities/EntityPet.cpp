/*
 * Drives a pet through a small state machine that is advanced once per update. After a short
 * settling time it stands in Ready, from where a timer leads to an idle clip or a ramble and too
 * great a distance to the owner leads to a chase; all three come back to Ready. Distances, speeds
 * and durations come from the tuning that EntityManager holds for all pets.
 */
#include "battle/actors/entities/EntityPet.h"

#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/stage/StageManager.h"
#include "core/CoroutineAgent.h"
#include "engine/base/Random.h"

DEFINE_TYPE(EntityPet);

namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kArrivalDistance = 0.5f;
/// Keeps a flat effect clear of the ground.
constexpr Vec3 kEffectLift{0, 0.001f, 0};

/// Not the battle's stream, so that pets never change a battle.
RandomStream whims;

bool TossCoin() {
    return whims.Range(0.0f, 1.0f) > 0.5f;
}

const PetTuning& Tuning() {
    return EntityManager::instance()->petTuning;
}

} // namespace

void EntityPet::OnCreate() {
    Entity::OnCreate();
    Object()->SetTag("Pet");
    // Idle has no step of its own, so this call is its way out.
    entityBase->OnIdleEnd = Bind(this, &EntityPet::OnIdleEnd);
}

void EntityPet::SetFollowig(const Ref<Entity>& owner, int32_t slot) {
    target = owner;
    index = slot;
    if (owner)
        Object()->SetPosition(owner->Position() + GetPosition(slot));
}

Vec3 EntityPet::GetPosition(int32_t slot) {
    // An unknown slot gives no offset, which puts the pet on the owner's own spot.
    if (!InRange(slot, PetTuning::kSlots))
        return {};
    const PetTuning& tuning = Tuning();
    return Quat::AngleAxis(static_cast<float>(tuning.petPosition01[slot]), Vec3::Up()) *
           (Vec3::Right() * tuning.petPosition00[slot]);
}

bool EntityPet::CheckDistanceToTarget() const {
    return target && !IsTargetWithin(Tuning().petChaseDistance);
}

void EntityPet::SetFX(const std::string& fileFx) {
    fxAura.Change(fileFx, Object(), kEffectLift);
}

void EntityPet::Init_Init() {
    CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this)] {
            // The pet may be gone by the time the delay is over.
            if (self)
                self->mode.Set(State::Ready);
        },
        kSettleSeconds);
}

void EntityPet::Ready_Init() {
    remainTime = whims.Range(Tuning().petReadyMin, Tuning().petReadyMax);
}

void EntityPet::Ready_Proc() {
    remainTime -= StageManager::DeltaTime();
    // The timer is looked at first, so a pet whose time is up may start an idle clip although its
    // owner is far off; the chase then waits for the clip to end.
    if (remainTime < 0)
        mode.Set(TossCoin() ? State::Idle : State::Ramble);
    else if (CheckDistanceToTarget())
        mode.Set(State::Chase);
}

void EntityPet::Idle_Init() {
    entityBase->SetTrigger(TossCoin() ? "idle0" : "idle1");
}

void EntityPet::OnIdleEnd() {
    // This also runs when the object is enabled, to free a pet that was hidden in the middle of an
    // idle clip. Other states must not be cut short by it.
    if (currentState() == State::Idle)
        mode.Set(State::Ready);
}

void EntityPet::Chase_Init() {
    entityBase->SetDash(true);
}

void EntityPet::Chase_Proc() {
    if (!target) {
        // Without an owner the pet settles again, and from then on just idles and rambles.
        mode.Set(State::Init);
        return;
    }
    // Worked out anew each time, so that the pet follows an owner who keeps walking.
    const Vec3 place = target->Position() + GetPosition(index);
    if (Distance(Position(), place) < kArrivalDistance)
        mode.Set(State::Ready);
    else
        StepTowards(place, Tuning().petChaseSpeed * StageManager::DeltaTime());
}

void EntityPet::Chase_Term() {
    entityBase->SetDash(false);
}

void EntityPet::Ramble_Init() {
    entityBase->SetMove(true);
    remainTime = whims.Range(Tuning().petRambleMin, Tuning().petRambleMax);
    const Vec2 heading = whims.InUnitDisc();
    Object()->LookAt(Position() + Vec3(heading.x, 0, heading.y));
}

void EntityPet::Ramble_Proc() {
    const float delta = StageManager::DeltaTime();
    Object()->SetPosition(Position() + Object()->Forward() * (Tuning().petRambleSpeed * delta));
    remainTime -= delta;
    if (remainTime < 0)
        mode.Set(State::Ready);
    else if (CheckDistanceToTarget())
        mode.Set(State::Chase);
}

void EntityPet::Ramble_Term() {
    entityBase->SetMove(false);
}
