#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

/// The orders in which the player's lists of pieces are stored: negative when `x` comes first.
/// Empty entries go last, except among trophies.
namespace CardOrder {

using Comparer = int32_t(const Zelqor::Struct::_ITEM_DATA& x, const Zelqor::Struct::_ITEM_DATA& y);

Comparer ComparerFigure;
Comparer ComparerGoldCard;
Comparer ComparerGuardianCard;
Comparer ComparerTrophy;

// For the candidates of an enchant: within a grade, what is least worth keeping comes first.
Comparer ComparerFigureMaterial;
Comparer ComparerGoldCardMaterial;
Comparer ComparerGuardianCardMaterial;

/// Sorts in place. No entry may be null.
void Sort(const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>& pieces, Comparer* compare);

} // namespace CardOrder
