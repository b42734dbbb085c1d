/*
 * Compares cards that differ only in enchantment, using the stored and the material comparer of
 * three card kinds. A negative result puts the first argument ahead.
 */
#include "flow/state/CardOrder.h"

#include "protocol/state/player/ItemData.h"

#include <gtest/gtest.h>

using Zelqor::Struct::_ITEM_DATA;

TEST(CardOrderTest, MaterialsOfferTheLeastEnchantedFirstAndEmptyEntriesLast) {
    _ITEM_DATA plain;
    plain.nItemID = 160041;
    _ITEM_DATA enchanted = plain;
    enchanted.nEnchant = 5;

    using namespace CardOrder;
    const std::pair<Comparer*, Comparer*> kinds[] = {{ComparerFigure, ComparerFigureMaterial},
                                                     {ComparerGoldCard, ComparerGoldCardMaterial},
                                                     {ComparerGuardianCard, ComparerGuardianCardMaterial}};
    for (const auto& [stored, material] : kinds) {
        EXPECT_LT(stored(enchanted, plain), 0);
        EXPECT_LT(material(plain, enchanted), 0);
        // A default-built entry stands for an empty slot and comes after even an enchanted card.
        EXPECT_LT(material(enchanted, _ITEM_DATA()), 0);
    }
}
