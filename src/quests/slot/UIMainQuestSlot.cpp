/*
 * Draws the player's running QUESTTYPE_NEXT quest and answers a tap on it. A refresh finds the
 * quest among the player's records and passes it with its table row to the two-argument
 * UpdateData, which stores both; a later tap reads that stored pair to claim the reward or to jump
 * to where the quest is done. ClaimReward is static, so quest popup rows claim through it too. Two
 * hidden buttons build up a key that switches an inspector on or off.
 */
#include "quests/slot/UIMainQuestSlot.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "net/PacketManager.h"
#include "protocol/Packets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/pointer/FindClickedObject.h"

DEFINE_TYPE(UIMainQuestSlot);

using namespace Zelqor::Enum;

namespace {

bool MayInspect() {
    // While there is no user data, nobody may inspect.
    const auto& player = GameData::Inst()->UserData();
    return player && (player->ePermission == PERMISSION_GAMEMASTER || player->ePermission == PERMISSION_DEVELOPER);
}

} // namespace

void UIMainQuestSlot::OnCreate() {
    questData = nullptr;
    goSlot->SetActive(false);
    goAutoReward->SetActive(false);
    Inst = Ref(this);
}

void UIMainQuestSlot::OnEnable() {
    UpdateData();
}

void UIMainQuestSlot::OnDestroy() {
    // The pointer is cleared just by the slot it names: if a newer slot has registered itself, the
    // older one's destruction must not wipe it.
    if (Inst.Get() == this)
        Inst = nullptr;
}

void UIMainQuestSlot::UpdateData() {
    auto& quests = TableManager::instance().mTableQuest;
    if (const auto& player = GameData::Inst()->UserData())
        for (const Shared<Zelqor::Struct::_QUEST_DATA>& quest : player->QuestData) {
            if (!quest)
                continue;
            const Shared<_TABLE_QUEST> row = quests.Find(quest->nQuestID);
            // The first record of this type wins and ends the search.
            if (row && row->dwQuestType == QUESTTYPE_NEXT) {
                UpdateData(quest, row);
                return;
            }
        }
    // With no such quest, the null pair hides the slot and clears what was stored, so a tap does
    // nothing.
    UpdateData(nullptr, nullptr);
}

void UIMainQuestSlot::UpdateData(const Shared<Zelqor::Struct::_QUEST_DATA>& data, Shared<_TABLE_QUEST> table) {
    questData = data;
    tblQuest = table;
    // A completed quest stays on show while its row names a next quest; without a row or a next
    // quest the slot is hidden.
    if (!data || (data->nQuestState == QUESTSTATE_COMPLETE && (!table || table->dwNextQuest == 0))) {
        goSlot->SetActive(false);
        goFX->SetActive(false);
        return;
    }
    goSlot->SetActive(true);
    goFX->SetActive(true);
    // A caller may pass the record alone; the row found here is stored as well, because the tap
    // needs it.
    if (!table)
        tblQuest = table = TableManager::instance().mTableQuest.Find(data->nQuestID);
    if (!table)
        return;
    imgFinger->SetActive(table->dwQuestAlam != 0);
    txtTitle->SetText(table->QuestName());
    const eQUESTSTATE state = data->nQuestState;
    // A zone quest's clear count is the target zone, not a number of steps: zone 15 would read as
    // a count out of 15, so it shows 0/1 until claimable.
    if (table->dwQuestClearType_1 == QUESTTRIGGER_STAGE_ZONEID)
        txtProgress->SetText(state == QUESTSTATE_REWARD ? "1/1" : "0/1");
    else
        txtProgress->SetText(Format("{0}/{1}", data->nCount.At(0), table->dwQuestClearCount_1));
    txtReward->SetText(std::to_string(table->dwQuestRewardCount_1));
    if (const auto item = TableManager::instance().mTableItem.Find(table->dwQuestReward_1))
        GameData::SetIcon(imgReward, item->dwIconIndex);
    else
        imgReward->SetSprite(nullptr);
    const bool claimable = state == QUESTSTATE_REWARD;
    goReward->SetActive(claimable);
    if (fxReward) {
        fxReward->Object()->SetActive(claimable);
        if (claimable)
            fxReward->Play();
        else
            fxReward->Stop();
    }
    // A quest to wear a skin opens the bag at the skin slot on every refresh, as long as it runs.
    if (table->dwQuestClearType_1 == QUESTTRIGGER_EQUIP_SKIN && state == QUESTSTATE_REGIST)
        UGUIManager::Open<InterInventory>(EQUIPSLOT_SKIN);
}

void UIMainQuestSlot::OnClickReward() {
    // A tap on the slot also discards the digits gathered so far, so a key can be started afresh.
    debugKey.clear();
    if (!questData || !tblQuest)
        return;
    if (questData->nQuestState == QUESTSTATE_REWARD)
        SendRequestReward();
    else
        QuestOpenUI(tblQuest);
}

void UIMainQuestSlot::ClaimReward(uint32_t questID) {
    Network::Packets().Send_QuestReward(
        [](const Zelqor::Packet::_PACKET_RESPONSE_QUEST_REWARD& reply) {
            // A code of 0 or below is a refusal and shows the error sign; the code is passed back
            // either way.
            if (reply.nReturnCode <= 0)
                UIPlayerInfo::ErrorSign(1);
            return reply.nReturnCode;
        },
        questID, 1);
}

void UIMainQuestSlot::SendRequestReward() {
    ClaimReward(questData->nQuestID);
}

void UIMainQuestSlot::OnClickDebug00() {
    // This button just appends. The comparison is made by the other one, so a key takes effect on
    // a tap of 1.
    debugKey += '0';
}

void UIMainQuestSlot::OnClickDebug01() {
    debugKey += '1';
    // Anyone may tap the hidden buttons; only a developer's or game master's account gets the inspector.
    if (!MayInspect())
        return;
    // The whole string must match, so after a wrong digit the key has to be cleared first.
    if (debugKey == kInspectorOn)
        FindClickedObject::AddComponent();
    else if (debugKey == kInspectorOff)
        FindClickedObject::DeleteComponent();
}
