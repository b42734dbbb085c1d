/*
 * Offers mines to raid and takes a raid from the choice to the server's record of it. Showing the
 * window asks for a new list once the search pause is over; UpdateRow fills the rows, and a tap on
 * one reaches SelectNode, which keeps the player id that the raid buttons use. A normal raid
 * passes the ticket, equipment and soldier checks before StartLooting, while a stealth raid asks
 * the server first and gets there only on a result of 0. The battle's end returns through
 * LootPvpDone, which reports it. Replies can outlive the window, so each handler tests its `self`
 * before using it.
 */
#include "mine/looting/UIMineLooting.h"

#include "core/GameUtils.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/base/InterMineMap.h"
#include "mine/looting/MineLootPvp.h"
#include "mine/looting/UILootingInfoNode.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIMineLooting);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

// The timer is started and cancelled by this name, so it has to match the method as listed under
// OPERATIONS in the header.
constexpr std::string_view kCountdown = "CheckSearchEnable";

float Now() {
    return static_cast<float>(Time::Real());
}

std::string Localized(std::string_view key) {
    return TableHelper::GetLocalization(key);
}

// Null while there is no base data. The callers differ on that: CheckEquipAttack refuses the raid,
// CheckSoldierGage lets it through.
Shared<_BARRACK_DATA> Barrack() {
    const auto& base = GameData::Inst()->ArcanaData();
    return base ? base->Barrack : nullptr;
}

int64_t Tickets() {
    return CurrentPlayer().llPoint.At(PLUNDER_TICKET);
}

void StoreTickets(int64_t tickets) {
    if (const auto& player = GameData::Inst()->UserData())
        player->llPoint.TrySet(PLUNDER_TICKET, tickets);
}

/// The text for a refused attack, or none.
std::string_view RefusalKey(int32_t code) {
    switch (code) {
    case ErrorCode::ERROR_MINE_ATTACK: return "UI_Arcana_notice_01";
    case ErrorCode::ERROR_EMPTY_MINE: return "UI_Arcana_notice_02";
    case ErrorCode::ERROR_EMPTY_ATTACKTEAM: return "UI_Arcana_notice_03";
    case ErrorCode::ERROR_PROTECT_MINE: return "UI_Plunder_0017";
    default: return {};
    }
}

/// A reply is taken only on the connection that asked; `code` is what the packet manager is told, so that it shows
/// the common error text for a refusal or not.
template <class Reply>
Network::ReplyListener<Reply> Listen(Callback<const Reply&> handle, bool commonError) {
    // The connection number is read when the request is made and compared when the reply comes.
    // After a reconnect the handler is skipped, so an old reply can neither fill the list nor
    // start a battle.
    return [handle, commonError, connection = Network::Packets().ConnectionNumber()](Reply& reply) {
        if (connection == Network::Packets().ConnectionNumber())
            handle(reply);
        return commonError ? reply.nReturnCode : 0;
    };
}

} // namespace

void UIMineLooting::OnEnable() {
    SelectNode(nullptr);
    uiReuseScrollContainer->ScrollTo(0);
    // The pause runs on while the window is hidden. With a list asked for at 100 s and the window
    // shown again at 130 s, 30 s remain, so the old list stays and only the countdown, cancelled
    // by OnDisable, is started again.
    if (RemainTime() <= 0)
        RequestMineList();
    else
        SetSearchEnable(false);
    UpdateTicket();
    // The reply handlers clear this too, but one that Listen skipped never does, and the raid
    // buttons would then stay without effect.
    sendRequest = false;
}

void UIMineLooting::OnDisable() {
    CancelInvoke(kCountdown);
}

float UIMineLooting::RemainTime() const {
    return enableTime - Now();
}

void UIMineLooting::UpdateTicket() {
    txtTicket->SetText(Format("{0} / {1}", GameUtils::GetDigitNumber(Tickets()), kTicketsADay));
}

// The list

