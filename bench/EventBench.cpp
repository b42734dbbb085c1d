#include "engine/render/Display.h"
#include "flow/startup/StartupServices.h"
#include "quests/events/InterEvent.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"
#include "ui/popups/InterWait.h"

#include <stdexcept>

/// The dice board over the HUD: its ring of cells, the die and the lap rewards, for the rich player, who has a die.
FIGURE("events.draw_calls") {
    ShowRichPlayerOverHud();
    StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
    const Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
    InterWait::Show(false);
    if (!window || !window->IsOpened())
        throw std::runtime_error("the sample player has no event running");
    window->OnTab(2);
    StepFrames(3);
    Display::Capture();
    return Display::DrawCalls();
}
