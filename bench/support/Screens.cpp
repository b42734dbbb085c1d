/*
 * Brings up the HUD for a given player and times work done on top of it. The player's data is
 * stored before the UI manager loads, and frames are stepped in between so that each stage can
 * settle.
 */
#include "support/Screens.h"

#include "battle/hud/InterInGame.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"

#include <chrono>

void ShowOverHud(Shared<Zelqor::Struct::_USER_DATA> player) {
    GameData::Inst()->UpdateUserData(std::move(player));
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    InterWait::Show(false);
    StepFrames(2);
}

void ShowRichPlayerOverHud() {
    UseVirtualTime();
    LoadSampleTables();
    ShowOverHud(ReadSamplePlayer("rich"));
}

double MillisecondsToFrame(const std::function<void()>& work) {
    // Real time, even though the game itself runs on virtual time here.
    const auto start = std::chrono::steady_clock::now();
    work();
    Loop::Step();
    // Painting lies before the second reading, so its cost is part of the result.
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
