/*
 * Shows the enchant dungeon one chapter at a time, with its rewards, tickets, sweep and entry.
 * Opening turns the progress into a chapter, and SetChapter then derives from that chapter's zone
 * the state the buttons depend on: the neighbours, the zone id and whether entry and sweep are
 * open. The click handlers and EnterZone only read this state, so a chapter must have been set
 * before they run. A finished sweep comes back through UpdateData.
 */
#include "modes/dungeons/InterDungeonStone.h"

#include "battle/stage/StageManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/dungeons/UIDungeonSweep.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterDungeonStone);

namespace {

// One zone per chapter: chapter 5 has the id 1005.
constexpr int32_t kChapterBase = 1000;
constexpr int32_t kTicketIcon = 4000021;
constexpr int32_t kItemDiamond = 1, kItemGold = 2, kItemEnchantStone = 3, kItemExp = 99;

Shared<_TABLE_ZONE> Zone(int64_t id) {
    return TableManager::instance().mTableZone.Find(id);
}

int64_t Tickets() {
    return CurrentPlayer().llPoint.At(ENCHANT_DUNGEON_CLEARTICKET);
}

} // namespace

void InterDungeonStone::OnCreate() {
    goStoneMain->SetActive(true);
    uiSweep->Object()->SetActive(false);
    // The template stays hidden; each reward shown is a copy of it that is activated by itself.
    itemReward->Object()->SetActive(false);
    InterBase::OnCreate();
}

void InterDungeonStone::OnOpen() {
    enchantDungeonIndex =
        Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), ZONETYPE_ENCHANT_DUNGEON);
    // SetChapter reads this flag, so it has to be settled before the call at the end.
    maxStage = false;
    InterBase::OnOpen();
    // The pass is switched off before SetAutoBtn runs, so the icons start in the off state.
    if (StageManager::Inst)
        StageManager::Inst->SetDungeonPass(false);
    textTitle->SetText(Localize("UI_Dungeon_name1"));
    textDescribe->SetText(Localize("UI_DungeonInfo_11"));
    SetAutoBtn();
    GameData::SetIcon(_Ticket, kTicketIcon);
    textTicket->SetText(std::to_string(Tickets()));

    int32_t chapter = 1;
    if (enchantDungeonIndex != 0) {
        // The chapter shown is that of the id after the progress: 1004 leads to zone 1005. If that
        // id has no row, the dungeon is finished and the last cleared chapter is shown. If neither
        // exists, the former chapter state stays.
        if (const auto next = Zone(static_cast<int64_t>(enchantDungeonIndex) + 1)) {
            chapter = next->dwZoneChapter;
        } else if (const auto last = Zone(enchantDungeonIndex)) {
            maxStage = true;
            chapter = last->dwZoneChapter;
        } else {
            return;
        }
    }
    SetChapter(chapter);
}

