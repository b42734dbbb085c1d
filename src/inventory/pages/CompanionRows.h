#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

struct _TABLE_CONJURANT_ABILITY;
struct _TABLE_MERCENARY_ABILITY;

/// What the windows of mercenaries and conjurants read of their tables and of the player's companions.
///
/// A companion's item row names its own ability row; the row after it is what each step of training adds, and the
/// four after that are bonuses, each reached at its `dwBonusEXP`.
namespace CompanionRows {

/// The `dwOpenCondition` of a stage that can't be had yet.
inline constexpr int32_t kNotOpen = 999999;
/// The level of a line of companions counts the stages trained in full; at this one every stage is had.
inline constexpr int32_t kLastLevel = 5;
inline constexpr int32_t kBonusRows = 4;
/// A mercenary's training row counts once for every 5 experience, after the product; a conjurant's once for every 10,
/// before it.
inline constexpr int64_t kMercenaryStep = 5;
inline constexpr int64_t kConjurantStep = 10;

template <class Row>
struct Growth {
    Shared<Row> base;
    /// What a step of training adds; may be null.
    Shared<Row> increment;
    /// Null where the table has none.
    std::array<Shared<Row>, kBonusRows> bonuses;

    /// The last bonus that so much experience reaches, or null.
    Shared<Row> Reached(int64_t experience) const {
        Shared<Row> reached;
        for (const Shared<Row>& bonus : bonuses)
            if (bonus && experience >= bonus->dwBonusEXP)
                reached = bonus;
        return reached;
    }
    int32_t TotalEXP() const { return base ? base->dwTotalEXP : 0; }
};

Growth<_TABLE_MERCENARY_ABILITY> MercenaryGrowth(int32_t abilityIndex);
Growth<_TABLE_CONJURANT_ABILITY> ConjurantGrowth(int32_t abilityIndex);

/// A companion's own ability row, through its item row; null without either.
Shared<_TABLE_MERCENARY_ABILITY> MercenaryRow(int32_t itemID);
Shared<_TABLE_CONJURANT_ABILITY> ConjurantRow(int32_t itemID);

/// The player's mercenary of that id, or null.
Shared<Zelqor::Struct::_ITEM_DATA> OwnedMercenary(int32_t itemID);
/// The player's conjurant of that id, in whichever kind's group, or null.
Shared<Zelqor::Struct::_CONJURANT_INFO> HeldConjurant(int32_t itemID);
/// Whether the player has the mercenary of that id trained in full.
bool IsTrainedMercenary(int32_t itemID);
/// The same for a conjurant.
bool IsTrainedConjurant(int32_t itemID);

/// The stage of a line of companions that its rescue stands at, from the line's first stage and its level: the training
/// of each stage in full opens the one after it. 0 at the last level, when every stage is had.
int32_t NextStage(int32_t firstID, int32_t level);

/// Whether the zone's own condition, a zone to have reached, is still ahead of the player. False without the zone.
bool IsZoneAhead(int32_t zoneID);

/// A mercenary's value of ability entry `index`: its own, what `experience` of training adds, and the bonus's. A
/// missing entry counts as 0.
int64_t MercenaryValue(const Growth<_TABLE_MERCENARY_ABILITY>& growth, int32_t index, int64_t experience,
                       const Shared<_TABLE_MERCENARY_ABILITY>& bonus);

/// Whether one of the first `expansionLevel` option lines of the item's family holds nothing; a line that `lines` lacks
/// holds nothing too. False without the item's row or its ability row.
bool HasEmptyOpenLine(int32_t itemID, const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& lines,
                      int32_t expansionLevel);

/// The item rows of one kind, in table order, gathered into `cache` when it is empty: all of them for type 0, else a
/// new list of those of that equip slot.
SharedList<Shared<_TABLE_ITEM>> RowsOfKind(SharedList<Shared<_TABLE_ITEM>>& cache, bool (*isKind)(const _TABLE_ITEM&),
                                           int32_t type);

} // namespace CompanionRows
