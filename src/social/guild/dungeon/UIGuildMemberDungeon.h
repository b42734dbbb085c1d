#pragma once

#include "engine/Prelude.h"

/// The home window's guild dungeon tab.
class UIGuildMemberDungeon : public Component {
public:
    /// Draws the tab from the guild kept and the player's dungeon state.
    void UpdateData();

    REFLECT(UIGuildMemberDungeon, Component);
};
