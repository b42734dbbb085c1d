#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class ItemSlot;
class MinMaxCount;
struct _TABLE_ITEM;

/// Trades a quantity of one slate for the same slate of another element. The panel of the slate trade that shows one
/// slate, its counterparts in the other elements, and the question before the trade.
class UISlateExchangeSlot : public Component, public IClose {
public:
    /// Hears the code of any reply. While one trade is unanswered, another sends nothing and gives false.
    static bool Send_SlateTrade(int32_t nItemID, int32_t nTargetItemID, int64_t nCount, Callback<int32_t> response);

    /// `baseItem` is the player's own record, so that a reply that rewrites it shows at once. Without a unit of it, the
    /// panel closes.
    void OnOpen(const Shared<_TABLE_ITEM>& baseTbl, const Shared<Zelqor::Struct::_ITEM_DATA>& baseItem);
    void OnClose() override;
    void OnExchange();
    void OnConfirm();
    void OnCancelConfirm();

    /// Owned slates of the other elements, in the order shown.
    static constexpr size_t kTargets = 6;

private:
    void OnCreate() override;
    void OnCount();
    void OnClickTarget(const Ref<ItemSlot>& slot);
    void ShowSelection();
    void OnTraded(int32_t code);

    Ref<ItemSlot> slateSlot;
    std::vector<Ref<ItemSlot>> slateSlots;
    Ref<MinMaxCount> minMaxCount;
    Ref<SceneObject> goConfirmPopup;
    Ref<ItemSlot> slateSlot1;
    Ref<ItemSlot> slateSlot2;

    /// The chosen target's place, -1 for none.
    int32_t selectIndex = -1;
    Shared<_TABLE_ITEM> baseTbl;
    Shared<Zelqor::Struct::_ITEM_DATA> baseItem;

    REFLECT(UISlateExchangeSlot, Component,
            FIELDS(slateSlot, slateSlots, minMaxCount, goConfirmPopup, slateSlot1, slateSlot2),
            OPERATIONS(OnClose, OnExchange, OnConfirm, OnCancelConfirm));
};
