/*
 * Lets the player fill two title slots in a working copy and sends the differences to the server
 * on confirmation. Open takes the player's slots into equipedTitle; taps on the cells and on the
 * slots change only that copy, by way of Equip. OnClickConfirm hands the copy to SaveTitle, a
 * coroutine that runs on after the dialog is hidden and writes a slot of the player's data once
 * its request is granted. The titles are shown in rows of four cells, each row drawn by a
 * UITitleEquipNode.
 */
#include "quests/titles/UITitleEquip.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/StoreReply.h"
#include "ui/lists/UIReuseScrollContainer.h"

DEFINE_TYPE(UITitleEquipNode);
DEFINE_TYPE(UITitleEquip);

using namespace Zelqor::Enum;
using Zelqor::Struct::_TITLE_DATA;

namespace {

// Counts the rows and also cuts the list into them, so it has to match the cells of a
// UITitleEquipNode: with only three cells, the fourth title of each row would not be shown.
constexpr size_t kCells = 4;

Shared<_TABLE_TITLE> RowOf(uint32_t titleID) {
    return titleID != 0 ? TableManager::instance().mTableTitle.Find(titleID) : nullptr;
}

} // namespace

// A cell

void UITitleEquipNode::Node::SetData(const UITitleEquip::TitleData* title, const std::array<uint32_t, 2>& equiped,
                                     const Delegate<bool(uint32_t)>& function) {
    if (!title) {
        GameUtils::SetActive(btnEquip, false);
        return;
    }
    GameUtils::SetActive(btnEquip, true);
    titleID = title->id;
    if (const Shared<_TABLE_TITLE> row = RowOf(titleID)) {
        txtTitle->SetText(row->TitleName());
        txtTitle->SetColor(GameData::GetTitleColor(row->dwGrade));
        GameUtils::SetActive(goEquip, std::ranges::find(equiped, titleID) != equiped.end());
    } else {
        txtTitle->SetText("");
        GameUtils::SetActive(goEquip, false);
    }
    const bool active = title->state == TITLESTATE_ACTIVE;
    GameUtils::SetActive(goLock, !active);
    // OnClickTitleNode does not look at the state, so it is the disabled button that keeps a title
    // that is not active from being chosen.
    btnEquip->SetInteractable(active);
    retClick = function;
}

void UITitleEquipNode::Node::OnClick() {
    // The callback answers whether the title is in a slot after the tap, and the mark follows that
    // answer: it stays off when both slots are taken.
    if (retClick)
        GameUtils::SetActive(goEquip, retClick(titleID));
}

void UITitleEquipNode::SetData(std::span<const UITitleEquip::TitleData> titles, const std::array<uint32_t, 2>& equiped,
                               const Delegate<bool(uint32_t)>& function) {
    for (size_t cell = 0; cell < node.size(); ++cell)
        node[cell].SetData(cell < titles.size() ? &titles[cell] : nullptr, equiped, function);
}

void UITitleEquipNode::OnClickCell(int32_t cell) {
    if (InRange(cell, node.size()))
        node[static_cast<size_t>(cell)].OnClick();
}

// The dialog

void UITitleEquip::OnCreate() {
    baseEquipNode->SetActive(false);
    scrollContainer->onResetData = Bind(this, &UITitleEquip::OnResetData);
    scrollContainer->onUpdateData = Bind(this, &UITitleEquip::OnResetData);
}

void UITitleEquip::Open(Callback<> callback) {
    Object()->SetActive(true);
    OnEquipTitle = std::move(callback);
    const auto& slots = GameData::Inst()->UserData()->EquipTitle;
    // The slots are filled before the list, because the cells compare their ids with equipedTitle
    // to draw their marks.
    for (int32_t slot = 0; slot < 2; ++slot)
        Equip(slots.At(slot), slot);
    if (!tglTab.empty() && tglTab[0]->IsOn())
        SetList(0);
    else if (!tglTab.empty())
        tglTab[0]->SetIsOn(true);
}

// An id of 0 clears the slot. An id without a row is drawn as an empty slot too, but stays in
// equipedTitle.
void UITitleEquip::Equip(uint32_t titleID, int32_t slot) {
    if (!InRange(slot, equipedTitle.size()))
        return;
    const auto place = static_cast<size_t>(slot);
    equipedTitle[place] = titleID;
    const Ref<Text> text = place < txtTitle.size() ? txtTitle[place] : nullptr;
    const Ref<Button> remove = place < btnRemove.size() ? btnRemove[place] : nullptr;
    if (const Shared<_TABLE_TITLE> row = RowOf(titleID)) {
        if (text) {
            text->SetText(row->TitleName());
            text->SetColor(GameData::GetTitleColor(row->dwGrade));
        }
        GameUtils::SetActive(remove, true);
    } else {
        if (text)
            text->SetText("");
        GameUtils::SetActive(remove, false);
        // The cell that shows the cleared title's mark is not the one that was tapped, so the list
        // has to update. Filling a slot needs no such step: the tapped cell sets its own mark.
        scrollContainer->UpdateData(-1);
    }
}

