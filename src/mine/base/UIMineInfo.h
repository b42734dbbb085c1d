#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/MineEnums.h"
#include "tables/rows/RowsFwd.h"

#include <array>
#include <cstdint>

class Button;
class Image;
class Slider;
class Text;
class UIMineSweep;

/// The mine detail: the figures of its level and of the next one, what the next costs, and the storage.
class UIMineInfo : public Component {
public:
    static void Send_LevelUpArcanaMine(Zelqor::Enum::eARCANAMINE mine, Callback<> response);
    /// Empties the mine's storage in the record; the ore itself arrives by push.
    static void Send_GetRewardArcanaMine(Zelqor::Enum::eARCANAMINE mine, Callback<> response);

    void SetData(Zelqor::Enum::eARCANAMINE type);
    /// The storage part, from the current record.
    void UpdateData();
    void Clear();

    void OnUpgrade();
    void OnUpgradeExpansion();
    void OnReceive();
    void OnSweep();
    void OnLootingInfo() {}

    /// The row that the mine reaches from `tableID`, in table order; null at the top.
    static Shared<_TABLE_MINE> NextRow(int32_t tableID);

private:
    void UpdateLevel();
    void ShowFigures(const std::array<Ref<Text>, 4>& texts, const _TABLE_MINE& row);
    void Upgrade();

    Ref<Text> textName;
    std::array<Ref<Text>, 4> textStatus;
    Ref<Text> textNextName;
    std::array<Ref<Text>, 4> textNextStatus;
    Ref<SceneObject> goMaxLevel;
    Ref<SceneObject> goExpansion;
    std::array<Ref<Image>, 2> iconCost;
    std::array<Ref<Text>, 2> textCost;
    Ref<Button> btnUpgrade;
    Ref<Button> btnUpgradeExpansion;
    Ref<Slider> slider;
    Ref<Text> textStoragePercent;
    std::array<Ref<Text>, 3> textStorageStatus;
    std::array<Ref<Image>, 2> IconStorage;
    Ref<Button> btnReward;
    Ref<Button> btnSweep;
    std::array<Ref<Image>, 2> iconGoods;
    std::array<Ref<Text>, 2> textGoods;
    Ref<SceneObject> goMiningNotice;
    Ref<UIMineSweep> uiMineSweep;
    Ref<SceneObject> goMineSweepNew;
    Zelqor::Enum::eARCANAMINE mineType{};
    int32_t tableID = 0;

    REFLECT(UIMineInfo, Component,
            FIELDS(textName, textStatus, textNextName, textNextStatus, goMaxLevel, goExpansion, iconCost, textCost,
                   btnUpgrade, btnUpgradeExpansion, slider, textStoragePercent, textStorageStatus, IconStorage,
                   btnReward, btnSweep, iconGoods, textGoods, goMiningNotice, uiMineSweep, goMineSweepNew),
            OPERATIONS(OnUpgrade, OnUpgradeExpansion, OnReceive, OnSweep, OnLootingInfo));
};
