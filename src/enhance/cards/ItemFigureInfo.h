#pragma once

#include "inventory/details/ItemAbilityBase.h"

/// One owned figure, gold card, guardian card or trophy out of a list, with buttons that step through the list: its
/// slot with the enchant, its abilities at that enchant, the effects that enchanting opens and its options. The
/// window that holds it hears of each record it shows, which is that window's choice.
class ItemFigureInfo : public ItemAbilityBase {
public:
    /// Draws the record shown and tells the owner.
    using ItemAbilityBase::UpdateItemData;

    void EquipAbility() override;
    void SpecialAbility() override;
    void RandomAbility() override;

private:
    /// Whether the holder of the enchant effects was hidden for a guardian card.
    bool hidEffects = false;

    REFLECT(ItemFigureInfo, ItemAbilityBase);
};
