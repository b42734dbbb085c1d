/*
 * Queues rewards and shows them as toasts that fade out and are used again. AddReward fills the
 * queue, and OnUpdate takes one reward at a time, gets a node from TakeNode, fills it and has
 * Place give it a lane. Finished nodes switch themselves off, which is what marks them as free.
 */
#include "battle/hud/notices/UIItemGetToast.h"

#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/layout/UIRect.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/packets/RewardItem.h"

DEFINE_TYPE(UIItemGetNode);
DEFINE_TYPE(UIItemGetToast);

namespace {

constexpr float kSecondsBetweenToasts = 0.3f;

} // namespace

// A reused node still has the alpha and time of its last showing, so both are reset before it
// appears.
void UIItemGetNode::SetData(const Zelqor::Packet::_REWARD_ITEM& reward) {
    canvasGroup->SetAlpha(1);
    elapsedTime = 0;
    Object()->SetActive(true);
    itemSlot->SetTable(reward.nItemID, reward.nCount);
}

void UIItemGetNode::MoveToLane(int32_t index, float laneWidth) {
    lane = index;
    GetComponent<UIRect>()->SetMargin({.left = laneWidth * float(index)});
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
    // New rewards cut the current wait short, so the next toast comes at the next update.
    remainTime = 0;
}

void UIItemGetToast::OnUpdate() {
    if (listItem.empty())
        return;
    // The wait runs down only while something is queued. Three rewards added together appear at
    // about 0, 0.3 and 0.6 seconds.
    remainTime -= Time::Delta();
    if (remainTime > 0)
        return;
    const auto reward = listItem.front();
    listItem.pop_front();
    remainTime = kSecondsBetweenToasts;
    const Ref<UIItemGetNode> node = TakeNode();
    node->SetData(*reward);
    Place(node);
}

void UIItemGetToast::Place(const Ref<UIItemGetNode>& node) {
    // The shown ones, oldest first: a node that is reused moves to the end.
    std::vector<Ref<UIItemGetNode>> shown;
    for (SceneObject* const child : Object()->ChildrenView())
        if (const Ref<UIItemGetNode> other = child->GetComponent<UIItemGetNode>();
            other && other != node && child->ActiveSelf())
            shown.push_back(other);
    // A first toast takes the first lane; one still in the next lane, the oldest, gives way (at the pace of one toast
    // a lane, it has all but faded).
    const int32_t lane = shown.empty() ? 0 : (shown.back()->Lane() + 1) % std::max(lanes, 1);
    for (const Ref<UIItemGetNode>& other : shown)
        if (other->Lane() == lane)
            other->Object()->SetActive(false);
    node->MoveToLane(lane, laneWidth);
}

Ref<UIItemGetNode> UIItemGetToast::TakeNode() {
    for (const Ref<UIItemGetNode>& node : GetComponentsInChildren<UIItemGetNode>(Inactive::Include)) {
        // The template is passed over so that it stays available for copying. Moving a reused node
        // to the end keeps the children in order of age, which Place relies on to find the latest
        // lane.
        if (node != baseNode && !node->Object()->ActiveSelf()) {
            node->Object()->SetAsLastSibling();
            return node;
        }
    }
    return Instantiate(baseNode, Object());
}
