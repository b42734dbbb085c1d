#pragma once

#include "enhance/UIItemUpgrade.h"

class MinMaxCount;
class ParticleSystem;
class Text;
struct _TABLE_ITEM_MIX;

/// Combines copies of one piece of equipment into copies of the next piece of the grid, the following grade. The
/// item's combine row says how many copies one combine takes; the player picks how many combines, and one request
/// carries them all.
class UIItemCombine : public UIItemUpgrade {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/UIItemCombine";
    /// Combines that one request may carry.
    static constexpr int64_t kMostAtOnce = 1000;

    // While one of their kind is unanswered they send nothing and give false.

    /// `response` hears of a success only; a refusal is counted.
    static bool Send_MixItem(int32_t nItemID, int64_t count, Callback<> response);
    /// Combines all of one kind of equipment on the server, and says whether anything changed. A refusal changes
    /// nothing, is not counted and is not answered: the caller's wait overlay gives up by itself.
    static bool Send_AllMixItem(int32_t nEquipType, Callback<> response);

    void OnPre() override;
    void OnNext() override;
    void OnCombine();

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateItemData() override;
    void UpdateData() override;

    bool HasMixRow() const;
    void OnCombined();

    Ref<ItemSlot> nextSlot;
    Ref<ParticleSystem> fx;
    Ref<Text> textCount;
    Ref<Text> textCountNext;
    Ref<Text> textMessage;
    Ref<MinMaxCount> minMaxCount;
    Ref<Button> btnCombine;

    /// Copies per combine.
    int32_t step = 1;
    Shared<_TABLE_ITEM_MIX> tblitemMix;

    REFLECT(UIItemCombine, UIItemUpgrade,
            FIELDS(nextSlot, textCount, textCountNext, textMessage, minMaxCount, btnCombine), OPTIONAL_FIELDS(fx),
            OPERATIONS(OnCombine));
};
