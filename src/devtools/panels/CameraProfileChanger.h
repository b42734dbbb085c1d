#pragma once

#include "engine/Prelude.h"
#include "engine/world/PostEffects.h"

class Camera;

/// Steps a camera through post-processing profiles, to compare them on the same picture.
class CameraProfileChanger : public Component {
public:
    /// The row of the camera's post-processing panel: the profile in use, and a press for the next.
    void OnGUIChangeProfile();
    /// Gives the camera's volume a copy of that profile. Nothing for an index out of range.
    void ChangeProfile(int32_t index);

    int32_t SelectedProfile() const { return selectedProfile; }

    Ref<Camera> camera;
    std::vector<PostProfile> profiles;

private:
    void OnStart() override;
    Ref<PostEffects> Volume() const;

    int32_t selectedProfile = -1;

    REFLECT(CameraProfileChanger, Component, FIELDS(profiles), OPTIONAL_FIELDS(camera));
};
