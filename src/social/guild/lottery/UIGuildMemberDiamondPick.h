#pragma once

#include "engine/Prelude.h"

/// The home window's diamond lottery tab.
class UIGuildMemberDiamondPick : public Component {
public:
    /// Draws the tab from the guild kept.
    void UpdateData();

    REFLECT(UIGuildMemberDiamondPick, Component);
};
