/*
 * Builds the members and guilds that the guild views share, varying their fields by remainders of
 * the id, and packs dates and times into decimal numbers.
 */
#include "gallery/GuildSamples.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace Gallery {

Shared<_GUILD_MEMBER_DATA> SampleMember(int32_t id, std::string name, eGUILD_MEMBER_GRADE grade) {
    auto member = MakeShared<_GUILD_MEMBER_DATA>();
    member->nPlayerID = id;
    member->szNickName = std::move(name);
    member->eMemberGrade = grade;
    member->nOnline = id % 2;
    // Member 14, for example, gets level 54, level2 2 and profile 5.
    member->nLevel = 40 + id % 30;
    member->nLevel2 = id % 3;
    member->nProfileID = 1 + id % 5;
    return member;
}

Shared<_GUILD_BASE> SampleBase(int32_t id, std::string name, int32_t joinType, int32_t count) {
    auto guild = MakeShared<_GUILD_BASE>();
    guild->nGuildID = id;
    guild->szGuildName = std::move(name);
    guild->nJoinType = joinType;
    guild->GuildMemberCount = count;
    guild->nFlag = kGuildFlag + id % 4;
    guild->nEmblem = kGuildEmblem + id % 4;
    return guild;
}

int32_t DateOf(const DateTime& at) {
    return at.Year() * 10000 + at.Month() * 100 + at.Day();
}

int32_t TimeOf(const DateTime& at) {
    // 09:05:07 becomes 90507; a number keeps no leading zero.
    return at.Hour() * 10000 + at.Minute() * 100 + at.Second();
}

} // namespace Gallery
