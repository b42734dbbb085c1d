#pragma once

#include "engine/Prelude.h"

/// The home window's guild buff shop tab.
class UIGuildMemberShop : public Component {
public:
    /// Draws the tab.
    void UpdateData();
    /// Redraws the currency counters.
    void UpdatePoint();

    REFLECT(UIGuildMemberShop, Component);
};
