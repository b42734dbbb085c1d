#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

/// The three kinds of card that are enchanted with cards of their own kind: each has its list in the player's record,
/// its table of enchant steps and its own words for a few refusals.
namespace CardFamily {

enum class Family : uint8_t { None, Figure, GoldCard, GuardianCard };

using Items = SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>;

/// By the equip kind of the card's row; an item without a row is of none.
Family Of(int32_t nItemID);
/// The player's cards of the family; empty for none.
Items& PlayerList(Family family);
/// The step that takes the card of `nItemID` from `nEnchant` to the next level, or null.
Shared<_TABLE_ITEM_INTENSION_FIGURE> EnchantStep(Family family, int32_t nItemID, int32_t nEnchant);
/// The notice for a locked card chosen as a material; empty for none.
std::string_view LockedText(Family family);
std::string_view HelpText(Family family);

} // namespace CardFamily
