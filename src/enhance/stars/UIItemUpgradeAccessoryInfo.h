#pragma once

#include "enhance/stars/UIItemUpgradeStar.h"

/// What an accessory's family grants at any star and enchant level. It steps through them on its own copy of the
/// record, and sends nothing.
class UIItemUpgradeAccessoryInfo : public UIItemUpgradeStar {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemUpgradeAccessoryInfo";

    using UIItemUpgradeStar::OnOpen;

    /// Opens the bag details' star browser on an accessory: on the player's copy when there is one, else on the
    /// base of the row shown. The star buttons of the accessory panels lead here.
    static void OpenFor(const Shared<Zelqor::Struct::_ITEM_DATA>& item, const Shared<_TABLE_ITEM>& row);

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