void UIMineLooting::RequestMineList() {
    // Set before SetSearchEnable, which prints the remaining time. A request at 100 s gives 160:
    // the text starts at 60, reads about 30 at 130 s, and the first check at or after 160 s frees
    // the button.
    enableTime = Now() + kSearchPause;
    SetSearchEnable(false);
    const auto handle = [self = Ref(this)](const _PACKET_RESPONSE_GET_MINE_LIST& reply) {
        if (!self)
            return;
        const bool succeeded = reply.nReturnCode > 0;
        if (succeeded)
            self->SelectNode(nullptr);
        // A refused request leaves an empty list. The list and both callbacks are in place before
        // SetItemCount, so a row filled from there on reads the new entries.
        self->list = succeeded ? reply.MineList : SharedList<Shared<_MINE_LOOTING_DATA>>();
        self->uiReuseScrollContainer->onUpdateData = Bind(self.Get(), &UIMineLooting::UpdateRow);
        self->uiReuseScrollContainer->onResetData = self->uiReuseScrollContainer->onUpdateData;
        self->uiReuseScrollContainer->SetItemCount(self->list.Count(), 0);
    };
    Network::Packets().Send_ReqGetMineList(Listen<_PACKET_RESPONSE_GET_MINE_LIST>(handle, true));
}

void UIMineLooting::UpdateRow(int32_t index, const Ref<SceneObject>& rowObject) {
    const Ref<UILootingInfoNode> row = rowObject ? rowObject->GetComponent<UILootingInfoNode>() : nullptr;
    if (!row || !list.Has(index))
        return;
    // Row objects are reused while scrolling. If the marked object is now to show someone else,
    // only the pointer is dropped; `selectedId` and `hasSelection` keep the choice. With player 7
    // chosen, the object may be refilled for player 9, and whichever object later shows 7 becomes
    // `selected`.
    if (row == selected)
        selected = nullptr;
    row->SetData(list[index], true, Bind(this, &UIMineLooting::SelectNode));
    // The mark follows the chosen player, not the row object.
    if (hasSelection && row->PlayerID() == selectedId) {
        selected = row;
        row->SetSelect(true);
    }
}

void UIMineLooting::SetSearchEnable(bool enable) {
    // Cancelled on both paths, so that a second call while counting down cannot leave two timers
    // running.
    CancelInvoke(kCountdown);
    btnSearch->SetInteractable(enable);
    if (enable) {
        txtRemainTime->SetText(Localized("UI_Plunder_0015"));
        return;
    }
    txtRemainTime->SetText(FormatValue(RemainTime(), "F0"));
    InvokeRepeating(kCountdown, 1, 1);
}

void UIMineLooting::CheckSearchEnable() {
    if (RemainTime() <= 0)
        SetSearchEnable(true);
    else
        txtRemainTime->SetText(FormatValue(RemainTime(), "F0"));
}

void UIMineLooting::SelectNode(const Ref<UILootingInfoNode>& row) {
    if (selected)
        selected->SetSelect(false);
    // The id is copied out of the row because the row object may show another player later.
    // Passing `selected` itself is allowed: it is unmarked, assigned to itself and marked again.
    selected = row;
    hasSelection = static_cast<bool>(row);
    selectedId = row ? row->PlayerID() : 0;
    if (selected)
        selected->SetSelect(true);
    UpdateAttackButtons();
}

void UIMineLooting::UpdateAttackButtons() {
    btnStealthLooting->SetInteractable(hasSelection);
    btnLooting->SetInteractable(hasSelection);
}

void UIMineLooting::SetNodeDisable(uint32_t playerid) {
    // `selected` is null when the chosen player is scrolled out of view or the choice has changed,
    // so the visible rows are searched as well. If none shows the player, only the choice is
    // cleared.
    Ref<UILootingInfoNode> row = selected && selected->PlayerID() == playerid ? selected : nullptr;
    if (!row)
        for (const Ref<UILootingInfoNode>& shown :
             uiReuseScrollContainer->GetComponentsInChildren<UILootingInfoNode>(Inactive::Skip))
            if (shown->PlayerID() == playerid) {
                row = shown;
                break;
            }
    if (row)
        row->SetEnable(false);
    SelectNode(nullptr);
}

