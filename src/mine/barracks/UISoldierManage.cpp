/*
 * Shows the player's soldiers in a scrolling list, keeps one of them selected, and sends the
 * equip, unequip, sell and enchant requests for it. SetList takes a filtered copy of the roster
 * and picks its first soldier; the scroll container then calls OnResetData for its rows, and the
 * row holding that soldier passes its slot to OnSelectSoldier, which fills the detail and sets the
 * buttons. Replies are written to the shared barracks first, and the widgets are redrawn from it
 * afterwards. Request guards and team checks sit in the Send methods, so the button and slot
 * handlers can call them freely.
 */
#include "mine/barracks/UISoldierManage.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityValue.h"
#include "mine/barracks/BarracksRules.h"
#include "mine/barracks/SoldierSlot.h"
#include "mine/barracks/UISoldierUpgradePopup.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

#include <memory>
#include <span>

using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UISoldierManage);

namespace {

// Has to agree with the four soldiers that a SoldierSlotBundle takes and with the row count from
// BarracksRules::RowCount, or rows would skip or repeat soldiers.
constexpr size_t kPerRow = 4;

/// Both teams of an equip or unequip reply; one that the reply leaves out keeps the team held.
template <class Reply>
void StoreTeams(const Reply& reply) {
    const auto barrack = BarracksRules::PlayerBarrack();
    if (!barrack)
        return;
    StoreIfSent(barrack->AttackEquip, reply.AttackEquip);
    StoreIfSent(barrack->DefenceEquip, reply.DefenceEquip);
}

/// The listener of an equip or unequip reply: the view, while it lives, stores the teams and redraws what changed.
template <class Reply>
auto TeamsReply(Ref<UISoldierManage> view) {
    // The view is tested when the reply arrives, not when the request is sent. If it is gone by
    // then, StoreTeams still brings the shared data up to date, without any drawing.
    return StoreReply([view](const Reply& reply) {
        if (view)
            view->EquipSoldier(reply.AttackEquip, reply.DefenceEquip);
        else
            StoreTeams(reply);
    });
}

void TurnOn(const std::vector<Ref<Toggle>>& toggles, size_t k) {
    if (k < toggles.size())
        toggles[k]->SetIsOn(true);
}

} // namespace

void UISoldierManage::OnCreate() {
    // The base bundle is not a row of the list: it is hidden here, and FindSlot passes over it.
    baseSlotBundle->Object()->SetActive(false);
    scrollContainer->onResetData = Bind(this, &UISoldierManage::OnResetData);
    // Both events share one handler, since OnResetData fills a row from scratch whatever it showed
    // before.
    scrollContainer->onUpdateData = Bind(this, &UISoldierManage::OnResetData);
    for (const Ref<AbilityValue>& line : abilityValue)
        line->Object()->SetActive(true);
}

void UISoldierManage::OnStart() {
    SetList(0, false);
    SelectTeam(0);
    SelectAbility(0);
}

void UISoldierManage::OnEnable() {
    TurnOn(tglTab, 0);
    TurnOn(tglTeam, 0);
    TurnOn(tglAbility, 0);
    UpdateTeam();
    // Drops a guard left up from before the view was hidden, which would otherwise make
    // SendSoldierEnchant return at once.
    sendEnchant = false;
    const auto barrack = BarracksRules::PlayerBarrack();
    // Looks at the whole roster, not at the filtered list, so a tab without soldiers does not
    // bring this up while other types exist.
    goNoSodier->SetActive(!barrack || barrack->SoldierData.empty());
}

void UISoldierManage::OnDisable() {
    // With every toggle off while hidden, the TurnOn calls in OnEnable start from the same state
    // each time the view opens.
    for (const Ref<Toggle>& toggle : AllToggles())
        toggle->SetIsOnSilently(false);
}

std::vector<Ref<Toggle>> UISoldierManage::AllToggles() const {
    std::vector<Ref<Toggle>> all(tglTab);
    all.insert(all.end(), tglTeam.begin(), tglTeam.end());
    all.insert(all.end(), tglAbility.begin(), tglAbility.end());
    return all;
}

void UISoldierManage::OnClickTab(int32_t tab) {
    // Kept so that OnSold can rebuild the list under the same filter.
    selectedTab = tab;
    SetList(tab, false);
}

