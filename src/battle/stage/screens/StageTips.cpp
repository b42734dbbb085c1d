/*
 * Collects the numbers of the tips that fit a battle and shows one at random at an interval.
 * SetStageMessage fills the list from the player's two penalty factors and the zone, Step counts
 * down and calls Print, and Clear ends the round. Filling appends, so without a Clear between
 * battles the earlier tips stay in the draw.
 */
#include "battle/stage/screens/StageTips.h"

#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/popups/InterAttention2.h"

namespace {

constexpr float kInterval = 8;

// The numbers of the texts "UI_Stage_Message_{0}".
constexpr int32_t kHitPenalty = 201;
constexpr int32_t kAttackPenalty = 301;
constexpr std::array kGreatBossTips{101, 102};
constexpr std::array kHitTips{202, 203, 204, 205};
constexpr std::array kAttackTips{302, 303, 304, 305};

/// One of the early chapters' great bosses, which the player has yet to beat.
bool IsNewGreatBoss(const _TABLE_ZONE& zone) {
    constexpr int32_t kLastCoachedChapter = 5;
    return zone.dwZoneType == Zelqor::Enum::ZONETYPE_FIELD &&
           std::cmp_greater(zone.dwID, GameData::Inst()->MaxZone()) && zone.dwZoneChapter <= kLastCoachedChapter &&
           (zone.dwZoneStage == 25 || zone.dwZoneStage == 50);
}

} // namespace

void StageTips::SetStageMessage(const Shared<_TABLE_ZONE>& zone) {
    const bool missesOften = GameData::Inst()->PlayerDecreaseHitRate() < 1;
    const bool hitsWeakly = GameData::Inst()->PlayerDecreaseAttack() < 1;
    // One penalty is named even when both apply, and the hit rate goes first.
    if (missesOften || hitsWeakly)
        stageMessage.push_back(missesOften ? kHitPenalty : kAttackPenalty);
    // Printed before the tips go in, so that from an empty list the first message is sure to be
    // the penalty. With no penalty either, nothing is shown.
    Print();
    messageElapsedTime = kInterval;

    const auto add = [this](const auto& tips) { stageMessage.insert(stageMessage.end(), tips.begin(), tips.end()); };
    if (zone && IsNewGreatBoss(*zone))
        add(kGreatBossTips);
    if (missesOften)
        add(kHitTips);
    if (hitsWeakly)
        add(kAttackTips);
}

void StageTips::Step(float seconds) {
    if (stageMessage.empty())
        return;
    messageElapsedTime -= seconds;
    if (messageElapsedTime < 0) {
        messageElapsedTime = kInterval;
        Print();
    }
}

void StageTips::Print() {
    if (stageMessage.empty())
        return;
    const int32_t tip = stageMessage[random.Range(0, static_cast<int32_t>(stageMessage.size()))];
    InterAttention2::Set(TableHelper::GetLocalization(Format("UI_Stage_Message_{0}", tip)));
}