void UITitleEquip::SetList(int32_t tab) {
    listTitleData.clear();
    for (const Shared<_TITLE_DATA>& title : GameData::Inst()->UserData()->TitleData) {
        const Shared<_TABLE_TITLE> row = title ? RowOf(title->nTitleID) : nullptr;
        if (!row || (row->dwTitleType != 0 && row->dwTitleType != 1))
            continue;
        // Tab 0 lets both types through, tab 1 only type 0 and tab 2 only type 1.
        if ((tab == 1 && row->dwTitleType != 0) || (tab == 2 && row->dwTitleType != 1))
            continue;
        listTitleData.push_back({title->nTitleID, title->nState});
    }
    // Higher state values come first, and titles of equal state keep the order of the player's
    // records.
    StableSort(listTitleData, [](const TitleData& a, const TitleData& b) { return a.state > b.state; });
    // Rounds up, so that a part-filled row counts: 9 titles give (9 + 3) / 4 = 3 rows, and none
    // give 0.
    const auto rows = static_cast<int32_t>((listTitleData.size() + kCells - 1) / kCells);
    if (!std::exchange(setData, true))
        scrollContainer->SetItemCount(rows, 0);
    else
        scrollContainer->SetItemCount(rows);
    scrollContainer->ScrollTo(0);
}

void UITitleEquip::OnResetData(int32_t index, const Ref<SceneObject>& item) {
    const Ref<UITitleEquipNode> node = item ? item->GetComponent<UITitleEquipNode>() : nullptr;
    // A row just past the last full one may be bound with none: its cells hide.
    if (index < 0 || !node || listTitleData.size() / kCells < static_cast<size_t>(index))
        return;
    // The test above keeps this at or below the list's size, so the subtraction below cannot wrap.
    // With 9 titles, row 2 starts at 8 and gets one; with 8 titles it gets an empty span.
    const size_t first = static_cast<size_t>(index) * kCells;
    // The cells take the list's own ids and states.
    const std::span<const TitleData> titles =
        std::span(listTitleData).subspan(first, std::min(kCells, listTitleData.size() - first));
    node->SetData(titles, equipedTitle, Bind(this, &UITitleEquip::OnClickTitleNode));
}

bool UITitleEquip::OnClickTitleNode(uint32_t titleID) {
    if (titleID == 0)
        return false;
    // Has to come before the search for a free slot, or a second tap on a chosen title would put
    // it into both slots.
    if (std::ranges::find(equipedTitle, titleID) != equipedTitle.end())
        return true;
    for (size_t slot = 0; slot < equipedTitle.size(); ++slot) {
        if (equipedTitle[slot] == 0) {
            Equip(titleID, static_cast<int32_t>(slot));
            return true;
        }
    }
    // With both slots taken nothing is replaced; one must first be cleared through
    // OnClickSelectedTitle.
    return false;
}

void UITitleEquip::OnClickTab0(bool isOn) {
    if (isOn)
        SetList(0);
}

void UITitleEquip::OnClickTab1(bool isOn) {
    if (isOn)
        SetList(1);
}

void UITitleEquip::OnClickTab2(bool isOn) {
    if (isOn)
        SetList(2);
}

void UITitleEquip::OnClickTab(int32_t tab) {
    SetList(tab);
}

void UITitleEquip::OnClickSelectedTitle(int32_t slot) {
    if (InRange(slot, equipedTitle.size()) && equipedTitle[static_cast<size_t>(slot)] != 0)
        Equip(0, slot);
}

void UITitleEquip::OnClickConfirm() {
    // One save at a time: replies don't say which request they answer, so the first reply would settle both saves.
    // The dialog stays, and the choice can be saved once the save before it has ended.
    if (IsSaving())
        return;
    // The slots as chosen now: a dialog opened again before the replies starts from the player's slots.
    CoroutineAgent::StartCoroutine(SaveTitle(equipedTitle, OnEquipTitle));
    Object()->SetActive(false);
}

void UITitleEquip::OnClose() {
    Object()->SetActive(false);
}

bool UITitleEquip::IsSaving() {
    return saves > 0;
}

// Both arguments are taken by value, so they live in the coroutine itself and outlast changes to
// the dialog while replies are awaited.
Task UITitleEquip::SaveTitle(std::array<uint32_t, 2> wanted, Callback<> onEquipTitle) {
    // Counted until the task ends, however it ends: done, with the connection, or dropped.
    struct Counted {
        Counted() { ++saves; }
        ~Counted() { --saves; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        Counted(Counted&&) = delete;
        Counted& operator=(Counted&&) = delete;
    };
    const Counted counted;
    const uint32_t connection = Network::Packets().ConnectionNumber();
    const auto& player = GameData::Inst()->UserData();
    for (size_t slot = 0; slot < static_cast<size_t>(player->EquipTitle.Count()) && slot < wanted.size(); ++slot) {
        // Only a changed slot costs a request: going from 5 and 9 to 5 and 0 skips slot 0 and
        // sends title 0 for slot 1.
        if (wanted[slot] == player->EquipTitle[slot])
            continue;
        // Shared with the listener, which may still hold it after the coroutine has ended on a
        // lost connection.
        const auto received = std::make_shared<bool>(false);
        const uint32_t titleID = wanted[slot];
        // A refusal leaves the player's slot as it was but still sets the flag, so the save goes
        // on to the next slot instead of waiting forever.
        Network::Packets().Send_TitleEquip(HandleReply([received, titleID, slot](const auto& reply) {
                                               if (reply.nReturnCode > 0)
                                                   GameData::Inst()->UserData()->EquipTitle.TrySet(slot, titleID);
                                               else
                                                   UIPlayerInfo::ErrorSign(1);
                                               *received = true;
                                           }),
                                           titleID, static_cast<int32_t>(slot));
        while (!*received) {
            // A lost connection drops the reply, and the rest of the save with it.
            if (Network::Packets().ConnectionNumber() != connection)
                co_return;
            co_await NextFrame{};
        }
    }
    // Also runs when no slot differed or a request was refused, but not after a lost connection.
    onEquipTitle();
}