void UISoldierManage::SetList(int32_t tab, bool keepPosition) {
    // The selection is replaced before the container is refilled, because OnResetData finds the
    // slot to select by the serial of currentData.
    currentData = nullptr;
    selectedSlot = nullptr;
    listSoldierData = BarracksRules::ListSoldiers(BarracksRules::PlayerBarrack(), tab);
    if (!listSoldierData.empty())
        currentData = listSoldierData.front();
    const bool any = !listSoldierData.empty();
    goSoldierInfo->SetActive(any);
    for (const Ref<Button>& button : {btnEnchant, btnSell, btnEquip, btnUnequip})
        button->SetInteractable(any);

    // Filling the rows selects the first soldier, whose own state (a team, a lock, the top enchant) has the last
    // word on the buttons.
    const int32_t rows = BarracksRules::RowCount(listSoldierData.size());
    // std::exchange returns the old flag and raises it in the same step, so the two-argument call
    // is made just for the first list of this view.
    if (!std::exchange(listed, true))
        scrollContainer->SetItemCount(rows, 0);
    else
        scrollContainer->SetItemCount(rows);
    if (!keepPosition)
        scrollContainer->ScrollTo(0);
    scrollContainer->UpdateData(-1);
}

void UISoldierManage::OnResetData(int32_t index, const Ref<SceneObject>& row) {
    const Ref<SoldierSlotBundle> bundle = row ? row->GetComponent<SoldierSlotBundle>() : nullptr;
    const auto barrack = BarracksRules::PlayerBarrack();
    // The bound is the whole roster and is deliberately loose: 8 soldiers give 8 / 4 = 2, so index
    // 2 passes although rows 0 and 1 hold them all. The negative test comes first, as a cast of -1
    // to size_t would be huge.
    if (!bundle || !barrack || index < 0 || barrack->SoldierData.size() / kPerRow < static_cast<size_t>(index))
        return;
    // Clamping keeps subspan within the filtered list. With 5 soldiers listed, row 1 starts at 4
    // and takes min(4, 1) = 1; row 2 starts at min(8, 5) = 5 and takes none, which empties its
    // slots.
    const size_t first = std::min(static_cast<size_t>(index) * kPerRow, listSoldierData.size());
    const auto shown = std::span(listSoldierData).subspan(first, std::min(kPerRow, listSoldierData.size() - first));
    bundle->SetData({shown.begin(), shown.end()}, barrack->AttackEquip, barrack->DefenceEquip,
                    Bind(this, &UISoldierManage::OnSelectSoldier), Bind(this, &UISoldierManage::OnClickLock));
    // A refilled row that holds the current soldier takes the selection again, as the slot object
    // that shows the soldier can differ from the one before.
    if (currentData)
        if (const Ref<SoldierSlot> slot = bundle->SelectedSlot(currentData->nSerial))
            OnSelectSoldier(slot);
}

void UISoldierManage::OnSelectSoldier(Ref<SoldierSlot> slot) {
    if (!slot)
        return;
    // Runs for a tap and for a row refill alike; when the same slot comes again, it is not
    // switched off first.
    if (selectedSlot && selectedSlot != slot)
        selectedSlot->SetSelected(false);
    slot->SetSelected(true);
    selectedSlot = slot;
    const auto barrack = BarracksRules::PlayerBarrack();
    // Looked up in the barracks by serial, so the detail and the buttons work from the roster's
    // entry. When nothing is found, the selection is null and the detail keeps what it last drew.
    currentData = barrack ? barrack->FindSoldier(slot->SoldierSerial()) : nullptr;
    if (currentData) {
        UpdateSoldierInfo(currentData);
        UpdateButtonState(currentData);
    }
}

