#pragma once

#include "engine/base/events/Callback.h"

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

} // namespace BlessRequests
