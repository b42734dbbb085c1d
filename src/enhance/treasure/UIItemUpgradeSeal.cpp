/*
 * Shows one seal with its level, chance and costs, and sends attempts to level it. The seal on
 * view is kept by its item id; UpdateData derives from it the table key and the costs, which
 * OnClickLevelUp then checks and sends, so a level change must go through UpdateData before the
 * next attempt. A reply is stored in the player's data first and redrawn from there afterwards.
 * The pointer handlers and the frame update share the held flag, and a second flag spaces the
 * requests.
 */
#include "enhance/treasure/UIItemUpgradeSeal.h"

#include "core/CoroutineAgent.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/UISeal.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UIItemUpgradeSeal);

using namespace Controls;
using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;

namespace {

/// The item that stands for enchant stones among the costs.
constexpr int32_t kStoneItem = 3;
constexpr float kHoldDelay = 0.2f;
constexpr float kLevelUpGap = 0.3f;

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

Shared<Struct::_ITEM_DATA> Owned(int32_t itemID) {
    return Extensions_Struct::Find(Player().ItemData, itemID);
}

Shared<Struct::_SEAL_ITEM> SealOf(int32_t group) {
    if (!Player().RelicData)
        return nullptr;
    for (const Shared<Struct::_SEAL_ITEM>& seal : Player().RelicData->Seal)
        if (seal && seal->nSealGroup == group)
            return seal;
    return nullptr;
}

} // namespace

void UIItemUpgradeSeal::OnCreate() {
    textTitle->SetText(Localize("UI_relic_string23"));
    _baseItem->Object()->SetActive(false);
}

void UIItemUpgradeSeal::OnOpen(const Shared<Struct::_ITEM_DATA>& itemData) {
    if (!itemData)
        return;
    Object()->SetActive(true);
    ShowSeal(itemData->nItemID);
}

// Makes this the current seal: Step, the level-up attempt and the closing callback go by _itemID.
// A seal without an item record shows a count of 0.
void UIItemUpgradeSeal::ShowSeal(int32_t itemID) {
    _itemID = itemID;
    const Shared<Struct::_ITEM_DATA> owned = Owned(itemID);
    _itemSlot->SetTableCount(itemID, owned ? owned->nCount : 0);
    _itemSlot->SetItemData(owned);
    UpdateData(itemID);
}

void UIItemUpgradeSeal::ClearLevel() {
    _SealItemID = 0;
    _itemCount = 0;
    _stoneCount = 0;
    btnEnchnat->SetInteractable(false);
    textLevel->SetText("");
    textProbability->SetText("");
    for (const Ref<ItemSlot>& slot : costSlots)
        if (slot)
            slot->Object()->Destroy();
    costSlots.clear();
}

void UIItemUpgradeSeal::UpdateData(int32_t itemid) {
    abilityScroll1->Clear();
    // A seal without a level or a row can't be levelled, nor may the last seal's costs stay behind.
    ClearLevel();
    textName->SetText(TableManager::instance().mTableItem.Find(itemid) ? TableHelper::GetItemName(itemid) : "");
    const Shared<Struct::_SEAL_ITEM> seal = SealOf(itemid);
    if (!seal)
        return;
    // The seal table's key: group 3201 at level 12 gives 3201012. The same number goes out with
    // the level-up request.
    _SealItemID = static_cast<uint32_t>(seal->nSealGroup) * 1000 + static_cast<uint32_t>(seal->nSealLevel);
    const auto row = TableManager::instance().mTableSeal.Find(_SealItemID);
    if (!row) {
        _SealItemID = 0;
        return;
    }
    textLevel->SetText(Format("Lv.{0}", seal->nSealLevel));
    // The rate is in hundredths of a percent: 2550 shows as 25.5%. A row with dwmax set shows a
    // text instead and leaves the button off below.
    textProbability->SetText(row->dwmax != 0 ? Localize("IG_string_szText_119") : Format("{0}%", row->dwrate * 0.01));
    SetRewardItemData(itemid, row->dwitemnum);
    SetRewardItemData(kStoneItem, row->dwstonenum);
    _itemCount = row->dwitemnum;
    _stoneCount = row->dwstonenum;
    abilityScroll1->AddAbility(row->dwabilityIndex, static_cast<double>(row->dwabilitycount.At(0)),
                               static_cast<double>(row->dwabilitycount.At(1)));
    btnEnchnat->SetInteractable(row->dwmax == 0);
}

void UIItemUpgradeSeal::SetRewardItemData(int32_t id, int32_t count) {
    const Ref<ItemSlot> slot = Instantiate(_baseItem, _trItem);
    slot->Object()->SetActive(true);
    slot->Object()->SetName(FormatValue(id));
    slot->SetTableCount(id, count);
    if (const Shared<Struct::_ITEM_DATA> owned = Owned(id))
        slot->SetItemData(owned);
    slot->UpdateSealCount(count);
    costSlots.push_back(slot);
}

// Looks up the current seal's slot in the treasure window's list and moves from there, passing
// over slots without item data. When none is found on that side, the panel stays where it is.
void UIItemUpgradeSeal::Step(bool forward) {
    const Ref<InterTreasure> window = UGUIManager::GetUI<InterTreasure>();
    if (!window)
        return;
    for (const Ref<ItemSlot>& slot : window->uiSeal->itemSlots) {
        if (!slot->itemData || slot->itemData->nItemID != _itemID)
            continue;
        const auto owned = [](const Ref<ItemSlot>& other) { return static_cast<bool>(other->itemData); };
        const Ref<ItemSlot> to = forward ? slot->Next(owned) : slot->Pre(owned);
        if (to && to->itemData)
            ShowSeal(to->itemData->nItemID);
        return;
    }
}