// The checks before a raid

bool UIMineLooting::CheckEnableTicket() {
    if (Tickets() > 0)
        return true;
    MessageBox::Set(Localized("UI_Arcana_notice_04"));
    return false;
}

bool UIMineLooting::CheckEquipAttack() {
    const Shared<_BARRACK_DATA> barrack = Barrack();
    // One filled place is enough: serials 0, 0, 5 pass, while all zeros or an empty list bring up
    // the box. The answer is false at once, without waiting for the box, so the raid has to be
    // pressed again.
    if (barrack && std::ranges::any_of(barrack->AttackEquip, [](uint32_t serial) { return serial != 0; }))
        return true;
    MessageBox::Set(
        Localized("UI_Plunder_0008"),
        [](bool yes) {
            if (yes)
                UGUIManager::Open<InterMineBarracks>();
        },
        0, MessageBox::BS_OKCANCEL, Localized("UI_Plunder_0007"));
    return false;
}

void UIMineLooting::CheckSoldierGage(Callback<> startLooting) {
    const Shared<_BARRACK_DATA> barrack = Barrack();
    // The limit itself still asks: a gage of 31 starts the raid directly, 30 opens the box.
    if (!barrack || barrack->nSoldierGage > kLowGage) {
        startLooting();
        return;
    }
    using Button = MessageBox::MessageData::ButtonCustomizing;
    MessageBox::Set(MessageBox::MessageData{
        .title = Localized("IG_string_szText_127"),
        .message = Localized("UI_Plunder_0013"),
        .callback =
            [startLooting](bool yes) {
                // The answers are turned round here: yes leads to the soldiers' gage and drops
                // `startLooting`, and no goes on with the raid.
                if (!yes)
                    startLooting();
                else if (const Ref<InterMineMap> hub = InterMineMap::Opened())
                    hub->OnClickSoldierGage();
            },
        .state = MessageBox::BS_OKCANCEL,
        .close = true,
        .button1 = Button{.text = Localized("UI_Arcana_notice_05")},
        .button2 = Button{.text = Localized("UI_Plunder_0007")},
    });
}

// The raids

void UIMineLooting::OnClickStealthLooting() {
    if (!hasSelection || selectedId == 0 || !CheckEnableTicket() || !CheckEquipAttack() || sendRequest)
        return;
    sendRequest = true;
    // Copied now, since the player may choose another row before the reply arrives.
    const uint32_t playerid = selectedId;
    const auto handle = [self = Ref(this), playerid](const _PACEKT_RESPONSE_MINE_STEALTH_ATTACK& reply) {
        // Cleared before anything else, because StartLooting below returns at once while the flag
        // is set.
        if (self)
            self->sendRequest = false;
        if (reply.nReturnCode <= 0)
            return;
        // A result other than 0 settles the raid without a battle: the ticket count from the reply
        // is stored even if the window is gone, and the row is greyed out. A result of 0 turns the
        // attempt into a battle against the same player, still flagged as stealth.
        if (reply.nResult != 0) {
            StoreTickets(reply.PlunderTicket);
            if (self) {
                self->SetNodeDisable(playerid);
                self->UpdateTicket();
            }
        } else if (self) {
            self->StartLooting(playerid, true);
        }
    };
    Network::Packets().Send_ReqMineStealthAttack(Listen<_PACEKT_RESPONSE_MINE_STEALTH_ATTACK>(handle, false), playerid);
}

void UIMineLooting::OnClickLooting() {
    if (!CheckEnableTicket() || !CheckEquipAttack())
        return;
    CheckSoldierGage([self = Ref(this)] {
        // The choice is read when the callback runs, not when the button was pressed, as the box
        // may have stood open while a new list cleared it.
        if (self && self->hasSelection && self->selectedId != 0)
            self->StartLooting(self->selectedId, false);
    });
}

