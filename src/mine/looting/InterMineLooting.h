#pragma once

#include "ui/panels/InterBase.h"

/// The looting window: the search for mines to raid, the attack log and the defence log.
class InterMineLooting : public InterBase {
public:
    /// The open window, or null.
    static Ref<InterMineLooting> Opened();

    /// On the search tab.
    void OnOpen() override;
    /// The plunder tickets, as the player record has them.
    void UpdateTicket();

    REFLECT(InterMineLooting, InterBase);
};
