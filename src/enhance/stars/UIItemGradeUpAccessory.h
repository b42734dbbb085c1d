#pragma once

#include "enhance/stars/UIItemUpgradeStar.h"

struct _TABLE_ITEM_STARGRADE;

/// Gives an accessory its next star for copies of itself. The pets' grade-up panels derive from it.
class UIItemGradeUpAccessory : public UIItemUpgradeStar {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemGradeUpAccessory";

    using UIItemUpgradeStar::OnOpen;

    void OnStarInfo() override;
    void OnOption() override;
    void OnGradeup() override;

    /// Gives an item its next star for the materials (the slates' grade-up names none). On success the reply's item,
    /// the materials' new counts, the abilities and the points are stored first; `response` hears whether it succeeded.
    /// While one is unanswered it sends nothing and gives false.
    static bool Send_GradeupItem(int32_t nItemID, const SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>>& materials,
                                 Callback<bool> response);

protected:
    void OnCreate() override;
    void HaveAbility() override;
    void UpdateCondition() override;

private:
    /// The player said yes to the price of the next star.
    void OnConfirmed(const Shared<_TABLE_ITEM_STARGRADE>& next, int32_t materialID);
    void OnGradedUp(int32_t nItemID, bool succeeded);

    REFLECT(UIItemGradeUpAccessory, UIItemUpgradeStar);
};
