#pragma once

#include "engine/Prelude.h"

/// The home window's first tab: the guild's information and its members, and their management.
class UIGuildMemberGuildDetail : public Component {
public:
    /// Empties the guild view while the guild is on its way.
    void Clear();
    /// Draws the tab from the guild kept.
    void UpdateData();

    REFLECT(UIGuildMemberGuildDetail, Component);
};
