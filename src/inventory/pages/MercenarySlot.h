#pragma once

#include "inventory/slots/ItemSlot.h"

/// A stage of a mercenary company or a conjurant in the grids of their pages: its portrait in a frame of its grade,
/// bright once it is the player's, dim while it can be had, and dark while something else must come first.
class MercenarySlot : public ItemSlot {
public:
    enum State : int32_t { kLocked = 0, kObtainable = 1, kOwned = 2 };

    void Clear() override;
    void SetTable(const Row& row) override;
    void SetItemData(const Item& item) override;
    /// A stage that is not open yet says so; any other tap is the grid's.
    void OnClickSlot();

    State GetState() const { return state; }

    /// "I" to "VI"; empty for any other tier.
    static std::string TierText(int32_t gradeSub);
    /// Whether the player may have this stage, for one that the player does not own.
    static bool IsObtainable(const _TABLE_ITEM& row);

    Ref<Text> txtTier;

private:
    static constexpr std::string_view kGradeAtlas = "Icon_NPC_Equip_01";

    void ShowState();

    State state = kLocked;

    REFLECT(MercenarySlot, ItemSlot, OPTIONAL_FIELDS(txtTier), OPERATIONS(OnClickSlot));
};