// A chapter without a zone changes only the heading; the buttons, rewards and stored ids keep
// describing the last chapter that was found.
void InterDungeonStone::SetChapter(int32_t chapter) {
    textChapter->SetText(Localize("UI_Dungeon_string1", chapter));
    const auto zone = Zone(static_cast<int64_t>(chapter) + kChapterBase);
    if (!zone)
        return;
    curChapter = chapter;
    nextChapter = zone->dwNextStage != 0;
    prevChapter = chapter != 1;
    btnPrevChapter->SetInteractable(prevChapter);
    btnNextChapter->SetInteractable(nextChapter);

    // Copies from the previous chapter go, but the template must survive, as SetRewardItemData
    // clones it.
    for (const auto& child : trClearReward->Children())
        if (child != itemReward->Object())
            child->DestroyNow();
    const auto reward = TableManager::instance().mTableZoneReward.Find(zone->dwClearReward);
    if (reward) {
        if (reward->dwDiamond > 0)
            SetRewardItemData(kItemDiamond, reward->dwDiamond);
        if (reward->dwGold > 0)
            SetRewardItemData(kItemGold, reward->dwGold);
        if (reward->dwExp > 0)
            SetRewardItemData(kItemExp, reward->dwExp);
        if (reward->dwRewardEnchant > 0)
            SetRewardItemData(kItemEnchantStone, reward->dwRewardEnchant);
        for (const auto& item : reward->dwReward)
            if (item.ItemId != 0)
                SetRewardItemData(item.ItemId, item.count);
    }
    // A zone that has a clear reward row also needs a sweep reward for its sweep button to open.
    const bool sweepPays = !reward || zone->dwSweepReward != 0;
    dwCondition = zone->dw_Condition;
    // Only the zone that directly follows the progress can be entered: with progress 1004, the one
    // whose dw_Condition is 1004.
    enterCondition = zone->dw_Condition == enchantDungeonIndex;
    // The sweep is offered on the same chapter as the entry. After the last one, no zone has the
    // progress as its condition, so one less is compared: progress 1050 matches the condition
    // 1049. Progress 0 means nothing has been cleared to sweep.
    sweepCondition =
        zone->dw_Condition == (maxStage ? enchantDungeonIndex - 1 : enchantDungeonIndex) && enchantDungeonIndex != 0;
    btnEnter->SetInteractable(enterCondition);
    btnSweep->SetInteractable(sweepCondition && sweepPays);
    zoneID = zone->dwID;
    zoneRewardID = zone->dwSweepReward;
}

void InterDungeonStone::SetRewardItemData(int32_t id, int64_t count) {
    const Ref<ItemSlot> slot = Instantiate(itemReward, trClearReward);
    slot->Object()->SetActive(true);
    slot->Object()->SetName(std::to_string(id));
    slot->SetTableCount(id, count);
}

void InterDungeonStone::SetAutoBtn() {
    const bool on = StageManager::Inst && StageManager::Inst->DungeonPass();
    // Either icon may be missing from the list, so both the length and the reference are tested.
    if (!objAuto.empty() && objAuto[0])
        objAuto[0]->SetActive(!on);
    if (objAuto.size() > 1 && objAuto[1])
        objAuto[1]->SetActive(on);
}

void InterDungeonStone::UpdateData() {
    textTicket->SetText(std::to_string(Tickets()));
    uiSweep->UpdateData();
}

void InterDungeonStone::OnClickPrevChapter() {
    // Tested here as well as on the button, so chapter 0 is never requested.
    if (prevChapter)
        SetChapter(curChapter - 1);
}

void InterDungeonStone::OnClickNextChapter() {
    if (nextChapter)
        SetChapter(curChapter + 1);
}

void InterDungeonStone::OnClickAuto() {
    if (StageManager::Inst)
        StageManager::Inst->SetDungeonPass(!StageManager::Inst->DungeonPass());
    SetAutoBtn();
}

void InterDungeonStone::OnClickSweep() {
    // The callback tests the Ref first, so a window that is gone by then is not refreshed.
    uiSweep->SetData(static_cast<uint32_t>(enchantDungeonIndex), [window = Ref(this)] {
        if (window)
            window->UpdateData();
    });
}

void InterDungeonStone::OnClickEquipSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_ENCHANT_DUNGEON);
}

void InterDungeonStone::OnClickEnter() {
    InterDungeonList::EnterFrom<InterDungeonList>(*this, ZONETYPE_ENCHANT_DUNGEON);
}

void InterDungeonStone::EnterZone() {
    // Tested again here; a closed chapter leads to a message naming the chapter and stage that
    // dwCondition stands for, instead of a move.
    if (enterCondition) {
        InterDungeonList::ChangeToDungeonZone(zoneID);
        return;
    }
    const auto [chapter, stage] = TableHelper::GetChapterStage(dwCondition);
    MessageBox::Set(Localize("IG_string_szText_177", chapter, stage), {}, 0, MessageBox::BS_OK,
                    Localize("UI_message_1"));
}
