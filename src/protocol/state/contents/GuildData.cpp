/*
 * Refreshes a long-lived guild record from newer data, and orders members and point ranks. A guild
 * copy goes from the plain fields to the lists: purchases are refilled before members, because
 * each new member looks up their own purchase record to obtain running buffs. Expiry is judged
 * against the clock during that copy, and nothing here judges it again until the next one. The
 * comparisons swap their operands to put greater values first.
 */
#include "protocol/state/contents/GuildData.h"

#include "core/GameUtils.h"
#include "protocol/Compare.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ShopRows.h"

namespace Zelqor::Struct {
namespace {

/// Empties `list`, which others may hold, and gives it a new record for each one in `source`.
template <class Record>
void Refill(SharedList<Shared<Record>>& list, const SharedList<Shared<Record>>& source, auto copy) {
    // The two may be the same list.
    const std::vector<Shared<Record>> originals = source.ToVector();
    list.Resize(0);
    for (const Shared<Record>& original : originals) {
        // Null entries are dropped, so the result may be shorter than the source, and code that
        // walks a refilled list need not check for them.
        if (!original)
            continue;
        list.Add(MakeShared<Record>());
        copy(*list.back(), *original);
    }
}

} // namespace

void _GUILD_BASE::Clear() {
    *this = {};
}

void _GUILD_BASE::Copy(const Shared<_GUILD_BASE>& source) {
    *this = source ? *source : _GUILD_BASE();
}

void _GUILD_MEMBER_DATA::Copy(const _GUILD_MEMBER_DATA& source) {
    // Copying the whole record and then putting back the two client-side fields means that a newly
    // added field is taken over without a change here.
    _GUILD_MEMBER_DATA copy = source;
    copy.Rank = Rank;
    copy.buffs = std::move(buffs);
    *this = std::move(copy);
}

double _GUILD_MEMBER_DATA::Damage() const {
    return GameUtils::GetNumber(dbDamage, nUnit);
}

DateTime _GUILD_MEMBER_DATA::GetLoginDate() const {
    return GameUtils::GetDateTime(floginDate, 0);
}

DateTime _GUILD_MEMBER_DATA::GetJoinTime() const {
    return GameUtils::GetDateTime(fJoinTimeDate, fJoinTimeTime);
}

int32_t _GUILD_MEMBER_DATA::CompareTo(const _GUILD_MEMBER_DATA& other) const {
    const auto standing = [](const _GUILD_MEMBER_DATA& member) {
        // Tuples compare from left to right, so the online flag matters only between equal grades,
        // and the offline date and time only when both of those are equal.
        return std::tuple(member.eMemberGrade, member.nOnline, member.fOfflineDate, member.fOfflineTime);
    };
    return Compare(standing(other), standing(*this));
}

int32_t _GUILD_MEMBER_DATA::CompareDamage(const _GUILD_MEMBER_DATA& x, const _GUILD_MEMBER_DATA& y) {
    // Compares `Damage()` because `dbDamage` alone leaves out `nUnit`.
    return Compare(y.Damage(), x.Damage());
}

void _GUILD_POINT_RANK::Set(const _GUILD_MEMBER_DATA& member) {
    nPlayerID = member.nPlayerID;
    llPoint = member.llPoint;
}

int32_t _GUILD_POINT_RANK::CompareTo(const _GUILD_POINT_RANK& other) const {
    return Compare(other.llPoint, llPoint);
}

void _GUILD_BUFF_APPLY_MEMBER_DATA::Copy(const _GUILD_BUFF_APPLY_MEMBER_DATA& source) {
    nPlayerID = source.nPlayerID;
    // The arrays are cloned so that the two records do not share them.
    nGuildBuffIndex = source.nGuildBuffIndex.Clone();
    nShopID = source.nShopID.Clone();
    fBuffExpireDate = source.fBuffExpireDate.Clone();
    fBuffExpireTime = source.fBuffExpireTime.Clone();
}

RunningGuildBuffs _GUILD_BUFF_APPLY_MEMBER_DATA::GetShopBuff() const {
    RunningGuildBuffs running;
    // The arrays are read only as far as the shortest one: three shop ids with two expiry dates
    // give two entries.
    const int32_t count = std::min({nShopID.Count(), fBuffExpireDate.Count(), fBuffExpireTime.Count()});
    for (int32_t i = 0; i < count; ++i) {
        const int32_t shopID = nShopID[i];
        // Only buffs already accepted count as duplicates. If the first entry for a shop id has
        // expired, a later one with the same id can still be taken.
        if (shopID == 0 || std::ranges::any_of(running, [&](const auto& buff) { return buff.first == shopID; }))
            continue;
        const DateTime end = GameUtils::GetDateTime(fBuffExpireDate[i], fBuffExpireTime[i]);
        const auto [shop, aura] = TableHelper::GetShopBuffTable(shopID);
        // The start is not sent, but worked back from the end by the aura's duration: 3600 seconds
        // ending at 15:00 means a start at 14:00.
        if (shop && aura && GameUtils::GetRemainTime(end) > TimeSpan())
            running.emplace_back(shopID,
                                 RunningGuildBuff{end - TimeSpan::FromSeconds(aura->fExpireTime), end, shop->dwIcon});
    }
    return running;
}

int32_t _GUILD_DATA::ListedMemberCount() const {
    return GuildMember.Count();
}

void _GUILD_DATA::Copy(const Shared<_GUILD_DATA>& source) {
    // The fresh record is not null, so this recurses only once, and it empties the lists as well
    // as the fields.
    if (!source)
        return Copy(MakeShared<_GUILD_DATA>());

    _GUILD_BASE::Copy(source);
    nGuildLevel = source->nGuildLevel;
    nSumUseDia = source->nSumUseDia;
    DiaTimeDate = source->DiaTimeDate;
    DiaTimeTime = source->DiaTimeTime;
    WeekDate = source->WeekDate;
    WeekTime = source->WeekTime;

    // `Rank` is left out, so new entries hold 0 until it is worked out again.
    Refill(GuildPointRank, source->GuildPointRank, [](auto& rank, const auto& original) {
        rank.nPlayerID = original.nPlayerID;
        rank.llPoint = original.llPoint;
    });
    // Must stay ahead of the member refill, which searches this list.
    Refill(GuildBuffApplyMember, source->GuildBuffApplyMember,
           [](auto& bought, const auto& original) { bought.Copy(original); });
    // The members are new records, so `Rank` starts at 0, and `buffs` stays empty for anyone
    // without a purchase record.
    Refill(GuildMember, source->GuildMember, [this](auto& member, const auto& original) {
        member.Copy(original);
        const auto isTheirs = [&](const auto& bought) { return bought->nPlayerID == member.nPlayerID; };
        if (const auto bought = GuildBuffApplyMember.Find(isTheirs))
            member.buffs = bought->GetShopBuff();
    });
}

void _GUILD_DATA::Update(const Shared<_GUILD_DATA>& source) {
    // Unlike `Copy`, a missing source changes nothing here.
    if (source && source->nGuildID == nGuildID)
        Copy(source);
}

DateTime _GUILD_DATA::GetWeekTime() const {
    return GameUtils::GetDateTime(WeekDate, WeekTime);
}

} // namespace Zelqor::Struct
