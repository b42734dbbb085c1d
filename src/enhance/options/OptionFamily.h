#pragma once

#include "engine/Prelude.h"
#include "enhance/options/UIItemOption.h"
#include "tables/rows/RowsFwd.h"

/// The seven kinds of record that carry option lines, each with its own requests, and what the option windows share
/// about them.
namespace OptionFamily {

/// In the order in which an item's equip slot is matched against them.
enum Family : int32_t { Figure, GoldCard, GuardianCard, Trophy, Conjurant, Accessory, Item };

Family Of(int32_t equipSlot);

/// The ability row that holds the item's option lines: an accessory's and a pet's follow their stars.
Shared<_TABLE_ITEM_ABILITY> AbilityRow(const Zelqor::Struct::_ITEM_DATA& itemData);

/// A conjurant group's lines as a record: its item id, the group's type as slot id, its opened lines, and the lines
/// themselves, shared with the player's entry. Null without an entry of that type.
Shared<Zelqor::Struct::_ITEM_DATA> ConjurantRecord(int32_t itemID, int32_t type);

/// The player's present record of the same item: by slot id, by type for a conjurant group, else by item id.
Shared<Zelqor::Struct::_ITEM_DATA> FindFresh(const Zelqor::Struct::_ITEM_DATA& itemData);

/// What the requests name the record by: the slot id of a piece or a card, the type of a conjurant group (which its
/// record holds as slot id), and else the item id.
int32_t Identifier(const Zelqor::Struct::_ITEM_DATA& itemData);

// The family's request; each gives false and sends nothing while the guard of its kind holds.

bool SendChange(Family family, int32_t id, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                UIItemOption::Response response);
bool SendLock(Family family, int32_t id, const SharedList<int32_t>& locks, UIItemOption::Response response);
bool SendBuy(Family family, int32_t id, const SharedList<int32_t>& locks, int32_t nGroup, int32_t nGrade,
             UIItemOption::Response response);

} // namespace OptionFamily
