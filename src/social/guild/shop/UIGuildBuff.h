#pragma once

#include "engine/Prelude.h"

/// The guild's buffs that run on the player.
class UIGuildBuff : public Component {
public:
    /// A buff of a guild buff good runs on the player: the HUD shows its pick-power button.
    static bool IsBuff();

    REFLECT(UIGuildBuff, Component);
};
