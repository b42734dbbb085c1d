/*
 * Sends the growth requests and writes their replies into the player's state. Each send function
 * gives up while one of the four requests is awaited; otherwise it joins a store function and the
 * caller's `answered` through `StoreReply` and sends. The store functions write the totals that a
 * reply carries, then the level or abilities that changed, and have the badges checked at the end.
 */
#include "growth/steps/GrowthRequests.h"

#include "battle/hud/InterInGame.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/state/GameData.h"
#include "growth/steps/LevelTrack.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterToast.h"
#include "ui/rules/UICondition.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace GrowthRequests {

namespace {

constexpr int32_t kLevelCondition = 4;
constexpr std::string_view kStatPointBadge = "InterGrowth.BadgeCheckExp";

/// Stores a point's new total, and has the HUD show it.
void StorePoint(ePOINT point, int64_t total) {
    // The callback writes to a local, so it has to run before `UpdatePoint` returns. Without a
    // call the HUD is left alone.
    bool changed = false;
    Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), point, total,
                                           [&](int64_t) { changed = true; });
    if (changed)
        InterInGame::RefreshPoints();
}

void StorePurchase(const GrowthStep& step, const _PACKET_RESPONSE_GROWTH_LEVELUP& reply) {
    StorePoint(reply.ePOINT, reply.llPoint);
    GrowthSteps::SetLevel(step, reply.nGrowthLevel);
    GameData::Inst()->UpdateAbility(reply);

    const bool isGold = step->dwsteptype == GROWTHTYPE_GOLD;
    // Checked once points, level and abilities are stored, so that the badges judge the new state.
    // Any step type other than gold falls under the stat-point badge.
    BadgeManager::InstanceCheck(isGold ? "InterGrowth.BadgeCheckGold" : kStatPointBadge);
    BadgeManager::InstanceCheck(isGold ? "InterContentsGuide.BadgeCheckContentsGuide.3"
                                       : "InterContentsGuide.BadgeCheckContentsGuide.2");
}

void StoreReset(const GrowthStep& step, const _PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET& reply) {
    // A reset may give back several kinds of point, each with its new total; null entries are
    // passed over.
    for (const auto& point : reply.Point)
        if (point)
            StorePoint(point->ePoint, point->llPoint);
    GrowthSteps::SetLevel(step, reply.nGrowthLevel);
    GameData::Inst()->UpdateAbility(reply);
    BadgeManager::InstanceCheck(kStatPointBadge);
}

void StoreLevel(LevelTrack track, std::string_view analyticsName, int32_t level, int64_t statPoints) {
    if (const auto analytics = Analytics::Analytics::Get())
        analytics->LogEvent(Analytics::Event::LEVELUP, analyticsName, level);
    InterToast::CheckOpen(InterToast::OPEN_TYPE::LEVEL, LevelTrack(LevelTrack::kNormal).Level(), level);
    // A level is kept as a point too, under the track's own id, so it takes the same way to the
    // HUD as the stat points.
    StorePoint(track.LevelPoint(), level);
    StorePoint(track.StatPoint(), statPoints);
    BadgeManager::InstanceCheck(kStatPointBadge);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckLevelup");
}

void StoreNormalLevel(const _PACKET_RESPONSE_PLAYER_LEVELUP& reply) {
    // What was earned beyond the last normal level. It is no new gain, so it bypasses the reward record.
    if (reply.Exp2 != 0)
        GameData::Inst()->UserData()->llPoint.TrySet(EXP2, reply.Exp2);
    StoreLevel(LevelTrack(LevelTrack::kNormal), Analytics::Param::LEVEL, reply.Level, reply.StatPoint);
    BadgeManager::InstanceCheck("InterSkill.BadgeCheckSkillActive.0");
    BadgeManager::InstanceCheck("InterSkill.BadgeCheckSkillActive.1");
    // Comes after `StoreLevel`, so that conditions on the level see the new one. Only the normal
    // track runs this check and the two skill badges.
    UICondition::CheckAllCondition(kLevelCondition);
}

void StoreAwakeningLevel(const _PACKET_RESPONSE_PLAYER_LEVELUP2& reply) {
    StoreLevel(LevelTrack(LevelTrack::kAwakening), Analytics::Param::LEVEL2, reply.Level2, reply.StatPoint2);
}

/// The two tracks share one send operation, which takes a listener for any record.
template <class Reply>
Network::PacketResponseListener StoreAnyReply(void (*store)(const Reply&), Callback<bool> answered) {
    // The packet type is deduced from the `store` pointer and then hidden in the listener, which
    // gives both branches in `Send_PlayerLevelup` the same type.
    return Network::ListenerTable::Listener(Network::ReplyListener<Reply>(StoreReply(store, answered))).call;
}

} // namespace

// One request at a time across all four kinds. Replies carry totals and not differences, so one
// stored out of turn would put an older total over a newer.
bool IsBusy() {
    const Network::PacketManager& packets = Network::Packets();
    return packets.IsAwaiting<_PACKET_REQUEST_GROWTH_LEVELUP>() ||
           packets.IsAwaiting<_PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET>() ||
           packets.IsAwaiting<_PACKET_REQUEST_PLAYER_LEVELUP>() ||
           packets.IsAwaiting<_PACKET_REQUEST_PLAYER_LEVELUP2>();
}

// False means that nothing was sent and `answered` will not be called; true says only that the
// request went out, not that it succeeded.
bool Send_GrowthLevelup(const GrowthStep& step, int32_t count, Callback<bool> answered) {
    if (IsBusy())
        return false;
    // Captures the step by value, since the reply arrives after the caller's reference may have
    // ended.
    const auto store = [step](const auto& reply) { StorePurchase(step, reply); };
    Network::Packets().Send_GrowthLevelup(StoreReply(store, answered), step->dwsteptype, step->dworder, count);
    return true;
}

bool Send_GrowthReset(const GrowthStep& step, Callback<bool> answered) {
    if (IsBusy())
        return false;
    const auto store = [step](const auto& reply) { StoreReset(step, reply); };
    Network::Packets().Send_GrowthExpLevelResult(StoreReply(store, answered), step->dwsteptype, step->dworder);
    return true;
}

bool Send_PlayerLevelup(int32_t track, int32_t count, Callback<bool> answered) {
    if (IsBusy())
        return false;
    // Any track but the normal one gets the awakening listener, while the track number is sent on
    // as given. The listener has to match the reply that this track brings.
    const auto listener = track == LevelTrack::kNormal ? StoreAnyReply(&StoreNormalLevel, answered)
                                                       : StoreAnyReply(&StoreAwakeningLevel, answered);
    Network::Packets().Send_PlayerLevelup(listener, track, count);
    return true;
}

} // namespace GrowthRequests
