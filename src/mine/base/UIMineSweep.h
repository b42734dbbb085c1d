#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/MineEnums.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

#include <array>
#include <cstdint>

class Button;
class Image;
class MinMaxCount;
class Text;

/// Spends a mine's skip tickets for hours of its production at once, with a preview of what they give.
class UIMineSweep : public Component, public IClose {
public:
    /// Drops the request while another one of any sweep view is unanswered.
    static void Send_SkipArcanamineReward(Zelqor::Enum::eARCANAMINE mine, int32_t nCount, Callback<> response);
    /// A dropped connection never answers what it was asked: the next sweep may go out.
    static void ForgetRequest();

    struct Gain {
        int64_t normal = 0;
        int64_t rare = 0; ///< What to expect, not a roll.
    };
    /// What `count` tickets of `ticketMinutes` give at the mine's row, with the sweep ability at `rate` (10000 is 1).
    static Gain GainOf(const _TABLE_MINE& row, int32_t ticketMinutes, int64_t rate, int64_t count);

    void SetData(Zelqor::Enum::eARCANAMINE type, int32_t tableID);
    void UpdateGain();
    void OnReceive();
    void OnClose() override;
    void Clear();

    Callback<> onClose;

private:
    void OnCreate() override;
    void OnCount();

    static bool sendRequest;

    Ref<Text> textTitle;
    Ref<Text> textAbilityName;
    std::array<Ref<Image>, 2> iconGoodsBG;
    std::array<Ref<Image>, 2> iconGoods;
    std::array<Ref<Text>, 2> textGoods;
    Ref<Text> textRate;
    Ref<MinMaxCount> minMaxCount;
    Ref<Image> IconCost;
    Ref<Text> textHave;
    Ref<Button> button;
    Ref<Text> textButton;
    Zelqor::Enum::eARCANAMINE mineType{};
    int32_t tableID = 0;

    REFLECT(UIMineSweep, Component,
            FIELDS(textTitle, textAbilityName, iconGoodsBG, iconGoods, textGoods, textRate, minMaxCount, IconCost,
                   textHave, button, textButton),
            OPERATIONS(OnReceive, OnClose));
};
