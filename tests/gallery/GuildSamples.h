#pragma once

#include "engine/Prelude.h"
#include "protocol/state/contents/GuildData.h"

/// The sample guilds' people, as the guild windows' pictures show them.
namespace Gallery {

inline constexpr int32_t kGuildFlag = 101, kGuildEmblem = 201;

/// A member whose level, profile and presence follow from the id, so that rows differ without being written out.
Shared<Zelqor::Struct::_GUILD_MEMBER_DATA> SampleMember(int32_t id, std::string name,
                                                        Zelqor::Enum::eGUILD_MEMBER_GRADE grade);

/// A guild as a list shows it, its flag and emblem following from the id.
Shared<Zelqor::Struct::_GUILD_BASE> SampleBase(int32_t id, std::string name, int32_t joinType, int32_t count);

/// A day and a time of day in the numbers that the guild's records carry (yyyymmdd, hhmmss).
int32_t DateOf(const DateTime& at);
int32_t TimeOf(const DateTime& at);

} // namespace Gallery
