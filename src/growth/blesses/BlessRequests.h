#pragma once

#include "engine/base/events/Callback.h"

#include <array>

/// The requests of the emblem tab and the blessing windows. Each stores its reply, with or without a window, and then
/// tells `answered` whether it was a success. While one of its kind awaits its reply none is sent: then it gives false,
/// and `answered` never hears of it.
namespace BlessRequests {

/// Obtains the emblem after the last one owned.
bool Send_GetEmblem(uint32_t emblemID, Callback<bool> answered);
/// Obtains a blessing; one that the player has already is not listed twice.
bool Send_GetBless(uint32_t blessID, Callback<bool> answered);

/// Raises the blessing by one enchant level.
bool Send_EnchantBless(uint32_t blessID, Callback<bool> answered);

/// Hears the reply's code: above 0 a success, 0 or below a refusal, which changes nothing stored.
using CodeResponse = Callback<int32_t>;

/// Rerolls the unlocked open lines: once (`automatic` 0, grade 1, no wishes), or as a step of the automatic change,
/// with the grade and up to four wanted abilities.
bool Send_OptionChange(uint32_t blessID, int32_t automatic, int32_t grade, const std::array<int32_t, 4>& select,
                       CodeResponse response);
/// Locks the lines whose entry is 1, and unlocks the others.
bool Send_OptionLock(uint32_t blessID, const std::array<int32_t, 5>& locks, CodeResponse response);
/// Buys the random-ability row `group` at `grade` onto every unlocked open line; `slots` are the stored locks.
bool Send_OptionBuy(uint32_t blessID, const SharedList<int32_t>& slots, int32_t group, int32_t grade,
                    CodeResponse response);
/// Whether a reroll awaits its reply.
bool IsChangingOptions();

} // namespace BlessRequests
