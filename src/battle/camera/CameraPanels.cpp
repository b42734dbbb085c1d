// The developer panels of CameraManager.

#include "battle/actors/entities/Entity.h"
#include "battle/camera/CameraManager.h"
#include "devtools/panels/CameraProfileChanger.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/world/Camera.h"
#include "engine/world/PostEffects.h"

namespace {

constexpr float kStrongestBloom = 10;

void PositionLabel(std::string_view name, Vec3 position) {
    DevGui::Label(Format("{3} - x:{0:0.0}, y:{1:0.0}, z:{2:0.0}", position.x, position.y, position.z, name));
}

void SteppedSlider(const std::string& label, float& value, float max, float stepsPerUnit) {
    DevGui::Label(Format("{0}{1}", label, value));
    // Rounds only when the slider reports a change, so a value set elsewhere is left as it is.
    // With 10 steps per unit, 2.46 becomes 2.5.
    if (DevGui::Slider("##" + label, value, 0, max))
        value = static_cast<float>(RoundToInt(value * stepsPerUnit)) / stepsPerUnit;
}

void AntiAliasingRow(Camera& camera) {
    using AA = CameraManager::AA;
    // The mode is cast between two enums by number, so AA must list its names in the order of the
    // camera's own modes.
    const int32_t mode = ToInt(camera.AntiAliasingMode());
    DevGui::Row([&] {
        DevGui::Label("Anti-aliasing");
        if (DevGui::Button(EnumName(static_cast<AA>(mode))))
            camera.SetAntiAliasingMode(static_cast<Camera::AntiAliasing>((mode + 1) % ToInt(AA::MAX)));
    });
}

void VolumeControls(PostEffects& volume) {
    SteppedSlider("Volume Weight:", volume.weight, 1, 100);
    PostProfile& profile = volume.profile;
    // SetQuality writes the same flag, so a later change of the quality option replaces what is
    // chosen here.
    DevGui::Toggle("Depth Of Field", profile.depthOfField);
    DevGui::Toggle("Bloom", profile.bloom);
    if (profile.bloom)
        SteppedSlider("Intensity:", profile.bloomIntensity, kStrongestBloom, 10);
    DevGui::Toggle("Vignette", profile.vignette);
    DevGui::Toggle("Color Lookup", profile.colorLookup);
}

void PostProcessControls(Camera& camera) {
    if (bool shadows = camera.RendersShadows(); DevGui::Toggle("Render Shadows", shadows))
        camera.SetRendersShadows(shadows);
    DevGui::Row([&] {
        DevGui::Label("Post Process");
        if (DevGui::Button(camera.PostProcessing() ? "On" : "Off"))
            camera.SetPostProcessing(!camera.PostProcessing());
    });
    // Asked again after the button, so switching it off hides the controls below in the same pass.
    if (!camera.PostProcessing())
        return;
    AntiAliasingRow(camera);
    if (const Ref<PostEffects> volume = camera.GetComponent<PostEffects>())
        VolumeControls(*volume);
    if (const Ref<CameraProfileChanger> changer = camera.GetComponent<CameraProfileChanger>())
        changer->OnGUIChangeProfile();
}

} // namespace

void CameraManager::OnGUICameraControll() {
    const auto zoomButton = [this](const std::string& text, int32_t index) {
        // The button comes first in the condition so that it is drawn even when a press would do
        // nothing. The range check is needed because SetZoomIndex turns -1 into the default, and
        // zooming in from the nearest pose would move the camera out.
        if (DevGui::Button(text) && zoom == ZOOM::NONE && InRange(index, cameraSet.size()))
            SetZoomIndex(index, false);
    };
    DevGui::Box([&] {
        DevGui::Label("Camera Controll");
        DevGui::Row([&] {
            zoomButton("Zoom In", zoomIndex - 1);
            // A press on the button above has already set zoom to CHANGE, so this one can't act in
            // the same pass.
            zoomButton("Zoom Out", zoomIndex + 1);
            DevGui::Label(EnumName(zoom));
        });
        DevGui::Toggle("Hit Shake", shakeEnable);
    });
}

void CameraManager::OnGUICameraMove() {
    DevGui::Box([this] {
        DevGui::Toggle("camera rotate", cameraMove);
        // DragRotation reads the rig's angles at each press, so the next drag starts from the
        // reset pose.
        if (DevGui::Button("reset camera rotation"))
            Object()->SetRotation(Quat::Identity());
        PositionLabel("Camera Manager", Object()->Position());
        if (sceneCamera)
            PositionLabel("Scene Camera", sceneCamera->Object()->Position());
        if (followEntity)
            PositionLabel("Player", followEntity->Position());
        DevGui::Label(Format("Camera Border - x min:{0:0.0}, x max:{1:0.0}, y min:{2:0.0}, y max:{3:0.0}",
                             cameraBorder.x, cameraBorder.XMax(), cameraBorder.y, cameraBorder.YMax()));
    });
}

void CameraManager::OnGUIPostProcess() {
    if (sceneCamera)
        DevGui::Box([this] { PostProcessControls(*sceneCamera); });
}
