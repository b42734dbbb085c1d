/*
 * Lists the stages of one chapter, shows the details and drops of the selected one, and sends the
 * player there. SetChapter is the centre: opening, paging, the repeat filter and the two jump
 * buttons all go through it, and it rebuilds listStage, picks the selection and refreshes the rows
 * and details. The scroll container then calls OnResetData to draw its rows from listStage. A
 * row's click comes back through SelectStageNode, which either selects the stage or enters it.
 */
#include "modes/stages/InterStage.h"

#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/stages/UIStageNode.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/hints/HelpPopup.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/popups/MessageBox.h"

#include <unordered_set>

using namespace Zelqor::Enum;

DEFINE_TYPE(InterStage);

namespace {

// Gives null for an id without a row; the walk in SetChapter relies on this to stop after the last
// stage.
Shared<_TABLE_ZONE> Zone(uint32_t id) {
    return TableManager::instance().mTableZone.Find(id);
}

uint32_t CurrentZone() {
    return static_cast<uint32_t>(CurrentPlayer().nZone);
}

uint32_t MaxZone() {
    return static_cast<uint32_t>(CurrentPlayer().nMaxZone);
}

int32_t ChapterOf(uint32_t zoneID) {
    return TableHelper::GetChapterStage(static_cast<int32_t>(zoneID)).first;
}

// Without player data the level counts as below the maximum.
bool AtMaxLevel() {
    const auto& player = GameData::Inst()->UserData();
    return player && Zelqor::Extensions_Packet::IsMaxLevel(player);
}

Color RecommendColor(int32_t ability, int64_t recommended) {
    return GameData::Inst()->CompareAbility(ability, recommended) < 0 ? Color::Red() : Color::Green();
}

bool IsRewardStage(const _TABLE_ZONE& row) {
    return row.dwZoneStage == 25 || row.dwZoneStage == 50;
}

} // namespace

// The window

void InterStage::OnCreate() {
    // One handler serves both new and refreshed rows, since a pooled row has to be filled
    // completely either way. The reference is tested because the container could call after the
    // window has gone.
    uiContainer->onResetData = [window = Ref(this)](int32_t index, const Ref<SceneObject>& row) {
        if (window)
            window->OnResetData(index, row);
    };
    uiContainer->onUpdateData = uiContainer->onResetData;
    listStage.clear();
    GameUtils::SetActive(uiDropList.baseItem, false);
    GameUtils::SetActive(btnRubyHelp, true);
    InterBase::OnCreate();
}

void InterStage::OnOpen() {
    InterBase::OnOpen();
    // Switched off silently, as the change handler would build the chapter once more before the
    // call below.
    tglRepeat->SetIsOnSilently(false);
    selected = CurrentZone();
    const auto zone = Zone(selected);
    SetChapter(zone ? zone->dwZoneChapter : 0, 0);
}

void InterStage::OnClose() {
    InterBase::OnClose();
}

// Follows the next-stage links from the chapter's first stage. A wanted zone of 0 stands for the
// player's current zone, and a wanted zone that is not listed gives way to the first stage in the
// list.
void InterStage::SetChapter(int32_t chapter, uint32_t wanted) {
    listStage.clear();
    if (wanted == 0)
        wanted = CurrentZone();
    selected = 0;

    textChapter->SetText(Localize("UI_Stage2", chapter));
    uint32_t key = static_cast<uint32_t>(TableHelper::GetZoneID(chapter, 1));
    auto row = Zone(key);
    if (row)
        textName->SetText(row->ZoneName());
    // A table whose next stages lead in a circle ends the walk where it comes back, with no chapter after it.
    std::unordered_set<uint32_t> seen;
    bool circled = false;
    const bool repeatOnly = tglRepeat->IsOn();
    // Ends at a missing row or at the first stage of another chapter. In the latter case key keeps
    // that stage's id, which shows below that there is a chapter to page to.
    while (row && row->dwZoneChapter == chapter) {
        if (!seen.insert(key).second) {
            circled = true;
            break;
        }
        if ((!repeatOnly || row->dwRepeatStage != 0) && std::ranges::find(listStage, key) == listStage.end()) {
            listStage.push_back(key);
            if (key == wanted)
                selected = key;
        }
        // Moves on for stages that the repeat filter left out as well, or the walk would stop at
        // the first of them.
        key = row->dwNextStage;
        row = Zone(key);
    }

    curChapter = chapter;
    // Happens when the player stands in another chapter or the filter hides the wanted stage. With
    // an empty list the selection stays 0, which blanks the details.
    if (selected == 0 && !listStage.empty())
        selected = listStage.front();
    // If the last stage of chapter 3 links to one in chapter 4, key is not 0 and paging on is
    // allowed; a last stage with no link leaves 0 and blocks it.
    nextChapter = key != 0 && !circled;
    prevChapter = chapter != 1;
    btnNextChapter->SetInteractable(nextChapter);
    btnPrevChapter->SetInteractable(prevChapter);

    const auto count = static_cast<int32_t>(listStage.size());
    // With an unchanged count the rows only need redrawing, though the stages behind them may be
    // different ones.
    if (uiContainer->ItemCount() == count)
        uiContainer->UpdateItem();
    else
        uiContainer->SetItemCount(count, 0);
    uiContainer->ScrollTo(0);
    const auto at = std::ranges::find(listStage, selected);
    if (at != listStage.end())
        uiContainer->ScrollTo(static_cast<int32_t>(at - listStage.begin()));
    UpdateStageInfo(selected);
}

