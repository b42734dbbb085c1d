#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

#include <array>

class Button;
class Image;
class ItemSlot;
class MinMaxCount;
class Text;

/// Turns the fixed recipe's currencies into soul stones, as many at once as the player picks.
class UIMineCombine : public Component {
public:
    static constexpr uint32_t kRecipe = 40101;
    static constexpr int64_t kMostAtOnce = 99;

    /// Combines `count` times; a success stores the new totals and calls `response`. A refusal is not counted.
    static void Send_SoulStoneCombine(int32_t count, Callback<> response);

    void SetTable(uint32_t type);
    /// The picker's maximum and count: as many as the materials allow, at least 1 and at most 99.
    void CalculateMaxCount();
    /// The materials against the count; red where they fall short.
    void UpdateData();
    void OnClickExchange();

    bool EnableCraft() const { return enableCraft; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Text> textName;
    Ref<Image> icon;
    Ref<MinMaxCount> minMaxCount;
    std::array<Ref<ItemSlot>, 4> materialSlots;
    std::array<Ref<Text>, 4> textCount;
    Ref<Button> btnExchange;
    Shared<_TABLE_CRAFTRECIPE> tblCraftRecipe;
    bool enableCraft = false;

    REFLECT(UIMineCombine, Component, FIELDS(textName, icon, minMaxCount, materialSlots, textCount, btnExchange),
            OPERATIONS(OnClickExchange));
};
