#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class Image;
class Text;

/// The seven patterns and the rules that every view of them shares. Six outer patterns grow around the seventh, the
/// centre: an outer one may rise while it is not above the centre, and the centre only once all six are above it.
/// Levels beyond 200 form a second season, which is shown as a view of its own once the centre has reached 200.
namespace Patterns {

inline constexpr int32_t kCount = 7;
inline constexpr int32_t kOuter = 6;
inline constexpr int32_t kCentre = 6;
/// The piece kinds, points PATTERN_PIECE_1 to PATTERN_PIECE_5.
inline constexpr int32_t kPieces = 5;
inline constexpr int32_t kFirstPiecePoint = 20;
/// The kind that only the centre needs, and that combining the others makes.
inline constexpr int32_t kCentrePiecePoint = kFirstPiecePoint + kPieces - 1;
inline constexpr int32_t kSeasonLevels = 200;

/// The view of the first season, and that of the second.
enum View : int32_t { kFirstSeason, kSecondSeason };

/// The id of the pattern's level: the stored one, or that of level 0 when none is stored.
uint32_t ID(int32_t pattern);
int32_t Level(int32_t pattern);
/// The level as the view shows it: capped at 200 in the first view, counted from 200 in the second.
int32_t ShownLevel(int32_t level, int32_t view);
/// Whether the view lets a pattern at `level` rise at all.
bool SeasonAllows(int32_t level, int32_t view);
/// Whether the pattern's level lets it rise now, as against the centre's; the season and the pieces aside.
bool MayRise(int32_t pattern);

Shared<_TABLE_PATTERN> Row(uint32_t id);
/// The row of the level that the pattern would rise to, or none at the last one.
Shared<_TABLE_PATTERN> NextRow(int32_t pattern);
/// The point that pays for reaching `row`.
int32_t PiecePoint(const _TABLE_PATTERN& row);
/// A count below 0 is none.
int64_t Owned(int32_t point);
/// The pieces of the four outer kinds together, which combining takes; at most the largest count there is.
int64_t OuterPieces();
/// Whether the pieces cover reaching `row`.
bool CanAfford(const _TABLE_PATTERN& row);

/// The item that names and draws the pattern in the view, or none.
Shared<_TABLE_ITEM> DisplayItem(int32_t pattern, int32_t view);
/// Its icon; the centre's changes as it grows through the first season. 0 without the item.
int32_t IconIndex(int32_t pattern, int32_t view);
void ShowDisplay(int32_t pattern, int32_t view, const Ref<Image>& icon, const Ref<Text>& name);

/// Whether all outer patterns stand one level above the centre.
bool OuterAligned();
/// Whether combining pieces is offered: the outer patterns are aligned, and the centre's next level needs more
/// pieces of the fifth kind than are owned.
bool CombineOffered();

/// "{name} {value}" of an ability, or an empty line when the ability has no order row.
std::string AbilityLine(int32_t ability, int64_t value);
/// The line of no ability.
std::string NoAbility();

} // namespace Patterns
