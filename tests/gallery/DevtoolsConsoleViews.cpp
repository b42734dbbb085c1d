/*
 * Stages the developer console with sample rows, and the ability detail of the character window
 * with sample shares. The console views start from one helper that opens the hub, counts some
 * errors and then logs rows, in that order. The ability view instead builds a server reply and
 * raises its packet event locally, so the window is filled along the path a real answer takes.
 */
#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "devtools/ability/UIAbilityDetail.h"
#include "devtools/console/ConsoleLog.h"
#include "devtools/console/ConsoleLogScroller.h"
#include "devtools/console/UIConsole.h"
#include "engine/widgets/controls/InputField.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "growth/character/InterCharacter.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/InterWait.h"

namespace {

/// The console over the hub, with a row of every kind and the summary of what was counted.
Ref<UIConsole> OpenConsole() {
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    const auto hub = UGUIManager::Open<InterInGame>();
    hub->ZoneTypeSubUI();
    hub->uiWaveBar->UpdateInfo("2-26 (3/5)", 0.6f);
    const Ref<UIConsole> console = UIConsole::Open();
    console->OnOpen();
    StepFrames();
    // Counted before the engine's messages are listed, so that only the rows below are.
    for (const int32_t level : {0, 2, 2, 3})
        UIPlayerInfo::ErrorSign(static_cast<LogLevel>(level), "counted");
    UIPlayerInfo::ErrorSign(1);
    // Typing and submitting this command makes the console list the engine's messages, so it has
    // to come after the counting above and before the rows below.
    console->Object()->FindDescendant("input")->GetComponent<InputField>()->SetText(UIConsole::kVelmLog);
    console->OnClickSubmit();
    // One message at each level from 0 to 4 gives a row of each kind; the one at level 3 has an
    // empty stack, which shows a row without a trace.
    UIConsole::LogVelm(0, "The zone table has no row 100101", "ZoneTable::Find\nStageManager::ChangeZone\n");
    UIConsole::LogVelm(1, "A pet slot outside the deck: 7", "PetDeck::Equip\n");
    UIConsole::LogVelm(2, "No sprite \"icon_gem\" in the atlas Icons", "SpriteAtlas::GetSprite\n");
    UIConsole::LogVelm(3, "Reboot - name:Title, remove:false", "");
    UIConsole::LogVelm(4, "The reward list ended early", "RewardList::Read\nInterReward2::Open\n");
    UIConsole::AddText("spawn the boss", "");
    StepFrames();
    return console;
}

} // namespace

GALLERY_VIEW(UIConsole_Rows) {
    const Ref<UIConsole> console = OpenConsole();
    // Typed but not submitted, so the picture keeps the text in the input field.
    console->Object()->FindDescendant("input")->GetComponent<InputField>()->SetText("velmLog");
}

GALLERY_VIEW(UIConsole_Detail) {
    OpenConsole()->Scroller()->ShowDetail(0);
}

GALLERY_VIEW(InterCharacter_AbilityDetail) {
    const auto& player = GameData::Inst()->UserData();
    player->ePermission = Zelqor::Enum::PERMISSION_GAMEMASTER;
    auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_PC_INFO>();
    reply->nReturnCode = 1;
    // Copies of the player's own lists, so the totals stay as they were and only the three shares
    // below are new.
    reply->llAbility = player->llAbility.Clone();
    reply->LastAbility = player->LastAbility.Clone();
    // The gear, the skills and growth each lend the first stats a share.
    int64_t share = 100;
    // The share carries on from one system to the next, so no two figures are alike: items get
    // 350, 600 and 850 at abilities 0, 2 and 4, skills 1100 to 1600, growth 1850 to 2350. The odd
    // abilities are left unset, which shows stats without a share.
    for (SharedList<int64_t>* system : {&reply->ItemSystem, &reply->SkillSystem, &reply->GrowthSystem}) {
        *system = SharedList<int64_t>::Make(player->llAbility.Count());
        for (int32_t ability = 0; ability < 6; ability += 2)
            system->TrySet(ability, share += 250);
    }
    const auto window = UGUIManager::Open<InterCharacter>();
    // Raised only once the window is open, so that the window is there to take the reply; nothing
    // goes over the network.
    Network::Packets().RunEvent(reply->nID, reply);
    InterWait::Show(false);
    StepFrames(2);
    window->OnClickAbilityDetail(-1);
}
