#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/ItemEnums.h"

namespace Zelqor::Struct {

/// An item id and a slot id.
using ItemKeyPair = std::pair<int32_t, int32_t>;

/// One option line of an item, a bless or a conjurant group.
struct _RANDOM_ABILITY {
    int32_t nIndex = 0; ///< Ability id as in the tables (`eABILITY` + 1); 0 for an empty line.
    int32_t nPoint = 0; ///< The line's value.
    Enum::eITEMGRADE nGrade{};
    int32_t nGroup = 0; ///< The random-ability row that it was drawn from, or 0.
    int32_t nLock = 0;  ///< 1: rerolls leave it alone.

    void Clear();
    void Copy(const _RANDOM_ABILITY& source);
    /// Covers group, grade and lock; the ability and its value follow from those.
    int32_t GetHashCode() const;
    std::string ToString() const;

    RECORD(_RANDOM_ABILITY, FIELDS(nIndex, nPoint, nGrade, nGroup, nLock));
};

/// An owned item: a stack (slot id 0) or a single piece such as a figure or a card.
/// The player's list and the item index share one object, so merge into it and never replace it.
struct _ITEM_DATA {
    static constexpr int32_t kRandomLineCount = 5;
    static constexpr int32_t kSpecialLineCount = 2;

    int32_t nItemID = 0; ///< 0 marks an empty entry.
    int64_t nCount = 0;
    int32_t nEnchant = 0;
    int32_t nAbilityIndex = 0;
    int32_t nExpansionLevel = 0; ///< How many random lines are open.
    int32_t nStarGradeLevel = 0;
    SharedList<Shared<_RANDOM_ABILITY>> RandomAbility;
    SharedList<Shared<_RANDOM_ABILITY>> SpecialAbility;
    int32_t nEquipConditionBuff = 0;
    int32_t nEquipConditionSetBuff = 0;
    REDDOTMASK nRedDot{}; ///< Flags and counters packed by the server.
    int32_t nItemExp = 0;
    int32_t nSlotID = 0; ///< Tells pieces of one item id apart.
    int32_t nCost = 0;   ///< What a gold card costs to equip.

    /// The slot id alone for a piece, the item id alone for a stack.
    ItemKeyPair Key() const { return nSlotID != 0 ? ItemKeyPair(0, nSlotID) : ItemKey(); }
    /// The key of the item index.
    ItemKeyPair InvenKey() const { return {nItemID, nSlotID}; }
    ItemKeyPair ItemKey() const { return {nItemID, 0}; }

    /// The product of (grade + 1) over the special lines, worked out once for this object.
    int32_t AbilityGradeValue() const;

    // Parts of `nRedDot`.
    int32_t RanAbility() const;
    int32_t RanCost() const;
    int32_t SaveCount() const;
    bool IsRanAbility() const;
    bool IsRanBuff() const;

    /// Pads the random lines to five, looks their abilities up in the tables and makes absent special lines.
    void Safety();
    /// Open lines that hold an ability.
    int32_t CountRandomAbility() const;
    bool IsEmptyRandomAbility() const;
    bool isAllYellowGrade() const;
    int32_t GetHashCode() const;
    std::string ToString() const;
    /// A one-line dump for logs. Runs `Safety` on all but an empty entry.
    std::string ToData();

    RECORD(_ITEM_DATA,
           FIELDS(nItemID, nCount, nEnchant, nAbilityIndex, nExpansionLevel, nStarGradeLevel, RandomAbility,
                  SpecialAbility, nEquipConditionBuff, nEquipConditionSetBuff, nRedDot, nItemExp, nSlotID, nCost));

private:
    mutable int32_t abilityGradeValue = 0;
};

struct _ITEM_REWARD {
    int32_t nItemID = 0;
    int64_t nCount = 0;
    RECORD(_ITEM_REWARD, FIELDS(nItemID, nCount));
};

struct _MATERIAL_DATA {
    int32_t nItemID = 0;
    int64_t nCount = 0;
    RECORD(_MATERIAL_DATA, FIELDS(nItemID, nCount));
};

/// The companion that an enchant fed.
struct _MAIN_ITEM {
    uint32_t nItemID = 0;
    int64_t nItemExp = 0;
    RECORD(_MAIN_ITEM, FIELDS(nItemID, nItemExp));
};

} // namespace Zelqor::Struct
