#pragma once

#include "battle/effects/CarriedEffect.h"

/// A pooled effect that plays on an actor until it is replaced or released. Its owner releases it when destroyed.
class WornEffect : private CarriedEffect {
public:
    /// Replaces the present effect. Position and scale are within the wearer.
    void Play(const std::string& name, const Ref<SceneObject>& wearer, Vec3 position = {}, float scale = 1);
    /// The same, unless `name` stands for none or is playing already.
    void Change(const std::string& name, const Ref<SceneObject>& wearer, Vec3 position = {});
    using CarriedEffect::Release;
};

/// The item table writes "no model" and "no effect" in two ways.
inline bool NamesAFile(std::string_view name) {
    return !name.empty() && name != "0";
}
