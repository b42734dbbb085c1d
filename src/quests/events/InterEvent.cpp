// The event window itself: its tabs, and which board each shows.

#include "quests/events/InterEvent.h"

#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/UIDiceBoard.h"
#include "quests/events/UIExchangeBoard.h"
#include "quests/events/UIRaffleBoard.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterEvent);

namespace {

// Tabs count from 0 and event kinds from 1, so kExchangeTab is 0 where kExchange is 1.
enum Tab : int32_t { kExchangeTab, kRaffleTab, kDiceTab };

} // namespace

void InterEvent::OnOpen() {
    // Set before the record is looked at, so the red dots no longer fetch it themselves, even if
    // the window then stays closed.
    _open = true;
    bool shown = false;
    if (GameData::Inst()->UserData()->EventData) {
        SetTime();
        const bool anyOpen =
            std::ranges::any_of(_dicEvent, [](const auto& entry) { return entry.second.isExitEvent(); });
        if (anyOpen) {
            for (const Ref<Toggle>& tab : toggle)
                tab->Object()->SetActive(false);
            for (const auto& [type, event] : _dicEvent) {
                // Kind 1 uses toggle 0. For kind 0 the subtraction wraps to a huge index, so the
                // guard below must come before any use of it.
                const size_t index = static_cast<size_t>(type) - 1;
                if (!event.isExitEvent() || type < 1 || index >= toggle.size())
                    continue;
                toggle[index]->Object()->SetActive(true);
                if (toggle[index]->IsOn())
                    toggle[index]->SetIsOnSilently(false);
                shown = true;
            }
        }
    }
    // This can be false although an event is open, when its kind has no toggle; the message then
    // appears instead of an empty window.
    if (shown) {
        InterBase::OnOpen();
        return;
    }
    MessageBox::Set(TableHelper::GetLocalization("UI_Event_String18"));
}

void InterEvent::OnClose() {
    InterBase::OnClose();
    // Nothing records which board is open, so all three are closed.
    uiExchangeBoard->OnClose();
    uiRaffleBoard->OnClose();
    uiDiceBoard->OnClose();
}

void InterEvent::OnTab0(bool bToggle) {
    // The tab being turned off also reports here; it is ignored because OnTab closes the other
    // boards itself.
    if (bToggle)
        OnTab(kExchangeTab);
}

void InterEvent::OnTab1(bool bToggle) {
    if (bToggle)
        OnTab(kRaffleTab);
}

void InterEvent::OnTab2(bool bToggle) {
    if (bToggle)
        OnTab(kDiceTab);
}

void InterEvent::OnTab(int32_t tab) {
    // Everything is closed and hidden before the switch, so an unknown tab leaves no board
    // showing.
    uiExchangeBoard->OnClose();
    uiRaffleBoard->OnClose();
    uiDiceBoard->OnClose();
    goBaseBox->SetActive(false);
    goDiceBox->SetActive(false);
    goDiceText->SetActive(false);
    switch (tab) {
    case kExchangeTab: {
        goBaseBox->SetActive(true);
        const InGameEvent* event = Find(kExchange);
        // The board is told whether the coin still drops, which can end before the event does; a
        // kind missing from the registry counts as no longer dropping.
        uiExchangeBoard->Open(event && event->isEvent());
        break;
    }
    case kRaffleTab:
        goBaseBox->SetActive(true);
        uiRaffleBoard->Open();
        break;
    case kDiceTab:
        goDiceBox->SetActive(true);
        uiDiceBoard->Open();
        break;
    default: break;
    }
}

void InterEvent::CloseBuyQuantity() {
    uiExchangeBoard->CloseBuyQuantity();
}
