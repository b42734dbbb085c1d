#pragma once

#include "engine/Prelude.h"

class FxObject;

/// A pooled effect that travels with an object in its template's own pose. Its owner releases it when destroyed.
class CarriedEffect {
public:
    /// Replaces the present effect. A name that the pool can't supply leaves none.
    void Play(const std::string& name, const Ref<SceneObject>& carrier);
    void Release();
    void ReleaseIfLooping();

    bool IsHeld() const { return static_cast<bool>(effect); }
    /// Whether it is a one-shot that has not ended.
    bool IsPlayingOut() const;

protected:
    /// Replaces the present effect with one that is not posed or playing yet. Gives whether there is one.
    bool Attach(const std::string& name, const Ref<SceneObject>& carrier);

    Ref<FxObject> effect;
};
