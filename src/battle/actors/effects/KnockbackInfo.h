#pragma once

#include "engine/Prelude.h"

/// Pushes its object over the ground, along one of the stage's two curves.
class KnockbackInfo final : public Component {
public:
    /// Moves `power` units along the level part of `dir` in `time` seconds, from where the object is now.
    void SetKnockback(Vec3 dir, float power, float time, bool dead);
    void Cancel() { isKnockback = false; }
    bool IsKnockback() const { return isKnockback; }

private:
    void OnUpdate() override;

    float duration = 0;
    Vec3 position;
    /// The whole displacement.
    Vec3 direction;
    bool deadKnockback = false;
    float elapsedTime = 0;
    bool isKnockback = false;
};
