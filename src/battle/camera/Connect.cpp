/*
 * Passes changes of the player's options on to the camera rig, which each handler looks up when
 * called.
 */
#include "battle/camera/Connect.h"

#include "battle/camera/CameraManager.h"
#include "flow/state/StateHooks.h"
#include "flow/state/UserSetting.h"

void ConnectCamera() {
    StateHooks::qualityChanged.Connect([](int32_t quality) {
        if (CameraManager::Inst)
            CameraManager::Inst->SetQuality(quality);
    });
    // Reads the stored setting and not the number passed, so it must be stored beforehand.
    StateHooks::shadowChanged.Connect([](int32_t) {
        if (CameraManager::Inst)
            CameraManager::Inst->SetShadow(UserSetting::data.IsShadowCast());
    });
    StateHooks::effectChanged.Connect([](int32_t effect) {
        if (CameraManager::Inst)
            CameraManager::Inst->SetEffect(effect != 0);
    });
}
