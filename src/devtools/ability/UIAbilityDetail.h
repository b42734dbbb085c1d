#pragma once

#include "engine/Prelude.h"

class StepCellView;
class StepScroller;

/// Every ability of the player broken down by the game system that adds to it, for staff to check the server's sums
/// against the tables. Inside the character window.
class UIAbilityDetail : public Component {
public:
    /// The systems' columns, after the ability's name, the server's total and the base value.
    static constexpr size_t kSystems = 16;
    static constexpr size_t kColumns = kSystems + 3;

    struct AbilityData {
        std::string strValue;
        int64_t lValue = 0;

        /// "-" for 0; with a rate other than 1, the product with two decimals.
        void SetValue(int64_t v, double rate);
    };

    /// One row: the ability's index (or 1000 + k for the k-th final stat, -1 for the titles) and its group.
    struct Row {
        int32_t index = 0;
        int32_t group = 0;
        std::array<AbilityData, kColumns> cells;
    };

    /// The table's width, across which it scrolls.
    static constexpr float kTableWidth = 4000;
    /// The first final stat's row index; the k-th is 1000 + k.
    static constexpr int32_t kFirstFinalStat = 1000;

    /// Shows the panel and rebuilds the table from the systems' arrays, each indexed by ability index. A missing
    /// entry reads 0. Only game masters and developers see it, and only while the server says that they are.
    void OnOpen(std::span<const SharedList<int64_t>> lAbilitys);
    void OnClose();
    static bool MayInspect();

    const std::vector<Row>& Rows() const { return abilityDatas; }

    static constexpr std::array<std::string_view, kColumns> names{
        "",          "[server]", "Base",     "Item",      "Skill",   "Growth", "Buff",   "Title",    "Relic",  "Pvp",
        "Mercenary", "Figure",   "GoldCard", "Conjurant", "DMaster", "Relic2", "Arcana", "Guardian", "Plunder"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void DrawRow(Ref<StepCellView> cell, int32_t row);

    std::vector<Row> abilityDatas;
    Ref<StepScroller> scroller;
    Ref<SceneObject> axisX;
    Ref<SceneObject> axisY;
    bool widened = false;

    REFLECT(UIAbilityDetail, Component, FIELDS(scroller, axisX, axisY), OPERATIONS(OnClose));
};
