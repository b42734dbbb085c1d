#include "flow/state/StateHooks.h"
#include "net/PushHooks.h"
#include "quests/events/InterEvent.h"
#include "quests/events/InterWinterEvent.h"

void ConnectEvents() {
    // A new day gave back the exchange's limits: a quantity asked for under the old ones is asked again.
    PushHooks::eventLimitsReset.Connect([] {
        if (const Ref<InterEvent> window = UGUIManager::GetOpened<InterEvent>())
            window->CloseBuyQuantity();
    });
    StateHooks::eventEffectChanged.Connect([](bool enabled) {
        if (const Ref<InterWinterEvent> layer = UGUIManager::GetUI<InterWinterEvent>())
            layer->EnableEventEffect(enabled);
    });
    // Off under the loading screen, on again once it is gone.
    StateHooks::loadingShown.Connect([](bool shown) {
        if (const Ref<InterWinterEvent> layer = UGUIManager::GetUI<InterWinterEvent>())
            layer->EnableEventEffect(!shown);
    });
}
