#pragma once

#include "engine/Prelude.h"

#include <vector>

/// A row of the server's guild boss damage ranking, as the game server's web API writes it.
struct BossRankingData {
    int32_t unit = 0;
    int32_t level = 0;
    int32_t level2 = 0;
    double damage = 0;
    /// 0 for a player without a rank.
    int32_t ranking = 0;
    std::string nickname;
    int32_t playerid = 0;
    int32_t profileid = 0;

    /// `damage` with its unit, a power of 1000.
    double Damage() const;

    RECORD(BossRankingData, FIELDS(unit, level, level2, damage, ranking, nickname, playerid, profileid));
};

/// The home window's guild boss tab.
class UIGuildMemberBoss : public Component {
public:
    /// Draws the tab from the guild kept.
    void UpdateData();
    /// Closes the step reward popup if it shows.
    void OffDamageReward();
    /// A step reward has been reached and not claimed.
    static bool IsReward();

    /// 0, then the damage of each step of the step table in order; filled when a boss tab is made, and kept for the
    /// run. The battle's wave bar and the ranking rows read it.
    static std::vector<double> listDamage;

    REFLECT(UIGuildMemberBoss, Component);
};
