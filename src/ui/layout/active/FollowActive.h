#pragma once

#include "engine/Prelude.h"

/// Moves its object to `follow`, and on by `offset`, each time that it is shown.
class FollowActive : public Component {
private:
    void OnEnable() override;

    Ref<SceneObject> follow;
    Vec3 offset;

    REFLECT(FollowActive, Component, FIELDS(offset), OPTIONAL_FIELDS(follow));
};
