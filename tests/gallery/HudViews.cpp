#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "battle/hud/notices/UIItemGetToast.h"
#include "battle/hud/notices/UINotice.h"
#include "battle/hud/popups/InterBuffPopup.h"
#include "battle/hud/popups/InterPowerSaving.h"
#include "engine/render/Display.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/slot/UIMainQuestSlot.h"
#include "support/Frames.h"
#include "support/Gains.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

#include <gtest/gtest.h>

using namespace Zelqor::Enum;

namespace {

Ref<InterInGame> OpenHub(eZONETYPE zoneType, std::string_view title) {
    GameData::Inst()->zoneType = zoneType;
    const auto hub = UGUIManager::Open<InterInGame>();
    hub->ZoneTypeSubUI();
    hub->uiWaveBar->UpdateInfo(title, 0.6f);
    return hub;
}

/// The rewards of a repeated stage, as many as show at once, under a notice; no toast may lie on anything else of the
/// hub, whichever bars its zone shows.
void ShowToastsUnderANotice(const Ref<InterInGame>& hub) {
    UINotice::Add("The servers will rest for an hour on Tuesday morning.");
    StepSeconds(4);
    hub->uiItemGetToast->AddReward(Gains({{2, 1200}, {99, 340}, {10002, 1}, {3, 3000}, {5, 60}}));
    StepSeconds(1.3);
    const Ref<SceneObject> toasts = hub->uiItemGetToast->Object();
    const auto shown = [&](const Ref<Graphic>& graphic) {
        // A veil over the whole screen lies under everything.
        const std::optional<Rect> rect = UIInspector::VisibleRect(graphic->Object());
        return rect && rect->width < float(Display::PixelWidth()) / 2 ? rect : std::nullopt;
    };
    int count = 0;
    for (const Ref<Graphic>& toast : toasts->GetComponentsInChildren<Graphic>()) {
        const std::optional<Rect> rect = shown(toast);
        if (!rect)
            continue;
        ++count;
        for (const Ref<Graphic>& other : hub->Object()->GetComponentsInChildren<Graphic>())
            if (!other->Object()->IsChildOf(toasts))
                if (const std::optional<Rect> lies = shown(other); lies && lies->Overlaps(*rect))
                    ADD_FAILURE() << toast->Object()->Path() << " lies on " << other->Object()->Path();
    }
    EXPECT_GT(count, 0) << "no toast shows";
    // Each gain has its toast, the first of them not yet faded.
    int nodes = 0;
    for (const Ref<UIItemGetNode>& node : toasts->GetComponentsInChildren<UIItemGetNode>())
        nodes += UIInspector::IsVisible(node->Object()) ? 1 : 0;
    EXPECT_EQ(nodes, 5) << "toasts shown at once";
}

} // namespace

GALLERY_OPENS(InterInGame) {
    const auto hub = OpenHub(ZONETYPE_FIELD, "2-26 (3/5)");
    hub->AddChatMini(InterInGame::ChatLine{1, 12, "Brann", "Anyone for the raid tonight?"});
    ShowToastsUnderANotice(hub);
}

/// A gain written out in full, as a grant of diamonds is.
GALLERY_VIEW(InterInGame_LargeGain) {
    const auto hub = OpenHub(ZONETYPE_FIELD, "2-26 (3/5)");
    hub->uiItemGetToast->AddReward(Gains({{1, 100000}, {100, 999999}, {3, 3000}, {5, 60}, {12, 250}, {9, 750}}));
    // With the gallery's settling, as many as show at once.
    StepSeconds(0.4);
}

/// The first quest of the main chain, done and waiting to be claimed.
GALLERY_VIEW(InterInGame_MainQuest) {
    // The new player's record of the chain, at its first quest.
    for (const Shared<_TABLE_QUEST>& row : TableManager::instance().mTableQuest.Values())
        if (row->dwQuestType == QUESTTYPE_NEXT) {
            GameData::Inst()->UserData()->QuestData = {
                MakeShared<Zelqor::Struct::_QUEST_DATA>(Zelqor::Struct::_QUEST_DATA{
                    .nQuestID = row->dwID, .nQuestState = QUESTSTATE_REWARD, .nCount = {row->dwQuestClearCount_1}})};
            break;
        }
    OpenHub(ZONETYPE_FIELD, "2-26 (3/5)");
    StepFrames();
    UIMainQuestSlot::Inst->UpdateData();
    StepSeconds(1);
}

GALLERY_VIEW(InterInGame_Menu) {
    OpenHub(ZONETYPE_RAID, "2-26 (3/5)")->Object()->Find("menu")->SetActive(true);
}

GALLERY_VIEW(InterInGame_Rush) {
    const auto hub = OpenHub(ZONETYPE_RUSH_DUNGEON, Format("{0} (2/4)", Localize("UI_Dungeon_string55", 3)));
    hub->textRushNextCount->SetText("150");
    hub->MonsterKillCount();
    ShowToastsUnderANotice(hub);
}

GALLERY_VIEW(InterInGame_GuildBoss) {
    const auto hub = OpenHub(ZONETYPE_GUILD_BOSS, TableHelper::GetLocalization("UI_GuildBoss"));
    hub->uiWaveBar->SetBarColor(1);
    hub->uiWaveBar->ShowMark();
    hub->uiWaveBar->UpdateMark(0.4f);
    hub->uiWaveBar->UpdateEventTime(TimeSpan::FromHours(3));
    hub->MonsterDamageCount(12'345'678);
    StepSeconds(2);
    ShowToastsUnderANotice(hub);
}

GALLERY_OPENS(InterPowerSaving) {
    const auto screen = UGUIManager::Open<InterPowerSaving>();
    screen->UpdateGameInfo(1, 202601, false, 23.4f);
    screen->UpdateGameInfo(Gains({{2, 1'250'300}, {99, 48'200}, {3, 75}, {100, 12}}), Gains({{10002, 3}, {20001, 1}}));
}

GALLERY_OPENS(InterBuffPopup) {
    UGUIManager::GetUI<InterBuffPopup>()->OpenBuffPopup(102, false, {});
}
