/*
 * Sends the two pattern requests and writes their replies into the player's data. Both senders ask
 * IsBusy first, so neither kind can start while the other is unanswered. A level-up reply is
 * stored by StoreLevelUp and a combine reply by the lambda in Send_Combine; both update the points
 * before they refresh the HUD.
 */
#include "growth/patterns/PatternRequests.h"

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "growth/patterns/Patterns.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor;
using namespace Zelqor::Packet;

namespace PatternRequests {

namespace {

/// Only a pattern that exists is written; the list grows to hold it, since a new player's may be empty.
void StorePatternID(int32_t pattern, uint32_t id) {
    const auto player = GameData::Inst()->UserData();
    // Without a player, or with an index outside 0 to 6, the id is dropped.
    if (!InRange(pattern, Patterns::kCount) || !player)
        return;
    if (!player->GrowthData)
        player->GrowthData = MakeShared<Struct::_GROWTH_DATA>();
    auto& list = player->GrowthData->PatternData;
    // A reply for pattern 4 on an empty list makes five entries. Patterns::ID reads those that
    // stay empty as level 0.
    if (!list.Has(pattern))
        list.Resize(static_cast<size_t>(pattern) + 1);
    if (!list[pattern])
        list[pattern] = MakeShared<Struct::_PATTERN_DATA>(pattern, 0U);
    list[pattern]->nPatternID = id;
}

void StoreLevelUp(const _PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP& reply) {
    const auto pattern = static_cast<int32_t>(reply.eGrowth);
    StorePatternID(pattern, reply.nPatternID);
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
    GameData::Inst()->UpdateAbility(reply);
    InterInGame::RefreshPoints();
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckPatternEnchant");
    // An outer rise can bring the last of the six one level above the centre, which is what
    // Patterns::CombineOffered waits for.
    if (pattern != Patterns::kCentre)
        BadgeManager::InstanceCheck("InterGrowth.BadgeCheckPatternCombine");
}

} // namespace

bool IsBusy() {
    const Network::PacketManager& packets = Network::Packets();
    return packets.IsAwaiting<_PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP>() ||
           packets.IsAwaiting<_PACKET_REQUEST_GROWTH_PATTERN_COMBINE>();
}

bool Send_LevelUp(int32_t pattern, uint32_t nextPatternID, Callback<bool> answered) {
    // 0 is what InterPatternEnchant holds when there is no next level.
    if (nextPatternID == 0 || IsBusy())
        return false;
    Network::Packets().Send_GrowthPatternLevelUp(StoreReply(&StoreLevelUp, answered), nextPatternID,
                                                 static_cast<Enum::eGROWTHPATTERN>(pattern));
    return true;
}

bool Send_Combine(const std::array<int32_t, 4>& points, const std::array<int32_t, 4>& counts,
                  Callback<int32_t> answered) {
    if (IsBusy())
        return false;
    // `answered` is captured by value, since the reply comes after this call has returned. It gets
    // the code itself, because a bool couldn't tell a lost roll from a refusal.
    const auto store = [answered](const _PACKET_RESPONSE_GROWTH_PATTERN_COMBINE& reply) {
        Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
        InterInGame::RefreshPoints();
        if (reply.nReturnCode <= 0)
            BadgeManager::InstanceCheck("InterGrowth.BadgeCheckPatternCombine");
        if (answered)
            answered(reply.nReturnCode);
    };
    Network::Packets().Send_GrowthPatternCombine(HandleReply(store),
                                                 SharedList<int32_t>(std::vector(points.begin(), points.end())),
                                                 SharedList<int32_t>(std::vector(counts.begin(), counts.end())));
    return true;
}

} // namespace PatternRequests
