#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

#include <array>
#include <vector>

class Button;
class GuildMemberItem;
class GuildMemberItemScroller;
class UIGuildMemberBossDamageReward;
class UIGuildMemberBossRanking;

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
    /// Fills `listDamage` from the step table anew.
    static void SetListDamage();
    /// The step that `damage` has reached: 0 below the first, -1 while the list is not filled.
    static int32_t StepOf(double damage);

    /// Ranks the members by their damage, the most first, equal damage in the guild's order; 999 for none dealt.
    static void RankByDamage(const SharedList<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>>& members);
    /// The data, value and left texts of a member's row; an absent member shows as not taking part.
    static void UpdateGuildMemberItem(const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& member,
                                      const Ref<GuildMemberItem>& row);

    void OnHelp();
    void OnDamageReward();
    void OnAllBossRanking();
    void OnClickEnter();
    void OnClickEquipSkill();
    /// Moves the battle to the boss, from a field zone only.
    static void EnterZone();

    const Ref<UIGuildMemberBossDamageReward>& DamageReward() const { return uiDamageReward; }
    const Ref<UIGuildMemberBossRanking>& BossRanking() const { return uiBossRanking; }

private:
    void OnCreate() override;
    void UpdateReward();

    Ref<Button> btnReward;
    Ref<SceneObject> goRewardNew;
    Ref<GuildMemberItem> guildMemberItemMy;
    std::vector<Ref<GuildMemberItem>> guildMemberItemRankers;
    Ref<GuildMemberItemScroller> guildMemberItemScrollerRanking;
    Ref<SceneObject> goEmptyMessageRank;

    Ref<UIGuildMemberBossDamageReward> uiDamageReward;
    Ref<UIGuildMemberBossRanking> uiBossRanking;

    REFLECT(UIGuildMemberBoss, Component,
            FIELDS(btnReward, goRewardNew, guildMemberItemMy, guildMemberItemRankers, guildMemberItemScrollerRanking,
                   goEmptyMessageRank),
            OPERATIONS(OnHelp, OnDamageReward, OnAllBossRanking, OnClickEnter, OnClickEquipSkill));
};
