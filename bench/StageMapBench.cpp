#include "battle/hud/InterInGame.h"
#include "engine/render/Display.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "modes/stages/InterStage.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"

#include <chrono>

// The stage map.

namespace {

constexpr int kRepeats = 20;

/// The mid-game player at the hub, in the middle of a chapter of 50 stages.
void ShowHud() {
    UseVirtualTime();
    LoadSampleTables();
    GameData::Inst()->UpdateUserData(ReadSamplePlayer("mid-game"));
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    Display::Capture();
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

/// From the call up to the end of the first frame, with the window laid out and its drawing prepared.
FIGURE("stages.first_open_ms") {
    ShowHud();
    return Milliseconds([] {
        UGUIManager::Open<InterStage>();
        Loop::Step();
        UGUIManager::Inst()->GetCanvas()->Painted();
    });
}

/// Another chapter of 50 stages shown, up to the end of its frame: the best of several.
FIGURE("stages.chapter_ms") {
    ShowHud();
    const auto window = UGUIManager::Open<InterStage>();
    StepFrames(2);
    double best = 1e9;
    for (int i = 0; i < kRepeats; ++i) {
        const int32_t chapter = 1 + i % 2;
        best = std::min(best, Milliseconds([&] {
                            window->SetChapter(chapter, 0);
                            Loop::Step();
                            UGUIManager::Inst()->GetCanvas()->Painted();
                        }));
    }
    return best;
}

/// The stage map over the hub.
FIGURE("stages.draw_calls") {
    ShowHud();
    UGUIManager::Open<InterStage>();
    StepFrames(3);
    Display::Capture();
    const int calls = Display::DrawCalls();
    Display::Close();
    return calls;
}
