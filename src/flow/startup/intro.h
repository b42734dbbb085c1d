#pragma once

#include "engine/Prelude.h"

/// The first scene's start-up: sets the device up, fetches the start-up file and hands over to StateManager. There is
/// no game UI yet, so its failures are native dialogs in English.
class intro : public Component {
public:
    /// 0 to 3 stand for 360, 540, 720 and 1080 lines. Any other number is only remembered.
    static void ChangeResolution(int32_t resolution);

    static inline int32_t currentResolution = 2;

private:
    void OnStart() override;

    void Startup();
    void OnStartupFile(bool usable);
    /// False when the file names no control server for this build.
    bool StartupProc(int32_t serId);
    Task OnGotoLogin(float duration);

    int32_t frameRate = 30;

    REFLECT(intro, Component, FIELDS(frameRate));
};
