/*
 * Opens the character sheet for an ordinary user or a developer by playing the server's part.
 * OpenSheet sets the permission and title, opens the window and runs a made-up reply through the
 * packet manager, so the sheet is filled by the same event that a real reply would raise. The
 * views then press one of the sheet's buttons or leave it as it is.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "growth/character/InterCharacter.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

namespace {

constexpr int32_t kGrowthSystem = 3;

/// The sheet as the reply of the character's whole record opens it; no server answers here.
Ref<InterCharacter> OpenSheet(Zelqor::Enum::ePERMISSION permission) {
    const auto& player = GameData::Inst()->UserData();
    player->ePermission = permission;
    player->EquipTitle = {1, 0, 0};
    const auto window = UGUIManager::Open<InterCharacter>();
    auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_PC_INFO>();
    reply->nReturnCode = 1;
    // The reply gets its own copies of the ability lists, so handling it cannot alter the player's
    // lists through a shared one.
    reply->llAbility = player->llAbility.Clone();
    reply->LastAbility = player->LastAbility.Clone();
    // As long as the ability list, with values put only in the first two places.
    reply->GrowthSystem = SharedList<int64_t>::Make(player->llAbility.Count());
    reply->GrowthSystem.TrySet(0, 1200);
    reply->GrowthSystem.TrySet(1, 340);
    Network::Packets().RunEvent(reply->nID, reply);
    InterWait::Show(false);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterCharacter) {
    OpenSheet(Zelqor::Enum::PERMISSION_USER);
}

GALLERY_VIEW(InterCharacter_Developer) {
    OpenSheet(Zelqor::Enum::PERMISSION_DEVELOPER)->OnClickAbilityDetail(kGrowthSystem);
}

GALLERY_VIEW(InterCharacter_Rename) {
    OpenSheet(Zelqor::Enum::PERMISSION_USER)->OnBtnNickName();
}
