/*
 * Gives each kind of piece a tuple of sort keys and compares two pieces tuple against tuple, so
 * the first key that differs decides. CardKeys and MaterialKeys return the function that builds
 * the tuple, and the member pointer they take fills the one key that differs between figures and
 * gold cards. CompareOwned deals with empty entries before any keys are built. Sort applies a
 * comparer to a list, and pieces that compare equal keep their order.
 */
#include "flow/state/CardOrder.h"

#include "engine/base/StableSort.h"
#include "protocol/Compare.h"
#include "protocol/state/player/ItemData.h"

namespace CardOrder {
namespace {

using Zelqor::Compare;
using Zelqor::Struct::_ITEM_DATA;

// Makes larger values come first: 5 becomes -5, which precedes -3. Widening first keeps the lowest
// 32-bit value from overflowing.
int64_t Falling(int32_t key) {
    return -int64_t{key};
}

int32_t CompareOwned(const _ITEM_DATA& x, const _ITEM_DATA& y, auto keysOf) {
    // An id of 0 marks an empty entry. False sorts before true, so the empty one goes last and two
    // empty ones are equal.
    if (x.nItemID == 0 || y.nItemID == 0)
        return Compare(x.nItemID == 0, y.nItemID == 0);
    return Compare(keysOf(x), keysOf(y));
}

/// Figures and gold cards are ordered alike but for one key. The tens digit of their ids is the grade.
auto CardKeys(int32_t _ITEM_DATA::* ownKey) {
    return [=](const _ITEM_DATA& card) {
        // Id 1234 gives grade 3 here and 123 further down.
        return std::tuple(card.nItemID / 10 % 10, Falling(card.nEnchant), card.*ownKey,
                          Falling(card.AbilityGradeValue()), card.nItemID / 10, card.nSlotID);
    };
}

auto MaterialKeys(int32_t _ITEM_DATA::* ownKey) {
    return [=](const _ITEM_DATA& card) {
        return std::tuple(card.nItemID / 10 % 10, card.nEnchant, card.*ownKey, card.AbilityGradeValue(),
                          card.nItemID / 10, card.nSlotID);
    };
}

} // namespace

int32_t ComparerFigure(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    return CompareOwned(x, y, CardKeys(&_ITEM_DATA::nExpansionLevel));
}

int32_t ComparerGoldCard(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    return CompareOwned(x, y, CardKeys(&_ITEM_DATA::nCost));
}

int32_t ComparerGuardianCard(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    return CompareOwned(x, y, [](const _ITEM_DATA& card) {
        return std::tuple(card.nItemID % 10, Falling(card.nEnchant), card.nStarGradeLevel,
                          Falling(card.nExpansionLevel));
    });
}

int32_t ComparerTrophy(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    // Without the check for empty entries, an id of 0 sorts by its last digit, 0.
    const auto keysOf = [](const _ITEM_DATA& trophy) {
        return std::tuple(trophy.nItemID % 10, Falling(trophy.nEnchant), trophy.nItemID);
    };
    return Compare(keysOf(x), keysOf(y));
}

int32_t ComparerFigureMaterial(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    return CompareOwned(x, y, MaterialKeys(&_ITEM_DATA::nExpansionLevel));
}

int32_t ComparerGoldCardMaterial(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    return CompareOwned(x, y, MaterialKeys(&_ITEM_DATA::nCost));
}

int32_t ComparerGuardianCardMaterial(const _ITEM_DATA& x, const _ITEM_DATA& y) {
    return CompareOwned(x, y, [](const _ITEM_DATA& card) {
        return std::tuple(card.nEnchant, card.nExpansionLevel, Falling(card.nStarGradeLevel), card.nItemID);
    });
}

void Sort(const SharedList<Shared<_ITEM_DATA>>& pieces, Comparer* compare) {
    StableSort(pieces, [=](const auto& x, const auto& y) { return compare(*x, *y) < 0; });
}

} // namespace CardOrder
