/*
 * Searches guild members and guild lists, ranks players by guild points and keeps the boss damage
 * reward steps in line with the reward table. UpdateRank and UpdateDamage change the given list in
 * place, while the lookups return the stored entry itself, so edits to it show in the list.
 */
#include "engine/base/StableSort.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "protocol/utilities/Search.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"

namespace Zelqor::Extensions_Struct {

using namespace Struct;

namespace {

// Rank given to players without points.
constexpr int32_t kUnranked = 999;

} // namespace

Shared<_GUILD_MEMBER_DATA> FindMember(const Shared<_GUILD_DATA>& orig, int32_t nPlayerID) {
    return orig->GuildMember.Find(Having(&_GUILD_MEMBER_DATA::nPlayerID, nPlayerID));
}

// Several members can share a grade; the first in list order is returned.
Shared<_GUILD_MEMBER_DATA> FindMember(const Shared<_GUILD_DATA>& orig, Enum::eGUILD_MEMBER_GRADE eMemberGrade) {
    return orig->GuildMember.Find(Having(&_GUILD_MEMBER_DATA::eMemberGrade, eMemberGrade));
}

int32_t GetAwaiterCount(const Shared<_GUILD_DATA>& orig) {
    return CountIf(orig->GuildMember, Having(&_GUILD_MEMBER_DATA::eMemberGrade, Enum::eGUILD_MEMBER_GRADE_AWAITER));
}

int32_t GetMemberCount(const Shared<_GUILD_DATA>& orig) {
    return CountIf(orig->GuildMember, [](const auto& member) { return member && member->IsMember(); });
}

bool Contains(const ListOf<_GUILD_ID>& orig, int32_t nGuildID) {
    return std::ranges::any_of(orig, Having(&_GUILD_ID::nGuildID, nGuildID));
}

Shared<_GUILD_POINT_RANK> FindPlayer(const ListOf<_GUILD_POINT_RANK>& orig, int32_t nPlayerID) {
    return orig.Find(Having(&_GUILD_POINT_RANK::nPlayerID, nPlayerID));
}

void UpdateRank(const ListOf<_GUILD_POINT_RANK>& orig) {
    // Null entries must go before the sort, because the comparison and the loop below dereference
    // each one.
    orig.RemoveIf(std::logical_not());
    StableSort(orig, [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; });
    for (int32_t i = 0; i < orig.Count(); ++i) {
        // Ties share a rank and the next one skips ahead: points 50, 50, 30, 0 in sorted order get
        // ranks 1, 1, 3 and 999.
        const bool isTied = i > 0 && orig[i]->llPoint == orig[i - 1]->llPoint;
        orig[i]->Rank = orig[i]->llPoint == 0 ? kUnranked : isTied ? orig[i - 1]->Rank : i + 1;
    }
}

Shared<_BOSSDAMAGE_REWARD> Find(const ListOf<_BOSSDAMAGE_REWARD>& orig, int32_t id) {
    return orig.Find(Having(&_BOSSDAMAGE_REWARD::nIndex, id));
}

void UpdateDamage(ListOf<_BOSSDAMAGE_REWARD> orig) {
    if (!orig)
        return;
    for (const auto& row : TableManager::instance().mTableGuildBossStepReward.Values()) {
        // The index is stored in 8 bits; without this test an id of 256 would wrap to 0 and
        // overwrite another step.
        if (!std::in_range<uint8_t>(row->dwID))
            continue;
        const auto index = static_cast<uint8_t>(row->dwID);
        // A known step only has its damage replaced, so its nGetReward survives the update.
        if (const auto step = Find(orig, index))
            step->damage = row->Damage();
        else
            orig.Add(MakeShared<_BOSSDAMAGE_REWARD>(_BOSSDAMAGE_REWARD{.nIndex = index, .damage = row->Damage()}));
    }
}

void ClearReward(const ListOf<_BOSSDAMAGE_REWARD>& orig) {
    for (const auto& step : orig)
        if (step)
            step->nGetReward = 0;
}

} // namespace Zelqor::Extensions_Struct