void UIItemUpgradeSeal::OnClickLeft() {
    Step(false);
}

void UIItemUpgradeSeal::OnClickRight() {
    Step(true);
}

void UIItemUpgradeSeal::ClickLevelUp() {
    if (levelupBtnDown)
        OnClickLevelUp();
}

void UIItemUpgradeSeal::PointerDown() {
    levelupBtnDown = true;
    // A fresh count for this press, since OnUpdate adds to it even while nothing is held.
    _deltaTime = 0;
}

void UIItemUpgradeSeal::PointerUp() {
    levelupBtnDown = false;
}

// A disabled panel may get no pointer-up, and without this the attempts would go on once it is
// shown again.
void UIItemUpgradeSeal::OnDisable() {
    levelupBtnDown = false;
}

void UIItemUpgradeSeal::OnUpdate() {
    if (levelupBtnDown && _deltaTime > kHoldDelay)
        OnClickLevelUp();
    // The fixed step, not the frame's time, as the hold has always counted.
    _deltaTime += Time::kFixedStep;
}

// Tries one level for the current seal. It can run every frame during a hold, so a request goes
// out only after the button, the table rows, the materials and the pending state have been
// checked.
void UIItemUpgradeSeal::OnClickLevelUp() {
    if (!btnEnchnat->Interactable() || _SealItemID == 0)
        return;
    const auto item = TableManager::instance().mTableItem.Find(_itemID);
    if (!item || !TableManager::instance().mTableItemAbility.Find(item->dwItemAbilityIndex))
        return;
    const Shared<Struct::_ITEM_DATA> owned = Owned(_itemID);
    _itemSlot->SetItemData(owned);
    // Copies come from the seal's item record, stones from the player's points. With costs of 5
    // and 200, owning 5 copies and 199 stones is not enough.
    const bool affordable =
        owned && owned->nCount >= _itemCount && Player().llPoint.At(Enum::ENCHANT_STONE) >= _stoneCount;
    if (!affordable) {
        // Ends the hold, or the following frames would keep trying without the materials. The
        // check below keeps a second notice from being raised over an open one.
        levelupBtnDown = false;
        if (!UGUIManager::IsOpened<InterAttention>())
            InterAttention::Set(Localize("IG_string_szText_110"), /*showfx=*/true);
        return;
    }
    // The flag lasts until 0.3 s after the reply and the network check covers a request still in
    // flight, so a held button has at most one attempt under way.
    if (pckLevelUp || Packets().IsAwaiting<_PACKET_REQUEST_SEAL_LEVELUP>())
        return;
    pckLevelUp = true;
    const auto answered = [self = Ref(this)](const _PACKET_RESPONSE_SEAL_LEVELUP& reply) {
        const bool succeeded = reply.nReturnCode > 0;
        // Done before looking at self, so the player's data takes the result even when the panel
        // is gone by then.
        const bool rose = succeeded && StoreLevelUp(reply);
        if (!succeeded)
            UIPlayerInfo::ErrorSign(1);
        if (!self)
            return;
        if (succeeded)
            self->OnLevelUp(rose);
        CoroutineAgent::DelaySecondsRoutine(
            [self] {
                if (self)
                    self->pckLevelUp = false;
            },
            kLevelUpGap);
    };
    Packets().Send_SealLevelUp(HandleReply(answered), static_cast<int32_t>(_SealItemID));
}

// Called for replies with a positive code. The item and the points are stored before the level is
// looked at, while the abilities are refreshed only after a rise.
bool UIItemUpgradeSeal::StoreLevelUp(const _PACKET_RESPONSE_SEAL_LEVELUP& reply) {
    // Into the record of the item that the reply names, so that a record never turns into another item's.
    if (reply.ItemData) {
        if (const Shared<Struct::_ITEM_DATA> owned = Owned(reply.ItemData->nItemID))
            Extensions_Struct::Copy(owned, reply.ItemData);
        else
            Extensions_Struct::UpdateItemData(Player().ItemData, reply.ItemData);
    }
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
    // Level 0 is a roll that failed: the copies and stones are spent all the same.
    if (reply.nSealLevel == 0)
        return false;
    if (const Shared<Struct::_SEAL_ITEM> seal = SealOf(reply.nSealGroup))
        seal->nSealLevel = reply.nSealLevel;
    GameData::Inst()->UpdateAbility(reply);
    return true;
}

void UIItemUpgradeSeal::OnLevelUp(bool rose) {
    // Either effect may be unset, as both fields are optional.
    if (const Ref<ParticleSystem>& fx = rose ? fxSuccess : fxFail)
        fx->Play();
    // The panel stays on its seal, whatever group the reply names.
    UpdateData(_itemID);
    _itemSlot->SetItemData(Owned(_itemID));
}

void UIItemUpgradeSeal::OnClose() {
    Object()->SetActive(false);
    // Names the seal shown last, which differs from the one opened with if the player stepped to
    // another.
    if (onClosing)
        onClosing(_itemID);
}
