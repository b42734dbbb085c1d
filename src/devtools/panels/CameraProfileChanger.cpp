/*
 * Finds out which profile the camera starts with, then lets a button step through the list and
 * wrap at its end. The volume is looked up at each use, and without one neither the row nor
 * ChangeProfile does anything.
 */
#include "devtools/panels/CameraProfileChanger.h"

#include "engine/render/devgui/DevGui.h"
#include "engine/world/Camera.h"

DEFINE_TYPE(CameraProfileChanger);

void CameraProfileChanger::OnStart() {
    if (!camera)
        camera = GetComponent<Camera>();
    if (const Ref<PostEffects> volume = Volume()) {
        // Matched by name; with no match selectedProfile stays -1.
        const auto same = std::ranges::find(profiles, volume->profile.name, &PostProfile::name);
        if (same != profiles.end())
            selectedProfile = static_cast<int32_t>(same - profiles.begin());
    }
}

Ref<PostEffects> CameraProfileChanger::Volume() const {
    return camera ? camera->GetComponent<PostEffects>() : nullptr;
}

void CameraProfileChanger::OnGUIChangeProfile() {
    if (!Volume() || profiles.empty())
        return;
    // At -1 the button names profile 0, and a press applies it, as (-1 + 1) % 3 is 0. From 2 of
    // three profiles, 3 % 3 leads back to 0.
    const size_t shown = InRange(selectedProfile, profiles.size()) ? static_cast<size_t>(selectedProfile) : 0;
    DevGui::Row([&] {
        DevGui::Label("Camera Profile");
        if (DevGui::Button(profiles[shown].name))
            ChangeProfile(static_cast<int32_t>((static_cast<size_t>(selectedProfile + 1)) % profiles.size()));
    });
}

void CameraProfileChanger::ChangeProfile(int32_t index) {
    const Ref<PostEffects> volume = Volume();
    if (!volume || !InRange(index, profiles.size()))
        return;
    selectedProfile = index;
    volume->profile = profiles[static_cast<size_t>(index)];
}
