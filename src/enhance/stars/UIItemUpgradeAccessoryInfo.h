#pragma once

#include "enhance/stars/UIItemUpgradeStar.h"

/// What an accessory's family grants at any star and enchant level. It steps through them on its own copy of the
/// record, and sends nothing.
class UIItemUpgradeAccessoryInfo : public UIItemUpgradeStar {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemUpgradeAccessoryInfo";

    using UIItemUpgradeStar::OnOpen;

    void OnEnchnatPre();
    void OnEnchnatNext();
    void OnGradeUpPre();
    void OnGradeUpNext();

protected:
    void OnCreate() override;
    void EnchnatAbility() override;
    void HaveAbility() override;

private:
    /// Keeps the levels within the family's, the enchant at most the stars, and shows them.
    void onOpen();

    REFLECT(UIItemUpgradeAccessoryInfo, UIItemUpgradeStar,
            OPERATIONS(OnEnchnatPre, OnEnchnatNext, OnGradeUpPre, OnGradeUpNext));
};
