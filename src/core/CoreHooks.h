#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/events/Hook.h"

#include <optional>
#include <string>
#include <string_view>

/// What the utilities ask of the foundation above them.
namespace CoreHooks {

inline Hook<DateTime()> serverTimeNow{"serverTimeNow"};
inline Hook<std::string(std::string_view key)> localizedText{"localizedText"};
/// How long the first buff of a shop row lasts; nothing when the row, its buff or that buff's row is missing.
inline Hook<std::optional<float>(int32_t shopID)> shopBuffSeconds{"shopBuffSeconds"};
/// Whether the game connection has been opened and has not finished closing.
inline Hook<bool()> isGameConnectionUp{"isGameConnectionUp"};
/// An object was moved in front of its siblings, some of which may have to stay on top.
inline Hook<void()> siblingRaised{"siblingRaised"};

} // namespace CoreHooks
