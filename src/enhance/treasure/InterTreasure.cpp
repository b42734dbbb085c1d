/*
 * Switches one window between four tabs that share three panels: both relic kinds use the relic
 * panel, told apart by the number 1 or 2, while seals and loot have their own. A toggle handler
 * that hears it was switched on passes its tab to OnTab, which stores it, brings the toggles in
 * line, shows the matching panel and refills it. The stored tab outlives a close, so OnOpen can
 * refill what was on view.
 */
#include "enhance/treasure/InterTreasure.h"

#include "battle/hud/InterInGame.h"
#include "core/CoroutineAgent.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/treasure/InterRelicEnchant.h"
#include "enhance/treasure/UILootReward.h"
#include "enhance/treasure/UIRelic.h"
#include "enhance/treasure/UISeal.h"
#include "tables/TableHelper.h"
#include "ui/Controls.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterTreasure);

using namespace Controls;

void InterTreasure::OnCreate() {
    uiLootReward->SetTable();
}

void InterTreasure::OnOpen() {
    InterBase::OnOpen();
    OnTab(tab);
}

void InterTreasure::OnClose() {
    InterBase::OnClose();
    InterInGame::SetMainToggle(InterInGame::kRelics, false);
}

void InterTreasure::ShowTabs() const {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // Setting the toggle silently keeps its handler from calling OnTab again.
    if (static_cast<size_t>(tab) < tabs.size())
        tabs[tab]->SetIsOnSilently(true);
}

void InterTreasure::OnTab0(bool on) {
    if (on)
        OnTab(kRelics1);
}

void InterTreasure::OnTab1(bool on) {
    if (on)
        OnTab(kRelics2);
}

void InterTreasure::OnTab2(bool on) {
    if (on)
        OnTab(kSeals);
}

void InterTreasure::OnTab3(bool on) {
    if (on)
        OnTab(kLoot);
}

void InterTreasure::OnTab(int32_t index) {
    Log::Info("OnTab {0}", index);
    tab = index;
    ShowTabs();
    for (const Ref<SceneObject>& info : goInfo)
        SetActive(info, false);
    uiRelic->Object()->SetActive(index == kRelics1 || index == kRelics2);
    uiSeal->Object()->SetActive(index == kSeals);
    uiLootReward->Object()->SetActive(index == kLoot);
    std::string_view desc;
    switch (index) {
    case kRelics1:
        uiRelic->UpdateData(1);
        desc = "UI_relic_string6";
        break;
    case kRelics2:
        uiRelic->UpdateData(2);
        desc = "UI_relic_string11";
        break;
    case kSeals:
        uiSeal->UpdateData();
        desc = "UI_relic_string12";
        break;
    case kLoot:
        // The loot panel is active by now but is filled a frame later, and by then it may be gone,
        // hence the check inside. The tab returns early, so the info objects hidden above stay
        // hidden and textDesc keeps its old text.
        StartTask(CoroutineAgent::OnNextFrame([loot = uiLootReward] {
            if (loot)
                loot->UpdateData();
        }));
        return;
    default: return;
    }
    if (!goInfo.empty())
        SetActive(goInfo[0], true);
    textDesc->SetText(TableHelper::GetLocalization(desc));
}

void InterTreasure::OnRelicEnchant() {
    if (const Ref<InterRelicEnchant> window = UGUIManager::GetUI<InterRelicEnchant>())
        window->OnOpen();
}

void InterTreasure::OnHelpRelic2() {
    MessageBox::Set(MessageBox::MessageData{.title = TableHelper::GetLocalization("UI_Info_szText_1"),
                                            .message = TableHelper::GetLocalization("UI_relic_string11"),
                                            .state = MessageBox::BS_NONE,
                                            .alignment = TextAlign::Left});
}

void InterTreasure::uiRelic2_UpdateData() {
    // Under another tab the list of the second kind is only redrawn, and stays hidden.
    if (tab == kRelics2)
        uiRelic->UpdateData(2);
    else
        for (const auto& [group, cell] : uiRelic->_listAItem)
            cell->UpdateData(group, false);
}