void UISoldierManage::UpdateSoldierInfo(const Soldier& soldier) {
    goSoldierInfo->SetActive(static_cast<bool>(soldier));
    if (!soldier)
        return;
    // A lock from the detail redraws the view as one from the list does.
    soldierSlot->SetData(soldier, {}, Bind(this, &UISoldierManage::OnClickLock));
    const auto row = TableManager::instance().mTableArmyAbility.Find(soldier->AbilityID());
    for (size_t k = 0; k < abilityValue.size() && k < 3; ++k) {
        const auto ability = row ? row->dwArmyAbility.At(k) : _TABLE_ARMY_ABILITY::_ABILITY{};
        if (ability.id != 0)
            abilityValue[k]->SetAbilityValue(ability.id, static_cast<double>(ability.count));
        else
            abilityValue[k]->Clear();
    }
    if (abilityValue.size() > 3) {
        const Ref<AbilityValue>& special = abilityValue[3];
        // A soldier without a special ability shows an empty line.
        if (const auto first = soldier->SpeAbility.At(0)) {
            special->SetAbilityValue(first->nID, static_cast<double>(first->nCount));
            // The stored grade counts from 0 and the one shown from 1, so 0 is passed on as 1.
            special->SetGrade(first->nGrade + 1);
        } else {
            special->Clear();
        }
    }
}

void UISoldierManage::SelectAbility(int32_t ability) {
    // Choice 0 shows the first three lines and choice 1 the special one, matching the split in
    // UpdateSoldierInfo.
    for (size_t k = 0; k < abilityValue.size(); ++k)
        abilityValue[k]->Object()->SetActive(k < 3 ? ability == 0 : ability == 1);
}

void UISoldierManage::SelectTeam(int32_t team) {
    // Also the team that OnClickEquip puts the soldier in.
    selectedTeam = team;
    goAttack->SetActive(team == 0);
    goDefence->SetActive(team == 1);
}

void UISoldierManage::UpdateTeam() {
    const auto barrack = BarracksRules::PlayerBarrack();
    if (!barrack)
        return;
    // The slot lists are paired by pointer, so the loop fills the view's own slots and handles
    // both teams with the same code.
    for (const auto& [slots, team] :
         {std::pair(&slotAttack, barrack->AttackEquip), std::pair(&slotDefence, barrack->DefenceEquip)}) {
        for (size_t k = 0; k < slots->size(); ++k) {
            const Ref<SoldierSlot>& slot = (*slots)[k];
            // A team shorter than the view leaves the rest of its places empty.
            if (team.Has(k))
                slot->SetData(barrack->FindSoldier(team[k]), Bind(this, &UISoldierManage::OnClickEquipedSlot));
            else
                slot->SetData(nullptr);
        }
    }
}

// Callers pass currentData, so the early exit covers the case of no selection. Interactability is
// set on both team buttons, but one of them is hidden: a soldier in either team gets unequip, the
// others equip.
void UISoldierManage::UpdateButtonState(const Soldier& soldier) {
    if (!currentData) {
        for (const Ref<Button>& button : {btnEnchant, btnSell, btnEquip, btnUnequip})
            button->SetInteractable(false);
        return;
    }
    const auto barrack = BarracksRules::PlayerBarrack();
    const auto row = soldier ? TableManager::instance().mTableArmyAbility.Find(soldier->AbilityID()) : nullptr;
    const bool inTeam = soldier && BarracksRules::TeamOf(barrack, soldier->nSerial) != BarracksRules::kNoTeam;
    btnEquip->SetInteractable(true);
    btnUnequip->SetInteractable(true);
    // A next level of 0 in the table marks the top enchant.
    btnEnchant->SetInteractable(row && row->dwNextLevel != 0);
    btnUnequip->Object()->SetActive(inTeam);
    btnEquip->Object()->SetActive(!inTeam);
    // A soldier must be out of both teams and unlocked to be sold; the team half is checked again
    // in SendSoldierSell.
    btnSell->SetInteractable(soldier && !inTeam && soldier->nLock == 0);
}

void UISoldierManage::OnClickLock(Ref<SoldierSlot> slot) {
    // The answer can come after the player has moved to another soldier; the detail and buttons
    // then belong to that one and are left alone.
    if (!currentData || !slot || slot->SoldierSerial() != currentData->nSerial)
        return;
    UpdateSoldierInfo(currentData);
    UpdateButtonState(currentData);
    // Locked from the detail: the list's slot of the soldier shows the lock too.
    const Ref<SoldierSlot> listed = slot == soldierSlot ? FindSlot(currentData->nSerial) : nullptr;
    if (listed) {
        listed->SetData(currentData, Bind(this, &UISoldierManage::OnSelectSoldier),
                        Bind(this, &UISoldierManage::OnClickLock));
        // Set again after SetData, so the highlight agrees with selectedSlot.
        listed->SetSelected(listed == selectedSlot);
    }
}

