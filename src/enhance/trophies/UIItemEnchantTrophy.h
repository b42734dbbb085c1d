#pragma once

#include "engine/Prelude.h"

/// Raises a trophy's enchant for points, a level a tap or a hold, or up to what the points reach.
class UIItemEnchantTrophy : public Component {
public:
    /// Asks for `nCount` levels of the trophy of `nSlotID`. `response` hears true for a success and false for a roll
    /// that failed (which spends the points and keeps the level, and says nothing) or a refusal. False, and nothing
    /// sent, while an enchant of a trophy is out.
    static bool Send_EnchantTrophy(int32_t nSlotID, int32_t nCount, Callback<bool> response);

    /// Whether an enchant went out since the window last closed, which then reloads the inventory once.
    static inline bool bDirty = false;

private:
    REFLECT(UIItemEnchantTrophy, Component);
};
