#pragma once

#include "enhance/cards/CardFamily.h"
#include "ui/lists/ClonePool.h"
#include "ui/panels/IClose.h"

class Button;
class ItemFigureInfo;
class ItemSlot;
class ParticleSystem;
class ScrollView;
class Text;

/// Passes the enchant of one owned figure or gold card on to another of its kind and grade whose enchant is lower.
/// The strip offers the cards below their maximum; the panel above shows one before it is chosen, and steps through
/// them all. Made once under the inventory window and kept while hidden.
class UIItemFigureSuccession : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemFigureSuccession";

    // Both call `response` on success only. While one of their kind is out, they send nothing and give false.

    static bool Send_SuccessionItem(int32_t nFromSlotID, int32_t nTargetSlotID, Callback<> response);
    static bool Send_SuccessionGoldcard(int32_t nFromSlotID, int32_t nTargetSlotID, Callback<> response);

    /// Shows the window on the card whose enchant is to be passed on.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// With a card shown above, hides that alone.
    void OnClose() override;

    void OnFigureInfo(const Ref<ItemSlot>& slot);
    void OnTargetSelect();
    void OnRemoveTarget();
    void OnFigureSuccession();
    void OnHelp();

private:
    using Item = Shared<Zelqor::Struct::_ITEM_DATA>;

    void OnCreate() override;
    void Confirm(const Item& card);
    void OnSucceeded();
    void Mark(int32_t slotID, bool on) const;
    CardFamily::Family CurrentFamily() const;

    Ref<Text> textTitle;
    Ref<ItemSlot> itemSlot1;
    Ref<ItemSlot> itemSlot2;
    Ref<ParticleSystem> particle;
    Ref<ItemSlot> baseItem;
    Ref<ScrollView> scrollRect;
    Ref<Button> buttonSuccession;
    Ref<SceneObject> goSelect;
    Ref<ItemFigureInfo> itemFigureInfo;
    Ref<Button> buttonSelect;
    Ref<SceneObject> goDisable;

    ClonePool<ItemSlot> cells;
    std::map<int32_t, Ref<ItemSlot>> dicCandidates;

    REFLECT(UIItemFigureSuccession, Component,
            FIELDS(textTitle, itemSlot1, itemSlot2, baseItem, scrollRect, buttonSuccession, goSelect, itemFigureInfo,
                   buttonSelect, goDisable),
            OPTIONAL_FIELDS(particle),
            OPERATIONS(OnClose, OnFigureInfo, OnTargetSelect, OnRemoveTarget, OnFigureSuccession, OnHelp));
};