void UISoldierManage::OnClickEquipedSlot(Ref<SoldierSlot> slot) {
    // An empty place reports serial 0, so a tap on it sends nothing.
    if (slot && slot->SoldierSerial() != 0)
        SendSoldierUnequip(slot->SoldierSerial());
}

// As for recruiting: a second request of a kind sent before the first is answered would lose its reply.
void UISoldierManage::SendSoldierEquip(uint32_t serial, int32_t team) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_EQUIP>() ||
        BarracksRules::TeamOf(BarracksRules::PlayerBarrack(), serial) != BarracksRules::kNoTeam)
        return;
    Network::Packets().Send_ReqSoldierEquip(TeamsReply<_PACKET_RESPONSE_SOLDIER_EQUIP>(Ref(this)), serial, team);
}

void UISoldierManage::SendSoldierUnequip(uint32_t serial) {
    // The team is found from the serial, so the same method serves the unequip button and a tap in
    // either team's row.
    const auto team = BarracksRules::TeamOf(BarracksRules::PlayerBarrack(), serial);
    if (team == BarracksRules::kNoTeam || Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_UNEQUIP>())
        return;
    Network::Packets().Send_ReqSoldierUnequip(TeamsReply<_PACKET_RESPONSE_SOLDIER_UNEQUIP>(Ref(this)), serial, team);
}

void UISoldierManage::EquipSoldier(const SharedList<uint32_t>& attack, const SharedList<uint32_t>& defence) {
    const auto barrack = BarracksRules::PlayerBarrack();
    if (!barrack)
        return;
    // Must be worked out before the two stores below, while the barracks still holds the old
    // teams; afterwards there would be no difference to find. A team left out of the reply is
    // compared with itself.
    const uint32_t changed =
        BarracksRules::ChangedSerial(barrack->AttackEquip, barrack->DefenceEquip,
                                     attack ? attack : barrack->AttackEquip, defence ? defence : barrack->DefenceEquip);
    StoreIfSent(barrack->AttackEquip, attack);
    StoreIfSent(barrack->DefenceEquip, defence);
    UpdateTeam();
    // The selected soldier also needs the detail and the buttons redrawn, as equip and unequip
    // change places; another soldier needs its list slot alone, if a row shows it.
    if (currentData && changed == currentData->nSerial) {
        UpdateSoldierInfo(currentData);
        UpdateButtonState(currentData);
        if (selectedSlot)
            selectedSlot->UpdateData();
    } else if (const Ref<SoldierSlot> slot = FindSlot(changed)) {
        slot->UpdateData();
    }
}

void UISoldierManage::SendSoldierSell(uint32_t serial) {
    // The team is checked here as well as on the button, since the soldier may have joined one
    // while the confirmation was open.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_SELL>() ||
        BarracksRules::TeamOf(BarracksRules::PlayerBarrack(), serial) != BarracksRules::kNoTeam)
        return;
    // Captures nothing from the view, and removes the soldier that the reply names, not the one
    // asked for.
    const auto store = [](const _PACKET_RESPONSE_SOLDIER_SELL& reply) {
        if (const auto barrack = BarracksRules::PlayerBarrack())
            barrack->SoldierData.RemoveIf(
                [&](const Soldier& soldier) { return soldier && soldier->nSerial == reply.nSoldierSerial; });
    };
    Network::Packets().Send_ReqSoldierSell(StoreReply(store, Bind(this, &UISoldierManage::OnSold)), serial);
}

void UISoldierManage::OnSold(bool succeeded) {
    if (!succeeded)
        return;
    // listSoldierData is a separate list that still holds the sold soldier, so it is built anew,
    // which also moves the selection to the first soldier left.
    SetList(selectedTab, false);
    const auto barrack = BarracksRules::PlayerBarrack();
    goNoSodier->SetActive(!barrack || barrack->SoldierData.empty());
}