void InterStage::OnClickNextChapter() {
    if (nextChapter)
        SetChapter(curChapter + 1, 0);
}

void InterStage::OnClickPrevChapter() {
    if (prevChapter)
        SetChapter(curChapter - 1, 0);
}

// Rebuilds the same chapter under the new filter. The selection returns to the player's current
// zone where it is listed, not to the stage picked before.
void InterStage::OnChangeRepeat(bool /*on*/) {
    SetChapter(curChapter, 0);
}

// Silent because the callers rebuild the chapter themselves. The filter has to be off first, as it
// could hide the stage they jump to.
void InterStage::SetRepeatOffSilently() {
    if (tglRepeat->IsOn())
        tglRepeat->SetIsOnSilently(false);
}

void InterStage::OnClickPass() {
    SetRepeatOffSilently();
    const auto cleared = Zone(MaxZone());
    if (!cleared) {
        MessageBox::Set(Localize("UI_message_3"));
        return;
    }
    // The goal is the stage after the highest one reached; at the end of the chain, where no next
    // stage exists, it is that highest one itself.
    const uint32_t target = cleared->dwNextStage != 0 ? cleared->dwNextStage : cleared->dwID;
    SetChapter(ChapterOf(target), target);
}

void InterStage::OnClickReset() {
    SetRepeatOffSilently();
    SetChapter(ChapterOf(CurrentZone()), CurrentZone());
}

void InterStage::OnClickRubyHelp() {
    MessageBox::Set({.title = Localize("UI_Info_szText_1"),
                     .message = Localize("UI_Ruby_Text_04"),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Center});
}

void InterStage::OnResetData(int32_t index, const Ref<SceneObject>& rowObject) {
    // A pooled row can be left without a stage when the list gets shorter, so it is hidden rather
    // than left with old contents.
    if (index < 0 || static_cast<size_t>(index) >= listStage.size()) {
        if (rowObject)
            rowObject->SetActive(false);
        return;
    }
    if (!rowObject)
        return;
    const auto row = Zone(listStage[static_cast<size_t>(index)]);
    const Ref<UIStageNode> node = rowObject->GetComponent<UIStageNode>();
    if (!row || !node)
        return;
    rowObject->SetActive(true);
    // Named after its zone, whichever row of the pool draws it.
    rowObject->SetName(Format("stage{0}", row->dwID));
    node->SetData(row, selected);
    // Set again on each fill, because the row may have been drawn for another stage before.
    node->OnClickStage = [window = Ref(this)](uint32_t zoneID, int32_t type) {
        if (window)
            window->SelectStageNode(zoneID, type);
    };
}

// Type 1 enters the stage and closes the window, type 0 only selects it, and other types do
// nothing.
void InterStage::SelectStageNode(uint32_t zoneID, int32_t type) {
    if (type == 1) {
        const auto cleared = Zone(MaxZone());
        // True only for the stage directly after the highest one reached, so entering an older
        // stage turns the pass off.
        const bool pass = cleared && cleared->dwNextStage == zoneID;
        if (StageManager::Inst) {
            // Set before the stage change, so the new stage starts with the right mode.
            StageManager::Inst->SetLoopPass(pass, false);
            StageManager::Inst->StageChange(zoneID);
        }
        OnClose();
    } else if (type == 0) {
        UpdateStageInfo(zoneID);
        // Has to change before UpdateItem, because OnResetData hands it to each row to mark the
        // selected one.
        selected = zoneID;
        uiContainer->UpdateItem();
    }
}

void InterStage::UpdateStageNode() {
    uiContainer->UpdateItem();
}

// A zone without a row is passed on as null, and each part then clears itself.
void InterStage::UpdateStageInfo(uint32_t zoneID) {
    const auto row = Zone(zoneID);
    uiStageInfo.SetStageInfo(row);
    uiDropList.SetStageReward(row);
}

// The details

