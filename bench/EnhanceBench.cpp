#include "battle/hud/InterInGame.h"
#include "engine/render/Display.h"
#include "engine/widgets/Canvas.h"
#include "enhance/combine/UICombineFigure.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/popups/InterWait.h"

#include <chrono>

namespace {

constexpr int32_t kCombinedUnits = 1000;
/// Monster figures of the three grades that combine.
constexpr int32_t kFirstFigure = 160041;
constexpr int32_t kFigureGrades = 3;
constexpr int kReopenings = 10;

/// A thousand figures that the combine screen lists, each a piece of its own.
void FillFigures(Zelqor::Struct::_USER_DATA& player) {
    player.FigureData = Zelqor::Extensions_Struct::ItemList::Make();
    for (int32_t i = 0; i < kCombinedUnits; ++i) {
        const auto piece = MakeShared<Zelqor::Struct::_ITEM_DATA>();
        piece->nItemID = kFirstFigure + i % kFigureGrades * 10;
        piece->nCount = 1;
        piece->nSlotID = i + 1;
        piece->Safety();
        player.FigureData.Add(piece);
    }
}

Ref<InterInventory> ShowInventory() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    FillFigures(*player);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    const auto window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    Display::Capture();
    return window;
}

/// From the call up to the end of the first frame, with the screen laid out and its drawing prepared.
double MillisecondsToOpen(const Ref<InterInventory>& window, Ref<UICombineFigure>& screen) {
    const auto start = std::chrono::steady_clock::now();
    if (!screen)
        screen = window->LoadUI<UICombineFigure>(UICombineFigure::kTemplate);
    screen->OnOpen();
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("enhance.combine_first_open_ms") {
    const Ref<InterInventory> window = ShowInventory();
    Ref<UICombineFigure> screen;
    return MillisecondsToOpen(window, screen);
}

FIGURE("enhance.combine_reopen_ms") {
    const Ref<InterInventory> window = ShowInventory();
    Ref<UICombineFigure> screen;
    double best = MillisecondsToOpen(window, screen);
    for (int i = 0; i < kReopenings; ++i) {
        // Hidden as the close button hides it, without the inventory's refresh, which no server answers here.
        screen->Object()->SetActive(false);
        StepFrames();
        best = std::min(best, MillisecondsToOpen(window, screen));
    }
    return best;
}
