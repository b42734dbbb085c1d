#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class ItemNode;

/// The inventory's requests and its red dot, which need no window. InterInventory derives from this, since the red
/// dots' keys carry its name. Each request stores its reply in the player record before it calls `response`.
class InventoryRequests {
public:
    /// Loads all items anew, behind the wait overlay. `response` gets false if the overlay times out, and true after
    /// the reply, even a late or a failed one. Accessories follow if they have changed, and then `response2` runs.
    static void Send_InventoryInfo(Callback<bool> response = {}, Callback<> response2 = {});
    /// `response` also runs after a failure.
    static void Send_AccInfo(Callback<> response = {});
    /// Replaces a deck of combs (type 0), rings (1) or necklaces (2). `response` runs on success only.
    static void Send_EquipAcc(int32_t nType, int32_t preset, const SharedList<int32_t>& deck, Callback<> response = {});

    // Locks: a state of 1 locks, and 0 unlocks. `response` runs on success only.

    /// Locks what is unlocked, and the other way round.
    static void Send_Lock(const Shared<ItemNode>& itemNode, Callback<> response = {});
    static void Send_ItemLock(int32_t nItemID, int32_t nLockState, Callback<> response = {});
    static void Send_FigureLock(int32_t nSlotID, int32_t nLockState, Callback<> response = {});
    static void Send_GoldcardLock(int32_t nSlotID, int32_t nLockState, Callback<> response = {});
    static void Send_TrophyLock(int32_t nSlotID, int32_t nLockState, Callback<> response = {});
    static void Send_GuardiancardLock(int32_t nSlotID, int32_t nLockState, Callback<> response = {});

    // What the player has seen of an item, as its red-dot word. `response` also runs after a failure.

    static void Send_Reddot(int32_t nItemID, int32_t nRedDot, Callback<> response = {});
    static void Send_FigureReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response = {});
    static void Send_GoldcardReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response = {});
    static void Send_TrophyReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response = {});
    static void Send_GuardiancardReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response = {});

    // The same for every piece of a kind.

    static void Send_FigureReddotSet(int32_t nRedDot);
    static void Send_GoldcardReddotSet(int32_t nRedDot);
    static void Send_TrophyReddotSet(int32_t nRedDot);
    static void Send_GuardiancardReddotSet(int32_t nRedDot);

    /// Whether an item on any of these tabs deserves attention.
    static bool BadgeCheckInven(const std::vector<std::string>& arguments);
    /// Has the red dot of a tab asked again; with 0, those of all.
    static void BadgeAllCheck(int32_t tabType);
};
