#pragma once

#include "engine/Prelude.h"

class AbilityScroll;
struct _TABLE_ITEM_ABILITY;
namespace Zelqor::Struct {
struct _ITEM_DATA;
}

/// The stat lines of the cards and trophies, which their details and the windows that enchant, pass on or sell them
/// draw alike. Each adds to the end of the list and gives how many lines it counted; the caller says "no ability"
/// when that is 0.
namespace CardLines {

using Item = Zelqor::Struct::_ITEM_DATA;

/// The effects that enchanting opens, each at its level (locked and faded below it), then the levels in one line.
/// Figures and gold cards name the levels in their own words.
int32_t AddEnchantEffects(const Ref<AbilityScroll>& lines, const Item& item, const _TABLE_ITEM_ABILITY& abilities,
                          bool figure);
/// Every option place of a figure; one that no expansion has opened and that holds nothing says so.
int32_t AddFigureOptions(const Ref<AbilityScroll>& lines, const Item& item, const _TABLE_ITEM_ABILITY& abilities);
/// The option places of a gold card: those its enchant has not reached, or that wait for their expansion, say at
/// which enchant they open.
int32_t AddGoldCardOptions(const Ref<AbilityScroll>& lines, const Item& item, const _TABLE_ITEM_ABILITY& abilities);
/// A trophy's open option places.
int32_t AddTrophyOptions(const Ref<AbilityScroll>& lines, const Item& item);

/// What a trophy grants in the dungeon-master mode at `enchant`, red where the season's penalty cuts it, with the
/// value at `enchantNext` in green where that is not 0. Pass `enchant` twice for no green.
int32_t AddTrophyDungeonAbilities(const Ref<AbilityScroll>& lines, int32_t itemID, int32_t enchant,
                                  int32_t enchantNext);
/// The note that follows a trophy's dungeon-master abilities: whether the season's penalty can apply to it.
void AddTrophyDungeonNote(const Ref<AbilityScroll>& lines, int32_t gradeMain);
/// A line of text in the look of the lists' notes.
void AddNote(const Ref<AbilityScroll>& lines, std::string_view text);

} // namespace CardLines
