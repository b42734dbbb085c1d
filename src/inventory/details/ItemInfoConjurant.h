#pragma once

#include "inventory/details/ItemInfoCompanion.h"

/// The details of a battle conjurant: its kind, its bond and owned effects as trained, and the option lines of its
/// kind.
class ItemInfoConjurant : public ItemInfoCompanion {
public:
    enum Tab : int32_t { kBondEffect, kOwnedEffect, kOptions };

    void UpdateAbility(int32_t type) override;
    void OnToggle01(bool isOn) { OnToggle(kBondEffect, isOn); }
    void OnToggle02(bool isOn) { OnToggle(kOwnedEffect, isOn); }
    void OnToggle03(bool isOn) { OnToggle(kOptions, isOn); }

    /// Makes it the conjurant that fights beside the hero. `ret` hears of a success only.
    static void SendConjurantEquip(int32_t itemID, Callback<> ret);
    /// Enters a conjurant that was just won in its kind's group, in the place of its last digit.
    static void AddConjurantData(int32_t itemID, int32_t slot);

private:
    std::optional<std::string> CompanyName() const override;
    Standing GetStanding() const override;
    bool HasEmptyOption() const override;
    void SendEquip() override;
    bool IsEquipping() const override;

    REFLECT(ItemInfoConjurant, ItemInfoCompanion, OPERATIONS(OnToggle01, OnToggle02, OnToggle03));
};
