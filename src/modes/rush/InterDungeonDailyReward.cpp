/*
 * Shows the rewards of one step and claims them from the server. OpenDailyReward draws the step
 * and keeps the caller's callback; OnDailyReward sends the request, and a successful reply runs
 * OnClaimed on the popup and StoreClaim on the player's data. The reply handler does not depend on
 * the popup still being there.
 */
#include "modes/rush/InterDungeonDailyReward.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/rush/InterDungeonBreak.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/DailyPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor::Packet;

DEFINE_TYPE(InterDungeonDailyReward);

namespace {

// The reply's value is stored before the badges are refreshed, so whatever they read from the
// player's data is already current.
void StoreClaim(const _PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD& reply) {
    if (const auto& player = GameData::Inst()->UserData())
        player->nDailyRushDungeonReward = reply.nDailyRushDungeonReward;
    BadgeManager::InstanceCheck("InterDungeonList.BadgeCheckRush");
    InterTreasure::BadgeTreasureUpdate();
}

} // namespace

void InterDungeonDailyReward::OpenDailyReward(int32_t nStep, uint32_t nZoneRewardIndex, std::string_view szStage,
                                              Callback<> callback) {
    InterBase::OnOpen();
    _callback = std::move(callback);
    // A claim made in an earlier opening has switched the button off, so each opening switches it
    // on again.
    btnDailyReward->SetInteractable(true);
    // Hidden because it is only the template for the slots that ShowRewards creates.
    GameUtils::SetActive(itemReward, false);
    for (const auto& step : TableManager::instance().mTableZonebreakthroughstep.Values()) {
        if (step->dwStep != nStep)
            continue;
        textHighStage->SetText(Localize("UI_ego_szText2", step->dwStep));
        textRewardStage->SetText(szStage);
        InterDungeonBreak::ShowRewards(*step, nZoneRewardIndex, itemReward, trClearReward);
    }
}

void InterDungeonDailyReward::SetRewardItemData(int32_t id, int64_t count) {
    const Ref<ItemSlot> slot = Instantiate(itemReward, trClearReward);
    slot->Object()->SetName(std::to_string(id));
    slot->Object()->SetActive(true);
    slot->SetTableCount(id, count);
}

void InterDungeonDailyReward::OnDailyReward() {
    // A second press while the first request is still unanswered sends nothing, so one claim is
    // not requested twice.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_DAILY_RUSH_DUNGEON_REWARD>())
        return;
    // The buttons go out first, then the claim is stored; the claim is stored even if the popup has gone meanwhile.
    Network::Packets().Send_DailyReward(
        HandleReply([popup = Ref(this)](const _PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD& reply) {
            // A refused claim stores nothing and leaves the button on, so the player can try
            // again.
            if (reply.nReturnCode <= 0) {
                UIPlayerInfo::ErrorSign(1);
                return;
            }
            if (popup)
                popup->OnClaimed();
            StoreClaim(reply);
        }));
}

void InterDungeonDailyReward::OnClaimed() {
    // The callback may be empty. The rush window passes one that switches off its own button.
    if (_callback)
        _callback();
    btnDailyReward->SetInteractable(false);
}
