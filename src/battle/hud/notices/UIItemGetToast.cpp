#include "battle/hud/notices/UIItemGetToast.h"

#include "engine/widgets/graphics/FadeGroup.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/packets/RewardItem.h"

DEFINE_TYPE(UIItemGetNode);
DEFINE_TYPE(UIItemGetToast);

namespace {

constexpr float kSecondsBetweenToasts = 0.3f;

} // namespace

void UIItemGetNode::SetData(const Zelqor::Packet::_REWARD_ITEM& reward) {
    canvasGroup->SetAlpha(1);
    elapsedTime = 0;
    Object()->SetActive(true);
    itemSlot->SetTable(reward.nItemID, reward.nCount);
}

void UIItemGetNode::OnUpdate() {
    elapsedTime += Time::Delta();
    if (elapsedTime > showTime + vanishTime)
        Object()->SetActive(false);
    else if (elapsedTime > showTime)
        canvasGroup->SetAlpha(1 - (elapsedTime - showTime) / vanishTime);
}

void UIItemGetToast::AddReward(const SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>& rewardItems) {
    for (const auto& reward : rewardItems)
        if (reward)
            listItem.push_back(reward);
    remainTime = 0;
}

void UIItemGetToast::OnUpdate() {
    if (listItem.empty())
        return;
    remainTime -= Time::Delta();
    if (remainTime > 0)
        return;
    const auto reward = listItem.front();
    listItem.pop_front();
    remainTime = kSecondsBetweenToasts;
    TakeNode()->SetData(*reward);
}

Ref<UIItemGetNode> UIItemGetToast::TakeNode() {
    for (const Ref<UIItemGetNode>& node : GetComponentsInChildren<UIItemGetNode>(Inactive::Include)) {
        if (node != baseNode && !node->Object()->ActiveSelf()) {
            node->Object()->SetAsLastSibling();
            return node;
        }
    }
    return Instantiate(baseNode, Object());
}