void UISoldierManage::SendSoldierEnchant(uint32_t serial) {
    if (sendEnchant)
        return;
    sendEnchant = true;
    // The soldier that the server says it enchanted is the one to redraw.
    const auto enchanted = std::make_shared<uint32_t>(0);
    const auto store = [enchanted](const _PACKET_RESPONSE_SOLDIER_ENCHANT& reply) {
        *enchanted = reply.nSoldierSerial;
        const auto& base = GameData::Inst()->ArcanaData();
        if (!base)
            return;
        base->UpdateMaterial(reply.Materials);
        // The new enchant level is written even if the view has gone by then; the lambda after
        // this one is the one that needs the view.
        if (const auto soldier = base->Barrack ? base->Barrack->FindSoldier(reply.nSoldierSerial) : nullptr)
            soldier->nEnchant = reply.nEnchant;
    };
    const auto answered = [self = Ref(this), enchanted](bool succeeded) {
        if (self)
            self->OnEnchanted(*enchanted, succeeded);
    };
    Network::Packets().Send_ReqSoldierEnchant(StoreReply(store, answered), serial);
}

void UISoldierManage::OnEnchanted(uint32_t serial, bool succeeded) {
    // Lowered before the result is looked at, or one failed enchant would block the next until the
    // view is enabled again.
    sendEnchant = false;
    if (!succeeded)
        return;
    const auto barrack = BarracksRules::PlayerBarrack();
    const auto soldier = barrack ? barrack->FindSoldier(serial) : nullptr;
    if (soldier) {
        if (uiSoldierUpgradePopup && uiSoldierUpgradePopup->Object()->ActiveSelf())
            uiSoldierUpgradePopup->UpdateData(soldier);
        if (currentData && currentData->nSerial == serial) {
            UpdateSoldierInfo(currentData);
            UpdateButtonState(currentData);
        }
        // Null when no row shows the soldier at present; OnResetData draws the new level once a
        // row is filled with it.
        if (const Ref<SoldierSlot> slot = FindSlot(serial))
            slot->UpdateData();
    }
    InterAttention::Set(Localize("UI_Barrack_0032"));
}

Ref<SoldierSlot> UISoldierManage::FindSlot(uint32_t serial) const {
    // Slots without a soldier report 0, so searching for it could match an empty place.
    if (serial == 0)
        return {};
    for (const Ref<SoldierSlotBundle>& bundle : scrollContainer->Object()->GetComponentsInChildren<SoldierSlotBundle>())
        if (bundle != baseSlotBundle)
            if (const Ref<SoldierSlot> slot = bundle->SelectedSlot(serial))
                return slot;
    return {};
}

void UISoldierManage::OnClickEnchant() {
    // The popup gets the serial and a way back to SendSoldierEnchant; OnEnchanted later refreshes
    // it if it is still open.
    if (currentData && uiSoldierUpgradePopup)
        uiSoldierUpgradePopup->Open(currentData->nSerial, Bind(this, &UISoldierManage::SendSoldierEnchant));
}

void UISoldierManage::OnClickSell() {
    // The sale of another is answered in a moment, and this one confirmed now would be confirmed for nothing.
    if (!currentData || Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_SELL>())
        return;
    // The price row is the soldier's grade added to a fixed base, so the price depends on grade
    // and not on the single soldier.
    const auto price = TableManager::instance().mTableAuction.Find(static_cast<uint32_t>(currentData->Grade()) +
                                                                   BarracksRules::kSellRowBase);
    const int32_t currency = price ? TableHelper::PointItem(price->dwQuickPricetype - 100) : 0;
    const auto item =
        currency != 0 ? TableManager::instance().mTableItem.Find(static_cast<uint32_t>(currency)) : nullptr;
    // The price is named when both its row and the currency's item row are found; otherwise the
    // question falls back to the plain text that is also used as the last argument below.
    const std::string text = price && item
                                 ? Localize("UI_Barrack_0016", TableHelper::GetItemName(currency), price->dwQuickPrice)
                                 : Localize("UI_Barrack_0015");
    MessageBox::Set(
        text,
        [self = Ref(this), serial = currentData->nSerial](bool yes) {
            if (yes && self)
                self->SendSoldierSell(serial);
        },
        0, MessageBox::BS_OKCANCEL, Localize("UI_Barrack_0015"));
}

void UISoldierManage::OnClickEquip() {
    if (currentData)
        SendSoldierEquip(currentData->nSerial, selectedTeam);
}

void UISoldierManage::OnClickUnequip() {
    if (currentData)
        SendSoldierUnequip(currentData->nSerial);
}
