#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class FadeGroup;
class ItemSlotThin;

/// One toast: shows a reward for a moment, fades, and hides itself.
class UIItemGetNode : public Component {
public:
    void SetData(const Zelqor::Packet::_REWARD_ITEM& reward);

private:
    void OnUpdate() override;

    Ref<FadeGroup> canvasGroup;
    Ref<ItemSlotThin> itemSlot;
    float elapsedTime = 0;
    float showTime = 1;
    float vanishTime = 0.5f;

    REFLECT(UIItemGetNode, Component, FIELDS(canvasGroup, itemSlot, showTime, vanishTime));
};

/// The stack of toasts for the rewards of a repeated stage, which it lets out one at a time.
class UIItemGetToast : public Component {
public:
    void AddReward(const SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>& rewardItems);

private:
    void OnUpdate() override;
    Ref<UIItemGetNode> TakeNode();

    Ref<UIItemGetNode> baseNode;
    /// Seconds until the next toast.
    float remainTime = 0;
    std::deque<Shared<Zelqor::Packet::_REWARD_ITEM>> listItem;

    REFLECT(UIItemGetToast, Component, FIELDS(baseNode));
};
