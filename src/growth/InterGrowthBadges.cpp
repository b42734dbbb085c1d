/*
 * Works out the growth window's red dots from the player's data and the tables. The checks are
 * static and do not need the window to be open. The helpers at the top turn missing data into
 * empty values and combine price, lock and level rules, so that a check simply answers false when
 * there is nothing to buy.
 */
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "growth/advance/AdvanceZones.h"
#include "growth/advance/UIGrowthAdvance.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "growth/emblems/Emblems.h"
#include "growth/patterns/Patterns.h"
#include "growth/steps/GrowthSteps.h"
#include "growth/steps/LevelTrack.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;

namespace {

constexpr uint32_t kFirstBless = 1110001;
/// The enchant level at which a bless opens the next one.
constexpr int32_t kBlessMastered = 30;

/// Six patterns around a seventh, which they may not leave behind by more than a level.
constexpr int32_t kOuterPatterns = 6;
constexpr int32_t kCentrePattern = kOuterPatterns;
// An id is this base, plus 1000 for each pattern, plus the level: pattern 2 at level 5 is
// 120003005, and the remainder by 1000 gives the 5 back.
constexpr uint32_t kFirstPatternID = 120001000;
constexpr uint32_t kIdsPerPattern = 1000;

int64_t Points(ePOINT point) {
    return CurrentPlayer().llPoint.At(point);
}

// Gives a reference to a shared empty record when the player has no growth data, so that callers
// need no null check.
const Zelqor::Struct::_GROWTH_DATA& Growth() {
    static const Zelqor::Struct::_GROWTH_DATA nothing;
    return CurrentPlayer().GrowthData ? *CurrentPlayer().GrowthData : nothing;
}

bool CanBuy(const GrowthStep& step) {
    return GrowthSteps::CanAffordNext(step) && !GrowthSteps::LockReason(step);
}

// Leaves out steps of other types, even when they could be bought.
bool CanBuyWithStatPoints(const GrowthStep& step) {
    return (step->dwsteptype == GROWTHTYPE_EXP || step->dwsteptype == GROWTHTYPE_EXP2) && CanBuy(step);
}

/// The id of the pattern at the level that the player has, which is 0 if it is not owned.
uint32_t PatternID(int32_t pattern) {
    const auto owned = Growth().PatternData.At(pattern);
    return owned && owned->nPatternID != 0 ? owned->nPatternID : kFirstPatternID + kIdsPerPattern * pattern;
}

uint32_t PatternLevel(int32_t pattern) {
    return PatternID(pattern) % kIdsPerPattern;
}

// The next level's id is simply one higher. Null when the table has no such row, which
// CanAffordPattern takes as nothing to buy.
Shared<_TABLE_PATTERN> NextPatternLevel(int32_t pattern) {
    return TableManager::instance().mTablePattern.Find(PatternID(pattern) + 1);
}

bool CanAffordPattern(int32_t pattern) {
    const auto next = NextPatternLevel(pattern);
    return next && TableHelper::OwnedPoint(next->dwItem_id) >= next->dwValue1;
}

bool AllOuterPatterns(auto holds) {
    for (int32_t pattern = 0; pattern < kOuterPatterns; ++pattern)
        if (!holds(pattern))
            return false;
    return true;
}

} // namespace

bool InterGrowth::BadgeCheckExp() {
    // The awakening steps are looked at only when no normal step can be bought.
    const SharedList<GrowthStep> normal = GrowthSteps::RunFrom(GrowthSteps::kFirstNormal);
    if (std::ranges::any_of(normal, CanBuyWithStatPoints))
        return true;
    // A run of normal steps that fills its whole block is taken for the last one.
    constexpr uint32_t kEndOfNormalBlock = 299;
    return GrowthSteps::kFirstNormal + normal.size() < kEndOfNormalBlock &&
           std::ranges::any_of(GrowthSteps::RunFrom(GrowthSteps::kFirstAwakening), CanBuyWithStatPoints);
}

