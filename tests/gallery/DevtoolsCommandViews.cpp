#include "battle/hud/InterInGame.h"
#include "devtools/command/DevConsole.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/time/Loop.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/UILootReward.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

namespace {

void MakeStaff(ePERMISSION permission) {
    GameData::Inst()->UserData()->ePermission = permission;
}

Ref<InterInGame> OpenStaffHub(ePERMISSION permission) {
    MakeStaff(permission);
    GameData::Inst()->zoneType = ZONETYPE_FIELD;
    const auto hub = UGUIManager::Open<InterInGame>();
    hub->ZoneTypeSubUI();
    hub->Object()->Find("menu")->SetActive(true);
    return hub;
}

/// The developer menu's panels, which no window of the game draws, in a window of their own at each frame, over the
/// HUD.
void ShowMenuPanels(std::vector<void (DevConsole::*)()> panels) {
    OpenStaffHub(PERMISSION_DEVELOPER)->Object()->Find("menu")->SetActive(false);
    DevConsole::DisPlayMenu(true);
    Loop::AddSystem(Loop::Phase::Animation, [panels] {
        static Rect rect{20, 20, 420, 300};
        const Ref<DevConsole> console = DevConsole::Get();
        if (!console)
            return;
        DevGui::Window("Developer menu", rect, [&] {
            for (const auto panel : panels)
                ((*console).*panel)();
        });
    });
    StepFrames(3);
}

} // namespace

/// The window with a history of five, the point row at the level, which no item stands for, so "set" is greyed out.
GALLERY_VIEW(DevConsole_Command) {
    OpenStaffHub(PERMISSION_DEVELOPER)->Object()->Find("menu")->SetActive(false);
    DevConsole::DisplayCommand(true);
    const Ref<DevConsole> console = DevConsole::Get();
    for (const std::string_view command :
         {"set level 30", "superman", "zone 100101", "get item 2 120000", "tutorial 3", "get item 1 5400"})
        console->Remember(std::string(command));
    console->PutHotkey({"diamond", "get item 1"});
    StepFrames(3);
}

GALLERY_VIEW(DevConsole_TimeQualityOption) {
    ShowMenuPanels({&DevConsole::OnGUITimeScale, &DevConsole::OnGUIQuality, &DevConsole::OnGUIOption});
}

GALLERY_VIEW(DevConsole_Scene) {
    ShowMenuPanels({&DevConsole::OnGUIChangeScene});
}

GALLERY_VIEW(DevConsole_StageRush) {
    ShowMenuPanels({&DevConsole::OnGUIStage, &DevConsole::OnGUIRush});
}

GALLERY_VIEW(DevConsole_UIBattleInfo) {
    ShowMenuPanels({&DevConsole::OnUI, &DevConsole::OnGUIBattleInfo});
}

/// A developer's menu holds the command and record buttons, and the player's box the hold widget.
GALLERY_VIEW(InterInGame_DeveloperMenu) {
    OpenStaffHub(PERMISSION_DEVELOPER);
}

GALLERY_VIEW(InterInGame_GameMasterMenu) {
    OpenStaffHub(PERMISSION_GAMEMASTER);
}

/// The loot table's two developer rows, which nothing in the table draws, over the table.
GALLERY_VIEW(UILootReward_DeveloperRows) {
    MakeStaff(PERMISSION_DEVELOPER);
    const Ref<InterTreasure> window = UGUIManager::Open<InterTreasure>();
    window->OnTab(InterTreasure::kLoot);
    const Ref<UILootReward> table = window->Object()->GetComponentInChildren<UILootReward>(Inactive::Include);
    Loop::AddSystem(Loop::Phase::Animation, [table] {
        static Rect rect{20, 20, 480, 300};
        if (table)
            DevGui::Window("Loot table", rect, [&] {
                table->DrawGetItem();
                table->DrawTable();
            });
    });
    StepFrames(3);
}
