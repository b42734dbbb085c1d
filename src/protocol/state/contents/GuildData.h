#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/PartyEnums.h"

namespace Zelqor::Struct {

/// A guild buff that a member bought and that still runs.
struct RunningGuildBuff {
    DateTime start;
    DateTime end;
    int32_t iconID = 0;
};

/// Shop ids with their buffs, in the server's order; no id occurs twice.
using RunningGuildBuffs = std::vector<std::pair<int32_t, RunningGuildBuff>>;

/// A guild as lists and searches show it.
struct _GUILD_BASE {
    int32_t nGuildID = 0;
    int32_t nFlag = 0; ///< A profile table id.
    int32_t nEmblem = 0;
    std::string szGuildName;
    std::string szGuildIntro;
    int32_t nJoinType = 0; ///< 1: applicants need approval.
    int32_t nJoinLevel = 0;
    int32_t GuildMemberCount = 0; ///< As the server counts them.
    int32_t nRanking = 0;         ///< Filled by the ranking window; not on the wire.
    int64_t nPoint = 0;           ///< Likewise.
    int32_t nTotalFirst = 0;

    void Clear();
    /// A missing source clears.
    void Copy(const Shared<_GUILD_BASE>& source);

    RECORD(_GUILD_BASE, FIELDS(nGuildID, nFlag, nEmblem, szGuildName, szGuildIntro, nJoinType, nJoinLevel,
                               GuildMemberCount, nTotalFirst));
};

struct _GUILD_MEMBER_DATA {
    int32_t nPlayerID = 0;
    std::string szNickName;
    int32_t nLevel = 0;
    int32_t nLevel2 = 0;
    int32_t nProfileID = 0;
    int32_t nOnline = 0; ///< 1 when online.
    int32_t fJoinTimeDate = 0;
    int32_t fJoinTimeTime = 0;
    int32_t fOfflineDate = 0;
    int32_t fOfflineTime = 0;
    int32_t floginDate = 0;
    int32_t floginTime = 0;
    Enum::eGUILD_MEMBER_GRADE eMemberGrade{};
    int64_t nUseDia = 0; ///< Diamonds spent in all.
    int64_t nTodayUseDia = 0;
    int32_t nPickIndex = 0;
    int64_t llPoint = 0; ///< Guild points earned.
    int32_t nWeekRankingReward = 0;
    int32_t nWeekTotalPointRankingReward = 0;
    int32_t nRankingOpen = 0;
    double dbDamage = 0; ///< See `Damage`.
    int32_t nUnit = 0;
    int32_t Rank = 0;        ///< Worked out by the client.
    RunningGuildBuffs buffs; ///< Built by `_GUILD_DATA::Copy`.

    /// Leaves `Rank` and `buffs` alone.
    void Copy(const _GUILD_MEMBER_DATA& source);
    /// Dealt to the guild boss.
    double Damage() const;
    /// Midnight of the last log-in. Like `GetJoinTime`, the zero date when unset.
    DateTime GetLoginDate() const;
    DateTime GetJoinTime() const;
    bool IsMaster() const { return eMemberGrade == Enum::eGUILD_MEMBER_GRADE_MASTER; }
    bool IsAuthority() const { return IsMaster() || eMemberGrade == Enum::eGUILD_MEMBER_GRADE_SUB_MASTER; }
    /// False for applicants and the expelled.
    bool IsMember() const { return IsAuthority() || eMemberGrade == Enum::eGUILD_MEMBER_GRADE_NORMAL; }
    /// The member list's order: higher grades first, then those online, then the most recently seen.
    int32_t CompareTo(const _GUILD_MEMBER_DATA& other) const;
    /// Higher damage first.
    static int32_t CompareDamage(const _GUILD_MEMBER_DATA& x, const _GUILD_MEMBER_DATA& y);

