#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class AbilityScroll;
class Button;
class ItemSlot;
class Text;

/// One owned item with three lists of stats, stepping through a list of records with its buttons. A screen that
/// holds it binds the buttons; a derived panel fills the lists, which here only say that there is nothing to show.
class ItemAbilityBase : public Component {
public:
    using Item = Shared<Zelqor::Struct::_ITEM_DATA>;
    using Items = SharedList<Item>;

    /// Shows this record alone.
    void SetItem(const Item& itemData);
    /// Takes the list itself, not a copy, and shows nothing new.
    void SetList(const Items& records);
    /// Shows the first record of that slot id, or the first of all.
    void SetSelect(int32_t slotID);
    void OnPre();
    void OnNext();

    virtual void EquipAbility();
    virtual void SpecialAbility();
    virtual void RandomAbility();

    Item itemData() const { return list.At(index); }

    /// Told after each drawing, with the record and its two rows.
    Callback<Item, Shared<_TABLE_ITEM>, Shared<_TABLE_ITEM_ABILITY>> onUpdateItemData;
    Shared<_TABLE_ITEM> tblItem;
    Shared<_TABLE_ITEM_ABILITY> tblItemAbility;

protected:
    void UpdateItemData();

    Ref<ItemSlot> itemSlot;
    Ref<AbilityScroll> abilityScroll1;
    /// The holders of the lists, which the panel leaves as the screen has them.
    Ref<SceneObject> goAbilityScroll2;
    /// The heading of the second list, which a derived panel may name for what it lists.
    Ref<Text> textAbilityScroll2;
    Ref<AbilityScroll> abilityScroll2;
    Ref<SceneObject> goAbilityScroll3;
    Ref<AbilityScroll> abilityScroll3;
    Ref<Button> preBtn;
    Ref<Button> nextBtn;
    Items list = Items::Make();
    int32_t index = 0;

private:
    /// Says that there is nothing to show, in a list that is in view and holds no line.
    static void ShowNothing(const Ref<AbilityScroll>& scroll);
    /// The buttons that step through the records.
    void ShowSteps(bool shown) const;

    REFLECT(ItemAbilityBase, Component, FIELDS(itemSlot, abilityScroll1, abilityScroll2, abilityScroll3),
            OPTIONAL_FIELDS(goAbilityScroll2, textAbilityScroll2, goAbilityScroll3, preBtn, nextBtn),
            OPERATIONS(OnPre, OnNext));
};
