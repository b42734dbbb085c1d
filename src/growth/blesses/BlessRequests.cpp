#include "growth/blesses/BlessRequests.h"

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor;
using namespace Zelqor::Packet;

namespace BlessRequests {

namespace {

const Shared<Struct::_GROWTH_DATA>& Growth() {
    return GameData::Inst()->UserData()->GrowthData;
}

void StoreEnchanted(const _PACKET_RESPONSE_GROWTH_ENCHANT_BLESS& reply) {
    if (const auto& sent = reply.BlessData) {
        const auto stored = Extensions_Packet::FindBless(Growth(), sent->nBlessID);
        auto& opened = InterBlessEnchant::optionSlotOpened;
        if (stored && stored->nExpansionLevel != sent->nExpansionLevel) {
            if (std::ranges::find(opened, sent->nBlessID) == opened.end())
                opened.push_back(sent->nBlessID);
            BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessOptionChange");
        }
        Extensions_Packet::UpdateBless(Growth(), sent);
    }
    bool pointChanged = false;
    for (const auto& material : reply.Materials)
        if (material && material->nItemID != 0)
            Extensions_Struct::SetItemCount(GameData::Inst()->UserData(), material->nItemID, material->nCount,
                                            [&](int32_t, int64_t) { pointChanged = true; });
    if (pointChanged)
        InterInGame::RefreshPoints();
    GameData::Inst()->UpdateAbility(reply);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessEnchant");
}

} // namespace

bool Send_EnchantBless(uint32_t blessID, Callback<bool> answered) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_ENCHANT_BLESS>())
        return false;
    Network::Packets().Send_GrowthEnchantBless(StoreReply(&StoreEnchanted, answered), blessID);
    return true;
}

} // namespace BlessRequests
