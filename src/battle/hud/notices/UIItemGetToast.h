#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class FadeGroup;
class ItemSlotThin;

/// One toast: shows a reward for a moment, fades, and hides itself.
class UIItemGetNode : public Component {
public:
    void SetData(const Zelqor::Packet::_REWARD_ITEM& reward);
    /// The place in its stack's row where it stands while it shows.
    int32_t Lane() const { return lane; }
    void MoveToLane(int32_t index, float laneWidth);

private:
    void OnUpdate() override;

    int32_t lane = 0;
    Ref<FadeGroup> canvasGroup;
    Ref<ItemSlotThin> itemSlot;
    float elapsedTime = 0;
    float showTime = 1;
    float vanishTime = 0.5f;

    REFLECT(UIItemGetNode, Component, FIELDS(canvasGroup, itemSlot, showTime, vanishTime));
};

/// The stack of toasts for the rewards of a repeated stage, which it lets out one at a time. Each comes into the lane
/// after the one before, left to right and round again, and stays there until it fades, so that none moves aside for
/// another.
class UIItemGetToast : public Component {
public:
    void AddReward(const SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>& rewardItems);

private:
    void OnUpdate() override;
    Ref<UIItemGetNode> TakeNode();
    void Place(const Ref<UIItemGetNode>& node);

    Ref<UIItemGetNode> baseNode;
    /// As many as show at once, and how far apart they stand.
    int32_t lanes = 5;
    float laneWidth = 132;
    /// Seconds until the next toast.
    float remainTime = 0;
    std::deque<Shared<Zelqor::Packet::_REWARD_ITEM>> listItem;

    REFLECT(UIItemGetToast, Component, FIELDS(baseNode, lanes, laneWidth));
};
