/*
 * Scrolls queued notices one at a time across the hub's line. Add starts the line only when it is
 * idle; after that OnLateUpdate moves it and calls Pop at the end of each notice.
 */
#include "battle/hud/notices/UINotice.h"

#include "battle/hud/InterInGame.h"
#include "engine/base/text/Utf.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(UINotice);

namespace {

constexpr size_t kLeastSeconds = 10;
constexpr size_t kCharactersPerSecond = 3;

} // namespace

void UINotice::Add(std::string_view text) {
    // Without a hub the notice is dropped, not kept for later.
    const auto hub = UGUIManager::GetUI<InterInGame>();
    if (!hub)
        return;
    UINotice& line = *hub->uiNotice;
    line.list.emplace_back(text);
    if (line.rate >= 1)
        line.Pop();
}

void UINotice::Pop() {
    top->SetActive(!list.empty());
    if (list.empty()) {
        rate = 1;
        text->SetText("");
        return;
    }
    rate = 0;
    text->SetText(list.front());
    // Sixty characters take 20 seconds; twelve would take 4 and are raised to 10.
    timeLength = static_cast<float>(std::max(kLeastSeconds, Utf::Length16(list.front()) / kCharactersPerSecond));
    list.pop_front();
    bDirty = true;
}

void UINotice::OnLateUpdate() {
    if (rate >= 1)
        return;
    // Unscaled time keeps the line moving at the same pace when the game clock is slowed or
    // stopped.
    rate += Time::UnscaledDelta() / timeLength;
    if (rate >= 1)
        Pop();
    // A new text changes the width, so the layout must be brought up to date before the scroll
    // position is set from it.
    if (std::exchange(bDirty, false))
        layoutRoot->LayOutNow();
    scrollRect->SetHorizontalNormalizedPosition(rate);
}
