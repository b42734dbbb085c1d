#pragma once

#include "engine/base/DateTime.h"
#include "protocol/Forward.h"
#include "protocol/enums/PartyEnums.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

#include <array>
#include <cstdint>
#include <string>

class Toggle;
class UIGuildMemberBoss;
class UIGuildMemberDiamondPick;
class UIGuildMemberDungeon;
class UIGuildMemberGuildDetail;
class UIGuildMemberRanking;
class UIGuildMemberShop;
class UIGuildRanking;

/// The home window of the player's guild, with seven tabs. The class also keeps, for the whole run, the one copy of
/// the player's guild that every guild screen, the character window, the rankings and the battle read: every reply
/// or push that carries the whole guild goes through `SetGuildData`. Whether the player is in a guild is the player
/// record's `nGuildID`, never the copy's.
class InterGuildMember : public InterBase {
public:
    static constexpr int32_t TabCount = 7;

    // The guild kept.

    /// Created empty at the first use and never replaced as an object; readers may keep it, but not the entries of
    /// its lists, which every update makes anew.
    static const Shared<Zelqor::Struct::_GUILD_DATA>& GuildData();
    /// Copies `guild` in, sorts the members, ranks last week's points, finds the player's own entry again and notes
    /// the time. A missing guild counts as an empty one.
    static void SetGuildData(const Shared<Zelqor::Struct::_GUILD_DATA>& guild);
    /// The player's entry in `GuildData`, or null; looked up again by every update.
    static const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& MyGuildMemberData();
    /// The local clock's ticks at the last update, 0 before the first: a panel that kept an earlier value sees that
    /// the guild changed.
    static int64_t updateTicks();

    /// The member list's order: higher grades first, those online before those offline, then the most recently seen.
    static void SortMembers(const SharedList<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>>& members);
    /// The player is in a guild.
    static bool InGuild();
    /// The player's guild as a row of the player's own names it, which a ranking fetched before a change may have
    /// wrong: in a guild whose copy is kept, that copy's name, flag and emblem; outside a guild, none (empty and 0),
    /// even while an old copy is kept. False, with the row left alone, in a guild whose copy is not kept.
    static bool OwnGuildMark(std::string& guildName, int32_t& guildFlag, int32_t& guildEmblem);

    // The requests of the guild window. Each writes the client state first and then calls `response`; a refusal is
    // counted, except where noted, and the network layer shows its text.

    static void Send_LeaveGuild(int32_t nGuildID, Callback<> response = {});
    static void Send_ChangeGuildInfo(int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag, int32_t nEmblem,
                                     const std::string& szGuildIntro, Callback<> response = {});
    /// `nAllow` 1 accepts, 0 refuses. An applicant that another officer took already (-807) only updates the guild,
    /// is not counted and does not answer.
    static void Send_AllowGuildMember(int32_t nGuildID, int32_t nAllowPlayerID, int32_t nAllow,
                                      Callback<> response = {});
    /// The reply's guild is not taken: the push that follows brings it.
    static void Send_KickoutGuildMember(int32_t nKickOutPlayerID, Callback<> response = {});
    /// The entry takes the grade asked for. One sub-master too many (-814) is not counted.
    static void Send_ChangeGuildMemberGrade(int32_t nChangePlayerID, Zelqor::Enum::eGUILD_MEMBER_GRADE eMemberGrade,
                                            Callback<> response = {});
    /// The diamond lottery's pick. False, and nothing sent, while one is on its way.
    static bool Send_GetGuildDia(Callback<> response = {});
    static void Send_GuildAttend(Callback<> response = {});
    /// What the player dealt to the guild boss in the zone just ended.
    static void Send_GuildBossDamage(double damage);

    // Red dots; all false outside a guild.

    /// An officer, and someone waits for an answer.
    static bool BadgeAwaiter(const BadgeManager::Arguments& arguments);
    /// The diamond lottery can be drawn.
    static bool BadgeLottery(const BadgeManager::Arguments& arguments);
    static bool BadgeDungeonReward(const BadgeManager::Arguments& arguments);
    static bool BadgeBossReward(const BadgeManager::Arguments& arguments);
    /// Last week's member ranking pays the player.
    static bool BadgeRankingReward(const BadgeManager::Arguments& arguments);
    /// Last week's guild ranking pays the guild, and the player has not claimed it.
    static bool BadgeGuildRankingReward(const BadgeManager::Arguments& arguments);
    /// Never lit: the guild shop has nothing to claim.
    static bool BadgeShop(const BadgeManager::Arguments& arguments);

    // The window.

    /// On the information tab; sends the day's attendance when the player has not attended yet. Nothing outside a
    /// guild.
    void OnOpen() override;
    /// On tab `tab` (0 to 6), once the guild has come; no attendance. Nothing outside a guild.
    void OnOpen(int32_t tab);
    /// Closes and destroys the window, which loads anew at the next opening.
    void OnClose() override;
    /// Redraws the information tab, and each other tab that is showing.
    void UpdateData();

    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnTab3(bool bToggle);
    void OnTab4(bool bToggle);
    void OnTab5(bool bToggle);
    void OnTab6(bool bToggle);

    /// The open window, or null.
    static Ref<InterGuildMember> Opened();

    const Ref<UIGuildMemberGuildDetail>& GuildDetail() const { return uiGuildMemberGuildDetail; }
    const Ref<UIGuildMemberDiamondPick>& DiamondPick() const { return uiGuildMemberDiamondPick; }
    const Ref<UIGuildMemberDungeon>& Dungeon() const { return uiGuildMemberDungeon; }
    const Ref<UIGuildMemberBoss>& Boss() const { return uiGuildMemberBoss; }
    const Ref<UIGuildMemberRanking>& Ranking() const { return uiGuildMemberRanking; }
    const Ref<UIGuildMemberShop>& Shop() const { return uiGuildMemberShop; }
    const Ref<UIGuildRanking>& GuildRanking() const { return uiGuildRanking; }

private:
    void OnCreate() override;
    /// The guild has come for an opening: it is kept, and tabs 0 and 1 redrawn.
    void TakeOpeningGuild(const Shared<Zelqor::Struct::_GUILD_DATA>& guild);

    std::vector<Ref<Toggle>> tabs;
    Ref<UIGuildMemberGuildDetail> uiGuildMemberGuildDetail;
    Ref<UIGuildMemberDiamondPick> uiGuildMemberDiamondPick;
    Ref<UIGuildMemberDungeon> uiGuildMemberDungeon;
    Ref<UIGuildMemberBoss> uiGuildMemberBoss;
    Ref<UIGuildMemberRanking> uiGuildMemberRanking;
    Ref<UIGuildMemberShop> uiGuildMemberShop;
    Ref<UIGuildRanking> uiGuildRanking;

    REFLECT(InterGuildMember, InterBase,
            FIELDS(tabs, uiGuildMemberGuildDetail, uiGuildMemberDiamondPick, uiGuildMemberDungeon, uiGuildMemberBoss,
                   uiGuildMemberRanking, uiGuildMemberShop, uiGuildRanking),
            OPERATIONS(BadgeAwaiter, BadgeLottery, BadgeDungeonReward, BadgeBossReward, BadgeRankingReward,
                       BadgeGuildRankingReward, BadgeShop, OnTab0, OnTab1, OnTab2, OnTab3, OnTab4, OnTab5, OnTab6));
};
