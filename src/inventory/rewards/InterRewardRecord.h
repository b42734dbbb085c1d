#pragma once

#include "inventory/rewards/Rewards.h"
#include "ui/lists/ClonePool.h"
#include "ui/panels/InterBase.h"

class Text;

/// The tally of what battles have brought since the game started, and its window. Closing the window keeps the tally;
/// destroying it, as a lost connection does, empties it.
class InterRewardRecord : public InterBase {
public:
    // Losses don't count.
    static void AddCount(int32_t itemID, int64_t count);
    static void AddCount(const Rewards::List& rewardUtems);
    static void AddPoint(int32_t type, int64_t count);

    void OnOpen() override;
    void UpdateItemData();
    void OnClear();

private:
    struct Gain {
        int32_t itemID = 0;
        int64_t count = 0;
    };

    void OnDestroy() override { dicCount.clear(); }

    /// In the order in which the items were first gained.
    static inline std::vector<Gain> dicCount;

    /// Within the grid.
    Ref<ItemSlot> baseItem;
    Ref<Text> textNoHave;
    ClonePool<ItemSlot> slots;

    REFLECT(InterRewardRecord, InterBase, FIELDS(baseItem, textNoHave), OPERATIONS(OnClear));
};
