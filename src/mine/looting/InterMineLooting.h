#pragma once

#include "ui/panels/InterBase.h"

#include <vector>

class Toggle;
class UILootingInfoNode;
class UIMineLooting;
class UIMineLootingLog;

/// The looting window: the search for mines to raid, the attack log and the defence log.
class InterMineLooting : public InterBase {
public:
    static constexpr int32_t kTabLooting = 0;
    static constexpr int32_t kTabAttackLog = 1;
    static constexpr int32_t kTabDefenceLog = 2;

    /// The open window, or null.
    static Ref<InterMineLooting> Opened();

    /// On the search tab.
    void OnOpen() override;
    /// The plunder tickets, as the player record has them.
    void UpdateTicket();
    /// Only tab `tab`'s view shows.
    void OnChangeTab(int32_t tab);
    /// The attack log is fetched again the next time it shows.
    void ResetLogRequestTime();

    const Ref<UIMineLooting>& Looting() const { return uiMineLooting; }
    const Ref<UIMineLootingLog>& AttackLog() const { return uiLogAttack; }
    const Ref<UIMineLootingLog>& DefenceLog() const { return uiLogDefence; }

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<Toggle>> tglTab;
    Ref<UILootingInfoNode> baseInfoNode;
    Ref<UIMineLooting> uiMineLooting;
    Ref<UIMineLootingLog> uiLogAttack;
    Ref<UIMineLootingLog> uiLogDefence;
    bool tabsBound = false;

    REFLECT(InterMineLooting, InterBase, FIELDS(tglTab, baseInfoNode, uiMineLooting, uiLogAttack, uiLogDefence),
            OPERATIONS(OnChangeTab));
};
