#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class Button;
class ItemSlot;
struct _TABLE_ITEM;
struct _TABLE_ITEM_ABILITY;

/// Base of the inventory's sub-windows that work on one piece of equipment. They preview on a private copy of its
/// record; the player's own is changed by replies alone.
class UIItemUpgrade : public Component, public IClose {
public:
    UIItemUpgrade();

    /// An item that the player does not own leaves the panel blank.
    virtual void OnOpen(int32_t nItemID);
    /// Stays in view until the inventory has been refreshed.
    void OnClose() override;
    /// To the neighbouring owned item in the inventory's grid. Their buttons show only where there is one.
    virtual void OnPre();
    virtual void OnNext();

protected:
    /// The copy holds another item, or a newer state of it. Overrides call this first.
    virtual void UpdateItemData();
    /// Draws the copy.
    virtual void UpdateData() {}

    /// The player's own record of an item, or null.
    static Shared<Zelqor::Struct::_ITEM_DATA> FindOwned(int32_t nItemID);
    /// Copies the record, or with null empties the copy, and redraws.
    void ShowItem(const Shared<Zelqor::Struct::_ITEM_DATA>& record);

    const Shared<Zelqor::Struct::_ITEM_DATA> itemNode;
    Shared<_TABLE_ITEM> tblItem;
    Shared<_TABLE_ITEM_ABILITY> tblItemAbility;

private:
    Ref<ItemSlot> itemSlot;
    Ref<Button> buttonPre;
    Ref<Button> buttonNext;

    REFLECT(UIItemUpgrade, Component, FIELDS(itemSlot, buttonPre, buttonNext), OPERATIONS(OnClose, OnPre, OnNext));
};
