#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class Entity;

/// A buff or debuff that runs out, on a child object of the actor that bears it.
class Aura : public Component {
public:
    /// Crowd control. Only a blackout has an effect: it stops the bearer and keeps it idle.
    enum class CC : int32_t { NONE = 0, BLACKOUT = 1, NUM = 9 };

    void Init(Shared<_TABLE_AURA> tbl, const Ref<Entity>& entity);
    /// The same aura has landed again.
    void Combine();

    uint32_t GetID() const;
    CC GetCC() const;

private:
    void OnFixedUpdate() override;
    void StepPeriodicEffect(float delta);

    Shared<_TABLE_AURA> tblAura;
    Ref<Entity> owner;
    float remainTime = 0;
    /// Until the next periodic effect; 0 when there is none.
    float invokeTime = 0;
};
