#pragma once

#include "inventory/details/ItemInfoCompanion.h"

/// The details of a mercenary: its company, its stats as trained, and the option lines of its company.
class ItemInfoMercenary : public ItemInfoCompanion {
public:
    enum Tab : int32_t { kStats, kOptions };

    void UpdateAbility(int32_t type) override;
    void OnToggle01(bool isOn) { OnToggle(kStats, isOn); }
    void OnToggle02(bool isOn) { OnToggle(kOptions, isOn); }

    /// Makes it the company's mercenary in battle. `ret` hears of a success only.
    static void SendMercenaryEquip(int32_t itemID, int32_t equipSlot, Callback<> ret);
    /// For a mercenary that was just won, in the company that its id belongs to.
    static void SendMercenaryEquip(int32_t itemID);

private:
    std::optional<std::string> CompanyName() const override;
    Standing GetStanding() const override;
    bool HasEmptyOption() const override;
    void SendEquip() override;
    bool IsEquipping() const override;
    void AddStats();

    REFLECT(ItemInfoMercenary, ItemInfoCompanion, OPERATIONS(OnToggle01, OnToggle02));
};