bool InterGrowth::BadgeCheckLevelup() {
    const bool earned = LevelTrack(LevelTrack::CurrentType()).HasEarnedNext();
    // The mark is set on every check, also to false, so that an old one is taken off. Without a
    // hero only the answer is given.
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->ShowLevelupMark(earned);
    return earned;
}

bool InterGrowth::BadgeCheckGold() {
    return std::ranges::any_of(GrowthSteps::RunFrom(GrowthSteps::kFirstGold), CanBuy);
}

bool InterGrowth::BadgeCheckAdvance() {
    // Comes before the player check, so a showing tab is redrawn whatever the answer.
    if (const auto window = UGUIManager::GetOpened<InterGrowth>())
        if (const auto advance = window->ShownAdvance())
            advance->UpdateData(false);
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return false;
    const auto next = TableManager::instance().mTableZone.Find(AdvanceZones::NextZone(AdvanceZones::Progress()));
    // Compares by value even if the two types differ in sign; a plain >= could turn a negative
    // number into a huge one.
    return next && std::cmp_greater_equal(player->nMaxZone, next->dw_Condition);
}

bool InterGrowth::BadgeCheckEmblem() {
    const int32_t owned = Growth().nEmblemIndex;
    const auto next = TableManager::instance().mTableEmblem.Find(Emblems::NextEmblem(owned));
    // The next emblem must name the owned one as its condition, besides being affordable.
    return next && next->dwcondition == owned && Points(EMBLEM) >= next->dwvalue1;
}

bool InterGrowth::BadgeCheckGetBless() {
    const auto last = Zelqor::Extensions_Packet::LastBless(CurrentPlayer().GrowthData);
    // A new bless waits until the last one is mastered: at enchant 29 the answer is no, and at 30
    // the bless with the next id is looked up. A player without any starts at kFirstBless.
    if (last && last->nEnchant < kBlessMastered)
        return false;
    const auto next = TableManager::instance().mTableEmblem.Find(last ? last->nBlessID + 1 : kFirstBless);
    return next && Points(EMBLEM) >= next->dwvalue1;
}

bool InterGrowth::BadgeCheckBlessEnchant() {
    return std::ranges::any_of(Growth().Bless, &InterBlessEnchant::EnableEnchant);
}

bool InterGrowth::BadgeCheckBlessOptionChange() {
    return std::ranges::any_of(Growth().Bless, &InterBlessEnchant::EnableOptionChange);
}

// With the centre at level 3, an outer pattern at 3 may be bought, but one at 4 must wait. Only
// when all six are at 4 or more is the centre's own price checked.
bool InterGrowth::BadgeCheckPatternEnchant() {
    const uint32_t centre = PatternLevel(kCentrePattern);
    for (int32_t pattern = 0; pattern < kOuterPatterns; ++pattern)
        if (PatternLevel(pattern) <= centre && CanAffordPattern(pattern))
            return true;
    return AllOuterPatterns([centre](int32_t pattern) { return PatternLevel(pattern) > centre; }) &&
           CanAffordPattern(kCentrePattern);
}

bool InterGrowth::BadgeCheckPatternCombine() {
    const uint32_t nextLevel = PatternLevel(kCentrePattern) + 1;
    // All six must be exactly one level above the centre: with the centre at 3, each at 4. The
    // recipe is then the one for level 4.
    if (!AllOuterPatterns([nextLevel](int32_t pattern) { return PatternLevel(pattern) == nextLevel; }))
        return false;
    const auto next = NextPatternLevel(kCentrePattern);
    // No dot when the player already holds enough centre pieces for the next level, since
    // combining more is not needed for it.
    if (!next || Points(PATTERN_PIECE_5) >= next->dwValue1)
        return false;
    const auto recipe = TableManager::instance().mTablePatternCombine.Find(nextLevel);
    return recipe && Patterns::OuterPieces() >= recipe->dwvalue;
}
