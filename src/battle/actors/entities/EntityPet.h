#pragma once

#include "battle/actors/effects/WornEffect.h"
#include "battle/actors/entities/Entity.h"
#include "core/Mode.h"

/// A companion that only decorates: it idles, wanders and runs back to its place beside its owner, the `target`.
class EntityPet : public Entity {
public:
    NESTED_ENUM(State, Init, Ready, Idle, Chase, Ramble);

    /// Takes slot `slot` of the owner's formation, and goes there at once.
    void SetFollowig(const Ref<Entity>& owner, int32_t slot);
    /// Where a slot lies from the owner, whichever way the owner faces.
    static Vec3 GetPosition(int32_t slot);
    /// Whether the owner has got too far away.
    bool CheckDistanceToTarget() const;
    /// "0" and the empty name keep the present effect.
    void SetFX(const std::string& fileFx);
    State currentState() const { return mode.Get(); }

    /// The slot, and the pet's item.
    int32_t index = 0;
    int32_t id = 0;

private:
    void OnCreate() override;
    void OnEnable() override { OnIdleEnd(); }
    void OnUpdate() override { mode.Proc(); }
    void OnDestroy() override { fxAura.Release(); }
    float ShadowScale() const override { return 0.9f; }
    void OnIdleEnd();

    void Init_Init();
    void Ready_Init();
    void Ready_Proc();
    void Idle_Init();
    void Chase_Init();
    void Chase_Proc();
    void Chase_Term();
    void Ramble_Init();
    void Ramble_Proc();
    void Ramble_Term();

    Mode<EntityPet, State> mode{this};
    /// Of standing or wandering.
    float remainTime = 0;
    WornEffect fxAura;

    REFLECT(EntityPet, Entity,
            OPERATIONS(Init_Init, Ready_Init, Ready_Proc, Idle_Init, Chase_Init, Chase_Proc, Chase_Term, Ramble_Init,
                       Ramble_Proc, Ramble_Term));
};