    RECORD(_GUILD_MEMBER_DATA,
           FIELDS(nPlayerID, szNickName, nLevel, nLevel2, nProfileID, nOnline, fJoinTimeDate, fJoinTimeTime,
                  fOfflineDate, fOfflineTime, floginDate, floginTime, eMemberGrade, nUseDia, nTodayUseDia, nPickIndex,
                  llPoint, nWeekRankingReward, nWeekTotalPointRankingReward, nRankingOpen, dbDamage, nUnit));
};

struct _GUILD_POINT_RANK {
    int32_t nPlayerID = 0;
    int64_t llPoint = 0;
    int32_t Rank = 0; ///< Worked out by the client.

    void Set(const _GUILD_MEMBER_DATA& member);
    /// Higher points first.
    int32_t CompareTo(const _GUILD_POINT_RANK& other) const;

    RECORD(_GUILD_POINT_RANK, FIELDS(nPlayerID, llPoint));
};

/// The guild buffs that one member bought, as parallel arrays.
struct _GUILD_BUFF_APPLY_MEMBER_DATA {
    int32_t nPlayerID = 0;
    SharedList<int32_t> nGuildBuffIndex;
    SharedList<int32_t> nShopID; ///< 0 is an empty place.
    SharedList<int32_t> fBuffExpireDate;
    SharedList<int32_t> fBuffExpireTime;

    void Copy(const _GUILD_BUFF_APPLY_MEMBER_DATA& source);
    /// Those that have table rows and have not expired.
    RunningGuildBuffs GetShopBuff() const;

    RECORD(_GUILD_BUFF_APPLY_MEMBER_DATA,
           FIELDS(nPlayerID, nGuildBuffIndex, nShopID, fBuffExpireDate, fBuffExpireTime));
};

/// A whole guild. The windows keep one and refresh it in place.
struct _GUILD_DATA : _GUILD_BASE {
    int32_t nGuildLevel = 0;
    uint64_t llPoint = 0;
    uint64_t llTotalPoint = 0;
    int32_t nTotalPointRanking = 0;
    int32_t nLastTotalPointRanking = 0;
    int64_t nSumUseDia = 0; ///< Diamonds spent by all members.
    int32_t DiaTimeDate = 0;
    int32_t DiaTimeTime = 0;
    int32_t WeekDate = 0; ///< With `WeekTime`, the end of the guild's week.
    int32_t WeekTime = 0;
    SharedList<Shared<_GUILD_POINT_RANK>> GuildPointRank;
    SharedList<Shared<_GUILD_BUFF_APPLY_MEMBER_DATA>> GuildBuffApplyMember =
        SharedList<Shared<_GUILD_BUFF_APPLY_MEMBER_DATA>>::Make();
    SharedList<Shared<_GUILD_MEMBER_DATA>> GuildMember = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();

    /// The length of `GuildMember`, which need not be the server's `GuildMemberCount`.
    int32_t ListedMemberCount() const;
    /// Refills the own lists with new entries. The guild's points and total-point places are not taken over.
    /// A missing source counts as an empty guild.
    void Copy(const Shared<_GUILD_DATA>& source);
    /// `Copy`, if the source is the same guild.
    void Update(const Shared<_GUILD_DATA>& source);
    /// The zero date when unset.
    DateTime GetWeekTime() const;

    DERIVED_RECORD(_GUILD_DATA, _GUILD_BASE,
                   FIELDS(nGuildLevel, llPoint, llTotalPoint, nTotalPointRanking, nLastTotalPointRanking, nSumUseDia,
                          DiaTimeDate, DiaTimeTime, WeekDate, WeekTime, GuildPointRank, GuildBuffApplyMember,
                          GuildMember));
};

/// One of the player's reward steps at the guild boss.
struct _BOSSDAMAGE_REWARD {
    uint8_t nIndex = 0;
    uint8_t nGetReward = 0; ///< 1 once claimed.
    double damage = 0;      ///< What the step takes; the client fills it from the table.
    RECORD(_BOSSDAMAGE_REWARD, FIELDS(nIndex, nGetReward, damage));
};

} // namespace Zelqor::Struct
