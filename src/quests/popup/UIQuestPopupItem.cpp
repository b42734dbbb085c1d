/*
 * Draws one quest from its table row and the player's record. SetData binds the table row and sets
 * the name, then hands over to UpdateData, which can run again alone when just the progress
 * changes. A claim goes through the main quest slot's shared request.
 */
#include "quests/popup/UIQuestPopupItem.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/state/contents/QuestData.h"
#include "quests/slot/UIMainQuestSlot.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(UIQuestPopupItem);

using namespace Zelqor::Enum;

uint32_t UIQuestPopupItem::QuestID() const {
    return tblQuest ? tblQuest->dwID : 0;
}

void UIQuestPopupItem::SetData(const Shared<Zelqor::Struct::_QUEST_DATA>& questData,
                               const Shared<_TABLE_QUEST>& table) {
    tblQuest = table;
    // A null table leaves the row unbound: QuestID gives 0, and UpdateData and the claim do
    // nothing.
    if (!table)
        return;
    itemSlot->SetTable(table->dwQuestReward_1, table->dwQuestRewardCount_1);
    txtName->SetText(table->QuestName());
    UpdateData(questData);
}

void UIQuestPopupItem::UpdateData(const Shared<Zelqor::Struct::_QUEST_DATA>& questData) {
    if (!tblQuest || !questData)
        return;
    const int32_t count = questData->nCount.At(0);
    const int32_t goal = tblQuest->dwQuestClearCount_1;
    txtProgress->SetText(Format("{0}/{1}", count, goal));
    // A goal of 0 would divide by nothing: the bar then stays empty.
    sldProgress->SetValue(goal == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(goal));
    const eQUESTSTATE state = questData->nQuestState;
    btnReward->Object()->SetActive(state == QUESTSTATE_REWARD);
    goProgress->SetActive(state == QUESTSTATE_REGIST);
    goDone->SetActive(state == QUESTSTATE_COMPLETE);
    // Held in 64 bits because rounds multiply it: a count of 25 with a goal of 10 and a reward of
    // 100 is two full rounds, so 200, and the 5 left over pay nothing.
    int64_t reward = tblQuest->dwQuestRewardCount_1;
    // A repeat quest pays once for every round it has completed.
    if (tblQuest->dwQuestType == QUESTTYPE_REPEAT && state == QUESTSTATE_REWARD)
        reward = (goal == 0 ? 0 : count / goal) * static_cast<int64_t>(tblQuest->dwQuestRewardCount_1);
    itemSlot->SetTable(tblQuest->dwQuestReward_1, reward);
}

void UIQuestPopupItem::OnClickReward() {
    if (!tblQuest)
        return;
    UIMainQuestSlot::ClaimReward(tblQuest->dwID);
}