void UIMineLooting::StartLooting(uint32_t playerid, bool stealth) {
    if (sendRequest)
        return;
    // A list that arrived in the meantime may no longer hold this player; then no request goes
    // out. The shared pointer found here is kept by the handler, so a later reload cannot take the
    // target away from the battle.
    const Shared<_MINE_LOOTING_DATA> target =
        list.Find([playerid](const auto& entry) { return entry && entry->PlayerID == playerid; });
    if (!target)
        return;
    sendRequest = true;
    const auto handle = [self = Ref(this), target, stealth](const _PACKETE_RESPONSE_MINE_ATTACK& reply) {
        if (!self)
            return;
        self->sendRequest = false;
        if (reply.nReturnCode > 0) {
            // Both buttons stay off during the battle. LootPvpDone, or a new choice, sets them
            // again from `hasSelection`.
            self->btnStealthLooting->SetInteractable(false);
            self->btnLooting->SetInteractable(false);
            MineLootPvp::LoadScene(target, Bind(self.Get(), &UIMineLooting::LootPvpDone), stealth);
        } else if (const std::string_view key = RefusalKey(reply.nReturnCode); !key.empty()) {
            // Only the four codes known to RefusalKey bring up a text; other refusals pass
            // silently here, as Listen was told to hide the common error.
            MessageBox::Set(Localized(key));
        }
    };
    Network::Packets().Send_ReqMineAttack(Listen<_PACKETE_RESPONSE_MINE_ATTACK>(handle, false), target->PlayerID);
}

void UIMineLooting::LootPvpDone(int32_t result, uint32_t playerid) {
    if (result != 0) {
        SetNodeDisable(playerid);
    } else if (hasSelection && selectedId == playerid) {
        // Chosen again, for another try.
        if (selected)
            SelectNode(selected);
        // Needed on its own too: when the chosen row is out of view, `selected` is null and
        // SelectNode is not called, yet the buttons must come back.
        UpdateAttackButtons();
    }
    const auto handle = [self = Ref(this)](const _PACKET_RESPONSE_MINE_ATTACK_END& reply) {
        if (reply.nReturnCode <= 0)
            return;
        // Tickets and gage belong to the shared player data, so they are updated before, and
        // regardless of, the test of `self`.
        StoreTickets(reply.PlunderTicket);
        if (reply.nResult == 0)
            if (const Shared<_BARRACK_DATA> barrack = Barrack()) {
                // Only a result of 0 brings a new gage; the open barracks building and the
                // low-gage badge are then refreshed from it.
                barrack->nSoldierGage = reply.SoldierGage;
                if (const Ref<InterMineMap> hub = InterMineMap::Opened(); hub && hub->Barracks())
                    hub->Barracks()->UpdateGage();
                BadgeManager::InstanceCheck("InterMineMap.BadgeCheckBarrackGageLow");
            }
        if (self) {
            self->UpdateTicket();
            self->onRaidEnded();
        }
    };
    Network::Packets().Send_ReqMineAttackEnd(Listen<_PACKET_RESPONSE_MINE_ATTACK_END>(handle, false), result);
}

// The other buttons

void UIMineLooting::OnClickSearch() {
    // There is no time check here: the pause holds only because SetSearchEnable makes the button
    // inactive.
    RequestMineList();
}

void UIMineLooting::OnClickHelp() {
    MessageBox::Set(MessageBox::MessageData{
        .title = Localized("UI_Plunder_0007"), .message = Localized("UI_Plunder_0009"), .alignment = TextAlign::Left});
}

void UIMineLooting::OnClickHelp2() {
    MessageBox::Set(MessageBox::MessageData{.title = Localized("IG_item_szItemName75"),
                                            .message = Localized("UI_Plunder_0019"),
                                            .alignment = TextAlign::Left});
}

void UIMineLooting::OnClickBarrack() {
    UGUIManager::Open<InterMineBarracks>();
}
