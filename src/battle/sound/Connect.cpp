/*
 * Connects the hooks of the interface, flow and options to the audio manager, which is looked up
 * at each call and not kept. Effects and volume changes do nothing when there is no manager.
 */
#include "battle/sound/Connect.h"

#include "battle/sound/AudioManager.h"
#include "flow/FlowHooks.h"
#include "flow/state/StateHooks.h"
#include "ui/UIHooks.h"

void ConnectSound() {
    UIHooks::playSoundEffect.Connect([](std::string_view id) { AudioManager::PlayEffect(id); });
    FlowHooks::playStartMusic.Connect([](std::string_view id) {
        if (const Ref<AudioManager> audio = AudioManager::instance())
            audio->PlayMusic(id);
    });
    // A manager that is created later reads the options itself.
    StateHooks::bgmVolumeChanged.Connect([](float volume) {
        // Get creates no manager just to change a volume.
        if (const Ref<AudioManager> audio = AudioManager::Get())
            audio->SetmusicVolume(volume);
    });
    StateHooks::effectVolumeChanged.Connect([](float volume) {
        if (const Ref<AudioManager> audio = AudioManager::Get())
            audio->SeteffectVolume(volume);
    });
}
