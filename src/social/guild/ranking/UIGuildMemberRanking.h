#pragma once

#include "engine/Prelude.h"

/// The home window's member ranking tab, with the weekly reward.
class UIGuildMemberRanking : public Component {
public:
    /// Draws the tab from the guild kept.
    void UpdateData();

    REFLECT(UIGuildMemberRanking, Component);
};
