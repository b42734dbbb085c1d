#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

#include <cstdint>
#include <vector>

/// What the barracks' windows decide from the records and the tables, apart from any widget. Numbers from a reply or
/// a table are checked here: an index out of range counts as none.
namespace BarracksRules {

using Soldier = Shared<Zelqor::Struct::_SOLDIER_DATA>;
using Barrack = Shared<Zelqor::Struct::_BARRACK_DATA>;

/// Positions in each team.
inline constexpr int32_t TeamSize = 5;
enum Team : int32_t { kNoTeam = -1, kAttack = 0, kDefence = 1 };

/// The player's barracks, or null while the base or its barracks are not loaded.
Barrack PlayerBarrack();
/// The barracks level, 0 without barracks.
uint32_t Level(const Barrack& barrack);
/// The team that `serial` stands in; serial 0 stands in none.
Team TeamOf(const Barrack& barrack, uint32_t serial);
/// The type of the first special ability: 2 solo, 3 party, 4 plunder; 0 without one.
int32_t SoldierType(const Zelqor::Struct::_SOLDIER_DATA& soldier);
/// The atlas sprite of a type, or empty for a type that has none.
const char* TypeSprite(int32_t type);

/// The soldiers that management tab `tab` lists (0 all, else type tab + 1), by grade up, enchant down, type up.
std::vector<Soldier> ListSoldiers(const Barrack& barrack, int32_t tab);
/// Rows of four.
int32_t RowCount(size_t soldiers);

/// The soldier whose team position changed between the held and the new teams: the new serial at the first position
/// that differs (attack before defence at each position), or the held one when the new is empty; 0 when none does.
uint32_t ChangedSerial(const SharedList<uint32_t>& heldAttack, const SharedList<uint32_t>& heldDefence,
                       const SharedList<uint32_t>& attack, const SharedList<uint32_t>& defence);

// Barracks rows

Shared<_TABLE_BARRACK> BarrackRow(uint32_t level);
/// The level of the first row that is the top; 0 without one.
uint32_t MaxLevel();
/// The recruit level of the barracks' own row, or 1 without it.
uint32_t RecruitLevel(const Barrack& barrack);
/// The first row, in table order, with at least `index` + 1 recruit slots: the level that opens that slot.
Shared<_TABLE_BARRACK> SlotRow(int32_t index);
/// Slot `index` is open at the barracks' level.
bool IsSlotOpen(const Barrack& barrack, int32_t index);

inline constexpr uint32_t kBasicRecruit = 10000;
inline constexpr uint32_t kRareRecruit = 20000;

/// The auction row of a soldier's quick sale.
inline constexpr uint32_t kSellRowBase = 201;

} // namespace BarracksRules
