#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

class AbilityScroll;
class Image;
class ItemSlot;
class Text;

/// The trophy enchant's view of the highest level that the player's points reach: the trophy before and after, what
/// it grants at both, and the price, which one confirmation pays.
class UIItemEnchantTrophyMax : public Component, public IClose {
public:
    /// Stays hidden for a trophy at its maximum, or when the points do not reach even the next level.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    void OnClose() override;
    void OnEnchnat();

    /// Hears the level to reach.
    Callback<int32_t> onEnchnat;
    int32_t enchantMax = 0;

private:
    Ref<ItemSlot> itemSlot;
    Ref<ItemSlot> itemSlot2;
    Ref<AbilityScroll> abilityScroll1;
    Ref<AbilityScroll> abilityScroll2;
    Ref<Text> textCost;
    Ref<Image> iconCost;
    Shared<_TABLE_ITEM_INTENSION_TROPHY> tblIntensionTrophy;

    REFLECT(UIItemEnchantTrophyMax, Component,
            FIELDS(itemSlot, itemSlot2, abilityScroll1, abilityScroll2, textCost, iconCost),
            OPERATIONS(OnClose, OnEnchnat));
};