void InterStage::UIStageInfo::SetStageInfo(const Shared<_TABLE_ZONE>& row) {
    // Blanked before the null check, so that a missing row does not leave the previous stage's
    // texts behind.
    txtStage->SetText({});
    for (const Ref<Text>& text : txtRecommendation)
        text->SetText({});
    for (size_t i = 0; i < txtReward.size() && i < 3; ++i)
        txtReward[i]->SetText({});
    if (!row)
        return;

    auto& items = TableManager::instance().mTableItem;
    const bool maxLevel = AtMaxLevel();
    // At the maximum level the stage shows item 102 in place of 99, and the amount below switches
    // to dwExp2 with it.
    if (const auto exp = items.Find(maxLevel ? 102 : 99)) {
        txtExpType->SetText(exp->ItemName());
        GameData::SetIcon(imgExp, exp->dwIconIndex);
    }
    txtStage->SetText(
        Localize("UI_Stage3", Format("[<color=#FEB351>{0}-{1}</color>]", row->dwZoneChapter, row->dwZoneStage)));

    const std::array<std::pair<int32_t, int64_t>, 2> lines{{
        {PENETRATION, row->Recommendations.At(ZONERECOMMEND_PEN)},
        {HIT, row->Recommendations.At(ZONERECOMMEND_HIT)},
    }};
    // Bounded by both sizes, as the number of text fields comes from the panel's layout and the
    // figures are two.
    for (size_t i = 0; i < txtRecommendation.size() && i < lines.size(); ++i) {
        const Color color = RecommendColor(lines[i].first, lines[i].second);
        txtRecommendation[i]->SetText(GameUtils::GetUnitNumber(static_cast<double>(lines[i].second), 2));
        txtRecommendation[i]->SetColor(color);
        // The caption sits on the figure's parent object and takes the same colour; a parent
        // without a text is passed over.
        if (const auto label = txtRecommendation[i]->Object()->Parent()->GetComponent<Text>())
            label->SetColor(color);
    }

    if (const auto reward = TableManager::instance().mTableZoneReward.Find(row->dwClearReward)) {
        // The order has to match that of the txtReward fields. The last rate is stored in
        // hundredths: 250 is shown as 2.5.
        const std::array<std::string, 4> texts{
            GameUtils::GetDigitNumber(reward->dwGold),
            GameUtils::GetDigitNumber(maxLevel ? reward->dwExp2 : reward->dwExp),
            GameUtils::GetDigitNumber(reward->dwTitleCoin),
            Localize("UI_Stage11", Format("{0:F1}", static_cast<float>(reward->dwRubyrate) / 100.0f)),
        };
        for (size_t i = 0; i < txtReward.size() && i < texts.size(); ++i)
            txtReward[i]->SetText(texts[i]);
    }
    txtRewardType->SetText(Localize("IG_item_szItemName100"));
    GameData::SetIcon(imgRewardType, TableHelper::ItemIconID(100));
}

void InterStage::UIDropList::SetStageReward(const Shared<_TABLE_ZONE>& row) {
    // The template slot among them: it shows the first drop.
    const std::vector<Ref<ItemSlot>> slots = gridGroup->GetComponentsInChildren<ItemSlot>(Inactive::Include);
    // Counts the slots filled so far, and so is also the index of the next free one. AddItem
    // advances it.
    size_t count = 0;
    std::string_view title = "IG_string_szText_468";
    auto& tables = TableManager::instance();
    if (const auto reward = row ? tables.mTableZoneReward.Find(row->dwClearReward) : nullptr) {
        AddItem(slots, count, 1, reward->dwDiamond);
        for (const auto& item : reward->dwReward)
            if (item.ItemId != 0)
                AddItem(slots, count, item.ItemId, item.count);
        // A group lists the items that it can give, so each is shown with a count of 1.
        for (const auto& group : reward->dwRewardGroup)
            if (const auto drops = tables.mTableItemRewardgroup.Find(group.Id))
                for (const int32_t itemID : drops->dwreward)
                    if (itemID != 0)
                        AddItem(slots, count, itemID, 1);
    }
    if (row && IsRewardStage(*row))
        title = "UI_Dungeon_string45";
    textDropType->SetText(Localize(title));
    textNoHave->SetActive(count == 0);
    // Slots left over from a stage with more drops are hidden, not destroyed, so a later stage can
    // use them again.
    for (size_t i = count; i < slots.size(); ++i)
        slots[i]->Object()->SetActive(false);
}

// Takes an existing slot while there is one and copies the template after that: with 5 slots and 7
// drops, two are created, and the next call of SetStageReward finds all 7. A count of 0 uses up no
// slot. The slot is switched on because the template and unused slots are inactive.
void InterStage::UIDropList::AddItem(const std::vector<Ref<ItemSlot>>& slots, size_t& index, int32_t itemID,
                                     int64_t count) {
    if (count == 0)
        return;
    const Ref<ItemSlot> slot = index < slots.size() ? slots[index] : Instantiate(baseItem, gridGroup);
    slot->Object()->SetActive(true);
    slot->SetTableCount(itemID, count);
    ++index;
}
