#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class DamageText;

/// What the UI framework asks of the features.
namespace UIHooks {

/// The windows were swept away while the hub was open, so none of its buttons should stay lit.
inline Hook<void()> hubWindowsClosed{"hubWindowsClosed"};
/// Every window was destroyed; what was cached for them can go too.
inline Hook<void()> windowsRemoved{"windowsRemoved"};

/// One of the things that a message popup says are needed.
struct NeededItem {
    int32_t itemID = 0;
    /// The player's own piece, to show in place of the table's.
    Shared<Zelqor::Struct::_ITEM_DATA> owned;
    /// Above 0: show it beside the count that the player has.
    int64_t neededCount = 0;
    /// For a currency: rich text to show in place of the count.
    std::string countText;
};
// `place` is an empty rectangle, or holds what an earlier call put there.
inline Hook<void(Ref<SceneObject> place, const NeededItem& item)> drawNeededItem{"drawNeededItem"};
/// A compact slot with its stars and without a count. Gives whether it shows a picture.
inline Hook<bool(Ref<SceneObject> place, int32_t itemID)> drawTooltipItem{"drawTooltipItem"};

inline Hook<int32_t()> partnerTokensHeld{"partnerTokensHeld"};
inline Hook<void(std::string_view audioID)> playSoundEffect{"playSoundEffect"};
/// A free number from the battle canvas's pool; empty while there is no such canvas.
inline Hook<Ref<DamageText>(int32_t type)> takeDamageText{"takeDamageText"};

// For the developers' console. They come on any thread, one at a time, and their answers must not log.
inline Hook<void(LogLevel type, std::string_view condition, std::string_view stackTrace)> messageLogged{
    "messageLogged"};
inline Hook<void(std::string_view summary)> errorSummaryChanged{"errorSummaryChanged"};

} // namespace UIHooks
