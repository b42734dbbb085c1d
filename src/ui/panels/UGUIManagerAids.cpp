/*
 * Developer tools on the UI root: one part switches self-sizing on every text below it and counts
 * the result, the other opens and closes the inventory in a loop.
 */
#include "core/CoroutineAgent.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Text.h"
#include "net/PacketManager.h"
#include "ui/panels/InterBase.h"

namespace {

constexpr float kInventoryShownSeconds = 0.5f;

TaskHandle inventoryRepeater;

std::vector<Ref<Text>> AllTexts() {
    const Ref<UGUIManager> root = UGUIManager::Inst();
    return root ? root->GetComponentsInChildren<Text>(Inactive::Include) : std::vector<Ref<Text>>();
}

Task FlashInventory(Callback<bool> done) {
    const Ref<InterBase> inventory = UGUIManager::Open("InterInventory");
    co_await Seconds{kInventoryShownSeconds};
    // Tested again, since the panel may have been removed during the wait. `done` is called either
    // way, or the repeater would not learn that this round is over.
    if (inventory)
        inventory->OnClose();
    done(true);
}

} // namespace

void UGUIManager::RefreshAutosize() {
    // Starts again from zero. Three texts of which two size themselves give 1, 2 and 3.
    counts = {};
    for (const Ref<Text>& text : AllTexts()) {
        ++counts[text->AutoSize() ? 1 : 0];
        ++counts[2];
    }
}

void UGUIManager::UpdateAutosize() {
    for (const Ref<Text>& text : AllTexts())
        text->SetAutoSize(bAutosize);
    Canvas::LayOutAll();
    RefreshAutosize();
}

void UGUIManager::Repeater_Inventory(int32_t repeatCount, float fDelay, Callback<int32_t> action) {
    // An earlier run is stopped first, even when there is no root to start another.
    inventoryRepeater.Stop();
    if (!Inst())
        return;
    const auto step = [action](int32_t index, Callback<bool> done) {
        action(index);
        CoroutineAgent::StartCoroutine(FlashInventory(std::move(done)));
    };
    inventoryRepeater = Inst()->StartTask(Network::PacketManager::Repeater(
        repeatCount, step, [fDelay] { return fDelay; }, [] { inventoryRepeater = nullptr; }));
}
