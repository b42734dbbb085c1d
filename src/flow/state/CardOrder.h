#pragma once

#include "protocol/Forward.h"

#include <cstdint>

/// The orders in which the player's lists of pieces are stored: negative when `x` comes first.
/// Empty entries go last, except among trophies.
namespace CardOrder {

using Comparer = int32_t(const Zelqor::Struct::_ITEM_DATA& x, const Zelqor::Struct::_ITEM_DATA& y);

Comparer ComparerFigure;
Comparer ComparerGoldCard;
Comparer ComparerGuardianCard;
Comparer ComparerTrophy;

} // namespace CardOrder
