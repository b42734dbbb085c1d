/*
 * Lists the item rewards of a title's levels and sends the claim for one of them. Open reads the
 * player's title data, fills a node for each level that has an item, and hands each node a
 * callback into RequestReward. A click travels from the node to the panel and on to the server,
 * and the reply updates the stored title data first, then the matching node, the badge and the
 * title window. The flag sendRequest lets one claim be under way at a time.
 */
#include "quests/titles/UITitleMission.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/state/player/UserData.h"
#include "quests/titles/InterTitle.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/StoreReply.h"

DEFINE_TYPE(UITitleMissionNode);
DEFINE_TYPE(UITitleMission);

void UITitleMissionNode::SetData(const _TABLE_TITLE& row, Callback<uint32_t, int32_t> callback) {
    // The rows of a title have consecutive ids, so subtracting the level gives the id of level 0:
    // row 1203 at level 3 gives 1200. Open relies on the same layout when it adds the level to the
    // title's id.
    tableID = row.dwID - static_cast<uint32_t>(row.dwLevel);
    level = row.dwLevel;
    OnRequestReward = std::move(callback);
    if (itemSlot)
        itemSlot->SetTableCount(row.dwRewardItem, row.dwRewardCount);
    txtMission->SetText(level == 0 ? Localize("UI_Title21") : Localize("UI_Title22", level));
}

void UITitleMissionNode::UpdateData(int32_t state) {
    // Exactly the object at the state's index is shown; a state outside the list hides them all.
    for (size_t index = 0; index < goState.size(); ++index)
        GameUtils::SetActive(goState[index], static_cast<int32_t>(index) == state);
}

void UITitleMissionNode::OnClckReward() {
    OnRequestReward(tableID, level);
}

void UITitleMission::Open(uint32_t titleID) {
    Object()->SetActive(true);
    // Every row under the group is reused, the template too.
    const std::vector<Ref<UITitleMissionNode>> pool =
        trLayoutGroup->GetComponentsInChildren<UITitleMissionNode>(Inactive::Include);
    size_t used = 0;
    const auto title = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->TitleData, titleID);
    auto& titles = TableManager::instance().mTableTitle;
    for (int32_t level = 0; title && level < static_cast<int32_t>(title->nRewards.Count()); ++level) {
        const Shared<_TABLE_TITLE> row = titles.Find(titleID + static_cast<uint32_t>(level));
        if (!row)
            break;
        // A level without an item uses up no node, so the filled nodes stay packed at the front of
        // the pool.
        if (row->dwRewardItem == 0)
            continue;
        Ref<UITitleMissionNode> node = used < pool.size() ? pool[used] : Instantiate(baseMissionNode, trLayoutGroup);
        ++used;
        node->Object()->SetName(Format("reward_{0}", level));
        node->Object()->SetActive(true);
        node->SetData(*row, Bind(this, &UITitleMission::RequestReward));
        node->UpdateData(title->nRewards[level]);
        if (row->dwNextID == 0)
            break;
    }
    // Nodes left from a title with more rewards are hidden, not destroyed, and serve the next
    // Open.
    for (size_t index = used; index < pool.size(); ++index)
        pool[index]->Object()->SetActive(false);
    UIRect::Of(trLayoutGroup)->SetAnchoredPosition(Vec2::Zero());
}

void UITitleMission::RequestReward(uint32_t titleID, int32_t level) {
    // The exchange sets the flag and returns its old value in one step, so a second click before
    // the reply ends here.
    if (std::exchange(sendRequest, true))
        return;
    Network::Packets().Send_TitleReward(
        HandleReply([self = Ref(this)](const auto& reply) {
            // The flag is released before the return code is looked at, so a refused claim can be
            // tried again.
            if (self)
                self->sendRequest = false;
            if (reply.nReturnCode < 1) {
                UIPlayerInfo::ErrorSign(1);
                return;
            }
            const auto title = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->TitleData, reply.nTitleID);
            if (!title)
                return;
            // The stored data is updated even if the panel is gone by now; only the node refresh
            // needs the panel.
            title->nRewards = reply.nRewards;
            if (self)
                for (const Ref<UITitleMissionNode>& node :
                     self->trLayoutGroup->GetComponentsInChildren<UITitleMissionNode>())
                    if (node->TableID() == reply.nTitleID && node->Level() == reply.nLevel)
                        node->UpdateData(title->nRewards.At(reply.nLevel, Zelqor::Enum::TITLE_QUESTSTATE_REGIST));
            const Shared<_TABLE_TITLE> row = TableManager::instance().mTableTitle.Find(reply.nTitleID);
            if (row)
                BadgeManager::InstanceCheck(row->dwTitleType == 0 ? "InterTitle.BadgeCheckMissionReward.0"
                                                                  : "InterTitle.BadgeCheckMissionReward.1");
            if (const Ref<InterTitle> window = UGUIManager::GetLoaded<InterTitle>())
                window->UpdateData(*title);
        }),
        titleID, level);
}

void UITitleMission::OnClose() {
    Object()->SetActive(false);
}
