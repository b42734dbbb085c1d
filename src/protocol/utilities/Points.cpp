/*
 * Stores new point totals for a player, reports the differences and has the badges that depend on
 * them checked again. Both `UpdatePoint()` versions store a total before calling
 * `CheckBadgePoint()`, so a badge check finds the new amount. The rest answers questions about
 * level and ruby limits.
 */
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/RecordHooks.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/badges/BadgeManager.h"

namespace Zelqor::Extensions_Packet {

using namespace Enum;

namespace {

// `first` and `last` are both inside the range. Ranges may overlap: `PATTERN_PIECE_5` falls in two
// rows, and both badges are checked.
struct PointBadge {
    ePOINT first;
    ePOINT last;
    std::string_view key;
};

constexpr PointBadge kPointBadges[] = {
    {LEVEL, LEVEL, "InterSkill.BadgeCheckSkill"},
    {LEVEL, LEVEL, "InterSkill.BadgecheckPassive"},
    {EXP, EXP, "InterGrowth.BadgeCheckLevelup"},
    {GOLD, GOLD, "InterGrowth.BadgeCheckGold"},
    {EMBLEM, EMBLEM, "InterGrowth.BadgeCheckEmblem"},
    {PATTERN_PIECE_1, PATTERN_PIECE_5, "InterGrowth.BadgeCheckPatternEnchant"},
    {PATTERN_PIECE_5, PATTERN_PIECE_5, "InterGrowth.BadgeCheckPatternCombine"},
    {EVENT_COIN_1, EVENT_COIN_1, "InterEvent.BadgeCheckEventBoard1"},
    {EVENT_COIN_2_GACHA, EVENT_COIN_2_GACHA, "InterEvent.BadgeCheckEventBoard2"},
};

} // namespace

void CheckBadgePoint(int32_t point) {
    for (const PointBadge& badge : kPointBadges)
        if (point >= badge.first && point <= badge.last)
            BadgeManager::InstanceCheck(badge.key);
}

// Handles only the types that both lists have. `action` runs once, after all totals are stored,
// with a difference for each type: 10 and 5 becoming 12 and 5 give 2 and 0. If nothing changed it
// is not called.
void UpdatePoint(const Shared<Struct::_USER_DATA>& orig, const SharedList<int64_t>& point,
                 const Callback<const SharedList<int64_t>&>& action) {
    const auto changes = SharedList<int64_t>::Make(std::min(point.size(), orig->llPoint.size()));
    bool changed = false;
    for (int32_t type = 0; type < changes.Count(); ++type) {
        changes[type] = WrappingSub(point[type], orig->llPoint[type]);
        orig->llPoint[type] = point[type];
        if (changes[type] != 0) {
            changed = true;
            CheckBadgePoint(type);
        }
    }
    if (changed)
        action(changes);
}

void UpdatePoint(const Shared<Struct::_USER_DATA>& orig, int32_t type, int64_t nPoint,
                 const Callback<int64_t>& action) {
    if (!orig->llPoint.Has(type) || orig->llPoint[type] == nPoint)
        return;
    // The hook and `action` run before the total is stored, so they still see the old one; going
    // from 100 to 130 they get 30. Without an `action` the hook is skipped too.
    if (action) {
        const int64_t change = WrappingSub(nPoint, orig->llPoint[type]);
        RecordHooks::pointGained(type, change);
        action(change);
    }
    orig->llPoint[type] = nPoint;
    CheckBadgePoint(type);
}

bool IsMaxLevel(const Shared<Struct::_USER_DATA>& orig) {
    return TableHelper::IsMaxLevel(orig->llPoint.At(LEVEL));
}

void UpdateObtainableRuby(const Shared<Struct::_USER_DATA>& orig, int32_t maxRuby, int32_t gainRuby,
                          const Callback<>& ret) {
    orig->nMaxRuby = maxRuby;
    orig->nGainRuby = gainRuby;
    ret();
}

// Reads the player held by `GameData`, not the argument. A gain beyond the maximum gives 0, as
// with 100 and 120.
int32_t GetPickPower(const Shared<Struct::_USER_DATA>&) {
    const auto& player = GameData::Inst()->UserData();
    return std::max(WrappingSub(player->nMaxRuby, player->nGainRuby), 0);
}

} // namespace Zelqor::Extensions_Packet
